// The pick-only list's contract where Qt's combo box behaves otherwise, its lock, and the
// label's clicks and double-clicks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "ui/ClickLabel.h"
#include "ui/PickList.h"

namespace qubrix::ui {
namespace {

// Checks a pick-only list and a clickable label by driving them with calls and Qt events and
// counting their signals. The list tests share a fixture that starts with the entries a, b and c
// and records entrySelected in picks; tests that select something as set-up clear picks
// afterwards, so later counts start at zero. Selecting by index or by the user is expected to
// emit, while setting the text, inserting and removing are not. The label tests make their own
// labels and feed them chosen sequences of mouse events.
class PickListTest : public ::testing::Test {
 protected:
  PickListTest() {
    for (const char* entry : {"a", "b", "c"}) list.appendEntry(QString::fromUtf8(entry));
  }
  PickList list;
  // Declared after the list, so it is listening before the constructor's body appends the entries;
  // a signal sent during the filling would be counted.
  QSignalSpy picks{&list, &PickList::entrySelected};
};

// A plain QComboBox makes the first entry added to an empty box current. Here the index must stay
// -1 through the fixture's three appends and one insert.
TEST_F(PickListTest, EntriesAddedToAnEmptyListSelectNothingAndRunNoHandler) {
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(list.listText(), "");
  list.insertEntry(0, "z");
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(picks.count(), 0);
}

// The selection follows the entry, not its number: with b selected at 1, an insert at 0 moves b to
// 2 and reports no pick.
TEST_F(PickListTest, InsertingAboveTheSelectionKeepsTheSelectedEntry) {
  list.selectEntry(1);
  picks.clear();
  list.insertEntry(0, "z");
  EXPECT_EQ(list.listText(), "b");
  EXPECT_EQ(list.currentIndex(), 2);
  EXPECT_EQ(picks.count(), 0);
  list.removeAllEntries();
  EXPECT_EQ(list.currentIndex(), -1);
  list.appendEntry("y");
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(picks.count(), 0);
}

// QComboBox does not report a change when the current index is set again, so the second call is
// the one that matters here.
TEST_F(PickListTest, SelectingInCodeRunsTheHandlerEvenForTheSelectedEntry) {
  list.selectEntry(2);
  list.selectEntry(2);
  ASSERT_EQ(picks.count(), 2);
  EXPECT_EQ(picks.at(1).at(0).toInt(), 2);
  EXPECT_EQ(list.listText(), "c");
}

// A text that matches no entry leaves the earlier selection alone, so index 1 outlasts both failed
// attempts.
TEST_F(PickListTest, SettingTheTextSelectsWithoutRunningTheHandler) {
  list.setListText("b");
  EXPECT_EQ(list.currentIndex(), 1);
  list.setListText("nothing like it");
  EXPECT_EQ(list.currentIndex(), 1);
  list.setListText("B");  // texts match exactly
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(picks.count(), 0);
}

TEST_F(PickListTest, AUserPickOfTheSelectedEntryRunsTheHandlerToo) {
  list.show();
  list.selectEntry(1);
  picks.clear();
  list.showPopup();
  QAbstractItemView* view = list.view();
  ASSERT_TRUE(view->isVisible());
  // Enter in the open list picks the entry under the highlight, the selected one.
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  ASSERT_EQ(picks.count(), 1);
  EXPECT_EQ(picks.at(0).at(0).toInt(), 1);
}

TEST_F(PickListTest, TheOpenListShowsTheEntriesInTheListsFont) {
  QFont font = list.font();
  font.setPointSizeF(14.25);
  list.setFont(font);
  list.show();
  // It asks for the size a combo box of Qt's asks for with that font.
  QComboBox plain;
  plain.addItems({"a", "b", "c"});
  plain.setFont(font);
  plain.show();
  EXPECT_EQ(list.sizeHint(), plain.sizeHint());
  list.showPopup();
  ASSERT_TRUE(list.view()->isVisible());
  EXPECT_EQ(list.view()->font().pointSizeF(), 14.25);
  list.hidePopup();
  // A font given once the list is open reaches the open list as well.
  font.setPointSizeF(20);
  list.setFont(font);
  list.showPopup();
  EXPECT_EQ(list.view()->font().pointSizeF(), 20);
}

TEST_F(PickListTest, ASizeAskedBeforeAFontChangeFollowsTheFont) {
  // Asked, the font changed, asked again, all before the list is shown: as Qt's combo box does.
  QComboBox plain;
  plain.addItems({"a", "b", "c"});
  // Asking once before the font change gives the list a size it could keep; the second comparison
  // fails if that old size is still returned.
  EXPECT_EQ(list.sizeHint(), plain.sizeHint());
  QFont font = list.font();
  font.setPointSizeF(20);
  list.setFont(font);
  plain.setFont(font);
  EXPECT_EQ(list.sizeHint(), plain.sizeHint());
}

TEST_F(PickListTest, ALockedListRefusesPopupWheelAndKeysButNotTheProgram) {
  list.show();
  list.selectEntry(0);
  picks.clear();
  list.setLocked(true);
  // Locking differs from disabling: the list stays enabled and can still take the focus.
  EXPECT_TRUE(list.isEnabled());
  EXPECT_NE(list.focusPolicy(), Qt::NoFocus);

  QTest::mouseClick(&list, Qt::LeftButton);
  EXPECT_FALSE(list.view()->isVisible());
  // In a plain QComboBox, Down, End and Page Down move the selection, C searches for the entry c,
  // and F4 opens the list, as Alt+Down does below. Starting at entry 0 leaves room for each of
  // those moves to show.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_C, Qt::Key_F4}) {
    QTest::keyClick(&list, key);
  }
  QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
  EXPECT_FALSE(list.view()->isVisible());
  // An angle of -120 is one wheel notch downwards, which would take an unlocked list from entry 0
  // to 1.
  QWheelEvent wheel(QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&list, &wheel);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_EQ(picks.count(), 0);

