// The connect–query–release pattern every store operation follows: a connection of its own,
// under a name no other connection uses, opened on the database file, removed before return.
// Words: an open mode says whether the file may be written and whether it may be created; a
// path is the file's native bytes (store/NativePath.h).
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

#include "store/StoreError.h"

namespace qubrix::store {

enum class OpenMode {
  ReadWrite,  // an existing file; read-only when the file system refuses writing. The game's
              // reads open this way too, so that they can roll back a journal a crash left behind
  Create,     // a new file may be made
};

// The SQLite URI of a file: its absolute path, each byte that a URI path may not hold
// percent-encoded, with the mode. SQLite decodes it back into the same bytes.
QString databaseUri(const QByteArray& path, OpenMode mode);

// Opens a fresh connection on the file and runs the body on it. False when the file cannot be
// opened or the body answers false. Only a regular file is opened (a FIFO would block the open
// for good); Create also accepts a missing one. The connection is closed and removed before
// return, so the body must not keep the database or a query beyond its own scope.
bool withConnection(const QByteArray& path, OpenMode mode, const std::function<bool(QSqlDatabase&)>& body);

// What a body that writes answers: nothing when it did its work, or why not.
using WriteBody = std::function<std::optional<StoreError>(QSqlDatabase&)>;

// Opens a fresh connection as withConnection does and runs the body inside one transaction,
// committed when the body answers nothing and rolled back otherwise. The transaction begins as
// a writer (BEGIN IMMEDIATE), so a lock another program holds is waited for up to the busy
// timeout; a transaction that reads first and writes later could not wait for it.
WriteOutcome writeInTransaction(const QByteArray& path, OpenMode mode, const WriteBody& body);

// The two halves of writeInTransaction: a fresh connection running the body, the error of the
// open or of the body; and the writer transaction on a connection already open, for what must
// be set on the connection before it begins.
std::optional<StoreError> onConnection(const QByteArray& path, OpenMode mode, const WriteBody& body);
std::optional<StoreError> writeTransaction(QSqlDatabase& db, const WriteBody& body);

// The same inside a connection that is already open, for a body that answers true or false.
bool inTransaction(QSqlDatabase& db, const std::function<bool()>& body);

}  // namespace qubrix::store
