// The pick-only list. Qt reports a user's pick through activated, also for the entry already
// selected, which is what entrySelected needs; a selection in code raises nothing in Qt, so
// selectEntry emits by itself. Qt selects the first entry put into an empty list; the entry
// operations undo that. On a change of font Qt's list makes its drop-down window, a window and
// a list view of every entry that the player may never open, only to hand it the font; the
// window takes the list's font by itself when made. A font given before the list is first
// shown (which renews the size it asks for), and before anyone asked that size, therefore stays
// with the list alone.
#include "ui/PickList.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace qubrix::ui {

PickList::PickList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Qt's lists take the focus from the wheel and turn while they do not hold it.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, &PickList::entrySelected);
}

void PickList::selectEntry(int index) {
  setCurrentIndex(index);
  emit entrySelected(index);
}

void PickList::setListText(const QString& text) {
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) setCurrentIndex(index);
}

void PickList::setListValue(const QVariant& value) {
  const int index = findData(value);
  if (index >= 0) setCurrentIndex(index);
}

QString PickList::listText() const { return currentIndex() < 0 ? QString() : currentText(); }

void PickList::appendEntry(const QString& text, const QVariant& value) { insertEntry(count(), text, value); }

void PickList::insertEntry(int index, const QString& text, const QVariant& value) {
  const bool wasEmpty = count() == 0;
  const int selectedBefore = currentIndex();
  insertItem(index, text, value);
  keepSelectionAfterInsert(selectedBefore, wasEmpty);
}

void PickList::keepSelectionAfterInsert(int selectedBefore, bool wasEmpty) {
  if (wasEmpty && selectedBefore < 0 && currentIndex() >= 0) setCurrentIndex(-1);
}

void PickList::removeAllEntries() { clear(); }

void PickList::setLocked(bool locked) { locked_ = locked; }

void PickList::showPopup() {
  if (locked_) return;
  QComboBox::showPopup();
}

QSize PickList::sizeHint() const {
  sizeAsked_ = true;
  return QComboBox::sizeHint();
}

void PickList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished) && !sizeAsked_) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

void PickList::keyPressEvent(QKeyEvent* event) {
  // A locked list lets no key change its selection; Tab has moved the focus before this.
  if (locked_) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent* event) {
  if (locked_ || !hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace qubrix::ui