  list.selectEntry(2);
  EXPECT_EQ(list.currentIndex(), 2);
  EXPECT_EQ(picks.count(), 1);

  list.setLocked(false);
  // Up moves from 2 to 1 and counts as a pick, so the total is the program's one plus this one.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(picks.count(), 2);
}

void sendMouse(QWidget& widget, QEvent::Type type) {
  const QPointF at(3, 3);
  // In Qt a release event no longer lists the released button among the held ones, while a press
  // or double-click does.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(ClickLabel, ADoubleClickIsOneClickThenOneDoubleClick) {
  using T = QEvent::Type;
  struct Case {
    const char* name;
    std::vector<T> events;
    int clicks;
    int doubleClicks;
  };
  const std::vector<Case> cases{
      {"click", {T::MouseButtonPress, T::MouseButtonRelease}, 1, 0},
      // Qt 6 delivers the second press and then the double-click.
      {"double-click", {T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonPress, T::MouseButtonDblClick,
                        T::MouseButtonRelease}, 1, 1},
      {"double-click without second press",
       {T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonDblClick, T::MouseButtonRelease}, 1, 1},
      {"release alone", {T::MouseButtonRelease}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new label for each case keeps a press remembered from one sequence out of the next.
    ClickLabel label;
    label.resize(40, 20);
    QSignalSpy clicks(&label, &ClickLabel::clicked);
    QSignalSpy doubles(&label, &ClickLabel::doubleClicked);
    for (T type : c.events) sendMouse(label, type);
    EXPECT_EQ(clicks.count(), c.clicks) << c.name;
    EXPECT_EQ(doubles.count(), c.doubleClicks) << c.name;
  }
}

TEST(ClickLabel, AReleaseOutsideTheLabelIsNoClick) {
  ClickLabel label;
  label.resize(40, 20);
  QSignalSpy clicks(&label, &ClickLabel::clicked);
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(3, 3));
  // x = 80 lies beyond the label's width of 40, though the press at x = 3 was inside.
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(80, 3));
  EXPECT_EQ(clicks.count(), 0);
  QTest::mouseClick(&label, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
}  // namespace qubrix::ui
