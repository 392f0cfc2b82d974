// The reading operations on the fixture: which rows each query selects, in which order, and
// what the caller gets from them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "store/LevelStore.h"
#include "store/Schema.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::store {
namespace {

using testing::execSql;
using testing::makeFixtureDatabase;

// The list's levels; a list whose query did not run fails the test.
LevelNumbers entriesOf(const std::optional<LevelNumbers>& list) {
  EXPECT_TRUE(list.has_value()) << "the level list's query did not run";
  return list.value_or(LevelNumbers{});
}

class QueryTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = makeFixtureDatabase(dir);
  LevelStore store{path};
};

TEST_F(QueryTest, LoadLevelGivesTheWholeRowAndItsGrids) {
  const auto level = store.loadLevel(1);
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(level->cleared);
  EXPECT_EQ(level->bestSeconds, 40);
  EXPECT_EQ(level->clearDate, QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
  EXPECT_EQ(level->levelNumber, 1);
  EXPECT_EQ(level->rowCount, 4);
  EXPECT_EQ(level->difficulty, QString::fromUtf8(" 1 级"));
  EXPECT_FALSE(level->diagonal);
  EXPECT_EQ(level->solutionText, QString::fromLatin1(testing::kLevel1Solution));
  EXPECT_EQ(level->givensText, QString::fromLatin1(testing::kLevel1Givens));
  EXPECT_EQ(level->note, QStringLiteral("2024-3-1 10:00:00"));
  // Row 2 of "1,4,3,2;3,2,4,1;…" and of "1,0,3,0;0,2,0,1;…".
  EXPECT_EQ((std::array{level->solution[2][1], level->solution[2][2], level->solution[2][3], level->solution[2][4]}),
            (std::array<std::int16_t, 4>{3, 2, 4, 1}));
  EXPECT_EQ((std::array{level->puzzle[2][1], level->puzzle[2][2], level->puzzle[2][3], level->puzzle[2][4]}),
            (std::array<std::int16_t, 4>{0, 2, 0, 1}));
  EXPECT_EQ(level->solution[1][5], 0) << "nothing is read beyond the board";
}

TEST_F(QueryTest, LoadLevelReadsSizeAndDiagonalRule) {
  const auto diagonal = store.loadLevel(10);
  ASSERT_TRUE(diagonal.has_value());
  EXPECT_TRUE(diagonal->diagonal);
  EXPECT_FALSE(diagonal->cleared);
  EXPECT_EQ(diagonal->clearDate, QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));

  const auto six = store.loadLevel(2000);
  ASSERT_TRUE(six.has_value());
  EXPECT_EQ(six->rowCount, 6);
  EXPECT_EQ(six->solution[6][6], 5);
  EXPECT_EQ(six->puzzle[6][2], 0);
  EXPECT_EQ(six->puzzle[6][3], 2);
}

TEST_F(QueryTest, LoadLevelFindsNoRowForANumberNoLevelHas) {
  for (const std::int16_t n : {0, 4, 11, 1999, 30000, -1, -32768}) {
    EXPECT_FALSE(store.loadLevel(n).has_value()) << n;
  }
}

TEST_F(QueryTest, NextLevelNumberIsTheSmallestStoredNumberAbove) {
  const struct {
    std::int16_t after;
    std::int16_t next;
  } cases[] = {{-32768, 1}, {-5, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 10}, {10, 2000}, {1999, 2000}, {2000, 0}, {32767, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(store.nextLevelNumber(c.after), c.next == 0 ? testing::kNoneFollows : testing::follows(c.next))
        << "after " << c.after;
  }
}

TEST_F(QueryTest, ANegativeLevelNumberIsStoredAndFound) {
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 关卡号 = -4 WHERE 关卡号 = 3"));
  EXPECT_EQ(store.nextLevelNumber(-5), testing::follows(-4));
  EXPECT_EQ(store.nextLevelNumber(-4), testing::follows(1));
  ASSERT_TRUE(store.loadLevel(-4).has_value());
  EXPECT_EQ(store.loadLevel(-4)->levelNumber, -4);
}

TEST_F(QueryTest, LevelListStartsAfterTheHighestClearedLevel) {
  EXPECT_EQ(entriesOf(store.levelListNumbers()), (LevelNumbers{3, 2, 1}));
}

TEST_F(QueryTest, LevelListWithoutClearedLevelOffersLevelOne) {
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关否 = 0"));
  EXPECT_EQ(entriesOf(store.levelListNumbers()), (LevelNumbers{1}));
}

TEST_F(QueryTest, LevelListEndsOnTheLastLevelWhenItIsCleared) {
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关否 = CASE WHEN 关卡号 = 2000 THEN -1 ELSE 0 END"));
  EXPECT_EQ(entriesOf(store.levelListNumbers()), (LevelNumbers{2000}));
}

TEST_F(QueryTest, LevelListCountsOnlyTrueAsCleared) {
  // True is -1; a 1 written by some other program is not the stored form of a cleared level.
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关否 = CASE WHEN 关卡号 = 2 THEN 1 ELSE 0 END"));
  EXPECT_EQ(entriesOf(store.levelListNumbers()), (LevelNumbers{1}));
}

TEST(LevelListLimit, LevelListTakesTheHighest500ClearedLevels) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("many.db"));
  ASSERT_TRUE(createLevelDatabase(QFile::encodeName(path)));
  execSql(path, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 601)"
                               " INSERT INTO 关卡表 (通关否, 关卡号) SELECT CASE WHEN x <= 600 THEN -1 ELSE 0 END, x FROM n"));
  const auto entries = entriesOf(LevelStore(path).levelListNumbers());
  ASSERT_EQ(entries.size(), 501u);
  EXPECT_EQ(entries[0], 601);
  EXPECT_EQ(entries[1], 600);
  EXPECT_EQ(entries[500], 101);
}

