// Qt answers an access key with an animated click 100 ms later and leaves the focus where it
// was, so the release of the letter reaches the focused cell and empties it. Here the focus
// moves first and the click follows at once.
#include "ui/AccessKeyButton.h"

#include <QEvent>
#include <QShortcutEvent>

namespace qubrix::ui {

AccessKeyButton::AccessKeyButton(QWidget* parent) : QPushButton(parent) {
  setCursor(Qt::PointingHandCursor);
}

bool AccessKeyButton::event(QEvent* event) {
  // The only shortcut a button receives is its own access key.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
    if (isEnabled()) click();
    return true;
  }
  return QPushButton::event(event);
}

}  // namespace qubrix::ui
