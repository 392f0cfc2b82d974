// The import and export queries. The givens of stored levels are compared after reading them
// as board text and writing them back, so that a stored text written differently still matches.
#include "store/LevelExchange.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/BoardText.h"
#include "store/Connection.h"
#include "store/Schema.h"

namespace qubrix::store {
namespace {

constexpr const char* kSelectLevelKeys = "SELECT 关卡号, 行数, 对角线, 数独数据 FROM 关卡表 ORDER BY 关卡号 ASC";
constexpr const char* kSelectStoredLevels =
    "SELECT 关卡号, 行数, 难度, 对角线, 数独数据 FROM 关卡表 WHERE :anySize = 1 OR 行数 = :rowCount"
    " ORDER BY 关卡号 ASC";
constexpr long long kHighestLevelNumber = 32767;

using LevelKey = std::tuple<int, bool, std::string>;  // size, rule, givens written as board text

std::string normalGivens(const QString& givens, int rowCount) {
  Grid grid{};
  if (!isBoardSize(rowCount) || !parseBoardText(givens.toStdString(), grid, rowCount)) return givens.toStdString();
  return writeBoardText(grid, rowCount);
}

bool insertLevel(QSqlDatabase& db, const ImportLevel& level, std::int16_t levelNumber) {
  QSqlQuery query(db);
  if (!query.prepare(QString::fromUtf8(kInsertLevel))) return false;
  query.bindValue(QStringLiteral(":cleared"), kNo);
  query.bindValue(QStringLiteral(":seconds"), 0);
  query.bindValue(QStringLiteral(":date"), QString::fromLatin1(kNoClearDate));
  query.bindValue(QStringLiteral(":levelNumber"), static_cast<int>(levelNumber));
  query.bindValue(QStringLiteral(":rowCount"), static_cast<int>(level.rowCount));
  query.bindValue(QStringLiteral(":difficulty"), level.difficulty);
  query.bindValue(QStringLiteral(":diagonal"), level.diagonal ? kYes : kNo);
  query.bindValue(QStringLiteral(":solution"), level.solution);
  query.bindValue(QStringLiteral(":givens"), level.givens);
  query.bindValue(QStringLiteral(":game"), QStringLiteral(""));
  query.bindValue(QStringLiteral(":note"), QStringLiteral(""));
  return query.exec();
}

}  // namespace

ImportOutcome importLevels(const QByteArray& databasePath, const std::vector<ImportLevel>& levels) {
  ImportOutcome outcome;
  std::string failure = "cannot open the database";
  const bool done = withConnection(databasePath, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    return inTransaction(db, [&] {
      std::map<LevelKey, std::int16_t> stored;
      long long highest = 0;
      QSqlQuery keys(db);
      if (!keys.exec(QString::fromUtf8(kSelectLevelKeys))) {
        failure = "no level table: " + keys.lastError().text().toStdString();
        return false;
      }
      while (keys.next()) {
        const int rowCount = keys.value(1).toInt();
        const auto number = static_cast<std::int16_t>(keys.value(0).toInt());
        stored.emplace(LevelKey{rowCount, keys.value(2).toInt() != 0, normalGivens(keys.value(3).toString(), rowCount)},
                       number);
        highest = std::max(highest, keys.value(0).toLongLong());
      }
      if (keys.lastError().type() != QSqlError::NoError) {
        failure = "cannot read the levels: " + keys.lastError().text().toStdString();
        return false;
      }
      for (const ImportLevel& level : levels) {
        const LevelKey key{level.rowCount, level.diagonal, normalGivens(level.givens, level.rowCount)};
        if (const auto found = stored.find(key); found != stored.end()) {
          outcome.duplicates.push_back({level.lineNumber, found->second});
          continue;
        }
        if (highest >= kHighestLevelNumber) {
          failure = "no level number is left above " + std::to_string(highest);
          return false;
        }
        const auto number = static_cast<std::int16_t>(++highest);
        if (!insertLevel(db, level, number)) {
          failure = "cannot store level " + std::to_string(number) + " (line " + std::to_string(level.lineNumber) +
                    "): " + db.lastError().text().toStdString();
          return false;
        }
        stored.emplace(key, number);
        outcome.imported.push_back({level.lineNumber, number});
      }
      failure = "cannot commit the levels";
      return true;
    });
  });
  if (!done) {
    outcome.imported.clear();
    outcome.duplicates.clear();
    outcome.error = failure;
  }
  return outcome;
}

std::optional<std::vector<StoredLevel>> readStoredLevels(const QByteArray& databasePath, int rowCount, std::string& error) {
  std::vector<StoredLevel> levels;
  error = "cannot open the database";
  const bool read = withConnection(databasePath, OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
      error = "cannot open the database: " + query.lastError().text().toStdString();
      return false;
    }
    if (!query.prepare(QString::fromUtf8(kSelectStoredLevels))) {
      error = "no level table: " + query.lastError().text().toStdString();
      return false;
    }
    query.bindValue(QStringLiteral(":anySize"), rowCount == 0 ? 1 : 0);
    query.bindValue(QStringLiteral(":rowCount"), rowCount);
    if (!query.exec()) {
      error = "cannot read the levels: " + query.lastError().text().toStdString();
      return false;
    }
    while (query.next()) {
      levels.push_back({static_cast<std::int16_t>(query.value(0).toInt()), query.value(1).toInt(),
                        query.value(2).toString(), query.value(3).toInt() != 0, query.value(4).toString()});
    }
    if (query.lastError().type() != QSqlError::NoError) {
      error = "cannot read the levels: " + query.lastError().text().toStdString();
      return false;
    }
    return true;
  });
  if (!read) return std::nullopt;
  return levels;
}

}  // namespace qubrix::store
