// The connection pattern of the store: one named QSQLITE connection per operation.
// Words: the busy timeout stands for the 20 seconds a query may wait for the file.
#include "store/Connection.h"

#include <QSqlError>
#include <QSqlQuery>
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

// Opens the connection and runs the body; the error of whichever failed, or nothing.
std::optional<StoreError> onConnection(const QByteArray& path, OpenMode mode, const WriteBody& body) {
  if (!mayOpen(path, mode)) {
    const bool gone = fileKind(path) == FileKind::Missing;
    return StoreError{gone ? FailureCause::fileGone : FailureCause::other, gone ? "no such file" : "not a regular file"};
  }
  const QString name = nextConnectionName();
  std::optional<StoreError> error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
    db.setConnectOptions(kConnectOptions);
    db.setDatabaseName(databaseUri(path, mode));
    error = db.open() ? body(db) : errorOf(db.lastError());
    db.close();
  }
  // Only now is no handle to the connection left, so removing it raises no warning.
  QSqlDatabase::removeDatabase(name);
  if (error) error = errorAt(path, *error);
  return error;
}

namespace {

// Runs one statement of the transaction's own; its error, or nothing.
std::optional<StoreError> runStatement(QSqlDatabase& db, const char* sql) {
  QSqlQuery query(db);
  if (query.exec(QString::fromLatin1(sql))) return std::nullopt;
  return errorOf(query.lastError());
}

}  // namespace

std::optional<StoreError> writeTransaction(QSqlDatabase& db, const WriteBody& body) {
  if (auto error = runStatement(db, "BEGIN IMMEDIATE")) return error;
  auto error = body(db);
  if (!error) error = runStatement(db, "COMMIT");
  // A failed COMMIT may leave the transaction open (a lock, a full disk): undone here.
  if (error) runStatement(db, "ROLLBACK");
  return error;
}

bool withConnection(const QByteArray& path, OpenMode mode, const std::function<bool(QSqlDatabase&)>& body) {
  const auto error = onConnection(path, mode, [&](QSqlDatabase& db) -> std::optional<StoreError> {
    if (body(db)) return std::nullopt;
    return StoreError{};
  });
  return !error;
}

WriteOutcome writeInTransaction(const QByteArray& path, OpenMode mode, const WriteBody& body) {
  return {onConnection(path, mode, [&](QSqlDatabase& db) { return writeTransaction(db, body); })};
}

bool inTransaction(QSqlDatabase& db, const std::function<bool()>& body) {
  return !writeTransaction(db, [&](QSqlDatabase&) -> std::optional<StoreError> {
    if (body()) return std::nullopt;
    return StoreError{};
  });
}

}  // namespace qubrix::store
