// The hint on the real window and flow over a copy of the delivered database: F2 from a cell or a
// button and 提示 in a cell's context menu ask for it; it names the first wrong number, else the
// next number with its technique, else that the level is solved; 填入 writes the number as a cell
// typed and left gets it, 关闭 changes nothing; none in editor mode or without a level; a level
// without a usable solution gets a notice instead. The statistics of F3 by band.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/Transfer.h"
#include "game/Settings.h"
#include "game/Texts.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"
#include "game/QtText.h"
#include "ui/MessageBoxNotices.h"

namespace qubrix::game::testing {
namespace {

class HintTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    startFresh();
    showActive();
  }
  void showActive() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  ui::CellBox* cell(int r, int c) const { return form->cell(r * 100 + c); }
  void focus(int r, int c) {
    cell(r, c)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), cell(r, c));
  }
  // Types the text into the cell and leaves it for another, as the player does.
  void typeAndLeave(int r, int c, const char* text, int thenRow, int thenCol) {
    focus(r, c);
    QTest::keyClicks(cell(r, c), QString::fromUtf8(text));
    focus(thenRow, thenCol);
  }
  void pressHintKey() { QTest::keyPress(QApplication::focusWidget(), Qt::Key_F2); }
  std::string lastChoice() const { return notices.choices.empty() ? std::string() : notices.choices.back().text; }
  std::int16_t grid(int r, int c) const { return session->board().boardGrid[r][c]; }
  // What was told in a box with 关闭 alone.
  std::vector<std::string> told() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < notices.choices.size(); ++i) {
      EXPECT_EQ(notices.choiceButtons[i], std::make_pair(std::string(), std::string("关闭")));
      texts.push_back(notices.choices[i].text);
    }
    EXPECT_TRUE(notices.notices.empty());
    return texts;
  }
};

const std::string kBreak(texts::kLineBreak);

TEST_F(HintTest, F2NamesTheNextNumberWithItsTechniqueAndFillWritesItAsTypedAndLeft) {
  focus(4, 2);
  notices.choiceAnswers = {true};
  pressHintKey();
  ASSERT_EQ(notices.choices.size(), 1u);
  // Row 1 lacks 2 and 4, and column 2 holds a 2 already.
  EXPECT_EQ(lastChoice(), "第 1 行第 4 列可以填 2。" + kBreak + "摒除法：第 1 行只有这一格能填 2。");
  EXPECT_EQ(notices.choices.back().title, "");  // the application's title, as every notice
  EXPECT_EQ(notices.choiceButtons.back(), std::make_pair(std::string("填入"), std::string("关闭")));
  EXPECT_EQ(session->cells().text(1, 4), "2");
  EXPECT_EQ(grid(1, 4), 2);
  EXPECT_EQ(cell(1, 4)->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(QApplication::focusWidget(), cell(1, 4));
  EXPECT_EQ(session->currentRow(), 1);
  EXPECT_EQ(session->currentCol(), 4);
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(HintTest, AWrongNumberIsNamedFirstAndFillGivesTheColourOfALeftCell) {
  // Row 1 is 1,4,3,2: (1, 2) and (1, 4) swapped. Putting 4 right at (1, 2) repeats the 4 still
  // wrong at (1, 4), so the filled cell turns cyan as a left cell with a repeat does.
  typeAndLeave(1, 2, "2", 3, 1);
  typeAndLeave(1, 4, "4", 3, 1);
  notices.choiceAnswers = {true};
  pressHintKey();
  EXPECT_EQ(lastChoice(), "第 1 行第 2 列的 2 填错了，这里应填 4。");
  EXPECT_EQ(session->cells().text(1, 2), "4");
  EXPECT_EQ(grid(1, 2), 4);
  EXPECT_EQ(cell(1, 2)->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_EQ(QApplication::focusWidget(), cell(1, 2));
  // The next hint names the other one.
  notices.choiceAnswers = {true};
  pressHintKey();
  EXPECT_EQ(lastChoice(), "第 1 行第 4 列的 4 填错了，这里应填 2。");
  EXPECT_EQ(cell(1, 4)->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(HintTest, CloseChangesNeitherTheBoardNorTheRecordsTheTimeOrTheClickSequence) {
  typeAndLeave(2, 1, "3", 3, 1);
  session->tick();
  session->tick();
  clickLabel(designControl<ui::ClickLabel>(*form, "Label2"));
  const std::string board = boardShown();
  const auto boardGrid = session->board().boardGrid;
  const GameState before = session->state();
  const store::LevelRecord stored = storedLevel(1);
  focus(3, 1);
  notices.choiceAnswers = {false};
  pressHintKey();
  ASSERT_EQ(notices.choices.size(), 1u);
  EXPECT_EQ(boardShown(), board);
  EXPECT_EQ(session->board().boardGrid, boardGrid);
  EXPECT_EQ(session->state().elapsedSeconds, before.elapsedSeconds);
  EXPECT_EQ(session->state().clickSequence, before.clickSequence);
  EXPECT_EQ(session->state().levelCleared, before.levelCleared);
  const store::LevelRecord after = storedLevel(1);
  EXPECT_EQ(after.cleared, stored.cleared);
  EXPECT_EQ(after.bestSeconds, stored.bestSeconds);
  EXPECT_EQ(after.note, stored.note);
  // The focus goes to the hinted cell all the same.
  EXPECT_EQ(QApplication::focusWidget(), cell(1, 4));
}

TEST_F(HintTest, F2WorksFromAButtonOfThePanel) {
  auto* submit = designControl<QPushButton>(*form, "Command结束");
  submit->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), submit);
  pressHintKey();
  EXPECT_EQ(notices.choices.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), cell(1, 4));
}

TEST_F(HintTest, TheCellsContextMenuOffersTheHintAfterQtsOwnItems) {
  focus(3, 3);
  QString lastItem;
  int items = 0;
  // The menu runs its own loop: it is read and its last item picked once it shows.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    items = static_cast<int>(menu->actions().size());
    QAction* hint = menu->actions().back();
    lastItem = hint->text();
    menu->setActiveAction(hint);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), cell(3, 3)->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(cell(3, 3), &event);
  EXPECT_EQ(lastItem, QStringLiteral("提示 (F2)"));
  EXPECT_GT(items, 1);  // Qt's own items come first
  EXPECT_EQ(notices.choices.size(), 1u);
}

TEST_F(HintTest, ANumberTypedButNotLeftIsReadAsItStands) {
  // A wrong number still in its cell is named; a text that is no number of the board is an
  // empty cell, and nothing is written over it but the solution's number.
  const struct {
    const char* typed;
    const char* told;
  } cases[] = {
      {"2", "第 1 行第 2 列的 2 填错了，这里应填 4。"},
      {"9", "第 1 行第 4 列可以填 2。"},
  };
  for (const auto& k : cases) {
    notices.choices.clear();
    session->cells().setText(1, 2, std::string());
    focus(1, 2);
    QTest::keyClicks(cell(1, 2), QString::fromUtf8(k.typed));
    notices.choiceAnswers = {true};
    pressHintKey();
    ASSERT_EQ(notices.choices.size(), 1u) << k.typed;
    EXPECT_EQ(lastChoice().substr(0, std::string(k.told).size()), k.told) << k.typed;
    EXPECT_EQ(notices.choices.back().text.find(" 9"), std::string::npos);
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const int shown = cellNumber(session->cells().text(r, c), 4);
        if (shown != 0 && !(r == 1 && c == 2)) {
          EXPECT_EQ(shown, session->board().solutionGrid[r][c]) << r << "," << c;
        }
      }
    }
  }
}

