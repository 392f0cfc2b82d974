// The usage text of qubrix-levels, printed by --help and after an unusable command line.
#pragma once

namespace qubrix::tools {

inline constexpr const char* kUsage =
    "usage: qubrix-levels COMMAND [OPTIONS]\n"
    "       qubrix-levels --help | --version\n"
    "  validate --size N [--diagonal] BOARDTEXT\n"
    "      prints the first fault of the board, exit 1; nothing and exit 0 when no number repeats\n"
    "  generate --size N [--diagonal] [--initial BOARDTEXT] [--seed S]\n"
    "      completes the board by randomised filling and prints it as board text\n"
    "  count --size N [--diagonal]\n"
    "      reads board texts from standard input, one a line; prints each one's solutions (0, 1 or 2)\n"
    "  check DB\n"
    "      checks every level of a level database: sound solution, givens, exactly one solution\n"
    "  build-db LEVELS.txt OUT.db\n"
    "      writes a fresh level database from the level text\n"
    "Board text: rows joined by \";\", cells by \",\", \"0\" for an empty cell.\n";

}  // namespace qubrix::tools
