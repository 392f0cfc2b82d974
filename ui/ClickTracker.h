// The click of a widget: a left press and its release inside the widget. The second press of a
// double-click arrives as a double-click event, which makes no click of its own.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace qubrix::ui {

class ClickTracker {
 public:
  void press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) pressed_ = true;
  }
  // True when this release ends a click inside area.
  bool release(const QMouseEvent& event, const QRect& area) {
    const bool click = pressed_ && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    pressed_ = false;
    return click;
  }
  void doubleClick() { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace qubrix::ui
