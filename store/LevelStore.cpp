// The six operations of the level store, each one connection from open to release.
// Words: "better time" is an elapsed time that replaces the stored one — always when the
// stored time is below one second, otherwise only when strictly lower.
#include "store/LevelStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Numbers.h"
#include "store/Connection.h"
#include "store/LevelRow.h"
#include "store/NativePath.h"
#include "store/Values.h"

namespace qubrix::store {
namespace {

using Binding = std::pair<const char*, QVariant>;

// Qt's SQLite driver binds int, 64-bit and floating values as numbers but a 16-bit one as
// text, which would leave the column's affinity to turn it back into a number.
QVariant boundValue(const QVariant& value) {
  return value.typeId() == QMetaType::Short ? QVariant(value.toInt()) : value;
}

void bindAll(QSqlQuery& query, std::initializer_list<Binding> bindings) {
  for (const auto& [name, value] : bindings) query.bindValue(QString::fromLatin1(name), boundValue(value));
}

// Prepares the statement, binds every value by name and runs it.
bool run(QSqlQuery& query, const char* sql, std::initializer_list<Binding> bindings) {
  if (!query.prepare(QString::fromUtf8(sql))) return false;
  bindAll(query, bindings);
  return query.exec();
}

// Steps to the next row; false at the end and on an engine error alike, told apart by failed.
bool nextRow(QSqlQuery& query, bool& failed) {
  if (query.next()) return true;
  failed = query.lastError().type() != QSqlError::NoError;
  return false;
}

QVariant yesNo(bool value) { return value ? kYes : kNo; }

// Qt SQL binds a null QString as Null, and no column is ever written Null: an absent text is
// stored as the empty text.
QVariant textValue(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

QString dateText(const QDateTime& when) { return when.toLocalTime().toString(QString::fromLatin1(kDateFormat)); }

bool isBetterTime(const QVariant& storedSeconds, std::int32_t elapsedSeconds, bool& unreadable) {
  // A Null time passes neither test; a value that is no 32-bit number cannot be compared.
  if (storedSeconds.isNull()) return false;
  const auto stored = wholeNumber(storedSeconds);
  if (!stored || *stored < INT32_MIN || *stored > INT32_MAX) {
    unreadable = true;
    return false;
  }
  return *stored < 1 || elapsedSeconds < *stored;
}

// The level after levelNumber, on a connection already open; nothing when the lookup failed.
std::optional<NextLevel> nextLevelOn(QSqlDatabase& db, std::int16_t levelNumber) {
  QSqlQuery query(db);
  bool failed = false;
  if (!run(query, kSelectNextLevel, {{":levelNumber", levelNumber}})) return std::nullopt;
  if (!nextRow(query, failed)) return failed ? std::nullopt : std::optional<NextLevel>(NextLevel{});
  const auto next = wholeNumber16(query.value(0));
  if (!next) return std::nullopt;
  return NextLevel{*next};
}

}  // namespace

LevelStore::LevelStore(QByteArray databasePath) : databasePath_(std::move(databasePath)) {}

LevelStore::LevelStore(const QString& databasePath) : databasePath_(nativePath(databasePath)) {}

std::optional<LevelRecord> LevelStore::loadLevel(std::int16_t levelNumber) const {
  std::optional<LevelRecord> result;
  withConnection(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!run(query, kSelectLevel, {{":levelNumber", levelNumber}}) || !query.next()) return false;
    result = readLevelRow(query.record()).record;
    return result.has_value();
  });
  return result;
}

bool LevelStore::saveLevelRecord(std::int16_t levelNumber, std::int16_t rowCount, const QString& difficulty,
                                 bool diagonal, const QString& solutionText, const QString& givensText,
                                 const QString& gameText, const QString& note,
                                 const ConfirmOverwrite& confirmOverwrite) const {
  return withConnection(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    bool exists = false;
    {
      QSqlQuery query(db);
      bool failed = false;
      if (!run(query, kSelectLevel, {{":levelNumber", levelNumber}})) return false;
      exists = nextRow(query, failed);
      if (failed) return false;
    }
    const std::initializer_list<Binding> levelValues{
        {":levelNumber", levelNumber},       {":rowCount", rowCount},
        {":difficulty", textValue(difficulty)}, {":diagonal", yesNo(diagonal)},
        {":solution", textValue(solutionText)}, {":givens", textValue(givensText)},
        {":game", textValue(gameText)},         {":note", textValue(note)}};
    QSqlQuery write(db);
    if (exists) {
      if (!confirmOverwrite || !confirmOverwrite()) return false;
      return run(write, kOverwriteLevel, levelValues) && write.numRowsAffected() == 1;
    }
    if (!write.prepare(QString::fromUtf8(kInsertLevel))) return false;
    bindAll(write, levelValues);
    write.bindValue(QStringLiteral(":cleared"), yesNo(false));
    write.bindValue(QStringLiteral(":seconds"), 0);
    write.bindValue(QStringLiteral(":date"), QString::fromLatin1(kNoClearDate));
    return write.exec() && write.numRowsAffected() == 1;
  });
}

