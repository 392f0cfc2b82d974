// Cell input on real cells of a shown window, driven by the real game flow: typing, the leaving
// check with its colours, the key-release rules, arrows without wrap-around, locks, the editor's
// marking, the order of leave, enter and click as the window reports them, and the focus changes
// that are no leave.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "engine/Transfer.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

using ui::CellBox;

void release(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}, quint32 scanCode = 0,
             bool autoRepeat = false) {
  QKeyEvent event(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, QString(), autoRepeat);
  QApplication::sendEvent(widget, &event);
}

// The game on no database: the cells need none.
class CellInputTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openGame(folder.filePath(QStringLiteral("none.db")));
    // What the start-up does before the first layout: Frame2 beside Frame1.
    form->placeBoardFrameBesidePanel(120);
    layout(9);
    showActive();
    clearBoardCells(board(), session->cells());
  }
  void layout(int rows) { qubrix::testing::pickSize(*form, rows); }
  // Focus and shortcuts need an active window.
  void showActive() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  Board& board() const { return session->board(); }
  CellBox* cell(int r, int c) const { return form->cell(r * 100 + c); }
  std::int16_t grid(int r, int c) const { return board().boardGrid[r][c]; }
  // Gives the cell the focus from inside the window, as a click or an arrow does.
  void focus(int r, int c) {
    cell(r, c)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), cell(r, c));
  }
  // Types into the cell that has the focus, each key pressed and released there.
  void type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(keys)); }
  void arrow(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QColor colourOf(int r, int c) const { return cell(r, c)->palette().color(QPalette::Base); }
};

TEST_F(CellInputTest, NoCellIsCurrentUntilOneIsEntered) {
  openGame(folder.filePath(QStringLiteral("none.db")));
  EXPECT_EQ(session->currentRow(), 0);
  EXPECT_EQ(session->currentCol(), 0);
}

TEST_F(CellInputTest, EnteringSelectsTheTextSoThatTypingReplacesIt) {
  session->cells().setText(4, 4, "7");
  focus(4, 4);
  EXPECT_EQ(cell(4, 4)->selectedText(), "7");
  EXPECT_EQ(session->currentRow(), 4);
  EXPECT_EQ(session->currentCol(), 4);
  type("3");
  EXPECT_EQ(cell(4, 4)->text(), "3");
}

