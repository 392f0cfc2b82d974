// Making a new, empty level database file.
#include "store/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

#include "store/Connection.h"
#include "store/NativePath.h"

namespace qubrix::store {

// A new file is made only where nothing exists yet. The table statement and then its index run on
// one connection; when either fails, the half-made file is removed.
bool createLevelDatabase(const QByteArray& path) {
  if (fileKind(path) != FileKind::Missing) return false;
  const bool made = withConnection(path, OpenMode::Create, [](QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QString::fromUtf8(kCreateLevelTable)) && addClearedLevelsIndex(db);
  });
  if (!made) removeFile(path);
  return made;
}

std::optional<StoreError> createLevelTable(QSqlDatabase& db) {
  // The index names the table, so the table has to come first; the first error ends the loop.
  for (const char* statement : {kCreateLevelTable, kCreateClearedLevelsIndex}) {
    QSqlQuery query(db);
    if (!query.exec(QString::fromUtf8(statement))) return errorOf(query.lastError());
  }
  return std::nullopt;
}

bool addClearedLevelsIndex(QSqlDatabase& db) {
  QSqlQuery query(db);
  return query.exec(QString::fromUtf8(kCreateClearedLevelsIndex));
}

}  // namespace qubrix::store
