// The connection pattern of the store: one named QSQLITE connection per operation.
// Words: the busy timeout stands for the 20 seconds a query may wait for the file.
#include "store/Connection.h"

#include <atomic>

#include "store/NativePath.h"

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
    case OpenMode::Create:
      return "rwc";
    case OpenMode::ReadWrite:
      break;
  }
  return "rw";
}

// A FIFO or a device would block SQLite's open or answer with no database.
bool mayOpen(const QByteArray& path, OpenMode mode) {
  const FileKind kind = fileKind(path);
  return kind == FileKind::Regular || (mode == OpenMode::Create && kind == FileKind::Missing);
}

}  // namespace

QString databaseUri(const QByteArray& path, OpenMode mode) {
  // "?" and "#" in a path would end it early in a URI, "%" would start an escape, and a byte
  // above 0x7F is no URI character at all.
  const QByteArray encoded = absoluteNativePath(path).toPercentEncoding("/");
  return QStringLiteral("file:") + QString::fromLatin1(encoded) + QStringLiteral("?mode=") +
         QString::fromLatin1(modeText(mode));
}

bool withConnection(const QByteArray& path, OpenMode mode, const std::function<bool(QSqlDatabase&)>& body) {
  if (!mayOpen(path, mode)) return false;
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
