// The delivered database built from data/levels.txt: exactly the levels of the text, each with
// its size, difficulty, diagonal rule and boards, in their bands, no progress, and every level
// passing the check.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <vector>

#include "store/LevelStore.h"
#include "store/LevelText.h"
#include "tests/store/TestDatabase.h"
#include "tests/support/DeliveredBands.h"

namespace qubrix::store {
namespace {

using testing::kDeliveredLevels;

class DeliveredDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(QStringLiteral(QUBRIX_LEVELS_TEXT))) GTEST_SKIP() << "data/levels.txt is not written yet";
    ASSERT_TRUE(QFile::exists(QStringLiteral(QUBRIX_DELIVERED_DB))) << "the build makes it from data/levels.txt";
    // A copy, so that nothing a test does can reach the delivered file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), path));
  }
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("Tamrix82.db"));
};

TEST_F(DeliveredDatabase, HoldsTheLevelsOfTheTextInTheirBandsWithoutProgress) {
  const LevelText text = readLevelTextFile(QByteArray(QUBRIX_LEVELS_TEXT));
  ASSERT_FALSE(text.error.has_value()) << text.error->what;
  const LevelStore store(path);
  std::set<int> expected;
  std::vector<testing::DeliveredLevel> stored;
  for (const LevelLine& line : text.levels) {
    const int n = line.levelNumber;
    expected.insert(n);
    const auto level = store.loadLevel(line.levelNumber);
    ASSERT_TRUE(level.has_value()) << "level " << n;
    EXPECT_EQ(level->rowCount, line.rowCount) << n;
    EXPECT_EQ(level->difficulty, line.difficulty) << n;
    EXPECT_EQ(level->diagonal, line.diagonal) << n;
    EXPECT_EQ(level->solutionText, line.solution) << n;
    EXPECT_EQ(level->givensText, line.givens) << n;
    EXPECT_FALSE(level->cleared) << n;
    EXPECT_EQ(level->bestSeconds, 0) << n;
    EXPECT_EQ(level->clearDate, QDateTime(QDate(2000, 1, 1), QTime(0, 0))) << n;
    EXPECT_TRUE(level->note.isEmpty()) << n;
    EXPECT_TRUE(level->gameText.isEmpty()) << n;
    stored.push_back({n, level->rowCount, level->difficulty.toStdString(), level->diagonal});
  }
  std::ranges::sort(stored, {}, &testing::DeliveredLevel::number);
  testing::expectBandsInNumberOrder(stored);
  ASSERT_EQ(expected.size(), kDeliveredLevels);
  // The store reads a Null note or game text as empty; the file itself holds no Null anywhere.
  const auto nulls = testing::selectRows(
      path, QStringLiteral("SELECT 关卡号 FROM 关卡表 WHERE 通关否 IS NULL OR 通关秒数 IS NULL OR 通关日期 IS NULL"
                           " OR 行数 IS NULL OR 难度 IS NULL OR 对角线 IS NULL OR 正确数据 IS NULL OR 数独数据 IS NULL"
                           " OR 游戏数据 IS NULL OR 说明 IS NULL"));
  EXPECT_TRUE(nulls.empty()) << nulls.size() << " rows hold a Null, the first level " << nulls.front().front().toInt();
  // Walking the numbers finds exactly the text's levels: nothing stored between or beyond them.
  std::set<int> walked;
  for (auto next = store.nextLevelNumber(-32768); next && *next && **next > 0; next = store.nextLevelNumber(**next)) {
    walked.insert(**next);
  }
  EXPECT_EQ(walked, expected);
}

TEST_F(DeliveredDatabase, StartsAtLevelOneTheExampleLevel) {
  const LevelStore store(path);
  EXPECT_EQ(store.levelListNumbers(), std::optional<LevelNumbers>{{1}});
  const auto first = store.loadLevel(1);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->solutionText, QStringLiteral("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3"));
  EXPECT_EQ(first->givensText, QStringLiteral("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"));
  EXPECT_EQ(store.nextLevelNumber(10), testing::follows(2000));
  EXPECT_EQ(store.nextLevelNumber(9009), testing::kNoneFollows);
  EXPECT_EQ(store.nextLevelNumber(0), testing::follows(1));
  EXPECT_EQ(store.nextLevelNumber(-5), testing::follows(1));
}

TEST_F(DeliveredDatabase, PassesTheCheck) {
  QProcess tool;
  tool.start(QStringLiteral(QUBRIX_LEVELS_TOOL), {QStringLiteral("check"), path});
  ASSERT_TRUE(tool.waitForFinished(60000));
  const QString out = QString::fromUtf8(tool.readAllStandardOutput());
  EXPECT_EQ(tool.exitCode(), 0) << out.toStdString() << tool.readAllStandardError().toStdString();
  const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(static_cast<std::size_t>(lines.size()), kDeliveredLevels) << "a line a level, no fault, no warning";
  for (const QString& line : lines) {
    // number, size, difficulty, rule, givens, solutions, grade
    const QStringList fields = line.split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 7) << line.toStdString();
    EXPECT_EQ(fields[5], QStringLiteral("1")) << line.toStdString();
    EXPECT_FALSE(fields[6].startsWith(QStringLiteral("count")) || fields[6] == QStringLiteral("-")) << line.toStdString();
  }
}

}  // namespace
}  // namespace qubrix::store
