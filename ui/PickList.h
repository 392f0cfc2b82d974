// A drop-down list the user can only pick from. Words: an entry is one line of the list; a pick
// is the user choosing an entry (also the one already selected), which, like selectEntry, runs
// the list's handler at once through entrySelected. Adding, inserting and removing entries
// never selects and never runs the handler. A locked list looks enabled and keeps its place in
// the tab order, but refuses the user's picks; the program can still select. The wheel turns
// only a list that holds the focus: a pointer passing over the list picks nothing. The open
// list (Qt's drop-down window with its view of every entry) is made when first opened.
#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace qubrix::ui {

class PickList : public QComboBox {
  Q_OBJECT

 public:
  explicit PickList(QWidget* parent = nullptr);

  // Selects the entry and emits entrySelected(index), even when it already was selected.
  void selectEntry(int index);
  // Selects the entry with exactly this text, or this value, without emitting; no such entry:
  // nothing changes.
  void setListText(const QString& text);
  void setListValue(const QVariant& value);
  // The current entry's text, "" when none is selected.
  QString listText() const;

  // An entry may carry a value beside its text: the number it stands for.
  void appendEntry(const QString& text, const QVariant& value = {});
  void insertEntry(int index, const QString& text, const QVariant& value = {});
  void removeAllEntries();

  void setLocked(bool locked);
  bool isLocked() const { return locked_; }

  void showPopup() override;
  QSize sizeHint() const override;

 signals:
  void entrySelected(int index);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void keepSelectionAfterInsert(int selectedBefore, bool wasEmpty);

  bool locked_ = false;
  // Qt's list keeps the size it asked for until its font changes; once asked, a font change
  // must go through Qt's list to renew it.
  mutable bool sizeAsked_ = false;
};

}  // namespace qubrix::ui
