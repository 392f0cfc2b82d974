// recordClear and resetProgress: the better time is kept with its date, the note is always
// replaced, a time below one second is no time, and the reset changes all rows or none. Both
// say whether they stored and why not, and wait for a lock another writer holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::store {
namespace {

using testing::execSql;
using testing::progressOf;
using testing::selectRows;

// Writes clears and resets through a LevelStore on a fresh fixture database, then reads the
// columns back with separate SQL, so that the stored values are judged apart from the store's own
// loading. The three dates differ, which lets a stored date show which clear it came from. Failed
// writes are checked by comparing whole tables before and after. For locking, a second connection
// on a thread of its own holds the write lock while the store tries to write.
const QDateTime kMonday(QDate(2024, 5, 6), QTime(9, 15, 0));
const QDateTime kTuesday(QDate(2024, 5, 7), QTime(20, 5, 9));
const QDateTime kWednesday(QDate(2024, 5, 8), QTime(7, 0, 30));

// GoogleTest builds a new object for each test, so no test sees another's writes. The members
// depend on one another in order: path needs the folder and store needs path, so they must stay
// declared this way round.
class ProgressTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = testing::makeFixtureDatabase(dir);
  LevelStore store{path};
};

TEST_F(ProgressTest, ClearsKeepTheBetterTimeAndAlwaysTheLatestNote) {
  // The clears build on one another. 40 is stored on Monday; 55 is slower and changes only the
  // note; a second 40 on Tuesday is no better, so Monday's date stays; 30 wins and brings
  // Wednesday's date with it.
  const struct {
    std::int32_t seconds;
    QDateTime now;
    QVariantList expected;  // 通关否, 通关秒数, 通关日期, 说明
  } clears[] = {
      {40, kMonday, {-1, 40, QStringLiteral("2024-05-06 09:15:00"), QStringLiteral("first")}},
      {55, kTuesday, {-1, 40, QStringLiteral("2024-05-06 09:15:00"), QStringLiteral("slower")}},
      {40, kTuesday, {-1, 40, QStringLiteral("2024-05-06 09:15:00"), QStringLiteral("equal")}},
      {30, kWednesday, {-1, 30, QStringLiteral("2024-05-08 07:00:30"), QStringLiteral("faster")}},
  };
  // Matched to the clears by index, so both arrays must keep the same length and order.
  const char* notes[] = {"first", "slower", "equal", "faster"};
  for (std::size_t i = 0; i < std::size(clears); ++i) {
    store.recordClear(3, clears[i].seconds, QString::fromLatin1(notes[i]), clears[i].now);
    EXPECT_EQ(progressOf(path, 3), clears[i].expected) << "after clear " << i + 1;
  }
  EXPECT_TRUE(store.loadLevel(3)->cleared);
}

TEST_F(ProgressTest, ATimeBelowOneSecondIsReplacedByAnyTime) {
  store.recordClear(3, 0, QStringLiteral("instant"), kMonday);
  EXPECT_EQ(progressOf(path, 3), (QVariantList{-1, 0, QStringLiteral("2024-05-06 09:15:00"), QStringLiteral("instant")}));
  // 5000 is larger than the stored 0 and would lose a plain comparison. It is stored all the same,
  // with Tuesday's date, because 0 does not count as a time to beat.
  store.recordClear(3, 5000, QStringLiteral("slow"), kTuesday);
  EXPECT_EQ(progressOf(path, 3), (QVariantList{-1, 5000, QStringLiteral("2024-05-07 20:05:09"), QStringLiteral("slow")}));
}

TEST_F(ProgressTest, ANullTimeIsNeitherBelowOneNorBeaten) {
  // In SQL a comparison with Null is neither true nor false, so neither "below one" nor "slower
  // than the new time" holds. The time and its date therefore stay as they were, while the cleared
  // flag and the note are still written.
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关秒数 = NULL WHERE 关卡号 = 3"));
  store.recordClear(3, 10, QStringLiteral("note"), kMonday);
  const QVariantList progress = progressOf(path, 3);
  ASSERT_EQ(progress.size(), 4);
  EXPECT_EQ(progress[0], QVariant(-1));
  EXPECT_TRUE(progress[1].isNull());
  EXPECT_EQ(progress[2], QVariant(QStringLiteral("2000-01-01 00:00:00")));
  EXPECT_EQ(progress[3], QVariant(QStringLiteral("note")));
}

