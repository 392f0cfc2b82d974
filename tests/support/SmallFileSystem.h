// A file system of a few hundred kilobytes (tmpfs) mounted on a folder for a test's life, so a
// write can meet a full disk. Mounting needs root (as on CI); where the mount is refused,
// mounted() is false and the test says why it skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace qubrix::testing {

class SmallFileSystem {
 public:
  SmallFileSystem(const QString& folder, int kilobytes) : folder_(QFile::encodeName(folder)) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) reason_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

  // Mounts it again read-only, as a read-only medium or bind mount is: every write is refused
  // whoever writes. True when done.
  bool makeReadOnly() const {
    return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  // Takes every byte left with one file, until the file system refuses even one. True when
  // the file system is full.
  bool fill() const {
    const QByteArray path = folder_ + "/filler";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    std::array<char, 4096> block{};
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
      }
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace qubrix::testing
