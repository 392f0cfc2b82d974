// A push button whose access key (Alt and the letter after "&" in its text) moves the focus to
// the button and presses it at once, as a click does. Every push button of the window shows
// the pointing hand while the mouse is over it.
#pragma once

#include <QPushButton>

namespace qubrix::ui {

class AccessKeyButton : public QPushButton {
  Q_OBJECT

 public:
  explicit AccessKeyButton(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
};

}  // namespace qubrix::ui
