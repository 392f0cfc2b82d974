// The figures by band, from the store and from `qubrix-levels stats`: levels and clears counted
// per size, difficulty and rule, the best times summed and averaged over the cleared levels, the
// fastest level (the lower number of a tie), the bands in the order of their first level even
// when their levels are not next to one another; a file that is no level database is refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "store/BandStatistics.h"
#include "store/Schema.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::store {
namespace {

using testing::execSql;

struct Row {
  int number;
  int rowCount;
  const char* difficulty;
  QVariant diagonal;
  bool cleared;
  int seconds;
};

// Band 4/1/plain holds levels 1, 2 and 7; 4/1/diagonal is 3 and 4, one of them cleared; 9/5/plain
// has no clear; 6/2/plain ties at 50 s. A Null rule counts as no diagonal.
const Row kRows[] = {
    {1, 4, " 1 级", 0, true, 40},   {2, 4, " 1 级", 0, true, 20},  {3, 4, " 1 级", -1, false, 0},
    {4, 4, " 1 级", -1, true, 90},  {5, 9, " 5 级", 0, false, 0},  {6, 6, " 2 级", 0, true, 50},
    {7, 4, " 1 级", QVariant(), true, 33}, {8, 6, " 2 级", 0, true, 50}, {9, 6, " 2 级", 0, false, 12},
};

QString makeDatabase(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("bands.db"));
  EXPECT_TRUE(createLevelDatabase(QFile::encodeName(path)));
  for (const Row& row : kRows) {
    execSql(path,
            QStringLiteral("INSERT INTO 关卡表 (通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明)"
                           " VALUES (:cleared, :seconds, '2000-01-01 00:00:00', :number, :rows, :difficulty, :diagonal, '', '', '', '')"),
            {{":cleared", row.cleared ? kYes : kNo},
             {":seconds", row.seconds},
             {":number", row.number},
             {":rows", row.rowCount},
             {":difficulty", QString::fromUtf8(row.difficulty)},
             {":diagonal", row.diagonal}});
  }
  return path;
}

TEST(BandStatistics, EachBandsLevelsClearsTimesAndFastestLevelInLevelOrder) {
  QTemporaryDir dir;
  const LevelStore store(makeDatabase(dir));
  const auto bands = bandStatistics(store);
  ASSERT_TRUE(bands.has_value());
  ASSERT_EQ(bands->size(), 4u);
  const struct {
    int rowCount;
    const char* difficulty;
    bool diagonal;
    int levels, cleared;
    std::int64_t sum;
    double mean;
    int fastest;
    std::int64_t fastestSeconds;
  } expected[] = {
      {4, " 1 级", false, 3, 3, 93, 31.0, 2, 20},
      {4, " 1 级", true, 2, 1, 90, 90.0, 4, 90},
      {9, " 5 级", false, 1, 0, 0, 0.0, 0, 0},
      {6, " 2 级", false, 3, 2, 100, 50.0, 6, 50},
  };
  for (std::size_t i = 0; i < bands->size(); ++i) {
    const BandFigures& band = (*bands)[i];
    const auto& want = expected[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(band.rowCount, want.rowCount);
    EXPECT_EQ(band.difficulty, QString::fromUtf8(want.difficulty));
    EXPECT_EQ(band.diagonal, want.diagonal);
    EXPECT_EQ(band.levels, want.levels);
    EXPECT_EQ(band.cleared, want.cleared);
    EXPECT_EQ(band.secondsSum, want.sum);
    EXPECT_DOUBLE_EQ(band.meanSeconds(), want.mean);
    EXPECT_EQ(band.fastestLevel, want.fastest);
    EXPECT_EQ(band.fastestSeconds, want.fastestSeconds);
  }
}

TEST(BandStatistics, AnEmptyTableHasNoBandAndAFileThatIsNoLevelDatabaseNoAnswer) {
  QTemporaryDir dir;
  const QString empty = dir.filePath(QStringLiteral("empty.db"));
  ASSERT_TRUE(createLevelDatabase(QFile::encodeName(empty)));
  const auto none = bandStatistics(LevelStore(empty));
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());

  const QString foreign = dir.filePath(QStringLiteral("foreign.txt"));
  QFile file(foreign);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a database at all, only text\n");
  file.close();
  EXPECT_FALSE(bandStatistics(LevelStore(foreign)).has_value());
  EXPECT_FALSE(bandStatistics(LevelStore(dir.filePath(QStringLiteral("missing.db")))).has_value());
}

struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ToolRun runStats(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(QUBRIX_LEVELS_TOOL), QStringList{QStringLiteral("stats")} + arguments);
  ToolRun run;
  if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = tool.exitCode();
  run.out = QString::fromUtf8(tool.readAllStandardOutput());
  run.err = QString::fromUtf8(tool.readAllStandardError());
  return run;
}

TEST(BandStatistics, TheToolPrintsOneBandALineBetweenTabs) {
  QTemporaryDir dir;
  const ToolRun run = runStats({makeDatabase(dir)});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, QStringLiteral("4\t 1 级\t0\t3\t3\t93\t31.0\t2\n"
                                    "4\t 1 级\t1\t2\t1\t90\t90.0\t4\n"
                                    "9\t 5 级\t0\t1\t0\t0\t0.0\t-\n"
                                    "6\t 2 级\t0\t3\t2\t100\t50.0\t6\n"));
  EXPECT_EQ(run.err, QString());

  const ToolRun missing = runStats({dir.filePath(QStringLiteral("missing.db"))});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, QString());
  EXPECT_EQ(missing.err.count(u'\n'), 1);
  for (const QStringList& wrong : {QStringList{}, QStringList{QStringLiteral("a.db"), QStringLiteral("b.db")}}) {
    EXPECT_EQ(runStats(wrong).exitCode, 2) << wrong.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace qubrix::store