TEST_F(ProgressTest, AClearOfANumberNoLevelHasStoresNothing) {
  const QString all = QStringLiteral("SELECT * FROM 关卡表 ORDER BY 关卡号");
  const auto before = selectRows(path, all);
  // An UPDATE that matches no row is no error to SQLite, so the store has to report the unknown
  // number itself.
  const WriteOutcome outcome = store.recordClear(11, 10, QStringLiteral("note"), kMonday);
  ASSERT_FALSE(outcome.stored());
  EXPECT_EQ(outcome.error->cause, FailureCause::noSuchLevel);
  EXPECT_EQ(selectRows(path, all), before);
}

TEST_F(ProgressTest, ANullNoteIsStoredAsTheEmptyText) {
  store.recordClear(1, 10, QString(), kMonday);
  // typeof tells the two apart: it gives "text" for an empty note and "null" for Null, which could
  // look alike once read as strings.
  EXPECT_EQ(selectRows(path, QStringLiteral("SELECT typeof(说明), 说明 FROM 关卡表 WHERE 关卡号 = 1")),
            (std::vector<QVariantList>{{QStringLiteral("text"), QString()}}));
}

TEST(ClearNote, IsTheDateAndTimeWithoutLeadingZeros) {
  EXPECT_EQ(clearNoteText(QDateTime(QDate(2012, 6, 10), QTime(10, 57, 12))), QStringLiteral("2012-6-10 10:57:12"));
  // Month, day and hour lose their leading zero, but minutes and seconds keep two digits: 03:04:05
  // becomes 3:04:05.
  EXPECT_EQ(clearNoteText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))), QStringLiteral("2024-1-2 3:04:05"));
}

TEST_F(ProgressTest, ResetProgressClearsEveryRowAndLeavesTheBoards) {
  // These are the columns a reset must leave alone; the progress columns are checked separately
  // below.
  const QString boards = QStringLiteral("SELECT 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据 FROM 关卡表 ORDER BY 关卡号");
  const auto boardsBefore = selectRows(path, boards);
  store.resetProgress();
  EXPECT_EQ(selectRows(path, boards), boardsBefore);
  // DISTINCT folds equal rows together, so a single row in the result means that every level holds
  // these same values.
  const auto progress =
      selectRows(path, QStringLiteral("SELECT DISTINCT 通关否, 通关秒数, 通关日期, 说明, typeof(说明) FROM 关卡表"));
  EXPECT_EQ(progress,
            (std::vector<QVariantList>{{0, 0, QStringLiteral("2000-01-01 00:00:00"), QString(), QStringLiteral("text")}}))
      << "the note is the empty text, not Null";
}

