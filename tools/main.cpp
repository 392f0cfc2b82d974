// qubrix-levels: the level authors' command-line front on the game's own rules and store.
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: qubrix-levels COMMAND [OPTIONS]\n"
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

}  // namespace

int main(int argc, char** argv) {
  using namespace qubrix::tools;
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = argv[1];
  const Args args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  for (const auto& a : args) {
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
  }
  if (command == "validate") return runValidate(args);
  if (command == "generate") return runGenerate(args);
  if (command == "count") return runCount(args);
  if (command == "check") return runCheck(args);
  if (command == "build-db") return runBuildDb(args);
  std::cerr << "qubrix-levels: unknown command \"" << command << "\"\n";
  return 2;
}
