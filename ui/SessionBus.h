// The session bus, connected on a thread of its own while the application and the window are
// built. The first text a widget shows asks Qt whether a screen reader listens, and Qt asks the
// session bus; where no bus is known, libdbus starts dbus-launch to find one, and the window's
// building would stand still until it answered.
// Words: the connection is Qt's own default session bus, which every later caller shares.
#pragma once

#include <thread>

namespace qubrix::ui {

class SessionBusConnection {
 public:
  // Made on the main thread before the application object, which it may outlive.
  SessionBusConnection();
  ~SessionBusConnection();
  SessionBusConnection(const SessionBusConnection&) = delete;
  SessionBusConnection& operator=(const SessionBusConnection&) = delete;

 private:
  std::thread connecting_;
};

}  // namespace qubrix::ui
