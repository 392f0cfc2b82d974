// One cell text box. Qt's maxLength would cut the program's texts as well ("12" in a cell that
// accepts one character), so the entry length is kept by a validator that trims only what the
// player types or pastes, exactly as a length limit does: the selection goes, and of the new
// characters only as many as fit beside the text kept stay. Focus changes caused by another
// window or a popup menu are not leaves.
#include "ui/CellBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QValidator>
#include <algorithm>

#include "ui/Colours.h"

namespace qubrix::ui {

class EntryLengthValidator final : public QValidator {
 public:
  EntryLengthValidator(CellBox& box) : QValidator(&box), box_(box) {}

  State validate(QString& input, int& pos) const override {
    if (box_.programWrite_) return Acceptable;
    // The edit replaced the selection by what ends at the cursor. A longer text the program
    // showed may stay, but nothing is added to it.
    const qsizetype kept = box_.lengthBeforeEdit_ - box_.selectionBeforeEdit_;
    const qsizetype added = input.size() - kept;
    const qsizetype room = std::max<qsizetype>(0, box_.entryLength_ - kept);
    if (added <= room) return Acceptable;
    const qsizetype from = std::max<qsizetype>(0, pos - (added - room));
    input.remove(from, pos - from);
    pos = static_cast<int>(from);
    return Acceptable;
  }

 private:
  CellBox& box_;
};

namespace {

bool movesInsideWindow(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

CellBox::CellBox(int cellIndex, QWidget* parent)
    : QLineEdit(parent), cellIndex_(cellIndex), validator_(new EntryLengthValidator(*this)) {
  setValidator(validator_);
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // The white of a plain cell comes from the board frame's palette, which every cell inherits
  // until it is coloured: 256 palettes of their own would cost start-up time and memory.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    utf8_ = text.toStdString();
    lengthBeforeEdit_ = static_cast<int>(text.size());
  });
  // Qt reports the new selection after the validator has seen the edit.
  connect(this, &QLineEdit::selectionChanged, this,
          [this] { selectionBeforeEdit_ = static_cast<int>(selectedText().size()); });
}

CellBox::~CellBox() = default;

void CellBox::showText(const QString& text) {
  if (text == QLineEdit::text()) return;
  programWrite_ = true;
  setText(text);
  programWrite_ = false;
}

void CellBox::showText(const std::string& utf8) {
  if (utf8 == utf8_) return;
  showText(QString::fromStdString(utf8));
}

void CellBox::setEntryLength(int length) { entryLength_ = length; }

void CellBox::setBackground(qubrix::Colour colour) {
  if (colour == background_) return;
  background_ = colour;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, toQColor(colour));
  setPalette(palette);
}

void CellBox::setLocked(bool locked) {
  setReadOnly(locked);
  // Qt switches the input method back on with read-only off.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CellBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (movesInsideWindow(event->reason())) emit entered(cellIndex_);
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (movesInsideWindow(event->reason())) emit left(cellIndex_);
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  clicks_.press(*event);
  QLineEdit::mousePressEvent(event);
}

void CellBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = clicks_.release(*event, rect());
  QLineEdit::mouseReleaseEvent(event);
  if (click) emit clicked(cellIndex_);
}

void CellBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press and release of a double-click made the click; the second makes none.
  clicks_.doubleClick();
  QLineEdit::mouseDoubleClickEvent(event);
}

void CellBox::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;
  emit keyReleased(cellIndex_, releasedKeyOf(*event));
}

}  // namespace qubrix::ui