TEST_F(CellInputTest, LeavingRecordsTheNumberInCanonicalFormOrEmptiesTheCell) {
  struct Case {
    int rows;
    const char* typed;
    const char* kept;
    int number;
  };
  const Case cases[] = {
      {9, "0", "", 0}, {9, "9", "9", 9}, {9, "12", "1", 1},  // one character on a 9 board
      {16, "17", "", 0}, {16, "16", "16", 16}, {12, "05", "5", 5}, {12, "13", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, typed " + c.typed);
    layout(c.rows);
    board().boardGrid[2][2] = 3;
    focus(2, 2);
    type(c.typed);
    focus(5, 5);
    EXPECT_EQ(cell(2, 2)->text().toStdString(), c.kept);
    EXPECT_EQ(grid(2, 2), c.number);
    EXPECT_EQ(colourOf(2, 2), QColor(Qt::white));
  }
}

TEST_F(CellInputTest, PastedAndForeignTextIsMendedOnLeaving) {
  struct Case {
    const char* pasted;
    const char* kept;
    int number;
  };
  // A paste is cut to the entry length like typing; only ASCII digits make numbers.
  for (const Case& c : {Case{"123456", "1", 1}, Case{"１", "", 0}, Case{" 7", "", 0}, Case{"x9", "", 0}}) {
    SCOPED_TRACE(c.pasted);
    focus(3, 3);
    cell(3, 3)->insert(QString::fromUtf8(c.pasted));
    focus(4, 4);
    EXPECT_EQ(cell(3, 3)->text().toStdString(), c.kept);
    EXPECT_EQ(grid(3, 3), c.number);
  }
  layout(16);
  focus(3, 3);
  cell(3, 3)->insert(QStringLiteral("16999"));
  EXPECT_EQ(cell(3, 3)->text(), "16");
}

// What the player types or pastes fits into the entry length beside what the edit keeps, as a
// length limit does; a longer text the program showed (a 12 left from a larger board) stays
// as long as nothing is added to it.
TEST_F(CellInputTest, TypingAndPastingFitTheEntryLengthBesideTheTextKept) {
  struct Case {
    int rows;
    const char* shown;
    int selectFrom, selectLength;  // a length of 0 puts the cursor at selectFrom
    const char* inserted;
    const char* result;
  };
  const Case cases[] = {
      {9, "", 0, 0, "123456", "1"},  {9, "7", 0, 1, "3", "3"},    {9, "7", 1, 0, "3", "7"},
      {9, "12", 0, 2, "45", "4"},    {9, "12", 1, 1, "5", "1"},   {9, "12", 2, 0, "3", "12"},
      {9, "12", 0, 2, "3", "3"},     {16, "16", 0, 2, "789", "78"}, {16, "1", 1, 0, "79", "17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, \"" + c.shown + "\" + \"" + c.inserted + "\"");
    layout(16);
    session->cells().setText(3, 3, c.shown);
    layout(c.rows);
    focus(3, 3);
    if (c.selectLength > 0) cell(3, 3)->setSelection(c.selectFrom, c.selectLength);
    else cell(3, 3)->setCursorPosition(c.selectFrom);
    cell(3, 3)->insert(QString::fromUtf8(c.inserted));
    EXPECT_EQ(cell(3, 3)->text().toStdString(), c.result);
  }
}

TEST_F(CellInputTest, ReleasingAnyKeyButDigitsAndArrowsEmptiesAnOpenCellNotALockedOne) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"letter", Qt::Key_A, {}},           {"space", Qt::Key_Space, {}},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier}, {"Enter", Qt::Key_Return, {}},
      {"Backspace", Qt::Key_Backspace, {}}, {"Delete", Qt::Key_Delete, {}},
      {"Shift", Qt::Key_Shift, {}},
  };
  session->cells().setText(1, 1, "4");
  session->cells().setLocked(1, 1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session->cells().setText(2, 1, "4");
    session->cells().setMark(2, 1, Mark::Conflict);
    board().boardGrid[2][1] = 4;
    focus(2, 1);
    release(cell(2, 1), c.key, c.modifiers);
    EXPECT_EQ(cell(2, 1)->text(), "");
    EXPECT_EQ(colourOf(2, 1), QColor(Qt::white));
    EXPECT_EQ(grid(2, 1), 0);

    focus(1, 1);
    release(cell(1, 1), c.key, c.modifiers);
    EXPECT_EQ(cell(1, 1)->text(), "4");
  }
}

TEST_F(CellInputTest, DigitReleasesByPhysicalKeyLeaveTheText) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
  };
  const Case cases[] = {
      {"digit 7", Qt::Key_7, {}, 0},
      {"Shift+1 as Qt reports it", Qt::Key_Exclam, Qt::ShiftModifier, 0},
      {"Shift+1 by its X key code", Qt::Key_Exclam, Qt::ShiftModifier, 10},
      {"French layout's 1 key", Qt::Key_Ampersand, {}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session->cells().setText(2, 2, "7");
    focus(2, 2);
    release(cell(2, 2), c.key, c.modifiers, c.scanCode);
    EXPECT_EQ(cell(2, 2)->text(), "7");
  }
}

TEST_F(CellInputTest, AutoRepeatedReleasesAreIgnored) {
  session->cells().setText(2, 2, "7");
  focus(2, 2);
  release(cell(2, 2), Qt::Key_A, {}, 0, true);
  EXPECT_EQ(cell(2, 2)->text(), "7");
  release(cell(2, 2), Qt::Key_Down, {}, 0, true);
  EXPECT_EQ(QApplication::focusWidget(), cell(2, 2));
}

