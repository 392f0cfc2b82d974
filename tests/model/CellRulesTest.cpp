// The player's work inside the board, on the model: typing, the leave check and its marks,
// emptying keys, arrows without wrap-around and the editor's given mark; each against the
// board's cells and the calls the view receives.
#include <gtest/gtest.h>

#include "engine/Transfer.h"
#include "tests/model/ModelFixture.h"

namespace qubrix::game::testing {
namespace {

// The game on no database, on a blank board of the size asked for.
class CellRulesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    startWithoutDatabase();
    useSize(9);
  }
  void useSize(int rows) {
    emit view.events().sizePicked(rows);
    clearBoardCells(board(), cells());
    view.takeCalls();
  }
  std::int16_t grid(int r, int c) { return board().boardGrid[r][c]; }
};

TEST_F(CellRulesTest, TypingPutsTheTextIntoTheBoardAndTheViewIsToldToDrawIt) {
  const int drawsBefore = view.draws;
  view.type(2, 2, "05");
  EXPECT_EQ(cells().text(2, 2), "05");
  EXPECT_EQ(view.draws, drawsBefore + 1);
  EXPECT_EQ(view.board, &cells());  // the view draws from the model itself
  EXPECT_EQ(grid(2, 2), 0);         // nothing is judged before the cell is left
}

TEST_F(CellRulesTest, LeavingKeepsTheNumberInCanonicalFormOrEmptiesTheCell) {
  struct Case {
    int rows;
    const char* typed;
    const char* kept;
    int number;
  };
  const Case cases[] = {
      {9, "0", "", 0},    {9, "9", "9", 9},   {9, "05", "5", 5},   {9, "10", "", 0}, {9, "a", "", 0},
      {9, "１", "", 0},   {9, " 7", "7", 7},   {16, "16", "16", 16}, {16, "17", "", 0}, {12, "13", "", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.rows) + " rows, typed \"" + k.typed + "\"");
    useSize(k.rows);
    board().boardGrid[2][2] = 3;
    view.enter(2, 2);
    view.type(2, 2, k.typed);
    view.move(2, 2, 5, 5);
    EXPECT_EQ(cells().text(2, 2), k.kept);
    EXPECT_EQ(grid(2, 2), k.number);
    EXPECT_EQ(cells().mark(2, 2), Mark::Plain);
  }
}

TEST_F(CellRulesTest, ALeftCellIsMarkedByItsRowColumnAndBlockAndOthersStayAsTheyWere) {
  view.type(1, 2, "5");
  view.leave(1, 2);
  view.type(1, 3, "5");
  view.leave(1, 3);
  EXPECT_EQ(cells().mark(1, 2), Mark::Plain);     // checked before the second 5 came
  EXPECT_EQ(cells().mark(1, 3), Mark::Conflict);  // row 1 holds two 5s
  view.type(4, 3, "5");
  view.leave(4, 3);
  EXPECT_EQ(cells().mark(4, 3), Mark::Conflict);  // column 3
  view.type(3, 1, "5");
  view.leave(3, 1);
  EXPECT_EQ(cells().mark(3, 1), Mark::Conflict);  // the top left block
  view.type(9, 9, "5");
  view.leave(9, 9);
  EXPECT_EQ(cells().mark(9, 9), Mark::Plain);
  // The mark is of the cell's units, whichever number repeats there: the block still holds two 5s.
  view.type(1, 3, "6");
  view.leave(1, 3);
  EXPECT_EQ(cells().mark(1, 3), Mark::Conflict);
  view.type(3, 1, "");
  view.leave(3, 1);
  view.leave(1, 3);
  EXPECT_EQ(cells().mark(1, 3), Mark::Plain);
}

TEST_F(CellRulesTest, AGivenKeepsItsMarkWhenLeftButLosesItWhenLeftEmpty) {
  board().puzzleGrid[1][1] = 5;
  board().puzzleGrid[1][2] = 5;
  showPuzzleLocked(board(), cells());
  view.leave(1, 2);
  EXPECT_EQ(cells().mark(1, 2), Mark::Given);  // a given is never judged
  cells().setLocked(1, 2, false);               // as the editor's marked cells are
  view.type(1, 2, "x");
  view.leave(1, 2);
  EXPECT_EQ(cells().mark(1, 2), Mark::Plain);
  EXPECT_EQ(grid(1, 2), 0);
}

TEST_F(CellRulesTest, AnEmptyingKeyEmptiesAnOpenCellAndTheCurrentCellsNumber) {
  const CellKey emptying{CellKey::Kind::Emptying, 0, 0};
  view.enter(3, 3);
  view.type(3, 3, "7");
  cells().setMark(3, 3, Mark::Conflict);
  board().boardGrid[3][3] = 7;
  view.key(3, 3, emptying);
  EXPECT_EQ(cells().cell(3, 3), CellState{});
  EXPECT_EQ(grid(3, 3), 0);
  // A digit of the main keyboard is in the cell already: nothing more happens.
  view.type(3, 3, "4");
  view.key(3, 3, {CellKey::Kind::Digit, 0, 0});
  EXPECT_EQ(cells().text(3, 3), "4");
  // A locked cell refuses.
  cells().setLocked(3, 3, true);
  view.key(3, 3, emptying);
  EXPECT_EQ(cells().text(3, 3), "4");
}

TEST_F(CellRulesTest, ArrowsMoveFromTheCurrentCellWithinTheBoardWithoutWrappingAround) {
  struct Case {
    int rows;
    int r, c;
    int dr, dc;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {9, 5, 5, -1, 0, {"focus 4,5"}}, {9, 5, 5, 1, 0, {"focus 6,5"}},  {9, 5, 5, 0, -1, {"focus 5,4"}},
      {9, 5, 5, 0, 1, {"focus 5,6"}},  {9, 1, 5, -1, 0, {}},            {9, 9, 5, 1, 0, {}},
      {9, 5, 1, 0, -1, {}},            {9, 5, 9, 0, 1, {}},             {4, 4, 4, 0, 1, {}},
      {16, 16, 15, 0, 1, {"focus 16,16"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.rows) + " rows from " + std::to_string(k.r) + "," + std::to_string(k.c));
    useSize(k.rows);
    view.enter(k.r, k.c);
    view.key(k.r, k.c, {CellKey::Kind::Move, k.dr, k.dc});
    EXPECT_EQ(view.takeCalls(), k.calls);
  }
}

TEST_F(CellRulesTest, TheEditorsClickTogglesTheGivenMarkOnlyWhileCheckEditIsTicked) {
  view.click(3, 3);
  EXPECT_EQ(cells().mark(3, 3), Mark::Plain);  // play mode
  switchEditorOn();
  view.click(3, 3);
  EXPECT_EQ(cells().mark(3, 3), Mark::Plain);  // unticked
  view.givenMarking = true;
  view.click(3, 3);
  EXPECT_EQ(cells().mark(3, 3), Mark::Given);
  view.click(3, 3);
  EXPECT_EQ(cells().mark(3, 3), Mark::Plain);
  cells().setMark(3, 4, Mark::Conflict);
  view.click(3, 4);
  EXPECT_EQ(cells().mark(3, 4), Mark::Given);
}

}  // namespace
}  // namespace qubrix::game::testing
