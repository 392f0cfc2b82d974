// Notices and confirmations as modal message boxes without an icon: a notice has one OK button,
// a confirmation Yes and No, Yes the default unless the question is destructive; Esc answers No.
// An empty title stands for the application's title.
#pragma once

#include <QString>
#include <QWidget>
#include <QPointer>

#include "game/Notices.h"

namespace qubrix::ui {

class MessageBoxNotices final : public game::Notices {
 public:
  explicit MessageBoxNotices(QString applicationTitle, QWidget* owner = nullptr);

  void notify(const std::string& text, const std::string& title = {}) override;
  bool confirm(const std::string& text, const std::string& title = {}, game::Stakes stakes = game::Stakes::harmless) override;

  // The window the boxes are modal to; it may be set once the window exists.
  void setOwner(QWidget* owner) { owner_ = owner; }

 private:
  QString titleOf(const std::string& title) const;

  QString applicationTitle_;
  QPointer<QWidget> owner_;
};

}  // namespace qubrix::ui
