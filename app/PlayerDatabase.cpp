// The database path and the seeding copy, on POSIX calls so that file names are bytes.
#include "app/PlayerDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/Settings.h"

namespace qubrix::app {
namespace {

std::string native(const QByteArray& path) { return path.toStdString(); }

const QByteArray kDatabaseFileName(game::settings::kDatabaseFile.data(),
                                   static_cast<qsizetype>(game::settings::kDatabaseFile.size()));

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool writeAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool copyInto(int out, const QByteArray& from) {
  const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!writeAll(out, buffer, n)) {
      ok = false;
      break;
    }
  }
  ::close(in);
  return ok && ::fsync(out) == 0;
}

// Gives the finished copy its name unless something has that name by now.
bool publish(const QByteArray& temporary, const QByteArray& target) {
  if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return true;  // another start seeded it first; that file stays
  // File systems without RENAME_NOREPLACE: a hard link fails rather than replace.
  if (errno != EINVAL && errno != ENOSYS) return false;
  return ::link(temporary.constData(), target.constData()) == 0 || errno == EEXIST;
}

}  // namespace

QByteArray dataHomeOf(const QByteArray& xdgDataHome, const QByteArray& home) {
  if (xdgDataHome.startsWith('/')) return xdgDataHome;
  return home + "/.local/share";
}

QByteArray dataHome() {
  // QStandardPaths would take a relative XDG_DATA_HOME as a folder below the working folder.
  QByteArray home = qgetenv("HOME");
  if (!home.startsWith('/')) home = QFile::encodeName(QDir::homePath());
  return dataHomeOf(qgetenv("XDG_DATA_HOME"), home);
}

QByteArray findDeliveredDatabase(const std::vector<QByteArray>& candidates) {
  for (const QByteArray& candidate : candidates) {
    struct stat info {};
    if (::stat(candidate.constData(), &info) == 0 && S_ISREG(info.st_mode)) return candidate;
  }
  return {};
}

bool seedDatabase(const QByteArray& target, const QByteArray& delivered) {
  struct stat info {};
  if (::lstat(target.constData(), &info) == 0) return true;  // the player's file: never touched
  if (delivered.isEmpty()) return false;
  const QByteArray folder = folderOf(target);
  std::error_code error;
  std::filesystem::create_directories(native(folder), error);
  if (error) return false;

  QByteArray temporary = folder + "/." + kDatabaseFileName + ".XXXXXX";
  const int out = ::mkstemp(temporary.data());
  if (out < 0) return false;
  const bool copied = copyInto(out, delivered);
  const bool closed = ::close(out) == 0;
  const bool published = copied && closed && publish(temporary, target);
  ::unlink(temporary.constData());  // after a rename the name is gone already
  return published;
}

QByteArray chooseDatabasePath(const CommandLine& line, const QByteArray& home,
                              const std::vector<QByteArray>& deliveredCandidates) {
  if (line.database) return *line.database;
  if (!line.playerData) return kDatabaseFileName;
  const QByteArray target = home + '/' + kDataFolderName + '/' + kDatabaseFileName;
  // When no copy can be made the game opens as at a missing database.
  seedDatabase(target, findDeliveredDatabase(deliveredCandidates));
  return target;
}

}  // namespace qubrix::app
