// The game flow on the model: start-up, submit (refused, cleared, the last level), the editor's
// save and generate; each against the session's state, the board's cells, the store and the
// calls and notices in their order.
#include <gtest/gtest.h>

#include "engine/BoardText.h"
#include "engine/Rules.h"
#include "engine/Transfer.h"
#include "tests/model/ModelFixture.h"

namespace qubrix::game::testing {
namespace {

// Drives the game flow only by emitting the events a window would send, then compares what reached
// the notices, the recording view, the store and the cells. A test first starts the game, with or
// without the delivered levels, and most then call takeCalls to drop the start-up calls, so that
// the next look shows only the step under test. The same two buttons serve both modes: submit
// judges the board in play and generates in the editor, where the best score button saves.
const std::string kIncomplete = "你还没有完成所有空格，请继续填充数字 ! ";
const std::string kWrong = "你填充的数独数据有误，不能完成本关 ! ";
const std::string kCleared = "你太棒了! 顺利完成本关，即将开始新关卡！";

using FlowTest = ModelTest;

TEST_F(FlowTest, StartUpLaysOutFourRowsListsTheLevelsAndOpensTheFirst) {
  startDelivered();
  // The first layout comes before any level's settings, the second follows them. RecordingView
  // would write "settings 4 diagonal" for a level with the diagonal rule.
  EXPECT_EQ(view.takeCalls(), (std::vector<std::string>{"place board frame", "layout 4", "settings 4", "layout 4"}));
  EXPECT_EQ(view.levels, std::vector<int>{1});
  EXPECT_EQ(session->state().currentLevel, 1);
  EXPECT_EQ(givensText(), kFirstGivens);
  EXPECT_TRUE(cells().locked(1, 1));
  EXPECT_FALSE(cells().locked(1, 2));
  EXPECT_EQ(view.board, &cells());
}

TEST_F(FlowTest, WithoutADatabaseTheBoardKeepsItsPlaceholdersAndASubmitJudgesThem) {
  startWithoutDatabase();
  EXPECT_EQ(boardText(), "1,2,3,4;2,2,3,4;3,2,3,4;4,2,3,4");
  emit view.events().submitRequested();
  ASSERT_EQ(notices.notices.size(), 2u);
  // Row 1 reads 1,2,3,4 and passes. Column 2 holds four 2s as well, but only the first fault found
  // is told, and rows come before columns.
  EXPECT_EQ(notices.notices[0].text, "第 2 行的数据有误！");  // 2,2,3,4
  EXPECT_EQ(notices.notices[1].text, kWrong);
}

TEST_F(FlowTest, ARefusedSubmitTellsWhyAndRecordsNothing) {
  struct Case {
    const char* board;
    std::vector<std::string> notices;
  };
  // A "0" and a letter both count as an unfilled cell. The third board swaps the last two numbers
  // of the solution: row 4 still holds 1 to 4, but column 3 reads 3,4,1,3.
  const Case cases[] = {
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,0", {kIncomplete}},
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,x", {kIncomplete}},
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,3,2", {"第 3 列的数据有误！", kWrong}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.board);
    startDelivered();
    typeBoard(k.board);
    emit view.events().submitRequested();
    EXPECT_EQ(noticeTexts(), k.notices);
    EXPECT_FALSE(storedLevel(1).cleared);
    EXPECT_EQ(session->state().currentLevel, 1);
    // The notices belong to the fixture and outlive a restart of the game, so without this the
    // next case would see the texts of this one too.
    notices.notices.clear();
    flow.reset();
  }
}

TEST_F(FlowTest, ASolvedBoardIsRecordedAndTheNextLevelOpensThroughTheList) {
  startDelivered();
  typeBoard(kFirstSolution);
  // No cell is left here, so nothing has turned "03" into "3" before the submit, which has to read
  // the number itself.
  cells().setText(2, 1, "03");  // judged as its number
  for (int i = 0; i < 42; ++i) emit view.events().secondPassed();
  view.takeCalls();

  emit view.events().submitRequested();

  EXPECT_EQ(noticeTexts(), std::vector<std::string>{kCleared});
  const store::LevelRecord cleared = storedLevel(1);
  EXPECT_TRUE(cleared.cleared);
  EXPECT_EQ(cleared.bestSeconds, 42);
  // RecordingView notes the new entry before it reports the pick, so "entry 2 first" precedes the
  // settings and layout that opening level 2 causes.
  EXPECT_EQ(view.takeCalls(), (std::vector<std::string>{"entry 2 first", "settings 4", "layout 4"}));
  EXPECT_EQ(view.pickedLevelNumber(), 2);
  EXPECT_EQ(session->state().currentLevel, 2);
  EXPECT_EQ(session->state().elapsedSeconds, 0);
  EXPECT_EQ(givensText(), writeBoardText(storedLevel(2).puzzle, 4));
}

TEST_F(FlowTest, TheLastLevelClearedSaysSoAndStaysOpen) {
  startDelivered();
  std::int16_t level = 1;
  // The result has two layers, and the loop ends when either is empty; only after both checks may
  // the number be read with two stars.
  for (auto next = store->nextLevelNumber(level); next && *next; next = store->nextLevelNumber(level)) level = **next;
  view.pickLevel(level);
  ASSERT_EQ(session->state().currentLevel, level);
  typeBoard(writeBoardText(board().solutionGrid, board().rowCount));
  view.takeCalls();

  emit view.events().submitRequested();

  ASSERT_FALSE(notices.notices.empty());
  EXPECT_EQ(notices.notices.front().text, "你太有才了！！！已完成本游戏的所有关卡。\r\n如果对数独游戏感兴趣，请下载、安装该游戏的更新版本。");
  EXPECT_TRUE(storedLevel(level).cleared);
  EXPECT_EQ(session->state().currentLevel, level);
}

TEST_F(FlowTest, TheEditorSavesTheBoardWithItsMarkedCellsAsGivensAndKeepsOnlyThem) {
  startDelivered();
  switchEditorOn();
  view.takeCalls();
  clearBoardCells(board(), cells());
  typeBoard(kFirstSolution);
  // The marks are set straight on the model, without clicks. In the solution these cells hold 1, 3
  // and 2, the only numbers left in the givens text below.
  for (auto [r, c] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{2, 2}}) cells().setMark(r, c, Mark::Given);
  view.typed = QStringLiteral("77");
  notices.answers = {true};

