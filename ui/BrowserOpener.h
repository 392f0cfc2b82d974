// How the window opens a web address in the user's browser. The desktop opener hands the
// address to the desktop shell; tests put a recording opener in its place.
#pragma once

#include <QUrl>

namespace qubrix::ui {

class BrowserOpener {
 public:
  virtual ~BrowserOpener() = default;
  virtual void open(const QUrl& url) = 0;
};

// The desktop shell's "open" of a web address; whether a browser came up is not examined.
class DesktopBrowser final : public BrowserOpener {
 public:
  void open(const QUrl& url) override;
};

}  // namespace qubrix::ui