std::optional<NextLevel> LevelStore::nextLevelNumber(std::int16_t levelNumber) const {
  std::optional<NextLevel> result;
  withConnection(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    result = nextLevelOn(db, levelNumber);
    return result.has_value();
  });
  return result;
}

std::optional<LevelNumbers> LevelStore::levelListNumbers() const {
  std::optional<LevelNumbers> list;
  withConnection(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, kSelectClearedLevels, {})) return false;
    // The whole answer first, as a static cursor holds it: a query that fails on the way did not run.
    std::vector<QVariant> cleared;
    bool failed = false;
    while (nextRow(query, failed)) cleared.push_back(query.value(0));
    if (failed) return false;
    list.emplace();
    if (cleared.empty()) {
      list->push_back(kFirstLevelNumber);
      return true;
    }
    for (std::size_t i = 0; i < cleared.size(); ++i) {
      const auto number = wholeNumber16(cleared[i]);
      if (!number) return false;
      if (i == 0) {
        // Only a positive next level is offered; a failed lookup offers none. The list's own
        // connection answers it: a start-up opens the file once less.
        const NextLevel next = nextLevelOn(db, *number).value_or(NextLevel{});
        if (next && *next > 0) list->push_back(*next);
      }
      list->push_back(*number);
    }
    return true;
  });
  return list;
}

WriteOutcome LevelStore::recordClear(std::int16_t levelNumber, std::int32_t elapsedSeconds, const QString& note,
                                     const QDateTime& now) const {
  return writeInTransaction(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) -> std::optional<StoreError> {
    QVariant seconds;
    QVariant date;
    {
      QSqlQuery query(db);
      if (!run(query, kSelectProgress, {{":levelNumber", levelNumber}})) return errorOf(query.lastError());
      bool failed = false;
      if (!nextRow(query, failed)) {
        if (failed) return errorOf(query.lastError());
        return StoreError{FailureCause::noSuchLevel, "no level " + std::to_string(levelNumber)};
      }
      seconds = query.value(1);
      date = query.value(2);
    }
    bool unreadable = false;
    if (isBetterTime(seconds, elapsedSeconds, unreadable)) {
      seconds = elapsedSeconds;
      date = dateText(now);
    }
    if (unreadable) return StoreError{FailureCause::notLevelDatabase, "the stored time is no number"};
    QSqlQuery write(db);
    if (!run(write, kUpdateProgress,
             {{":cleared", yesNo(true)}, {":seconds", seconds}, {":date", date}, {":note", textValue(note)},
              {":levelNumber", levelNumber}})) {
      return errorOf(write.lastError());
    }
    return std::nullopt;
  });
}

WriteOutcome LevelStore::resetProgress() const {
  return writeInTransaction(databasePath_, OpenMode::ReadWrite, [&](QSqlDatabase& db) -> std::optional<StoreError> {
    QSqlQuery query(db);
    if (!run(query, kCountLevels, {}) || !query.next()) return errorOf(query.lastError());
    const auto count = wholeNumber(query.value(0));
    if (!count || *count > kMaxResetRows) {
      return StoreError{FailureCause::other, "more than " + std::to_string(kMaxResetRows) + " levels"};
    }
    if (*count < 1) return std::nullopt;
    if (!run(query, kResetAllProgress,
             {{":cleared", yesNo(false)},
              {":seconds", 0},
              {":date", QString::fromLatin1(kNoClearDate)},
              {":note", textValue(QString())}})) {
      return errorOf(query.lastError());
    }
    return std::nullopt;
  });
}

QString clearNoteText(const QDateTime& now) { return now.toString(QStringLiteral("yyyy-M-d H:mm:ss")); }

}  // namespace qubrix::store
