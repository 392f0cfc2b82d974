// The session bus, connected on a thread of its own while the application and the window are
// built. The first text a widget shows asks Qt whether a screen reader listens, and Qt asks the
// session bus; where no bus is known, libdbus starts dbus-launch to find one, and the window's
// building would stand still until it answered. libdbus forks the program to start it, and a
// child forked while another thread is inside the allocator may wait forever on a lock that
// thread held where the allocator does not prepare for a fork (AddressSanitizer's): built with
// it, the program's other threads wait until the connecting is past its fork.
// Words: the connection is Qt's own default session bus, which every later caller shares; past
// the fork is after the program's first fork, which while it starts only the connecting makes,
// or after the connecting ended without one.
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

  // Returns once the connecting is past its fork; at once where the allocator is safe across a
  // fork, or where the environment names the bus, which libdbus then connects to without
  // launching one.
  void waitUntilPastFork() const;

 private:
  std::thread connecting_;
};

}  // namespace qubrix::ui
