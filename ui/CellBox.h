// One cell text box of the board, known by its cellIndex r × 100 + c.
// Words: the cell holding the focus is the one last entered and not yet left; entering is the
// focus arriving at a cell that does not hold it, whatever brought it (a press that also
// activates the window included), leaving is the focus going elsewhere inside the window (a
// switch to another window or a popup menu is neither); the entry length limits what the
// player types, never what the program shows; a locked cell is read-only but still takes the
// focus. Key releases are reported as the released key (ReleasedKey); Tab and Shift+Tab move the
// focus and are no keys of a cell (the Shift of Shift+Tab included). A given (green) or
// conflicting (cyan) cell says so in its accessible description.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "ui/Colours.h"
#include "ui/ClickTracker.h"
#include "ui/ReleasedKey.h"

namespace qubrix::ui {

class EntryLengthValidator;

class CellBox : public QLineEdit {
  Q_OBJECT

 public:
  CellBox(int cellIndex, QWidget* parent = nullptr);
  ~CellBox() override;

  int cellIndex() const { return cellIndex_; }

  // The program's write: any length, and nothing at all when the text is already shown.
  void showText(const QString& text);
  void showText(const std::string& utf8);
  const std::string& utf8Text() const { return utf8_; }

  void setEntryLength(int length);
  int entryLength() const { return entryLength_; }

  // The cell's mark, drawn as its background colour.
  qubrix::Mark mark() const { return mark_; }
  void showMark(qubrix::Mark mark);

  void setLocked(bool locked);
  bool isLocked() const { return isReadOnly(); }

 signals:
  void entered(int cellIndex);
  void left(int cellIndex);
  void clicked(int cellIndex);
  void keyReleased(int cellIndex, qubrix::ui::ReleasedKey key);
  // The player changed the text (typing, pasting, deleting); the program's writes are not told.
  void typed(int cellIndex, const std::string& utf8);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  friend class EntryLengthValidator;

  void describeMark();
  void takeFocus();
  void giveUpFocus();
  CellBox* siblingHoldingFocus() const;
  bool endsBacktab(const QKeyEvent& event);

  int cellIndex_;
  int entryLength_ = 2;
  bool programWrite_ = false;
  ClickTracker clicks_;
  bool holdsFocus_ = false;
  bool backtabShiftDue_ = false;  // reached by Shift+Tab, Shift not let go yet
  int lengthBeforeEdit_ = 0;
  int selectionBeforeEdit_ = 0;  // characters selected when an edit begins
  qubrix::Mark mark_ = qubrix::Mark::Plain;
  std::string utf8_;
  EntryLengthValidator* validator_;
};

}  // namespace qubrix::ui
