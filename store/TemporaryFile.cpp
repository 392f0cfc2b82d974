// The temporary file of a build, through POSIX calls on the path's bytes.
#include "store/TemporaryFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace qubrix::store {
namespace {

// The one temporary file a termination signal removes; a handler may read only this.
char gPendingPath[4096];
// Set only after the path is fully copied, so the handler does not unlink a half-written name.
std::atomic<bool> gPending{false};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gPrevious[3];

// Uses only calls allowed in a signal handler. With the default action back in place, raising the
// signal again ends the program by that signal, so its parent sees the true cause.
extern "C" void removePendingAndDie(int signal) {
  if (gPending.load()) ::unlink(gPendingPath);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void watchSignals(const QByteArray& path) {
  // The closing zero must fit too, so the longest path watched has 4095 bytes; a longer one is
  // still removed by remove().
  if (static_cast<std::size_t>(path.size()) >= sizeof gPendingPath) return;
  std::memcpy(gPendingPath, path.constData(), static_cast<std::size_t>(path.size()) + 1);
  gPending.store(true);
  struct sigaction action {};
  action.sa_handler = removePendingAndDie;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

void unwatchSignals() {
  // A second call, such as the destructor's after keep(), finds the flag cleared and leaves the
  // handlers alone.
  if (!gPending.exchange(false)) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
}

// Holds the termination signals back while it lives, so none comes between making or renaming
// the file and knowing of it.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  // Puts back the earlier mask rather than unblocking, so a signal the caller held stays held; one
  // that arrived meanwhile is delivered now.
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// "a.db" gives ".", "/a.db" gives "/" and "/x/a.db" gives "/x".
QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

mode_t newFileMode() {
  // The umask can only be read by setting it, hence the second call to restore it; a mask of 022
  // gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string reason(const char* what, const QByteArray& path) {
  return std::string(what) + " " + path.toStdString() + ": " + std::strerror(errno);
}

}  // namespace

TemporaryFile::TemporaryFile(const QByteArray& targetPath) : target_(targetPath) {
  QByteArray name = targetPath + ".building-XXXXXX";
  const SignalsHeld held;
  // mkostemp writes the random letters into name itself, so path_ takes the name only once the
  // file exists.
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = reason("cannot create a file beside", targetPath);
    return;
  }
  path_ = name;
  watchSignals(path_);
}

TemporaryFile::~TemporaryFile() { remove(); }

// Can run repeatedly: after keep() has succeeded both fd_ and path_ are cleared, so the finished
// file is not touched.
void TemporaryFile::remove() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.isEmpty()) ::unlink(path_.constData());
  path_.clear();
  unwatchSignals();
}

std::optional<std::string> TemporaryFile::keep() {
  if (fd_ < 0) return error_.value_or("no file was made");
  struct stat target {};
  const mode_t mode = ::lstat(target_.constData(), &target) == 0 ? (target.st_mode & 07777) : newFileMode();
  // The content reaches the disk before the rename, so a crash cannot leave the target's name on
  // unfinished data.
  if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) {
    // The reason is built first, because remove() clears path_ and its calls may change errno.
    const std::string why = reason("cannot finish", path_);
    remove();
    return why;
  }
  {
    const SignalsHeld held;
    if (::rename(path_.constData(), target_.constData()) != 0) {
      const std::string why = reason("cannot replace", target_);
      remove();
      return why;
    }
    ::close(fd_);
    fd_ = -1;
    path_.clear();
    unwatchSignals();
  }
  // The rename itself is made lasting by syncing the folder that holds the name.
  const int folder = ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

}  // namespace qubrix::store
