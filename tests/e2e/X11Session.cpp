// The private X display and the programs on it (see X11Session.h).
#include "tests/e2e/X11Session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace qubrix::e2e {

namespace {

// Runs an X server and other programs as child processes, and reads windows and pixels back
// through Xlib. VirtualDisplay starts the server, waits for its number on a pipe and puts it in
// DISPLAY; window searches and programs started later find the server through that variable, so
// the display has to come first. Both window queries take a new snapshot from titledWindows over a
// connection of its own. waitFor is the shared polling loop, which ChildProcess also uses while it
// shuts a program down.
std::vector<std::string> toStrings(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

// Reads the display number Xvfb writes to the pipe once it accepts clients.
std::optional<int> readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    // A silent 100 ms and an interrupted poll both go round again, so the deadline is overrun by
    // about 100 ms at most.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[64];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // End of file means every write end is closed, as when the server has exited; there is no
    // point in waiting out the timeout.
    if (n <= 0) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(n));
    // The number may arrive in pieces, and only the newline completes it: "1" followed by "2\n" is
    // display 12, not 1.
    if (text.find('\n') != std::string::npos) return std::atoi(text.c_str());
  }
  return std::nullopt;
}

// The id is a plain number, so it stays usable after the connection that found it is closed.
struct TitledWindow {
  unsigned long id = 0;
  long pid = 0;
  QString title;
};

// A property of the window as bytes; empty when it has none of that type.
QByteArray windowProperty(::_XDisplay* display, Window window, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  // The length limit counts 32-bit units, so at most 16384 bytes of a property are fetched.
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &remaining,
                         &data) != Success)
    return {};
  QByteArray bytes;
  if (data && actualType == type)
    bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count * (format / 8)));
  if (data) XFree(data);
  return bytes;
}

// The viewable windows with a UTF-8 title, top-level or below, in stacking order.
void collectTitled(::_XDisplay* display, Window window, std::vector<TitledWindow>& out) {
  XWindowAttributes attributes;
  // A window that is not viewable is left out of the list, but the walk still goes on to its
  // children.
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const QByteArray title = windowProperty(display, window, "_NET_WM_NAME", utf8);
    if (!title.isEmpty()) {
      const QByteArray pid = windowProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
      long value = 0;
      if (pid.size() >= static_cast<qsizetype>(sizeof(long))) std::memcpy(&value, pid.constData(), sizeof(long));
      out.push_back({window, value, QString::fromUtf8(title)});
    }
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  // XQueryTree lists children from bottom to top, so a parent comes before its children and a
  // lower sibling before a higher one.
  for (unsigned int i = 0; i < count; ++i) collectTitled(display, children[i], out);
  if (children) XFree(children);
}

// A window may go away while the tree is walked (a message box closing): the requests about it
// then fail, which Xlib's default handler answers by ending the test program.
int passOverVanishedWindow(::_XDisplay*, XErrorEvent*) { return 0; }

std::vector<TitledWindow> titledWindows() {
  std::vector<TitledWindow> windows;
  ::_XDisplay* display = XOpenDisplay(nullptr);
  // No display gives an empty list, which findWindow reports as no match.
  if (!display) return windows;
  // Xlib has one error handler for the whole process, so the previous one is put back after the
  // walk.
  const auto previous = XSetErrorHandler(passOverVanishedWindow);
  collectTitled(display, DefaultRootWindow(display), windows);
  // Brings in errors still on their way while the tolerant handler is in place.
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return windows;
}

}  // namespace

std::optional<QString> findWindow(const QString& nameRegex) {
  const QRegularExpression pattern(nameRegex);
  for (const TitledWindow& window : titledWindows()) {
    // The match is not anchored: an expression fits anywhere in the title unless it says
    // otherwise. The first fit in the walk's order wins.
    if (pattern.match(window.title).hasMatch()) return QString::number(window.id);
  }
  return std::nullopt;
}

QString windowsOnDisplay() {
  QString list;
  for (const TitledWindow& window : titledWindows())
    list += QStringLiteral("\n  window %1, pid %2: \"%3\"").arg(window.id).arg(window.pid).arg(window.title);
  return list.isEmpty() ? QStringLiteral(" (no window with a title)") : QStringLiteral(" windows on the display:") + list;
}

// When the pipe or the fork fails, pid_ stays or becomes -1 and running() answers false; nothing
// is thrown.
ChildProcess::ChildProcess(const QStringList& command, const QString& workingDirectory) {
  // The child's argv points into these strings, so they have to live until execvp.
  const std::vector<std::string> args = toStrings(command);
  const std::string folder = workingDirectory.toStdString();
  int output[2];
  // Close-on-exec keeps both pipe ends out of started programs. The copies dup2 makes do not carry
  // the flag, so the child's stdout and stderr stay open.
  if (pipe2(output, O_CLOEXEC) != 0) return;
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // The child dies with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; a changed parent id
    // reveals that case.
    if (getppid() != parent) _exit(127);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit leaves without running the exit handlers copied from
    // the test process.
    _exit(127);
  }
  // With this write end left open, the reader would never see end of file after the child exits.
  close(output[1]);
  outputFd_ = output[0];
  // Lets drainOutput return with what is there instead of waiting for more.
  fcntl(outputFd_, F_SETFL, O_NONBLOCK);
}

