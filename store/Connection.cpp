// The connection pattern of the store: one named QSQLITE connection per operation.
// Words: the busy timeout stands for the 20 seconds a query may wait for the file.
#include "store/Connection.h"

#include <QFileInfo>
#include <QUrl>
#include <atomic>

namespace qubrix::store {
namespace {

constexpr const char* kDriver = "QSQLITE";
constexpr const char* kConnectOptions = "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=20000";

QString nextConnectionName() {
  static std::atomic<unsigned long long> counter{0};
  return QStringLiteral("qubrix-store-%1").arg(++counter);
}

const char* modeText(OpenMode mode) {
  switch (mode) {
    case OpenMode::ReadOnly:
      return "ro";
    case OpenMode::Create:
      return "rwc";
    case OpenMode::ReadWrite:
      break;
  }
  return "rw";
}

}  // namespace

QString databaseUri(const QString& path, OpenMode mode) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // "?" and "#" in a path would end it early in a URI, and "%" would start an escape.
  const QByteArray encoded = QUrl::toPercentEncoding(absolute, "/");
  return QStringLiteral("file:") + QString::fromLatin1(encoded) + QStringLiteral("?mode=") +
         QString::fromLatin1(modeText(mode));
}

bool withConnection(const QString& path, OpenMode mode, const std::function<bool(QSqlDatabase&)>& body) {
  const QString name = nextConnectionName();
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
    db.setConnectOptions(kConnectOptions);
    db.setDatabaseName(databaseUri(path, mode));
    if (db.open()) ok = body(db);
    db.close();
  }
  // Only now is no handle to the connection left, so removing it raises no warning.
  QSqlDatabase::removeDatabase(name);
  return ok;
}

bool inTransaction(QSqlDatabase& db, const std::function<bool()>& body) {
  if (!db.transaction()) return false;
  if (body() && db.commit()) return true;
  db.rollback();
  return false;
}

}  // namespace qubrix::store