TEST_F(ProgressTest, ResetProgressChangesNoRowWhenOneRowRefuses) {
  // The trigger makes the update of level 2000 fail. Rows already changed by then must get their
  // old progress back, which the comparison of the whole table shows.
  execSql(path, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 关卡表 WHEN OLD.关卡号 = 2000"
                               " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const QString all = QStringLiteral("SELECT * FROM 关卡表 ORDER BY 关卡号");
  const auto before = selectRows(path, all);
  const WriteOutcome outcome = store.resetProgress();
  ASSERT_FALSE(outcome.stored());
  EXPECT_NE(outcome.error->engineText.find("refused"), std::string::npos) << "the statement's own error";
  EXPECT_EQ(selectRows(path, all), before);
}

// Holds a write lock on the file from a thread of its own for a while, as another program's
// short write would.
class BriefWriter {
 public:
  // The constructor returns only once the thread has tried to take the lock. The started_
  // condition covers both a notification sent before the wait begins and a wakeup without one.
  BriefWriter(const QString& path, std::chrono::milliseconds hold) : thread_([this, path, hold] { write(path, hold); }) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return started_; });
  }
  // Waits until the other writer has committed and closed its connection, so nothing it does
  // reaches into the next round.
  ~BriefWriter() { thread_.join(); }
  BriefWriter(const BriefWriter&) = delete;
  BriefWriter& operator=(const BriefWriter&) = delete;
  // held_ gets its value before started_ is set under the mutex, and the constructor has seen
  // started_ under that mutex, so the value read here is settled.
  bool held() const { return held_; }

 private:
  void write(const QString& path, std::chrono::milliseconds hold) {
    const QString name = QStringLiteral("brief-writer");
    {
      // The connection is opened, used and closed on this thread, since Qt allows a connection
      // only in the thread that created it. The inner block ends the lives of db and query before
      // removeDatabase, which must not run while either still uses the connection.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(path);
      QSqlQuery query(db);
      // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
      // write. If any step fails, the rest are skipped and held() returns false.
      held_ = db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
              query.exec(QStringLiteral("UPDATE 关卡表 SET 说明 = 'other' WHERE 关卡号 = 2000"));
      {
        const std::lock_guard lock(mutex_);
        // Set even when the lock was not obtained; otherwise the constructor would wait for ever
        // instead of letting the test fail on held().
        started_ = true;
      }
      ready_.notify_one();
      // The mutex is already released, so the constructor can return and the test can start its
      // write while the database lock is still held.
      std::this_thread::sleep_for(hold);
      query.exec(QStringLiteral("COMMIT"));
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  bool started_ = false;
  bool held_ = false;
  // Declared last because the thread starts during construction and uses the other members, which
  // must exist by then.
  std::thread thread_;
};

// A write that reads first would be refused at once under another writer's lock; a write that
// begins as a writer waits for the lock and then stores.
TEST_F(ProgressTest, WritesWaitForAnotherWritersLockAndThenStore) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "clear");
    // Made anew in each round and destroyed at its end. The store's write starts while the lock
    // still has most of its 1500 ms to run, so it must wait and not give up.
    const BriefWriter other(path, std::chrono::milliseconds(1500));
    ASSERT_TRUE(other.held());
    const WriteOutcome outcome = reset ? store.resetProgress() : store.recordClear(3, 20, QStringLiteral("n"), kMonday);
    EXPECT_TRUE(outcome.stored()) << describe(outcome.error.value_or(StoreError{}));
    EXPECT_EQ(progressOf(path, 3)[0], QVariant(reset ? 0 : -1));
  }
  // In the second round the writer sets this note to "other" before it commits. An empty note
  // shows that the reset ran after that commit and was not overwritten by it.
  EXPECT_EQ(selectRows(path, QStringLiteral("SELECT 说明 FROM 关卡表 WHERE 关卡号 = 2000")).front().front(),
            QVariant(QStringLiteral("")))
      << "the other writer's change came first and the reset after it";
}

TEST(ResetProgressLimit, MoreRowsThanA16BitCountAreNotReset) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("huge.db"));
  ASSERT_TRUE(createLevelDatabase(QFile::encodeName(path)));
  // The recursive query counts from 1 to 32768, one more than a signed 16-bit number can hold, and
  // inserts each as a level marked cleared.
  execSql(path, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < :rows)"
                               " INSERT INTO 关卡表 (通关否, 关卡号) SELECT -1, x FROM n"),
          {{":rows", 32768}});
  LevelStore(path).resetProgress();
  // All 32768 rows are still marked cleared: above the limit the reset changes none of them, not
  // just those beyond it.
  EXPECT_EQ(selectRows(path, QStringLiteral("SELECT COUNT(*) FROM 关卡表 WHERE 通关否 = -1")).front().front(), 32768);

  // One row fewer brings the count to 32767, and the same call now resets them all.
  execSql(path, QStringLiteral("DELETE FROM 关卡表 WHERE 关卡号 = 1"));
  LevelStore(path).resetProgress();
  EXPECT_EQ(selectRows(path, QStringLiteral("SELECT COUNT(*) FROM 关卡表 WHERE 通关否 = -1")).front().front(), 0)
      << "32767 rows are within the count";
}

}  // namespace
}  // namespace qubrix::store
