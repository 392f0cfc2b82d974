// One cell text box. Qt's maxLength would cut the program's texts as well ("12" in a cell that
// accepts one character), so the entry length is kept by a validator that trims only what the
// player types or pastes, exactly as a length limit does: the selection goes, and of the new
// characters only as many as fit beside the text kept stay. Focus changes caused by another
// window or a popup menu are not leaves. Where a press on a cell is what activates the window,
// Qt moves the focus there silently and later reports only the window's activation; the press
// itself therefore leaves the cell holding the focus and enters the pressed one.
#include "ui/CellBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QValidator>
#include <algorithm>

#include "ui/Colours.h"
#include "ui/UiTexts.h"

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

// Tab and Shift+Tab move the focus (Qt handles their press before the cell sees it); the
// release then arrives in the cell the focus reached, and is no key of a cell either.
bool isTabKey(const QKeyEvent& event) { return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab; }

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
    if (!programWrite_) emit typed(cellIndex_, utf8_);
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

void CellBox::showMark(qubrix::Mark mark) {
  if (mark == mark_) return;
  mark_ = mark;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, toQColor(colourOf(mark)));
  setPalette(palette);
  describeMark();
}

// A screen reader hears the colour's meaning; Qt tells it of the change by an event.
void CellBox::describeMark() {
  const char* description = mark_ == qubrix::Mark::Given      ? texts::kGivenCellDescription
                            : mark_ == qubrix::Mark::Conflict ? texts::kConflictCellDescription
                                                              : "";
  setAccessibleDescription(QString::fromUtf8(description));
}

void CellBox::setLocked(bool locked) {
  if (locked == isReadOnly()) return;
  setReadOnly(locked);
  // Qt switches the input method back on with read-only off.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

CellBox* CellBox::siblingHoldingFocus() const {
  if (!parentWidget()) return nullptr;
  for (CellBox* box : parentWidget()->findChildren<CellBox*>(Qt::FindDirectChildrenOnly)) {
    if (box->holdsFocus_) return box;
  }
  return nullptr;
}

// Coming back to the cell that holds the focus is no enter.
void CellBox::takeFocus() {
  if (holdsFocus_) return;
  if (CellBox* previous = siblingHoldingFocus()) previous->giveUpFocus();
  holdsFocus_ = true;
  emit entered(cellIndex_);
}

void CellBox::giveUpFocus() {
  if (!holdsFocus_) return;
  holdsFocus_ = false;
  emit left(cellIndex_);
}

void CellBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  backtabShiftDue_ = event->reason() == Qt::BacktabFocusReason;
  // Held, and yet the focus comes from inside the window: another control took it silently
  // meanwhile, as a press that activates the window does, and the leave is due now.
  if (movesInsideWindow(event->reason())) giveUpFocus();
  takeFocus();
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  backtabShiftDue_ = false;
  if (movesInsideWindow(event->reason())) giveUpFocus();
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  // Qt has given this cell the focus already, silently where the press activates the window.
  if (window()->focusWidget() == this) takeFocus();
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

// The Shift held for Shift+Tab is let go in the cell the focus reached: part of Shift+Tab.
bool CellBox::endsBacktab(const QKeyEvent& event) {
  const bool shiftOfBacktab = backtabShiftDue_ && event.key() == Qt::Key_Shift;
  backtabShiftDue_ = false;
  return shiftOfBacktab;
}

void CellBox::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat() || isTabKey(*event)) return;
  if (endsBacktab(*event)) return;
  emit keyReleased(cellIndex_, releasedKeyOf(*event));
}

}  // namespace qubrix::ui
