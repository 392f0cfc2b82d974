// Start-up: the level list from the database and the level that opens by itself (the session
// telling which), on a fresh database and on one with cleared levels, with its reads made by
// itself or beforehand on another thread; and the level start in play mode.
#include <QSignalSpy>
#include <future>

#include "tests/game/GameFixture.h"
#include "tests/support/DesignControls.h"

namespace qubrix::game::testing {
namespace {

using StartUpTest = GameFixture;

TEST_F(StartUpTest, FreshDatabaseOpensLevelOneWithItsGivensLocked) {
  startFresh();

  EXPECT_EQ(listEntries(), std::vector<QString>{QStringLiteral("0001 关")});
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo选关")->listText(), QStringLiteral("0001 关"));
  EXPECT_EQ(flow->state().currentLevel, 1);
  EXPECT_EQ(session->board().rowCount, 4);
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo行数")->listText(), QStringLiteral(" 4 行"));
  EXPECT_EQ(designControl<ui::PickList>(*form, "Combo难度")->listText(), QStringLiteral(" 1 级"));
  EXPECT_FALSE(designControl<QCheckBox>(*form, "Check角线")->isChecked());
  EXPECT_EQ(givensShown(), kLevel1Givens);
  EXPECT_EQ(boardShown(), kLevel1Givens);
  // One locked and one open cell are probed: (1,1) holds a given and (1,2) is left for the player,
  // so locking the whole board would fail just as locking nothing would.
  EXPECT_TRUE(session->cells().locked(1, 1));
  EXPECT_FALSE(session->cells().locked(1, 2));
  EXPECT_EQ(flow->state().elapsedSeconds, 0);
  EXPECT_EQ(form->twipsGeometryOf(designControl<QFrame>(*form, "Frame2")).left, 2875);
  EXPECT_FALSE(form->editorMode());
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(browser.opened.empty());
}

struct ClearedCase {
  std::vector<int> cleared;
  std::vector<QString> list;
  int opened;
  int rowCount;
  QString difficulty;
  bool diagonal;
};

// The level that opens is the next stored one after the highest cleared, and it heads the list
// above the cleared ones in descending order. Stored numbers have gaps, so 10 leads to 2000 and
// 5615 to 9000. A level passed over is not offered: with 3 and 5025 cleared, 5026 opens and 4
// stays off the list. Nothing follows 9009, so it opens again and is listed once.
TEST_F(StartUpTest, ClearedLevelsListedAndTheNextOneOpens) {
  const ClearedCase cases[] = {
      {{1, 2}, {"0003 关", "0002 关", "0001 关"}, 3, 4, " 1 级", false},
      {{10}, {"2000 关", "0010 关"}, 2000, 6, " 2 级", false},
      {{3, 5025}, {"5026 关", "5025 关", "0003 关"}, 5026, 9, " 6 级", false},
      {{5615}, {"9000 关", "5615 关"}, 9000, 16, " 9 级", false},
      {{5}, {"0006 关", "0005 关"}, 6, 4, " 2 级", true},
      {{9009}, {"9009 关"}, 9009, 16, " 9 级", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    openGame(copyDeliveredDatabase());
    markCleared(c.cleared);
    // The spy has to be set between openGame and startUp: it watches the session of this case, and
    // the signal comes during startUp.
    QSignalSpy opened(session.get(), &Session::levelOpened);
    flow->startUp();

    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), c.opened);
    EXPECT_EQ(session->board().diagonal, c.diagonal);
    EXPECT_EQ(listEntries(), c.list);
    EXPECT_EQ(flow->state().currentLevel, c.opened);
    EXPECT_EQ(session->board().rowCount, c.rowCount);
    EXPECT_EQ(designControl<ui::PickList>(*form, "Combo行数")->listText(), QStringLiteral(" %1 行").arg(c.rowCount));
    EXPECT_EQ(designControl<ui::PickList>(*form, "Combo难度")->listText(), c.difficulty);
    EXPECT_EQ(designControl<QCheckBox>(*form, "Check角线")->isChecked(), c.diagonal);
    // Cells are keyed row * 100 + column, so this is the bottom right corner of the board: 404 for
    // 4 rows, 1616 for 16.
    EXPECT_TRUE(form->cell(c.rowCount * 100 + c.rowCount)->isVisibleTo(form.get()));
    EXPECT_EQ(givensShown(), storedLevel(c.opened).givensText.toStdString());
  }
}

// What a start shows of its reads.
struct StartShown {
  std::vector<QString> list;
  int opened = 0;
  int rowCount = 0;
  std::string givens;
  std::string board;
  bool operator==(const StartShown&) const = default;
};

// The reads a start makes before its window is built, on another thread as the game makes them,
// open what a start reading by itself opens: on a fresh database, after clears, and where the
// file is missing or no database (the design's list and board stay).
TEST_F(StartUpTest, ReadsMadeOnAnotherThreadOpenWhatAStartReadingItselfOpens) {
  // The database comes as a function, not a path, so that it runs again before each start and can
  // set up the file anew for the second one.
  const auto startOn = [this](const std::function<QString()>& database, bool beforehand) {
    openGame(database());
    QSignalSpy opened(session.get(), &Session::levelOpened);
    if (beforehand) {
      // get() waits for the reading thread, so the result is complete before startUp begins, and
      // the store passed by reference outlives the reads.
      flow->startUp(std::async(std::launch::async, readForStartUp, std::cref(*store)).get());
    } else {
      flow->startUp();
    }
    return StartShown{listEntries(), opened.isEmpty() ? 0 : opened.at(0).at(0).toInt(), session->board().rowCount,
                      givensShown(), boardShown()};
  };
  const std::vector<std::pair<const char*, std::function<QString()>>> databases{
      {"fresh", [this] { return copyDeliveredDatabase(); }},
      {"cleared", [this] {
         const QString path = copyDeliveredDatabase();
         // openGame gets the path only when this function returns, so the clears are written
         // through a separate store here.
         const store::LevelStore onPath(path);
         for (const std::int16_t level : {3, 5025}) {
           onPath.recordClear(level, 30, QStringLiteral("2020-1-2 3:04:05"), QDateTime::currentDateTime());
         }
         return path;
       }},
      {"missing", [this] { return folder.filePath(QStringLiteral("none.db")); }},
      {"not a database", [this] {
         const QString path = folder.filePath(QStringLiteral("junk.db"));
         QFile file(path);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // The file closes, and so writes out its bytes, when it goes out of scope on return,
         // before openGame gets the path.
         file.write(QByteArray(4096, 'x'));
         return path;
       }},
  };
  for (const auto& [name, database] : databases) {
    SCOPED_TRACE(name);
    const StartShown itself = startOn(database, false);
    const StartShown beforehand = startOn(database, true);
    EXPECT_EQ(beforehand, itself);
    // Two equally empty starts would also compare equal, so the list must hold something even
    // where no level could be read.
    EXPECT_FALSE(itself.list.empty());
  }
}

TEST_F(StartUpTest, RestartReloadsTheListedLevelAndResetsTheTime) {
  openGame(copyDeliveredDatabase());
  markCleared({1, 2, 3, 4, 5, 6});
  flow->startUp();
  // The start has opened level 7, so the level 2 expected below can only come from the button
  // taking up the list's text.
  designControl<ui::PickList>(*form, "Combo选关")->setListText(QStringLiteral("0002 关"));  // listed, not yet started
  // Ones everywhere differ from the givens, so the comparison after the press proves the reload.
  typeBoard("1,1,1,1;1,1,1,1;1,1,1,1;1,1,1,1");
  // 75 seconds make one whole minute on the label (75 / 60 = 1), which tells the old time from the
  // new.
  for (int i = 0; i < 75; ++i) flow->tick();

  designControl<QPushButton>(*form, "Command开始")->click();

  EXPECT_EQ(flow->state().currentLevel, 2);
  EXPECT_EQ(boardShown(), storedLevel(2).givensText.toStdString());
  EXPECT_EQ(flow->state().elapsedSeconds, 0);
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("1 分钟"));  // until the next tick
  flow->tick();
  EXPECT_EQ(designControl<QLabel>(*form, "LabelMiaoShu")->text(), QStringLiteral("0 分钟"));
  EXPECT_TRUE(flow->state().levelCleared);
}

TEST_F(StartUpTest, PickingAListEntryOpensItAtItsOwnSize) {
  openGame(copyDeliveredDatabase());
  markCleared({5025, 9000});
  flow->startUp();
  ASSERT_EQ(listEntries(), (std::vector<QString>{"9001 关", "9000 关", "5025 关"}));

  designControl<ui::PickList>(*form, "Combo选关")->selectEntry(2);

  EXPECT_EQ(flow->state().currentLevel, 5025);
  EXPECT_EQ(session->board().rowCount, 9);
  // Row 10, column 10 lies just outside a board of 9 rows.
  EXPECT_FALSE(form->cell(1010)->isVisibleTo(form.get()));
  EXPECT_EQ(givensShown(), storedLevel(5025).givensText.toStdString());
}

}  // namespace
}  // namespace qubrix::game::testing
