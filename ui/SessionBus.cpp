// The session bus connected in the background: Qt keeps the default connection once made, and a
// caller on another thread meanwhile waits for that connection instead of making a second.
#include "ui/SessionBus.h"

#include <QDBusConnection>
#include <QThread>

namespace qubrix::ui {
namespace {

std::thread startConnecting() {
  // Qt takes the first thread that asks for its thread object as the main thread: this one,
  // before the connecting thread makes Qt objects of its own.
  QThread::currentThread();
  return std::thread([] { QDBusConnection::sessionBus(); });
}

}  // namespace

SessionBusConnection::SessionBusConnection() : connecting_(startConnecting()) {}

// The connection stays Qt's; only the wait for it ends here.
SessionBusConnection::~SessionBusConnection() { connecting_.join(); }

}  // namespace qubrix::ui
