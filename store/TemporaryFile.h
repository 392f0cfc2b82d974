// A file being made in place of a target: created beside it under a random name, exclusively
// (O_EXCL, so a planted link or file at that name is never followed or reused), with no rights
// for anyone else until it is complete. It becomes the target by a rename, with the target's
// mode; until then it is removed on every failure, when this object ends, and when the
// program is ended by SIGINT, SIGTERM or SIGHUP.
// Words: the target is the path the finished file takes; a kept file is one renamed into place.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qubrix::store {

class TemporaryFile {
 public:
  explicit TemporaryFile(const QByteArray& targetPath);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Why the file could not be made, or nothing; path() is empty then.
  const std::optional<std::string>& error() const { return error_; }
  const QByteArray& path() const { return path_; }

  // Gives the file the mode the target has (a new target: what the umask leaves of 0666),
  // renames it into place and syncs the folder. Nothing on success, otherwise why not; the
  // temporary file is removed then and the target left as it was.
  std::optional<std::string> keep();

 private:
  void remove();

  QByteArray target_;
  QByteArray path_;
  int fd_ = -1;
  std::optional<std::string> error_;
};

}  // namespace qubrix::store
