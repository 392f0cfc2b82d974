// Making a new, empty level database file.
#include "store/Schema.h"

#include <QFile>
#include <QSqlQuery>

#include "store/Connection.h"

namespace qubrix::store {

bool createLevelDatabase(const QString& path) {
  if (QFile::exists(path)) return false;
  const bool made = withConnection(path, OpenMode::Create, [](QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QString::fromUtf8(kCreateLevelTable)) && addClearedLevelsIndex(db);
  });
  if (!made) QFile::remove(path);
  return made;
}

bool addClearedLevelsIndex(QSqlDatabase& db) {
  QSqlQuery query(db);
  return query.exec(QString::fromUtf8(kCreateClearedLevelsIndex));
}

}  // namespace qubrix::store
