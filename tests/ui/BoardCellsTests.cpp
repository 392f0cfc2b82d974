// The window's cells as the engine's Cells, driven by the engine's transfer operations.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "engine/Transfer.h"
#include "tests/ui/WindowFixture.h"

namespace qubrix::ui::testing {
namespace {

class BoardCellsTest : public WindowTest {
 protected:
  QColor colourOf(int r, int c) const { return cell(r, c)->palette().color(QPalette::Base); }
};

TEST_F(BoardCellsTest, ShowingTheSameTextAgainChangesNothing) {
  Cells& cells = form.cells();
  cells.setText(2, 3, "7");
  QSignalSpy changes(cell(2, 3), &QLineEdit::textChanged);
  cells.setText(2, 3, "7");
  EXPECT_EQ(changes.count(), 0);
  cells.setText(2, 3, "8");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(cells.text(2, 3), "8");
}

TEST_F(BoardCellsTest, TheProgramsTextIgnoresTheEntryLength) {
  // A 16-row level loaded while the cells still accept one character.
  layout(9);
  board.rowCount = 16;
  board.puzzleGrid[1][1] = 12;
  board.puzzleGrid[1][2] = 17;
  showPuzzleLocked(board, form.cells());
  EXPECT_EQ(cell(1, 1)->text(), "12");
  EXPECT_EQ(cell(1, 1)->entryLength(), 1);
  EXPECT_TRUE(cell(1, 1)->isLocked());
  EXPECT_EQ(colourOf(1, 1), QColor(0, 255, 0));
  // 17 is no number of a 16 board: empty, white, open, and 0 in both grids.
  EXPECT_EQ(cell(1, 2)->text(), "");
  EXPECT_FALSE(cell(1, 2)->isLocked());
  EXPECT_EQ(colourOf(1, 2), QColor(Qt::white));
  EXPECT_EQ(board.puzzleGrid[1][2], 0);
  EXPECT_EQ(board.boardGrid[1][2], 0);
}

TEST_F(BoardCellsTest, ShowSolutionKeepsGreensAndLocksAndWhitensConflicts) {
  layout(4);
  board.puzzleGrid[1][1] = 1;
  showPuzzleLocked(board, form.cells());
  cell(1, 2)->setBackground(conflictColor);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) board.solutionGrid[r][c] = static_cast<std::int16_t>((r + c) % 4 + 1);
  }
  showSolution(board, form.cells());
  EXPECT_EQ(colourOf(1, 1), QColor(0, 255, 0));
  EXPECT_TRUE(cell(1, 1)->isLocked());
  EXPECT_EQ(colourOf(1, 2), QColor(Qt::white));
  EXPECT_EQ(cell(4, 4)->text(), QString::number((4 + 4) % 4 + 1));
}

TEST_F(BoardCellsTest, ReadingTheBoardRewritesCellsInTheirPlainForm) {
  layout(12);
  Cells& cells = form.cells();
  struct Case {
    const char* text;
    const char* after;
    int number;
  };
  const Case cases[] = {{"12", "12", 12}, {"13", "", 0}, {"05", "5", 5}, {"a", "", 0}, {"0", "", 0}, {"３", "", 0}};
  for (int c = 0; c < 6; ++c) cells.setText(1, c + 1, cases[c].text);
  readBoardFromCells(board, cells);
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(cases[c].text);
    EXPECT_EQ(cells.text(1, c + 1), cases[c].after);
    EXPECT_EQ(grid(1, c + 1), cases[c].number);
  }
}

TEST_F(BoardCellsTest, ClearingReachesAll256CellsAndKeepsLocks) {
  layout(4);
  board.puzzleGrid[2][2] = 3;
  showPuzzleLocked(board, form.cells());
  board.boardGrid[16][16] = 9;
  clearBoardCells(board, form.cells());
  EXPECT_EQ(cell(16, 16)->text(), "");  // a hidden cell's placeholder is gone too
  EXPECT_EQ(grid(16, 16), 0);
  EXPECT_EQ(cell(2, 2)->text(), "");
  EXPECT_TRUE(cell(2, 2)->isLocked());
  EXPECT_EQ(colourOf(2, 2), QColor(Qt::white));
}

// The cells of a larger size exist only once reached; what was written to them before its
// size is shown, and the placeholders of the others, are there when it is.
TEST_F(BoardCellsTest, WritesBeyondTheSizeShownWaitInTheirCellsForTheirSize) {
  layout(4);
  Cells& cells = form.cells();
  cells.setText(12, 12, "7");
  cells.setBackground(12, 12, conflictColor);
  cells.setLocked(12, 12, true);
  EXPECT_TRUE(cell(12, 12)->isHidden());
  EXPECT_EQ(cells.text(12, 13), "13");
  layout(16);
  EXPECT_FALSE(cell(12, 12)->isHidden());
  EXPECT_EQ(cell(12, 12)->text(), "7");
  EXPECT_TRUE(cell(12, 12)->isLocked());
  EXPECT_EQ(colourOf(12, 12), QColor(0, 255, 255));
  EXPECT_EQ(cell(12, 13)->text(), "13");
  EXPECT_EQ(cell(13, 1)->text(), "13");
  EXPECT_EQ(colourOf(12, 13), QColor(Qt::white));
  EXPECT_FALSE(cell(12, 13)->isLocked());
  EXPECT_EQ(cell(12, 13)->entryLength(), 2);
}

TEST_F(BoardCellsTest, PositionsOffTheBoardReadEmptyAndIgnoreWrites) {
  Cells& cells = form.cells();
  for (auto [r, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{17, 1}, std::pair{1, 17}}) {
    cells.setText(r, c, "9");
    cells.setBackground(r, c, givenColor);
    cells.setLocked(r, c, true);
    EXPECT_EQ(cells.text(r, c), "");
    EXPECT_EQ(cells.background(r, c), plainColor);
    EXPECT_FALSE(cells.locked(r, c));
  }
}

}  // namespace
}  // namespace qubrix::ui::testing
