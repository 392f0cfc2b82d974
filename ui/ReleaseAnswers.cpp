// Whole keystrokes for a box (see ReleaseAnswers.h): the application's events pass here first, so
// the box's buttons never see the press.
#include "ui/ReleaseAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace qubrix::ui {
namespace {

bool answersBox(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

}  // namespace

ReleaseAnswers::ReleaseAnswers(QMessageBox& box) : box_(box) { qApp->installEventFilter(this); }

ReleaseAnswers::~ReleaseAnswers() { qApp->removeEventFilter(this); }

bool ReleaseAnswers::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Objects that are not widgets, other windows' widgets and other keys keep their events.
  if (widget == nullptr || widget->window() != &box_ || !answersBox(key->key())) return false;
  // Repeats of a held key are swallowed and leave pressed_ as it was.
  if (key->isAutoRepeat()) return true;
  if (press) {
    // A later press replaces an earlier one: after Return then Esc, letting go of Return does
    // nothing and letting go of Esc answers.
    pressed_ = key->key();
  } else if (pressed_ == key->key()) {
    // Cleared before the click, since its handlers may bring more key events through here.
    pressed_ = 0;
    answer(key->key());
  }
  // Also swallows a release whose press came before the filter was installed, without answering.
  return true;
}

void ReleaseAnswers::answer(int key) {
  QAbstractButton* button = key == Qt::Key_Escape ? box_.escapeButton() : nullptr;
  if (key != Qt::Key_Escape) {
    button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (button == nullptr || button->window() != &box_) button = box_.defaultButton();
  }
  // With no button found, the keystroke is swallowed and the box stays unanswered.
  if (button != nullptr) button->click();
}

}  // namespace qubrix::ui
