// The level store: every read and write of 关卡表, one database operation each. The store
// reads no clock and shows nothing; it answers with values, nothing (std::nullopt) standing for
// a failed read and a write's outcome naming why it did not store, and asks the caller's question only to confirm the overwrite of a level.
// Words: the connection setting is the path of the database file, as the file system's bytes;
// an operation that cannot open the file, or finds it is no level database, fails without
// changing it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "store/LevelRecord.h"
#include "store/Schema.h"
#include "store/StoreError.h"

namespace qubrix::store {

inline constexpr const char* kOverwriteQuestion = "当前关卡已存在！是否重新保存数独数据？";
// The level offered when no level is cleared.
inline constexpr std::int16_t kFirstLevelNumber = 1;

// The levels of the level list, in list order.
using LevelNumbers = std::vector<std::int16_t>;
// The level that follows another: its number, or nothing when no stored level follows.
using NextLevel = std::optional<std::int16_t>;
// Asked before a stored level is overwritten; true lets the overwrite go ahead.
using ConfirmOverwrite = std::function<bool()>;

class LevelStore {
 public:
  explicit LevelStore(QByteArray databasePath = QByteArray(kDefaultDatabaseFile));
  // A path Qt gave as text (a temporary folder), taken as its native bytes.
  explicit LevelStore(const QString& databasePath);

  const QByteArray& databasePath() const { return databasePath_; }

  // The level's row, checked whole; nothing when no row has the number, the row is damaged,
  // or the database fails.
  std::optional<LevelRecord> loadLevel(std::int16_t levelNumber) const;

  // Inserts a new level without progress, or, once confirmOverwrite agreed, overwrites the
  // stored level's board and settings and keeps its progress. False when declined or failed.
  bool saveLevelRecord(std::int16_t levelNumber, std::int16_t rowCount, const QString& difficulty, bool diagonal,
                       const QString& solutionText, const QString& givensText, const QString& gameText,
                       const QString& note, const ConfirmOverwrite& confirmOverwrite) const;

  // The smallest stored level number above levelNumber; nothing on failure.
  std::optional<NextLevel> nextLevelNumber(std::int16_t levelNumber) const;

  // The level after the highest cleared level, then the cleared levels from the highest down
  // (at most 500); level 1 alone when none is cleared. Nothing when the query did not run, and
  // the list keeps what it had then; a failure after it ran keeps the levels found before.
  std::optional<LevelNumbers> levelListNumbers() const;

  // Marks the level cleared, keeps the better time with its date and always stores the note.
  // A stored time below one second is no time, so any elapsed time replaces it. Stored, or
  // why not (a level that is not there is noSuchLevel); nothing is changed then.
  WriteOutcome recordClear(std::int16_t levelNumber, std::int32_t elapsedSeconds, const QString& note,
                           const QDateTime& now) const;

  // Every row back to no progress, in one transaction: all rows or none, and why none.
  WriteOutcome resetProgress() const;

 private:
  QByteArray databasePath_;
};

// The note of a clear: the date and time as "yyyy-M-d H:mm:ss" ("2012-6-10 10:57:12").
QString clearNoteText(const QDateTime& now);

}  // namespace qubrix::store
