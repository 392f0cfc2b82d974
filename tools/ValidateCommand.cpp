// validate --size N [--diagonal] BOARDTEXT: the game's own validation of a board. Prints
// nothing and exits 0 when no number repeats; prints the notice of the first fault, exit 1.
#include <iostream>

#include "engine/BoardText.h"
#include "engine/Rules.h"
#include "tools/Commands.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

int runValidate(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {}, options)) return refuse(*error);
  if (options.positionals.size() != 1) return refuse("validate takes exactly one BOARDTEXT");

  Board board;
  board.rowCount = static_cast<std::int16_t>(options.size);
  if (!parseBoardText(options.positionals.front(), board.boardGrid, options.size)) {
    return refuse(unreadableBoardText(options.size));
  }
  board.diagonal = options.diagonal;
  const auto fault = Rules{board}.firstFault();
  if (!fault) return 0;
  std::cout << printedText(fault->text) << '\n';
  return 1;
}

}  // namespace qubrix::tools
