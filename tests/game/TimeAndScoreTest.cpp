// The one-second tick and its minutes label, and the best-score notice in play mode.
#include <QSignalSpy>
#include <QTest>

#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

using TimeAndScoreTest = GameFixture;

TEST_F(TimeAndScoreTest, MinutesAreRoundedToTheNearestWithTiesToEven) {
  startFresh();
  // Minutes are ticks / 60 with halves going to the even number: 30 ticks (0.5) show 0 and 90
  // (1.5) show 2, while 150 (2.5) stay at 2 and 270 (4.5) at 4. One tick past the half, as at 31
  // or 151, rounds up.
  const struct {
    int ticks;
    const char* label;
  } cases[] = {{1, "0 分钟"}, {30, "0 分钟"}, {31, "1 分钟"}, {89, "1 分钟"}, {90, "2 分钟"},
               {150, "2 分钟"}, {151, "3 分钟"}, {210, "4 分钟"}, {270, "4 分钟"}};
  // The count runs on from case to case, so each row's ticks are a total since the start, not an
  // addition, and the rows must stay in ascending order.
  int ticked = 0;
  for (const auto& c : cases) {
    for (; ticked < c.ticks; ++ticked) flow->tick();
    EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QString::fromUtf8(c.label)) << c.ticks << " ticks";
    EXPECT_EQ(flow->state().elapsedSeconds, c.ticks);
  }
}

// The model tells the minutes at every tick and the window shows what it was told; a level
// start resets the count but leaves the label until the next tick.
TEST_F(TimeAndScoreTest, TheSessionTellsTheMinutesAndTheWindowShowsThem) {
  startFresh();
  QSignalSpy told(session.get(), &Session::timeChanged);
  for (int i = 0; i < 90; ++i) flow->tick();
  ASSERT_EQ(told.count(), 90);
  EXPECT_EQ(told.at(30).at(0).toInt(), 1);  // the 31st tick
  EXPECT_EQ(told.last().at(0).toInt(), 2);
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("2 分钟"));

  // Starting the level again zeroes the seconds without emitting timeChanged, which is why the
  // signal count stays at 90 and the label keeps its old text.
  designControl<QPushButton>(*form, "Command开始")->click();
  EXPECT_EQ(flow->state().elapsedSeconds, 0);
  EXPECT_EQ(told.count(), 90);
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("2 分钟"));
  flow->tick();
  EXPECT_EQ(told.last().at(0).toInt(), 0);
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("0 分钟"));
}

TEST_F(TimeAndScoreTest, TheWindowsTimerDrivesTheCount) {
  startFresh();
  designControl<QTimer>(*form, "TimerSD")->start();  // the fixture stops it
  ASSERT_EQ(designControl<QTimer>(*form, "TimerSD")->interval(), 1000);

  // Waiting here runs the event loop, without which the timer could not fire; five seconds leave a
  // slow machine room for the one-second interval.
  EXPECT_TRUE(QTest::qWaitFor([&] { return flow->state().elapsedSeconds >= 1; }, 5000));
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("0 分钟"));
}

TEST_F(TimeAndScoreTest, BestScoreShowsTheTimeAndDateRecordedWhenTheLevelWasLoaded) {
  openGame(copyDeliveredDatabase());
  // The clear has to be in the store before the level is loaded, since the notice shows the score
  // as read at loading.
  store->recordClear(1, 95, QStringLiteral("2013-1-15 9:30:00"), QDateTime(QDate(2013, 1, 15), QTime(9, 30)));
  flow->startUp();
  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(1);  // level 1, cleared
  ASSERT_EQ(flow->state().currentLevel, 1);

  designControl<QPushButton>(*form, "Command查看")->click();

  // The stored date text comes out with its month padded to two digits and without the time of
  // day.
  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"最好成绩：95 秒\r\n\r\n通关日期：2013-01-15"});
  EXPECT_TRUE(notices.notices[0].title.empty());
}

TEST_F(TimeAndScoreTest, LevelNeverClearedHasNoScore) {
  startFresh();

  designControl<QPushButton>(*form, "Command查看")->click();

  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"本关还未完成，没有成绩记录！"});
}

TEST_F(TimeAndScoreTest, SolvingTheLastLevelLeavesTheScoreAsLoaded) {
  openGame(copyDeliveredDatabase());
  // With 9008 cleared, startup opens 9009, the level whose stored row is checked at the end.
  markCleared({9008});
  flow->startUp();
  solveOpenLevel();
  designControl<QPushButton>(*form, "Command结束")->click();
  // Drops whatever notices solving and finishing raised, so that the comparison below sees the
  // score notice alone.
  notices.notices.clear();

  designControl<QPushButton>(*form, "Command查看")->click();

  // The store already has the level as cleared, yet the notice still speaks from what was read
  // when it was loaded.
  EXPECT_EQ(noticeTexts(), std::vector<std::string>{"本关还未完成，没有成绩记录！"});
  EXPECT_TRUE(storedLevel(9009).cleared);
}

}  // namespace
}  // namespace qubrix::game::testing