// A made database answers the list's query from the cleared levels' index; a file made before
// the index existed, or one whose true values are not all -1, gives the same entries by a scan.
TEST(LevelListLimit, TheListsQueryReadsTheClearedLevelsIndexAndAnswersAsAScanDoes) {
  QTemporaryDir dir;
  const QString indexed = dir.filePath(QStringLiteral("indexed.db"));
  const QString scanned = dir.filePath(QStringLiteral("scanned.db"));
  ASSERT_TRUE(createLevelDatabase(QFile::encodeName(indexed)));
  // Every third level cleared, a few with values that are not the stored true.
  execSql(indexed, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000)"
                                  " INSERT INTO 关卡表 (通关否, 关卡号) SELECT CASE WHEN x % 3 = 0 THEN -1"
                                  " WHEN x % 7 = 0 THEN 1 WHEN x % 11 = 0 THEN '-1' ELSE 0 END, x FROM n"));
  ASSERT_TRUE(QFile::copy(indexed, scanned));
  execSql(scanned, QStringLiteral("DROP INDEX ClearedLevels"));

  const auto plan = testing::selectRows(indexed, QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(kSelectClearedLevels));
  ASSERT_FALSE(plan.empty());
  EXPECT_TRUE(plan.back().back().toString().contains(QStringLiteral("ClearedLevels"))) << plan.back().back().toString().toStdString();

  const LevelStore withIndex(indexed);
  const LevelStore withoutIndex(scanned);
  EXPECT_EQ(entriesOf(withIndex.levelListNumbers()), entriesOf(withoutIndex.levelListNumbers()));
  // The index follows the writes: a clear and a reset.
  const QDateTime now(QDate(2024, 5, 6), QTime(9, 15, 0));
  for (const LevelStore* store : {&withIndex, &withoutIndex}) store->recordClear(1999, 60, QStringLiteral("note"), now);
  EXPECT_EQ(entriesOf(withIndex.levelListNumbers()), entriesOf(withoutIndex.levelListNumbers()));
  EXPECT_EQ(entriesOf(withIndex.levelListNumbers()).at(0), 2000);
  withIndex.resetProgress();
  withoutIndex.resetProgress();
  EXPECT_EQ(entriesOf(withIndex.levelListNumbers()), (LevelNumbers{1}));
  EXPECT_EQ(entriesOf(withIndex.levelListNumbers()), entriesOf(withoutIndex.levelListNumbers()));
}

TEST_F(QueryTest, ANumberBeyond16BitsFailsTheOperationsThatReadIt) {
  execSql(path, QStringLiteral("INSERT INTO 关卡表 (通关否, 关卡号) VALUES (0, 40000)"));
  EXPECT_EQ(store.nextLevelNumber(2000), testing::kLookupFailed);
  EXPECT_EQ(store.nextLevelNumber(3), testing::follows(10)) << "rows the query does not select do not matter";

  // Cleared as the highest level: the list fails on its first row, after it was emptied.
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 通关否 = -1 WHERE 关卡号 = 40000"));
  EXPECT_EQ(store.levelListNumbers(), std::optional<LevelNumbers>{LevelNumbers{}});

  // As the lowest cleared level: the entries before it stay.
  execSql(path, QStringLiteral("UPDATE 关卡表 SET 关卡号 = -40000 WHERE 关卡号 = 40000"));
  EXPECT_EQ(entriesOf(store.levelListNumbers()), (LevelNumbers{3, 2, 1}));
}

}  // namespace
}  // namespace qubrix::store