TEST_F(HintTest, ASolvedBoardIsToldItCanBeSubmitted) {
  solveOpenLevel();
  pressHintKey();
  EXPECT_EQ(told(), std::vector<std::string>{std::string(texts::kHintSolved)});
}

TEST_F(HintTest, ThereIsNoHintInEditorModeNorWithoutALevel) {
  enterCode(std::string(settings::kEditorCode));
  ASSERT_TRUE(form->editorMode());
  notices.notices.clear();
  pressHintKey();
  EXPECT_EQ(told(), std::vector<std::string>{std::string(texts::kHintNone)});

  openGame(folder.filePath(QStringLiteral("none.db")));
  flow->startUp();
  showActive();
  notices.notices.clear();
  notices.choices.clear();
  notices.choiceButtons.clear();
  pressHintKey();
  EXPECT_EQ(told(), std::vector<std::string>{std::string(texts::kHintNone)});
}

TEST_F(HintTest, ALevelWithoutAUsableSolutionGetsANoticeAndNoHint) {
  const struct {
    const char* what;
    const char* solution;
  } cases[] = {
      {"no solution", "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0"},
      {"one that breaks a given", "3,4,1,2;1,2,4,3;2,3,1,4;4,1,2,3"},
      {"one with a repeat", "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,2"},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(store->saveLevelRecord(1, 4, QStringLiteral(" 1 级"), false, QString::fromUtf8(k.solution),
                                       QString::fromUtf8(kLevel1Givens), QString(), QString(), [] { return true; }))
        << k.what;
    flow->startLevel();
    notices.notices.clear();
    notices.choices.clear();
    notices.choiceButtons.clear();
    const std::string board = boardShown();
    pressHintKey();
    EXPECT_EQ(told(), std::vector<std::string>{std::string(texts::kHintNoSolution)}) << k.what;
    EXPECT_EQ(boardShown(), board) << k.what;
  }
}

