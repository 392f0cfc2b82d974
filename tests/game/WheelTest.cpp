// The mouse wheel over the panel's lists, delivered as the platform delivers it: a list without
// the focus ignores it, so a pointer passing over the level list while the player types keeps
// the level and the board; a list holding the focus turns as it always did.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "engine/Numbers.h"
#include "game/Settings.h"
#include "tests/game/GameFixture.h"

namespace qubrix::game::testing {
namespace {

// Notches of the wheel over the list, positive towards the player, as from the window system (spontaneous, so that Qt's
// focus rules for the wheel apply).
void turnWheel(QWidget& list, int notches) {
  const QPointF at(list.width() / 2.0, list.height() / 2.0);
  QWheelEvent wheel(at, list.mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(&list, &wheel);
}

class WheelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openGame(copyDeliveredDatabase());
    markCleared({1, 2, 3});
    flow->startUp();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A digit typed into an open cell of the level, which keeps the focus.
  void typeIntoOpenCell() {
    ui::CellBox* open = form->cell(102);
    ASSERT_FALSE(open->isLocked());
    open->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(open, Qt::Key_4);
    ASSERT_EQ(open->text(), QStringLiteral("4"));
  }
};

TEST_F(WheelTest, AWheelOverTheUnfocusedLevelListKeepsLevelAndBoard) {
  auto* list = designControl<ui::PickList>(*form, "Combo选关");
  ASSERT_GE(list->count(), 3);
  const int picked = list->currentIndex();
  const std::int16_t level = flow->state().currentLevel;
  typeIntoOpenCell();
  const std::string board = boardShown();

  for (const int notches : {1, -1, 3, -3}) turnWheel(*list, notches);

  EXPECT_EQ(list->currentIndex(), picked);
  EXPECT_EQ(flow->state().currentLevel, level);
  EXPECT_EQ(boardShown(), board);
  EXPECT_EQ(QApplication::focusWidget(), form->cell(102));
}

TEST_F(WheelTest, TheFocusedLevelListTurnsAndStartsTheLevel) {
  auto* list = designControl<ui::PickList>(*form, "Combo选关");
  list->setFocus(Qt::TabFocusReason);
  const int picked = list->currentIndex();
  const int step = picked + 1 < list->count() ? 1 : -1;
  turnWheel(*list, step);  // a notch towards the player moves down the list
  ASSERT_EQ(list->currentIndex(), picked + step);
  EXPECT_EQ(flow->state().currentLevel, leadingNumber(list->currentText().toStdString()));
}

// A burst of notches over the focused list while the levels it picks load one after another:
// the game ends on the level the list shows, with that level's givens on the board.
TEST_F(WheelTest, ABurstOverTheFocusedListEndsOnTheLevelItShows) {
  auto* list = designControl<ui::PickList>(*form, "Combo选关");
  list->setFocus(Qt::TabFocusReason);
  for (int notch = 0; notch < 6; ++notch) turnWheel(*list, 1);
  EXPECT_EQ(list->currentIndex(), list->count() - 1);
  const std::int16_t shown = static_cast<std::int16_t>(leadingNumber(list->currentText().toStdString()));
  EXPECT_EQ(flow->state().currentLevel, shown);
  EXPECT_EQ(givensShown(), storedLevel(shown).givensText.toStdString());
}

// In the editor the size and difficulty lists are open to picks too; a passing wheel leaves
// them, and the board laid out, as they were.
TEST_F(WheelTest, InTheEditorNoUnfocusedListTurns) {
  enterCode(std::string(settings::kEditorCode));
  ASSERT_TRUE(form->editorMode());
  typeIntoOpenCell();
  const std::string board = boardShown();
  for (const char* name : {"Combo选关", "Combo难度", "Combo行数"}) {
    auto* list = designControl<ui::PickList>(*form, name);
    const int picked = list->currentIndex();
    const std::int16_t rows = session->board().rowCount;
    for (const int notches : {1, -1}) turnWheel(*list, notches);
    EXPECT_EQ(list->currentIndex(), picked) << name;
    EXPECT_EQ(session->board().rowCount, rows) << name;
  }
  EXPECT_EQ(boardShown(), board);
  EXPECT_EQ(QApplication::focusWidget(), form->cell(102));
}

}  // namespace
}  // namespace qubrix::game::testing
