// The hint's flow (see Hint.h).
#include "game/Hint.h"

#include <string>

#include "engine/HintFinder.h"
#include "engine/Transfer.h"
#include "game/HintText.h"
#include "game/Texts.h"

namespace qubrix::game {

// Holds references only, so the session, the view and the cell input must outlive the hint.
Hint::Hint(Session& session, GameView& view, CellInput& cellInput)
    : session_(session), view_(view), cellInput_(cellInput) {}

// Rows and columns count from 1 to rowCount, so row 0, column 0 and anything beyond the board's
// size keep the grid's initial value. The numbers come from the cells' texts, not from the puzzle
// grid.
Grid Hint::boardShown() const {
  const Board& board = session_.board();
  const Cells& cells = session_.cells();
  Grid shown{};
  for (int r = 1; r <= board.rowCount; ++r) {
    for (int c = 1; c <= board.rowCount; ++c) shown[r][c] = static_cast<std::int16_t>(cellNumber(cells.text(r, c), board.rowCount));
  }
  return shown;
}

void Hint::give() {
  if (session_.editorMode() || !session_.levelOpen()) {
    tell(texts::kHintNone);
    return;
  }
  const Board& board = session_.board();
  // A solution that does not fit the puzzle, the size or the diagonal rule ends here, so it never
  // reaches findHint or a cell.
  if (!solutionFits(board.solutionGrid, board.puzzleGrid, board.rowCount, board.diagonal)) {
    tell(texts::kHintNoSolution);
    return;
  }
  const HintFinding finding = findHint(boardShown(), board.solutionGrid, board.rowCount, board.diagonal);
  // Must come before the row and column are used: everything below takes the finding to name one
  // cell.
  if (finding.kind == HintKind::Solved) {
    tell(texts::kHintSolved);
    return;
  }
  // A locked cell the solution disagrees with is a given of another board: nothing to write there.
  if (session_.cells().locked(finding.row, finding.column)) {
    tell(texts::kHintNoSolution);
    return;
  }
  offer(finding);
}

// The answer is ignored, since there is nothing to choose.
void Hint::tell(std::string_view text) {
  session_.notices().choose(std::string(text), std::string(), std::string(texts::kHintCloseButton));
}

void Hint::offer(const HintFinding& finding) {
  const Board& board = session_.board();
  const bool fill = session_.notices().choose(hintText(finding, board.rowCount, board.diagonal),
                                              std::string(texts::kHintFillButton), std::string(texts::kHintCloseButton));
  if (fill) {
    // The text goes in first, so that leaveCell, which is given only the position, finds the new
    // number in the cell.
    session_.cells().setText(finding.row, finding.column, cellText(finding.number, board.rowCount));
    cellInput_.leaveCell(finding.row, finding.column);
  }
  view_.focusCell(finding.row, finding.column);
}

}  // namespace qubrix::game