TEST_F(CellInputTest, LeavingColoursByTheConflictCheckOfTheLeftCellOnly) {
  // Two 5s in row 1, entered as the player would.
  focus(1, 2);
  type("5");
  focus(1, 3);
  type("5");
  focus(1, 7);  // leaves (1, 3): its row repeats
  EXPECT_EQ(colourOf(1, 2), QColor(Qt::white));
  EXPECT_EQ(colourOf(1, 3), QColor(0, 255, 255));
  type("9");
  focus(4, 4);
  EXPECT_EQ(colourOf(1, 7), QColor(0, 255, 255));  // the repeat is elsewhere in its row
  type("9");
  focus(4, 3);
  EXPECT_EQ(colourOf(4, 4), QColor(Qt::white));
  type("5");
  focus(9, 9);
  EXPECT_EQ(colourOf(4, 3), QColor(0, 255, 255));  // column 3 now holds two 5s
  EXPECT_EQ(colourOf(1, 2), QColor(Qt::white));    // untouched until left again
  EXPECT_EQ(grid(4, 3), 5);
}

TEST_F(CellInputTest, AGivenIsNeverRecolouredByLeavingButLosesItsMarkWhenLeftEmpty) {
  board().puzzleGrid[1][1] = 5;
  board().puzzleGrid[1][2] = 5;
  showPuzzleLocked(board(), session->cells());
  focus(1, 1);
  focus(1, 2);
  EXPECT_EQ(colourOf(1, 1), QColor(0, 255, 0));
  // An unlocked green cell, as the editor makes them, emptied and left.
  session->cells().setLocked(1, 2, false);
  session->cells().setText(1, 2, "x");
  focus(1, 3);
  EXPECT_EQ(colourOf(1, 2), QColor(Qt::white));
  EXPECT_EQ(grid(1, 2), 0);
}

TEST_F(CellInputTest, ArrowsMoveWithinTheBoardWithoutWrappingAround) {
  struct Case {
    int r, c;
    Qt::Key key;
    int toR, toC;
  };
  const Case cases[] = {
      {1, 5, Qt::Key_Up, 1, 5},   {9, 5, Qt::Key_Down, 9, 5}, {5, 1, Qt::Key_Left, 5, 1},
      {5, 9, Qt::Key_Right, 5, 9}, {5, 5, Qt::Key_Up, 4, 5},  {5, 5, Qt::Key_Down, 6, 5},
      {5, 5, Qt::Key_Left, 5, 4}, {5, 5, Qt::Key_Right, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.c));
    focus(c.r, c.c);
    arrow(c.key);
    EXPECT_EQ(QApplication::focusWidget(), cell(c.toR, c.toC));
    EXPECT_EQ(session->currentRow(), c.toR);
    EXPECT_EQ(session->currentCol(), c.toC);
  }
}

TEST_F(CellInputTest, ArrowingAwayRecordsAndColoursTheCellLeft) {
  focus(2, 3);
  type("6");
  arrow(Qt::Key_Up);
  EXPECT_EQ(grid(2, 3), 6);
  EXPECT_EQ(colourOf(2, 3), QColor(Qt::white));
  EXPECT_EQ(session->currentRow(), 1);
  EXPECT_EQ(session->currentCol(), 3);
  EXPECT_EQ(cell(1, 3)->selectedText(), cell(1, 3)->text());
}