bool ChildProcess::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  // This also collects the exit status. After that the kernel may reuse the pid, so reaped_ keeps
  // later calls and the destructor from touching it.
  if (waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
  return !reaped_;
}

// Stops at end of file as well as when the pipe is empty for now. Output is handed out once: a
// second call gives only what came since.
QByteArray ChildProcess::drainOutput() {
  QByteArray all;
  char buffer[4096];
  ssize_t n;
  while (outputFd_ >= 0 && (n = read(outputFd_, buffer, sizeof buffer)) > 0) all.append(buffer, n);
  return all;
}

ChildProcess::~ChildProcess() {
  if (running()) {
    kill(pid_, SIGTERM);
    if (!waitFor([this] { return !running(); }, std::chrono::seconds(3))) {
      kill(pid_, SIGKILL);
      // SIGKILL cannot be ignored, so this blocking wait ends and leaves no zombie.
      waitpid(pid_, nullptr, 0);
    }
  }
  if (outputFd_ >= 0) close(outputFd_);
}

VirtualDisplay::VirtualDisplay() {
  int ready[2];
  if (pipe(ready) != 0) return;  // inherited by Xvfb on purpose: it writes the number there
  server_ = std::make_unique<ChildProcess>(
      QStringList{"Xvfb", "-displayfd", QString::number(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", "-noreset"},
      QString());
  // Only the server may hold the write end now, or its early death would not show as end of file
  // in readDisplayNumber.
  close(ready[1]);
  const auto number = readDisplayNumber(ready[0], std::chrono::seconds(20));
  close(ready[0]);
  if (!number) return;
  name_ = QStringLiteral(":%1").arg(*number);
  qputenv("DISPLAY", name_.toLocal8Bit());
  display_ = XOpenDisplay(name_.toLocal8Bit().constData());
}

VirtualDisplay::~VirtualDisplay() {
  // The connection closes here, before the member server_ is destroyed and ends the server; Xlib
  // ends the process when it loses a server it is still connected to.
  if (display_) XCloseDisplay(display_);
}

unsigned VirtualDisplay::pixel(int x, int y) const {
  // Reads the root window, so x and y are screen coordinates.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  // A failed grab gives 0, the same value as a black pixel.
  if (!image) return 0;
  const unsigned value = static_cast<unsigned>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

bool VirtualDisplay::focusOtherWindow() {
  if (!display_) return false;
  const int screen = DefaultScreen(display_);
  const Window other = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 40, 40, 0,
                                           BlackPixel(display_, screen), WhitePixel(display_, screen));
  XMapWindow(display_, other);
  XSync(display_, False);  // viewable before it takes the focus: no window manager delays it
  XSetInputFocus(display_, other, RevertToParent, CurrentTime);
  XSync(display_, False);
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(display_, &focused, &revert);
  // The focus is read back from the server, so true means the switch really happened.
  return focused == other;
}

std::vector<VirtualDisplay::Rect> VirtualDisplay::colourBoxes(const Rect& area, unsigned colour) const {
  std::vector<Rect> boxes;
  if (!display_ || area.width <= 0 || area.height <= 0) return boxes;
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                            static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes,
                            ZPixmap);
  if (!image) return boxes;
  const int w = area.width;
  const int h = area.height;
  std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
  auto matches = [&](int x, int y) { return (static_cast<unsigned>(XGetPixel(image, x, y)) & 0xFFFFFF) == colour; };
  std::vector<std::pair<int, int>> stack;
  // Boxes come in the order the scan meets their first pixel: higher rows first, then from the
  // left.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (seen[static_cast<std::size_t>(y * w + x)] || !matches(x, y)) continue;
      int left = x, right = x, top = y, bottom = y;
      stack.push_back({x, y});
      seen[static_cast<std::size_t>(y * w + x)] = 1;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
        // Only the four direct neighbours join a patch; areas touching at a corner stay separate
        // boxes.
        const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          char& mark = seen[static_cast<std::size_t>(ny * w + nx)];
          if (mark || !matches(nx, ny)) continue;
          // Marked when pushed, not when popped, so a pixel enters the stack only once.
          mark = 1;
          stack.push_back({nx, ny});
        }
      }
      // Specks (antialiased text, icons) are not cells.
      if (right - left >= 8 && bottom - top >= 8) {
        // Both edges are inclusive, hence the 1: left 10 and right 49 give a width of 40. The
        // smallest box kept is 9 by 9.
        boxes.push_back({area.left + left, area.top + top, right - left + 1, bottom - top + 1});
      }
    }
  }
  XDestroyImage(image);
  return boxes;
}

CommandResult runCommand(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  CommandResult result;
  // False also when the program could not be started; the result then keeps exit code -1 and empty
  // output.
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.output = QString::fromUtf8(process.readAllStandardOutput());
  return result;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the clock, so it runs at least once even with a timeout of
  // zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QThread::msleep(50);
  }
  return true;
}

}  // namespace qubrix::e2e
