// Clicks on a label: a left press and its release inside the label make a click; the second
// press of a double-click arrives as a double-click event and makes doubleClicked alone.
#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace qubrix::ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  clicks_.press(*event);
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = clicks_.release(*event, rect());
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's default would pass this on as a second press, and so a second click.
  clicks_.doubleClick();
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace qubrix::ui
