// The desktop's browser opener.
#include "ui/BrowserOpener.h"

#include <QDesktopServices>

namespace qubrix::ui {

void DesktopBrowser::open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace qubrix::ui
