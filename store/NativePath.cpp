// Native paths through POSIX calls, which take the bytes as they are.
#include "store/NativePath.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qubrix::store {

FileKind fileKind(const QByteArray& path) {
  struct stat status {};
  if (::stat(path.constData(), &status) != 0) return FileKind::Missing;
  return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

QByteArray absoluteNativePath(const QByteArray& path) {
  if (path.startsWith('/')) return path;
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // A working directory that is gone or deeper than the buffer: leave the path relative,
    // which SQLite resolves against the same directory.
    if (errno != ERANGE) return path;
    buffer.resize(buffer.size() * 2);
  }
  QByteArray absolute(buffer.data());
  if (!absolute.endsWith('/')) absolute += '/';
  return absolute + path;
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool removeFile(const QByteArray& path) { return ::unlink(path.constData()) == 0; }

}  // namespace qubrix::store