  emit view.events().bestScoreRequested();

  EXPECT_TRUE(notices.notices.empty());
  const store::LevelRecord saved = storedLevel(77);
  EXPECT_EQ(saved.solutionText.toStdString(), kFirstSolution);
  EXPECT_EQ(saved.givensText.toStdString(), "1,0,3,0;0,2,0,0;0,0,0,0;0,0,0,0");
  EXPECT_EQ(saved.rowCount, 4);
  // Listing level 77 also makes the view report a pick, yet no settings or layout call may follow
  // it here.
  EXPECT_EQ(view.takeCalls(), (std::vector<std::string>{"typed saved 77", "saved 77 first"}));
  EXPECT_EQ(boardText(), "1,0,3,0;0,2,0,0;0,0,0,0;0,0,0,0");
  EXPECT_TRUE(cells().locked(1, 1));
  EXPECT_FALSE(cells().locked(1, 2));
}

TEST_F(FlowTest, TheEditorRefusesASaveWithoutALevelNumber) {
  startDelivered();
  switchEditorOn();
  view.typed = QStringLiteral("abc");
  notices.answers = {true};
  emit view.events().bestScoreRequested();
  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"未输入关数！无法保存！"});
  EXPECT_EQ(view.typed, QStringLiteral("0"));  // the box shows the number as read
}

TEST_F(FlowTest, GenerateCompletesTheAuthorsBoardUnderTheBusyPointer) {
  startDelivered();
  switchEditorOn();
  emit view.events().sizePicked(9);
  clearBoardCells(board(), cells());
  view.type(1, 1, "5");
  view.type(9, 9, "3");
  view.takeCalls();

  emit view.events().submitRequested();

  // GoogleTest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front().text;
  EXPECT_EQ(view.takeCalls(), (std::vector<std::string>{"busy", "not busy"}));
  // Stops the test unless the whole board reads as filled; a check for faults means little on a
  // board with gaps.
  ASSERT_TRUE(readFilledBoard(board(), cells()));
  EXPECT_FALSE(Rules(board()).firstFault());
  EXPECT_EQ(cells().text(1, 1), "5");
  EXPECT_EQ(cells().text(9, 9), "3");
}

}  // namespace
}  // namespace qubrix::game::testing
