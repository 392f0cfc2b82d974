// The usage text, with the weights of the grading techniques taken from the grader's own table.
#include "tools/Usage.h"

#include "tools/GradeText.h"

namespace qubrix::tools {

// Builds the help text from two fixed blocks with the grader's technique table between them, so
// the weights shown follow the grader without an edit here. The table is inserted as it comes: the
// text before it ends with a line break and the text after it starts with its own indentation, so
// techniqueTable() has to end its last line itself. Neighbouring literals join before any "+"
// applies, so a new line of help needs only its own "\n" and no operator. Exit codes, formats and
// limits are plain wording here and must be changed by hand together with the commands.
std::string usageText() {
  return "usage: qubrix-levels COMMAND [OPTIONS]\n"
         "       qubrix-levels --help | --version\n"
         "  validate --size N [--diagonal] BOARDTEXT\n"
         "      prints the first fault of the board, exit 1; nothing and exit 0 when no number repeats\n"
         "  generate --size N [--diagonal] [--initial BOARDTEXT] [--seed S]\n"
         "      completes the board by randomised filling and prints it as board text\n"
         "  count --size N [--diagonal]\n"
         "      reads board texts from standard input, one a line; prints each one's solutions (0, 1 or 2)\n"
         "  grade --size N [--diagonal]\n"
         "      reads board texts from standard input, one a line; prints for each \"SCORE TECHNIQUE\"\n"
         "      (the hardest technique a logical solve needs), \"guessing G\" when the techniques\n"
         "      stall (G: the exact solver's guesses), or \"count C\" when the board has C solutions\n"
         "      instead of one. Every use of a technique adds its weight to the score; the level is\n"
         "      the difficulty import gives a board whose hardest technique it is:\n" +
         techniqueTable() +
         "      Each technique works over rows, columns, blocks and, with --diagonal, the two\n"
         "      diagonals; X-wing, swordfish and jellyfish pair rows, columns and blocks.\n"
         "      example: echo '1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3' | qubrix-levels grade --size 4\n"
         "  check DB\n"
         "      checks every level of a level database: sound solution, givens, exactly one solution,\n"
         "      level 1 there. Prints a line a level, its fields between tabs: number, size,\n"
         "      difficulty, rule (1 diagonal), givens, solutions and the grade as grade prints it\n"
         "      (\"-\" for a row it cannot read); then the faults; then a warning for a level graded more\n"
         "      than a tenth below the level before it in its band (same size, difficulty and rule).\n"
         "      Exit 0; 1 for a fault (warnings leave it alone); 2 when DB is missing, not a regular\n"
         "      file, locked or busy, or no level database\n"
         "      example: qubrix-levels check Tamrix82.db\n"
         "  build-db LEVELS.txt OUT.db\n"
         "      writes a fresh level database from the level text\n"
         "  import --size N [--diagonal] [--difficulty D] FILE DB\n"
         "      adds the puzzles of FILE to DB as new levels after the highest, numbered on, in one\n"
         "      transaction. FILE holds puzzle lines (N x N characters: 1-9, then A-G above 9, \".\" or\n"
         "      \"0\" for an empty cell), .sdk/.ss grids (N rows of N characters) or board texts, one\n"
         "      format a file. Each puzzle needs exactly one solution; its difficulty is D (1-9) or\n"
         "      the level of its hardest technique above (9 when the techniques stall). A level\n"
         "      already in DB is skipped; a puzzle without one solution is refused with its line.\n"
         "      Exit 0; 1 when a puzzle was refused (the others are imported) or DB cannot take the\n"
         "      levels (none is imported); 2 for a line that is no puzzle (nothing is imported).\n"
         "      example: qubrix-levels import --size 9 --difficulty 5 puzzles.txt Tamrix82.db\n"
         "  export --size N [--format line|board] DB\n"
         "      prints the givens of every level of that size, one a line in level order, as puzzle\n"
         "      lines (the default) or board text\n"
         "      example: qubrix-levels export --size 9 --format line Tamrix82.db > levels-9.txt\n"
         "Board text: rows joined by \";\", cells by \",\", \"0\" for an empty cell.\n";
}

}  // namespace qubrix::tools