// Toolkits deliver a focus move's leave and enter in either order; the game gives the same
// result, as the window's reports drive it: the leave works on the cell left, the enter alone
// sets the current cell, and a key released next empties the current cell.
TEST_F(CellInputTest, LeaveAndEnterInEitherOrderGiveTheSameResult) {
  for (const bool leaveFirst : {true, false}) {
    SCOPED_TRACE(leaveFirst ? "leave first" : "enter first");
    clearBoardCells(board(), session->cells());
    session->cells().setText(1, 2, "5");
    board().boardGrid[1][2] = 5;
    session->cells().setText(1, 3, "05");
    session->cells().setText(2, 3, "4");
    if (leaveFirst) emit form->events().cellLeft(1, 3);
    emit form->events().cellEntered(2, 3);
    if (!leaveFirst) emit form->events().cellLeft(1, 3);
    EXPECT_EQ(cell(1, 3)->text(), "5");
    EXPECT_EQ(grid(1, 3), 5);
    EXPECT_EQ(colourOf(1, 3), QColor(0, 255, 255));  // row 1 holds two 5s
    EXPECT_EQ(session->currentRow(), 2);
    EXPECT_EQ(session->currentCol(), 3);
    board().boardGrid[2][3] = 4;
    emit form->events().cellKeyReleased(2, 3, CellKey{CellKey::Kind::Emptying, 0, 0});
    EXPECT_EQ(cell(2, 3)->text(), "");
    EXPECT_EQ(grid(2, 3), 0);
  }
}

TEST_F(CellInputTest, LockedCellsTakeTheFocusPassArrowsAndRefuseTyping) {
  board().puzzleGrid[1][2] = 3;
  showPuzzleLocked(board(), session->cells());
  focus(1, 1);
  arrow(Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), cell(1, 2));
  QTest::keyPress(cell(1, 2), Qt::Key_7, {}, -1);
  EXPECT_EQ(cell(1, 2)->text(), "3");
  arrow(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), cell(1, 3));
  EXPECT_EQ(colourOf(1, 2), QColor(0, 255, 0));
}

// The leave, enter and click events of the cells as the window reports them, in their order.
struct CellEvents {
  explicit CellEvents(ui::GameWindow& form) {
    auto name = [](const char* what, int r, int c) { return std::string(what) + " " + std::to_string(r * 100 + c); };
    QObject::connect(&form.events(), &ViewEvents::cellLeft, [this, name](int r, int c) { log.push_back(name("leave", r, c)); });
    QObject::connect(&form.events(), &ViewEvents::cellEntered, [this, name](int r, int c) { log.push_back(name("enter", r, c)); });
    QObject::connect(&form.events(), &ViewEvents::cellClicked, [this, name](int r, int c) { log.push_back(name("click", r, c)); });
  }
  std::vector<std::string> log;
};

using Events = std::vector<std::string>;

TEST_F(CellInputTest, ClickingAnotherCellLeavesEntersAndClicksInThatOrder) {
  CellEvents events{*form};
  session->cells().setText(2, 2, "8");
  focus(1, 1);
  events.log.clear();
  QTest::mouseClick(cell(2, 2), Qt::LeftButton);
  EXPECT_EQ(events.log, (Events{"leave 101", "enter 202", "click 202"}));
  // Qt's press cleared the selection; the click selected again, so a digit replaces the 8.
  EXPECT_EQ(cell(2, 2)->selectedText(), "8");
  type("4");
  EXPECT_EQ(cell(2, 2)->text(), "4");
  // A second click on the focused cell selects again too.
  QTest::mouseClick(cell(2, 2), Qt::LeftButton);
  EXPECT_EQ(cell(2, 2)->selectedText(), "4");
}

TEST_F(CellInputTest, AnotherWindowOrAPopupIsNoLeave) {
  session->cells().setText(2, 2, "05");
  focus(2, 2);
  CellEvents events{*form};
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(cell(2, 2)->text(), "05");  // a leave would have made it "5"
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), cell(2, 2));
  QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(cell(2, 2), &popupOut);
  QFocusEvent popupBack(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(cell(2, 2), &popupBack);
  EXPECT_EQ(cell(2, 2)->text(), "05");
  EXPECT_EQ(events.log, Events{});
  focus(3, 3);
  EXPECT_EQ(cell(2, 2)->text(), "5");
}

