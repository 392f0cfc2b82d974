// A writer killed at random moments while it records clears, resets progress and saves a
// level: after every kill the file passes SQLite's integrity check, and every row holds a
// state some whole write left, never part of one write and part of another.
// Words: a round starts the writer, lets it write for a random while and kills it (SIGKILL);
// "no progress" is 通关否 0, 通关秒数 0, 通关日期 2000-01-01 00:00:00 and an empty 说明.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "tests/store/KillWriter.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::testing::kill {
namespace {

constexpr int kRounds = 40;

const QVariantList kNoProgress{0, 0, QStringLiteral("2000-01-01 00:00:00"), QString()};

QString text(const QVariant& value) { return value.toString(); }

// The progress columns are those of the fixture, of no progress, or of one whole clear: a time
// and the note that names it, with a date.
bool isProgressState(const QVariantList& progress, const QVariantList& initial) {
  if (progress == initial || progress == kNoProgress) return true;
  bool isNumber = false;
  const int seconds = progress[1].toInt(&isNumber);
  return progress[0].toInt() == -1 && isNumber && seconds >= 1 &&
         QDateTime::fromString(text(progress[2]), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid() &&
         text(progress[3]) == QString::fromLatin1(kClearNotePrefix) + QString::number(seconds);
}

// 难度, 对角线, 正确数据 and 数独数据 of one board version.
bool isBoardVersion(const QVariantList& board) {
  for (const BoardVersion& version : kVersions) {
    if (text(board[0]) == QString::fromUtf8(version.difficulty) && board[1].toInt() == (version.diagonal ? -1 : 0) &&
        text(board[2]) == QString::fromLatin1(version.solution) && text(board[3]) == QString::fromLatin1(version.givens)) {
      return true;
    }
  }
  return false;
}

constexpr const char* kSelectRows =
    "SELECT 关卡号, 通关否, 通关秒数, 通关日期, 说明, 难度, 对角线, 正确数据, 数独数据 FROM 关卡表 ORDER BY 关卡号";

std::map<int, QVariantList> rowsByLevel(const QString& path) {
  std::map<int, QVariantList> rows;
  for (const QVariantList& row : selectRows(path, QString::fromUtf8(kSelectRows))) rows[row[0].toInt()] = row;
  return rows;
}

QVariantList progressPart(const QVariantList& row) { return row.mid(1, 4); }
QVariantList boardPart(const QVariantList& row) { return row.mid(5, 4); }

void expectWholeStates(const std::map<int, QVariantList>& rows, const std::map<int, QVariantList>& initial,
                       int round) {
  ASSERT_EQ(rows.size(), initial.size()) << "round " << round;
  for (const auto& [level, row] : rows) {
    const QVariantList& first = initial.at(level);
    SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
    if (level == kSavedLevel) {
      // A save keeps the progress and empties the note.
      EXPECT_TRUE(isBoardVersion(boardPart(row))) << text(row[5]).toStdString() << " " << text(row[7]).toStdString();
      const QVariantList kept = progressPart(row).mid(0, 3);
      EXPECT_TRUE(kept == progressPart(first).mid(0, 3) || kept == kNoProgress.mid(0, 3));
      EXPECT_TRUE(row[4] == first[4] || text(row[4]).isEmpty());
    } else {
      EXPECT_EQ(boardPart(row), boardPart(first)) << "only level 2's board is written";
      EXPECT_TRUE(isProgressState(progressPart(row), progressPart(first)))
          << text(row[2]).toStdString() << " s, note \"" << text(row[4]).toStdString() << "\"";
    }
  }
}

TEST(KillWhileWriting, EveryRowHoldsAWholeStateAfterEachKill) {
  QTemporaryDir dir;
  const QString path = makeFixtureDatabase(dir);
  const auto initial = rowsByLevel(path);
  ASSERT_TRUE(isBoardVersion(boardPart(initial.at(kSavedLevel))));
  const std::uint32_t seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(20, 200);
  SCOPED_TRACE("seed " + std::to_string(seed));

  int journalsLeft = 0;  // kills that landed inside a transaction
  for (int round = 1; round <= kRounds; ++round) {
    QProcess writer;
    writer.start(QStringLiteral(QUBRIX_KILL_WRITER), {path});
    ASSERT_TRUE(writer.waitForStarted());
    QThread::msleep(static_cast<unsigned long>(delayMs(random)));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped before it was killed: "
                                                        << writer.readAllStandardError().toStdString();
    journalsLeft += QFile::exists(path + QStringLiteral("-journal")) ? 1 : 0;

    // The next connection rolls back whatever the kill left half done, as the game's would.
    const auto check = selectRows(path, QStringLiteral("PRAGMA integrity_check"));
    ASSERT_EQ(check.size(), 1u);
    ASSERT_EQ(check.front().front().toString(), QStringLiteral("ok")) << "round " << round;
    expectWholeStates(rowsByLevel(path), initial, round);
  }
  EXPECT_GT(journalsLeft, 0) << "no kill landed inside a write; the rounds showed nothing";
  std::printf("kill test: %d of %d kills left a journal to roll back\n", journalsLeft, kRounds);
}

}  // namespace
}  // namespace qubrix::testing::kill
