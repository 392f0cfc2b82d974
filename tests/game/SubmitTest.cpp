// Submitting a board in play mode: refused boards and their notices, a clear recorded and the
// next level opened through the level list, the last level, and the page every fifth level.
#include <QRegularExpression>

#include "game/Settings.h"
#include "game/WebAddresses.h"
#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

using SubmitTest = GameFixture;

const std::string kIncomplete = "你还没有完成所有空格，请继续填充数字 ! ";
const std::string kWrong = "你填充的数独数据有误，不能完成本关 ! ";
const std::string kCleared = "你太棒了! 顺利完成本关，即将开始新关卡！";

TEST_F(SubmitTest, IncompleteBoardIsRefusedWithOneNoticeAndNothingRecorded) {
  struct Case {
    const char* board;
    int emptyRow, emptyCol;  // the cell without a number, empty after the submit
  };
  // In the first three boards the last cell is blank, 0, and 5 on a board of four rows; none of
  // these counts as a number. In the fourth, 04 is accepted as 4, so only the x at row 3, column 2
  // leaves a cell unfilled.
  const Case cases[] = {
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,", 4, 4},
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,0", 4, 4},
      {"1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,5", 4, 4},  // above rowCount
      {"1,04,3,2;3,2,4,1;2,x,1,4;4,1,2,3", 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    startFresh();
    typeBoard(c.board);
    // One second on the clock tells a time that runs on from one reset to 0.
    flow->tick();

    designControl<QPushButton>(*form, "Command结束")->click();

    EXPECT_EQ(noticeTexts(), std::vector<std::string>{kIncomplete});
    EXPECT_EQ(session->cells().text(c.emptyRow, c.emptyCol), "");
    // For the board with 04 this shows the text rewritten as 4; the others have 4 there already.
    EXPECT_EQ(session->cells().text(1, 2), "4");
    EXPECT_FALSE(storedLevel(1).cleared);
    EXPECT_EQ(flow->state().currentLevel, 1);
    EXPECT_EQ(flow->state().elapsedSeconds, 1);  // the time runs on
    // The checks compare the whole list of notices, so those of this case must not reach the next.
    notices.notices.clear();
  }
}

TEST_F(SubmitTest, CellTextsAreNormalisedBeforeTheBoardIsJudged) {
  startFresh();
  typeBoard(kLevel1Solution);
  // The solution has 4 in row 1, column 2 and 3 in row 2, column 1, so both texts stand for the
  // right number and only their form is off. They are set after typeBoard, which would overwrite
  // them.
  session->cells().setText(1, 2, " 4");
  session->cells().setText(2, 1, "3.");

  designControl<QPushButton>(*form, "Command结束")->click();

  EXPECT_EQ(noticeTexts(), std::vector<std::string>{kCleared});
  EXPECT_TRUE(storedLevel(1).cleared);
}

TEST_F(SubmitTest, WrongBoardNamesTheFirstFaultThenRefuses) {
  struct Case {
    const char* board;
    const char* fault;
  };
  // Rows are judged before columns, and columns before blocks. In the first board row 3 repeats 1,
  // and so does column 4, yet the row is named. In the second all rows are right but column 1
  // reads 1, 3, 4, 4; the lower left block repeats 4 too and goes unnamed. In the third, rows and
  // columns are right and the first block holds 1, 2, 2, 3.
  const Case cases[] = {
      {"1,4,3,2;3,2,4,1;2,3,1,1;4,1,2,3", "第 3 行的数据有误！"},
      {"1,4,3,2;3,2,4,1;4,3,1,2;4,1,2,3", "第 1 列的数据有误！"},
      {"1,2,3,4;2,3,4,1;3,4,1,2;4,1,2,3", "左上角大方块的数据有误！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    startFresh();
    typeBoard(c.board);

    designControl<QPushButton>(*form, "Command结束")->click();

    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{c.fault, kWrong}));
    EXPECT_FALSE(storedLevel(1).cleared);
    EXPECT_EQ(listEntries(), std::vector<QString>{QStringLiteral("0001 关")});
    EXPECT_EQ(flow->state().currentLevel, 1);
    notices.notices.clear();
  }
}

