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
    return query.exec(QString::fromUtf8(kCreateLevelTable));
  });
  if (!made) QFile::remove(path);
  return made;
}

}  // namespace qubrix::store
