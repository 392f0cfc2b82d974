// A box answered by a whole keystroke: Qt's message box takes Return, Enter and Esc on their press
// and closes, and the release then reaches whatever takes the focus next, a cell that it empties.
// While a ReleaseAnswers lives, those keys pressed in its box answer the box on their release.
// Words: the answering button is the focused button of the box for Return and Enter (else its
// default button) and the escape button for Esc.
#pragma once

#include <QMessageBox>
#include <QObject>

namespace qubrix::ui {

class ReleaseAnswers final : public QObject {
 public:
  explicit ReleaseAnswers(QMessageBox& box);
  ~ReleaseAnswers() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void answer(int key);

  QMessageBox& box_;
  int pressed_ = 0;  // the answering key pressed in the box and not yet let go
};

}  // namespace qubrix::ui
