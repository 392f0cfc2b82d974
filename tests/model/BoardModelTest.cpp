// The board's cells as the game holds them: the texts before any level, what a change tells the
// view, and positions off the board.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "game/BoardModel.h"

namespace qubrix::game::testing {
namespace {

// Each test builds its own BoardModel and reads it back through its public calls, with no view or
// session around it. Where signals matter, a QSignalSpy is attached before the first write, so it
// counts cellChanged from then on. The writes are then checked twice, by the number of signals and
// by the state the cell ends in.
TEST(BoardModel, BeforeAnyLevelEachCellHoldsItsRowInColumnOneAndItsColumnElsewhere) {
  const BoardModel cells;
  EXPECT_EQ(cells.text(3, 1), "3");
  EXPECT_EQ(cells.text(3, 5), "5");
  EXPECT_EQ(cells.text(16, 1), "16");
  EXPECT_EQ(cells.text(16, 16), "16");
  EXPECT_EQ(cells.text(1, 1), "1");
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) {
      EXPECT_EQ(cells.mark(r, c), Mark::Plain);
      EXPECT_FALSE(cells.locked(r, c));
    }
  }
}

TEST(BoardModel, EveryChangeIsToldOnceAndAWriteOfWhatTheCellHoldsIsNone) {
  BoardModel cells;
  QSignalSpy changes(&cells, &BoardModel::cellChanged);
  cells.setText(2, 3, "7");
  cells.setText(2, 3, "7");
  cells.setMark(2, 3, Mark::Conflict);
  cells.setMark(2, 3, Mark::Conflict);
  cells.setLocked(2, 3, true);
  cells.setLocked(2, 3, true);
  cells.setMark(4, 4, Mark::Plain);  // plain already
  // Six writes go to cell 2,3 and every second one repeats the value before it, so text, mark and
  // lock count once each.
  ASSERT_EQ(changes.count(), 3);
  for (const QVariantList& change : changes) EXPECT_EQ(change, (QVariantList{2, 3}));
  EXPECT_EQ(cells.cell(2, 3), (CellState{"7", Mark::Conflict, true}));
}

TEST(BoardModel, PositionsOffTheBoardReadEmptyOpenAndPlainAndIgnoreWrites) {
  BoardModel cells;
  QSignalSpy changes(&cells, &BoardModel::cellChanged);
  for (auto [r, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{17, 1}, std::pair{1, 17}, std::pair{-1, -1}}) {
    cells.setText(r, c, "9");
    cells.setMark(r, c, Mark::Given);
    cells.setLocked(r, c, true);
    EXPECT_EQ(cells.cell(r, c), CellState{}) << r << "," << c;
  }
  EXPECT_EQ(changes.count(), 0);
  // The writes at 0,1 and 1,0 must not land on the nearest real cell, so 1,1 still holds its
  // placeholder.
  EXPECT_EQ(cells.text(1, 1), "1");
}

}  // namespace
}  // namespace qubrix::game::testing
