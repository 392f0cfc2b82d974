// validate --size N [--diagonal] BOARDTEXT: the game's own validation of a board, given as board
// text, a puzzle line or a grid (its rows on lines of the one argument). Prints nothing and
// exits 0 when no number repeats; prints the notice of the first fault, exit 1.
#include <iostream>

#include "engine/BoardText.h"
#include "engine/Rules.h"
#include "tools/Commands.h"
#include "tools/PuzzleFile.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

int runValidate(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {}, options)) return refuse(*error);
  if (options.positionals.size() != 1) return refuse("validate takes exactly one BOARDTEXT");

  Board board;
  board.rowCount = static_cast<std::int16_t>(options.size);
  const std::string& text = options.positionals.front();
  if (formatOf(text, {}, options.size) == PuzzleFormat::BoardText) {
    if (!parseBoardText(text, board.boardGrid, options.size)) return refuse(unreadableBoardText(options.size));
  } else {
    const PuzzleFile file = readPuzzleFile(text, {}, options.size);
    if (file.error) return refuse(file.error->what);
    if (file.puzzles.size() != 1) return refuse("validate takes exactly one board, not " + std::to_string(file.puzzles.size()));
    board.boardGrid = file.puzzles.front().givens;
  }
  board.diagonal = options.diagonal;
  const auto fault = Rules{board}.firstFault();
  if (!fault) return 0;
  std::cout << printedText(fault->text) << '\n';
  return 1;
}

}  // namespace qubrix::tools