TEST_F(SubmitTest, CorrectBoardIsRecordedAndTheNextLevelOpensWithTheTimeAtZero) {
  startFresh();
  for (int i = 0; i < 7; ++i) flow->tick();
  typeBoard(kLevel1Solution);
  // A second of slack: if the date is stored in whole seconds, a clear at 5.7 s is kept as 5 s and
  // could otherwise fall before this moment.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

  designControl<QPushButton>(*form, "Command结束")->click();

  EXPECT_EQ(noticeTexts(), std::vector<std::string>{kCleared});
  const store::LevelRecord level1 = storedLevel(1);
  EXPECT_TRUE(level1.cleared);
  EXPECT_EQ(level1.bestSeconds, 7);
  EXPECT_GE(level1.clearDate, before);
  // Month, day and hour may have one digit, while minutes and seconds have two, as in 2020-1-2
  // 3:04:05.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{2}:\\d{2}$"))
                  .match(level1.note)
                  .hasMatch())
      << level1.note.toStdString();
  EXPECT_EQ(listEntries(), (std::vector<QString>{"0002 关", "0001 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->listText(), QStringLiteral("0002 关"));
  EXPECT_EQ(flow->state().currentLevel, 2);
  EXPECT_EQ(flow->state().elapsedSeconds, 0);
  EXPECT_EQ(givensShown(), storedLevel(2).givensText.toStdString());
  EXPECT_EQ(boardShown(), storedLevel(2).givensText.toStdString());
  EXPECT_TRUE(browser.opened.empty());
}

TEST_F(SubmitTest, ReplayingAClearedLevelSelectsTheListedNextLevel) {
  openGame(copyDeliveredDatabase());
  markCleared({1, 2});
  flow->startUp();
  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(1);  // "0002 关"
  ASSERT_EQ(flow->state().currentLevel, 2);
  solveOpenLevel();

  designControl<QPushButton>(*form, "Command结束")->click();

  // Level 3 was listed from the start, so the list must not gain a second entry for it.
  EXPECT_EQ(listEntries(), (std::vector<QString>{"0003 关", "0002 关", "0001 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
  EXPECT_EQ(flow->state().currentLevel, 3);
}

TEST_F(SubmitTest, NextLevelFoundFurtherDownTheListIsSelectedThere) {
  openGame(copyDeliveredDatabase());
  markCleared({1, 2, 3});
  flow->startUp();
  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(3);  // "0001 关"; the entry of level 2 is further up
  solveOpenLevel();

  designControl<QPushButton>(*form, "Command结束")->click();

  // The list reads 0004, 0003, 0002, 0001, so index 2 is level 2; the size of 4 shows that nothing
  // was added.
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 2);
  EXPECT_EQ(listEntries().size(), 4u);
  EXPECT_EQ(flow->state().currentLevel, 2);
}

TEST_F(SubmitTest, LastLevelBringsTheClosingNoticeAndTheSolvedBoardStays) {
  openGame(copyDeliveredDatabase());
  markCleared({9008});
  flow->startUp();
  ASSERT_EQ(flow->state().currentLevel, 9009);
  solveOpenLevel();
  const std::string solved = boardShown();
  // A restart would put the time back to 0; the 3 seconds still there at the end show that level
  // 9009 was not started again.
  for (int i = 0; i < 3; ++i) flow->tick();

  designControl<QPushButton>(*form, "Command结束")->click();

  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"你太有才了！！！已完成本游戏的所有关卡。\r\n"
                                                    "如果对数独游戏感兴趣，请下载、安装该游戏的更新版本。"});
  EXPECT_TRUE(storedLevel(9009).cleared);
  EXPECT_EQ(flow->state().currentLevel, 9009);
  EXPECT_EQ(listEntries(), (std::vector<QString>{"9009 关", "9008 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
  EXPECT_EQ(boardShown(), solved);
  EXPECT_EQ(flow->state().elapsedSeconds, 3);
}

TEST_F(SubmitTest, EveryFifthLevelOpensTheFirstProductsSearchAfterTheJudgement) {
  struct Case {
    int cleared;       // opens the level after it
    bool solve;        // otherwise one cell is left empty
    int levelAfter;
    bool searchOpened;
  };
  // What counts is the level open after the submit, whether the board was accepted or not: 5 and
  // 10 open the search, 4 and 7 do not.
  const Case cases[] = {
      {3, true, 5, true},     // level 4 solved, level 5 opens, then the search
      {9, false, 10, true},   // level 10 with an empty cell
      {4, false, 5, true},    // level 5 refused
      {5, true, 7, false},    // level 6 solved, level 7 opens
      {2, true, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    openGame(copyDeliveredDatabase());
    markCleared({c.cleared});
    flow->startUp();
    solveOpenLevel();
    if (!c.solve) session->cells().setText(1, 2, "");
    browser.opened.clear();

    designControl<QPushButton>(*form, "Command结束")->click();

    EXPECT_EQ(flow->state().currentLevel, c.levelAfter);
    if (c.searchOpened) {
      ASSERT_EQ(browser.opened.size(), 1u);
      EXPECT_EQ(browser.opened[0].toEncoded(), webAddresses().firstProductSearch.toLatin1());
      EXPECT_EQ(flow->state().clickSequence, QStringLiteral("5"));
    } else {
      EXPECT_TRUE(browser.opened.empty());
      EXPECT_TRUE(flow->state().clickSequence.isEmpty());
    }
    notices.notices.clear();
  }
}

TEST_F(SubmitTest, FailedLookupOfTheNextLevelClaimsNothingButStillOpensTheFifthPage) {
  openGame(copyDeliveredDatabase());
  markCleared({4});
  flow->startUp();
  ASSERT_EQ(flow->state().currentLevel, 5);
  solveOpenLevel();
  const std::string solved = boardShown();
  ASSERT_TRUE(QFile::remove(databasePath));  // the database is gone before the submit

  designControl<QPushButton>(*form, "Command结束")->click();

  // The clear could not be recorded, so neither the praise nor the next level may come: this is
  // the only notice.
  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"找不到数据库文件，无法记录本关成绩！"});
  EXPECT_EQ(flow->state().currentLevel, 5);
  EXPECT_EQ(listEntries(), (std::vector<QString>{"0005 关", "0004 关"}));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->currentIndex(), 0);
  EXPECT_EQ(boardShown(), solved);
  // Level 5 is still open, and 5 is a multiple of five, so its page comes despite the failed
  // record.
  EXPECT_EQ(browser.opened.size(), 1u);
  // The attempt to record must not leave a new file where the database was.
  EXPECT_FALSE(QFile::exists(databasePath));
}

}  // namespace
}  // namespace qubrix::game::testing
