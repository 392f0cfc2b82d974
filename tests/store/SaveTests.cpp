// saveLevelRecord: a new level is inserted without progress; a stored one is overwritten only
// after the author agreed, and keeps its progress.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"
#include "tests/support/RecordingNotices.h"

namespace qubrix::store {
namespace {

using testing::RecordedNotice;
using testing::RecordingNotices;
using testing::selectRows;

// Each test saves through a LevelStore on its own fixture database, then reads the row back with
// raw SQL on a separate connection, so a mistake in the store's reading cannot hide one in its
// writing. Answers to the overwrite question are set in the notices before the save, and the
// questions asked are read from them afterwards. Expected rows list their values in the order of
// this SELECT, so a change of column order must be carried into those lists and the index used for
// 对角线.
const QString kAllColumns = QStringLiteral(
    "SELECT 通关否, 通关秒数, 通关日期, 关卡号, 行数, 难度, 对角线, 正确数据, 数独数据, 游戏数据, 说明 FROM 关卡表"
    " WHERE 关卡号 = :n");

// Gives an empty list unless exactly one row matches, so an absent level cannot equal a full
// expected row.
QVariantList rowOf(const QString& path, int levelNumber) {
  const auto rows = selectRows(path, kAllColumns, {{":n", levelNumber}});
  return rows.size() == 1 ? rows.front() : QVariantList{};
}

class SaveTest : public ::testing::Test {
 protected:
  bool save(std::int16_t levelNumber, const QString& note = QString(), const QString& difficulty = QStringLiteral(" 3 级")) {
    return store.saveLevelRecord(levelNumber, 4, difficulty, true, QString::fromLatin1(testing::kDiagonalSolution),
                                 QStringLiteral("1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,3"), QStringLiteral("game"), note,
                                 testing::confirmWith(notices));
  }

  // Members are built in this order and destroyed in reverse: the path needs the folder, the store
  // needs the path, and the store is gone before the folder is removed.
  QTemporaryDir dir;
  QString path = testing::makeFixtureDatabase(dir);
  LevelStore store{path};
  RecordingNotices notices;
};

TEST_F(SaveTest, ANewLevelIsInsertedWithoutProgressAndWithoutAQuestion) {
  ASSERT_TRUE(save(11, QStringLiteral("n")));
  EXPECT_TRUE(notices.confirmations.empty());
  EXPECT_EQ(rowOf(path, 11),
            (QVariantList{0, 0, QStringLiteral("2000-01-01 00:00:00"), 11, 4, QStringLiteral(" 3 级"), -1,
                          QString::fromLatin1(testing::kDiagonalSolution),
                          QStringLiteral("1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,3"), QStringLiteral("game"), QStringLiteral("n")}));
  // In the fixture 2000 follows 10, so getting 11 shows that the store finds the new row too.
  EXPECT_EQ(store.nextLevelNumber(10), testing::follows(11));
}

TEST_F(SaveTest, AStoredLevelIsOverwrittenAfterYesAndKeepsItsProgress) {
  notices.answers = {true};
  ASSERT_TRUE(save(1));
  EXPECT_EQ(notices.confirmations, (std::vector<RecordedNotice>{{"当前关卡已存在！是否重新保存数独数据？", ""}}));
  EXPECT_EQ(rowOf(path, 1),
            (QVariantList{-1, 40, QStringLiteral("2024-03-01 10:00:00"), 1, 4, QStringLiteral(" 3 级"), -1,
                          QString::fromLatin1(testing::kDiagonalSolution),
                          QStringLiteral("1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,3"), QStringLiteral("game"), QString()}))
      << "progress kept, everything else replaced, the note emptied";
}

TEST_F(SaveTest, AStoredLevelIsLeftAloneAfterNo) {
  // Taken before the save, so the comparison covers progress and note as well as the board.
  const QVariantList before = rowOf(path, 1);
  notices.answers = {false};
  EXPECT_FALSE(save(1));
  EXPECT_EQ(notices.confirmations.size(), 1u);
  EXPECT_EQ(rowOf(path, 1), before);
}

TEST_F(SaveTest, DiagonalOffIsStoredAsZero) {
  ASSERT_TRUE(store.saveLevelRecord(12, 4, QStringLiteral(" 1 级"), false, QString::fromLatin1(testing::kLevel1Solution),
                                    QString::fromLatin1(testing::kLevel1Givens), QString(), QString(), testing::confirmWith(notices)));
  EXPECT_EQ(rowOf(path, 12).value(6), QVariant(0));
  EXPECT_FALSE(store.loadLevel(12)->diagonal);
}

TEST_F(SaveTest, NullTextsAreStoredAsEmptyTextsNeverAsNull) {
  // typeof tells the two apart: SQLite answers 'text' for an empty string and 'null' for NULL,
  // while both read back as an empty QString.
  const QString types = QStringLiteral(
      "SELECT typeof(难度), typeof(正确数据), typeof(数独数据), typeof(游戏数据), typeof(说明) FROM 关卡表"
      " WHERE 关卡号 = :n");
  const QVariantList allText{"text", "text", "text", "text", "text"};
  notices.defaultAnswer = true;
  for (const std::int16_t n : {11, 1}) {  // inserted, then overwritten
    ASSERT_TRUE(store.saveLevelRecord(n, 4, QString(), false, QString(), QString(), QString(), QString(), testing::confirmWith(notices))) << n;
    EXPECT_EQ(selectRows(path, types, {{":n", n}}), std::vector<QVariantList>{allText}) << "level " << n;
  }
}

TEST_F(SaveTest, TextsLongerThanTheirColumnsAreNotStored) {
  const struct {
    const char* what;
    QString note;
    QString difficulty;
  } cases[] = {
      {"note of 51 characters", QString(51, QLatin1Char('x')), QStringLiteral(" 3 级")},
      {"difficulty of 21 characters", QString(), QString(21, QLatin1Char('x'))},
  };
  for (const auto& c : cases) {
    // Level 11 is not in the fixture, so any row found after a refused save would have been
    // written by it.
    EXPECT_FALSE(save(11, c.note, c.difficulty)) << c.what;
    EXPECT_TRUE(rowOf(path, 11).isEmpty()) << c.what;
  }
  EXPECT_TRUE(save(11, QString(50, QLatin1Char('x')))) << "50 characters fit";
}

}  // namespace
}  // namespace qubrix::store
