// The session bus connected in the background: Qt keeps the default connection once made, and a
// caller on another thread meanwhile waits for that connection instead of making a second. Qt
// connects on a thread of its own, which forks; a fork handler tells when the program first
// forked, which while it starts only the connecting does.
#include "ui/SessionBus.h"

#include <pthread.h>

#include <QDBusConnection>
#include <QtGlobal>
#include <QThread>
#include <condition_variable>
#include <mutex>

namespace qubrix::ui {
namespace {

// glibc takes its allocator's and its streams' locks around fork() and resets them in the child;
// AddressSanitizer's allocator, as this toolchain builds it, does neither.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllocatorHeldAcrossFork = true;
#elif defined(__has_feature)
constexpr bool kAllocatorHeldAcrossFork = __has_feature(address_sanitizer);
#else
constexpr bool kAllocatorHeldAcrossFork = false;
#endif

// One connection per program: Qt makes the default connection once.
struct PastFork {
  std::mutex mutex;
  std::condition_variable reached;
  bool past = false;

  void markPast() {
    {
      const std::lock_guard lock(mutex);
      past = true;
    }
    reached.notify_all();
  }
};

PastFork& pastFork() {
  static PastFork state;
  return state;
}

// In the parent, after a fork of the program.
void noteFork() { pastFork().markPast(); }

}  // namespace

SessionBusConnection::SessionBusConnection() {
  // Qt takes the first thread that asks for its thread object as the main thread: this one,
  // before the connecting thread makes Qt objects of its own.
  QThread::currentThread();
  // Should the handler not be set, a fork goes unseen, and the wait lasts until connected.
  static const int handler = pthread_atfork(nullptr, noteFork, nullptr);
  (void)handler;
  connecting_ = std::thread([] {
    QDBusConnection::sessionBus();
    pastFork().markPast();
  });
}

// The connection stays Qt's; only the wait for it ends here.
SessionBusConnection::~SessionBusConnection() { connecting_.join(); }

void SessionBusConnection::waitUntilPastFork() const {
  if (!kAllocatorHeldAcrossFork || !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  PastFork& state = pastFork();
  std::unique_lock lock(state.mutex);
  state.reached.wait(lock, [&state] { return state.past; });
}

}  // namespace qubrix::ui