TEST_F(HintTest, F3ShowsTheFiguresOfEveryBandAsTheLevelNumbersRun) {
  store->recordClear(2, 40, QStringLiteral("n"), QDateTime::currentDateTime());
  store->recordClear(4, 25, QStringLiteral("n"), QDateTime::currentDateTime());
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_F3);
  const auto shown = told();
  ASSERT_EQ(shown.size(), 1u);
  const std::string text = shown.front();
  EXPECT_EQ(text.rfind(std::string(texts::kStatisticsHeading) + kBreak +
                           "4 行 · 1 级 · 普通：通关 2/5 关，最好成绩合计 65 秒，平均 33 秒，最快第 4 关（25 秒）" + kBreak +
                           "4 行 · 2 级 · 对角线：通关 0/5 关" + kBreak,
                       0),
            0u)
      << text;
}

// The hint's real box, as the game shows it: the key's release reaches the box, not the cell.
class HintBoxTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const QString path = copyDeliveredDatabase();
    store = std::make_unique<store::LevelStore>(path);
    session = std::make_unique<Session>(boxes);
    form = std::make_unique<ui::GameWindow>(browser);
    boxes.setOwner(form.get());
    designControl<QTimer>(*form, "TimerSD")->stop();
    flow = std::make_unique<GameFlow>(*session, *form, *store, random);
    flow->startUp();
    form->show();
    activate();
  }
  // The offscreen platform gives the window back its activation only when asked.
  void activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Presses F2 in the cell; once the box is up, the release goes to it, then the answer.
  void askInCell(int r, int c, const std::function<void(QMessageBox&)>& answer) {
    activate();
    QTimer::singleShot(0, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shownTitle = box->windowTitle();
      shownText = box->text();
      for (QAbstractButton* button : box->buttons()) buttonTexts.push_back(button->text());
      QTest::keyRelease(box, Qt::Key_F2);
      answer(*box);
    });
    QTest::keyPress(form->cell(r * 100 + c), Qt::Key_F2);
  }
  static void clickButton(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == text) button->click();
    }
  }

  ui::MessageBoxNotices boxes{qtText(settings::kApplicationTitle)};
  QString shownTitle;
  QString shownText;
  QStringList buttonTexts;
};

TEST_F(HintBoxTest, F2InACellHoldingANumberLeavesItAndEscClosesTheBox) {
  form->cell(102)->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(form->cell(102), QStringLiteral("4"));
  askInCell(1, 2, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(shownTitle, qtText(settings::kApplicationTitle));
  EXPECT_EQ(shownText, QStringLiteral("第 1 行第 4 列可以填 2。\r\n摒除法：第 1 行只有这一格能填 2。"));
  EXPECT_EQ(buttonTexts, (QStringList{QStringLiteral("填入"), QStringLiteral("关闭")}));
  EXPECT_EQ(session->cells().text(1, 2), "4");
  EXPECT_EQ(session->cells().text(1, 4), "");
  EXPECT_EQ(form->focusWidget(), form->cell(104));
}

TEST_F(HintBoxTest, ReturnAnswersTheBoxOnItsReleaseSoThatTheReleaseNeverReachesACell) {
  bool openAfterPress = false;
  askInCell(3, 2, [&](QMessageBox& box) {
    QTest::keyPress(&box, Qt::Key_Return);
    openAfterPress = box.isVisible();
    QTest::keyRelease(&box, Qt::Key_Return);
  });
  EXPECT_TRUE(openAfterPress);
  EXPECT_EQ(session->cells().text(1, 4), "2");  // 填入 is the default button
  // Esc too, on the box of a solved board, which has 关闭 alone.
  solveOpenLevel();
  openAfterPress = false;
  askInCell(1, 4, [&](QMessageBox& box) {
    QTest::keyPress(&box, Qt::Key_Escape);
    openAfterPress = box.isVisible();
    QTest::keyRelease(&box, Qt::Key_Escape);
  });
  EXPECT_TRUE(openAfterPress);
  EXPECT_EQ(buttonTexts.back(), QStringLiteral("关闭"));
  EXPECT_EQ(shownText, qtText(texts::kHintSolved));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HintBoxTest, FillAndCloseAreTheBoxsButtons) {
  form->cell(302)->setFocus(Qt::OtherFocusReason);
  askInCell(3, 2, [](QMessageBox& box) { clickButton(box, QStringLiteral("关闭")); });
  EXPECT_EQ(session->cells().text(1, 4), "");
  askInCell(1, 4, [](QMessageBox& box) { clickButton(box, QStringLiteral("填入")); });
  EXPECT_EQ(session->cells().text(1, 4), "2");
  EXPECT_EQ(session->board().boardGrid[1][4], 2);
}

}  // namespace
}  // namespace qubrix::game::testing