// Where the press is what activates the window, Qt moves the focus silently and reports the
// activation afterwards; the old cell is still left and the new one entered, before the click.
TEST_F(CellInputTest, AClickThatActivatesTheWindowLeavesEntersAndClicksAllTheSame) {
  CellEvents events{*form};
  QWidget other;
  other.show();
  // Another window has the focus; the click on the cell, then the window's activation.
  auto clickFromOtherWindow = [&](int r, int c) {
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    events.log.clear();
    QTest::mouseClick(cell(r, c), Qt::LeftButton);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  };
  focus(1, 2);
  type("5");
  focus(1, 3);
  type("5");

  clickFromOtherWindow(1, 7);
  EXPECT_EQ(events.log, (Events{"leave 103", "enter 107", "click 107"}));
  EXPECT_EQ(colourOf(1, 3), QColor(0, 255, 255));  // the left cell is checked: row 1 repeats
  EXPECT_EQ(grid(1, 3), 5);
  EXPECT_EQ(session->currentCol(), 7);
  arrow(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), cell(2, 7));

  // Onto the cell that kept the focus: neither leave nor enter, only the click.
  clickFromOtherWindow(2, 7);
  EXPECT_EQ(events.log, Events{"click 207"});
}

// Tab's press moves the focus and its release arrives in the cell the focus reached; neither
// is a key of a cell. Each event goes where the platform sends it, to the focused cell.
TEST_F(CellInputTest, TabAndShiftTabMoveThroughFilledCellsKeepingEveryText) {
  for (int c = 1; c <= 9; ++c) session->cells().setText(2, c, std::to_string(c));
  auto tab = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
  };
  focus(2, 1);
  for (int c = 2; c <= 9; ++c) {
    tab(Qt::Key_Tab, {});
    ASSERT_EQ(QApplication::focusWidget(), cell(2, c));
    EXPECT_EQ(session->currentCol(), c);
    EXPECT_EQ(grid(2, c - 1), c - 1);  // the cell left was recorded
  }
  for (int c = 8; c >= 1; --c) {
    tab(Qt::Key_Backtab, Qt::ShiftModifier);  // what Shift+Tab is to Qt
    ASSERT_EQ(QApplication::focusWidget(), cell(2, c));
  }
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(cell(2, c)->text().toStdString(), std::to_string(c));
}

TEST_F(CellInputTest, EditorClicksToggleTheGreenMarkWhileCheckEditIsTicked) {
  QTest::mouseClick(cell(3, 3), Qt::LeftButton);
  EXPECT_EQ(colourOf(3, 3), QColor(Qt::white));  // play mode: only the selection
  session->setEditorMode(true);
  QTest::mouseClick(cell(3, 3), Qt::LeftButton);
  EXPECT_EQ(colourOf(3, 3), QColor(Qt::white));  // editor mode, unticked
  designControl<QCheckBox>(*form, "CheckEdit")->setChecked(true);
  QTest::mouseClick(cell(3, 3), Qt::LeftButton);
  EXPECT_EQ(colourOf(3, 3), QColor(0, 255, 0));
  QTest::mouseClick(cell(3, 3), Qt::LeftButton);
  EXPECT_EQ(colourOf(3, 3), QColor(Qt::white));
  session->cells().setMark(3, 4, Mark::Conflict);
  QTest::mouseClick(cell(3, 4), Qt::LeftButton);
  EXPECT_EQ(colourOf(3, 4), QColor(0, 255, 0));
  // A double-click, as the platform delivers it, marks once: one click and one double-click.
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, cell(3, 5)->mapTo(form.get(), QPoint(5, 5)));
  EXPECT_EQ(colourOf(3, 5), QColor(0, 255, 0));
}

}  // namespace
}  // namespace qubrix::game::testing
