// The window draws the board's cells: a given green and locked, a conflict cyan, a plain cell
// white and open, the text whatever its length; it reports what the player types and nothing
// of what it draws.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/ui/WindowFixture.h"

namespace qubrix::ui::testing {
namespace {

class BoardDrawingTest : public WindowTest {
 protected:
  QColor colourOf(int r, int c) const { return cell(r, c)->palette().color(QPalette::Base); }
  void set(int r, int c, const CellState& state) {
    board.setText(r, c, state.text);
    board.setMark(r, c, state.mark);
    board.setLocked(r, c, state.locked);
    form.drawCell(r, c);
  }
};

TEST_F(BoardDrawingTest, MarksAndLocksAreDrawnAsTheBoardHoldsThem) {
  layout(9);
  struct Case {
    CellState state;
    QColor colour;
  };
  const Case cases[] = {
      {{"3", Mark::Given, true}, QColor(0, 255, 0)},
      {{"4", Mark::Given, false}, QColor(0, 255, 0)},  // marked by the author, still open
      {{"5", Mark::Conflict, false}, QColor(0, 255, 255)},
      {{"", Mark::Plain, false}, QColor(Qt::white)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.state.text);
    set(2, 2, {"9", Mark::Conflict, !k.state.locked});  // something else first, so all must change
    set(2, 2, k.state);
    EXPECT_EQ(cell(2, 2)->text(), QString::fromStdString(k.state.text));
    EXPECT_EQ(colourOf(2, 2), k.colour);
    EXPECT_EQ(cell(2, 2)->isLocked(), k.state.locked);
  }
}

TEST_F(BoardDrawingTest, TheBoardsTextIgnoresTheEntryLength) {
  layout(9);
  set(1, 1, {"12", Mark::Given, true});
  EXPECT_EQ(cell(1, 1)->entryLength(), 1);
  EXPECT_EQ(cell(1, 1)->text(), "12");
}

TEST_F(BoardDrawingTest, DrawingWhatACellShowsChangesNothingAndIsNotTypedText) {
  layout(9);
  QSignalSpy typed(&form.events(), &game::ViewEvents::cellTyped);
  QSignalSpy changes(cell(2, 3), &QLineEdit::textChanged);
  set(2, 3, {"7", Mark::Plain, false});
  set(2, 3, {"7", Mark::Plain, false});
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(typed.count(), 0);
}

TEST_F(BoardDrawingTest, TypingIsReportedWithTheCellAndItsNewText) {
  layout(9);
  showActive();
  QSignalSpy typed(&form.events(), &game::ViewEvents::cellTyped);
  focus(4, 5);
  QTest::keyClicks(cell(4, 5), QStringLiteral("8"));
  ASSERT_EQ(typed.count(), 1);
  EXPECT_EQ(typed[0][0].toInt(), 4);
  EXPECT_EQ(typed[0][1].toInt(), 5);
  EXPECT_EQ(typed[0][2].value<std::string>(), "8");
  EXPECT_EQ(board.text(4, 5), "");  // the window reports; it writes nothing of the board
}

// A cell is made when its size first shows it, and draws the board as it stands then.
TEST_F(BoardDrawingTest, ACellMadeLateDrawsTheBoardAsItStandsThen) {
  layout(4);
  set(12, 12, {"7", Mark::Conflict, true});
  board.setText(12, 13, "13");
  layout(16);
  EXPECT_FALSE(cell(12, 12)->isHidden());
  EXPECT_EQ(cell(12, 12)->text(), "7");
  EXPECT_TRUE(cell(12, 12)->isLocked());
  EXPECT_EQ(colourOf(12, 12), QColor(0, 255, 255));
  EXPECT_EQ(cell(12, 13)->text(), "13");
  EXPECT_EQ(colourOf(12, 13), QColor(Qt::white));
  EXPECT_FALSE(cell(12, 13)->isLocked());
  EXPECT_EQ(cell(12, 13)->entryLength(), 2);
}

TEST_F(BoardDrawingTest, CellsOffTheBoardAreNotDrawn) {
  for (auto [r, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{17, 1}, std::pair{1, 17}}) form.drawCell(r, c);
  EXPECT_EQ(cell(1, 1)->text(), "");
}

}  // namespace
}  // namespace qubrix::ui::testing
