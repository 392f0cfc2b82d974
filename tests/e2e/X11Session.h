// What the end-to-end test needs of a real X display: a private Xvfb server, programs started
// on it that die with the test, xdotool to drive them as a user would, and the screen's pixels.
// Words: a box is the bounding rectangle of a connected patch of one colour on the screen.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct _XDisplay;  // Xlib's display, kept out of this header (its macros clash with Qt's)

namespace qubrix::e2e {

// A started program; terminated (then killed) when the object goes, and by the kernel when
// the test process dies first.
class ChildProcess {
 public:
  ChildProcess(const QStringList& command, const QString& workingDirectory);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The pipe the child writes its output to (its stdout and stderr), or -1.
  int outputFd() const { return outputFd_; }
  QByteArray drainOutput();

 private:
  pid_t pid_ = -1;
  int outputFd_ = -1;
  bool reaped_ = false;
};

// An Xvfb server on a display number of its own choosing (-displayfd), set as DISPLAY.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  bool started() const { return display_ != nullptr; }
  const QString& name() const { return name_; }

  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
  };
  // The boxes of exactly this 0xRRGGBB colour inside the rectangle, left to right, top down.
  std::vector<Rect> colourBoxes(const Rect& area, unsigned colour) const;
  unsigned pixel(int x, int y) const;
  // Maps a small window of this test's own in the screen's top left corner and gives it the
  // keyboard focus, as a switch to another program does; it lives as long as the display.
  bool focusOtherWindow();

 private:
  std::unique_ptr<ChildProcess> server_;
  QString name_;
  ::_XDisplay* display_ = nullptr;
};

struct CommandResult {
  int exitCode = -1;
  QString output;
};
// Runs a program to its end (at most 20 s) and collects its standard output.
CommandResult runCommand(const QString& program, const QStringList& arguments);

// The first viewable window on DISPLAY whose UTF-8 title (_NET_WM_NAME) matches the regular
// expression, as the decimal id xdotool takes. The locale-encoded WM_NAME is not read: without
// a UTF-8 locale it does not hold the Chinese title.
std::optional<QString> findWindow(const QString& nameRegex);
// Every viewable window with a title on DISPLAY, one a line: id, process id and UTF-8 title.
QString windowsOnDisplay();

// Polls the condition every 50 ms until it holds or the time is up.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

}  // namespace qubrix::e2e
