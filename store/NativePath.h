// File paths as the system hands them over: bytes, whatever they are. A path from the command
// line or the working directory never passes through QString, which would turn a byte that is
// not UTF-8 into U+FFFD and name another file.
// Words: a native path is the path's bytes; a regular file is neither a folder, a device nor
// a FIFO (symbolic links are followed).
#pragma once

#include <QByteArray>
#include <QString>

namespace qubrix::store {

enum class FileKind { Missing, Regular, Other };

// What is at the path, found without opening anything that could block (a FIFO).
FileKind fileKind(const QByteArray& path);

// The path made absolute against the working directory's own bytes.
QByteArray absoluteNativePath(const QByteArray& path);

// A path Qt gave as text (a temporary folder, a test's file name), as its bytes.
QByteArray nativePath(const QString& path);

// Removes the file; false when it is not there or cannot be removed.
bool removeFile(const QByteArray& path);

}  // namespace qubrix::store
