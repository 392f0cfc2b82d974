// Modal message boxes without an icon. The buttons speak Chinese through Qt's translation,
// which prepareApplication installs.
#include "ui/MessageBoxNotices.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "ui/DesignPalette.h"
#include "ui/ReleaseAnswers.h"

namespace qubrix::ui {

MessageBoxNotices::MessageBoxNotices(QString applicationTitle, QWidget* owner)
    : applicationTitle_(std::move(applicationTitle)), owner_(owner) {}

QString MessageBoxNotices::titleOf(const std::string& title) const {
  return title.empty() ? applicationTitle_ : QString::fromStdString(title);
}

void MessageBoxNotices::notify(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, titleOf(title), QString::fromStdString(text), QMessageBox::Ok,
                  owner_.data());
  box.setPalette(designPalette());
  box.exec();
}

bool MessageBoxNotices::confirm(const std::string& text, const std::string& title, game::Stakes stakes) {
  QMessageBox box(QMessageBox::NoIcon, titleOf(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, owner_.data());
  box.setPalette(designPalette());
  // The default button also takes the focus, so Enter presses it wherever Enter lands.
  box.setDefaultButton(stakes == game::Stakes::destructive ? QMessageBox::No : QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool MessageBoxNotices::choose(const std::string& text, const std::string& accept, const std::string& reject,
                               const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, titleOf(title), QString::fromStdString(text), QMessageBox::NoButton,
                  owner_.data());
  box.setPalette(designPalette());
  QPushButton* accepting =
      accept.empty() ? nullptr : box.addButton(QString::fromStdString(accept), QMessageBox::AcceptRole);
  QPushButton* rejecting = box.addButton(QString::fromStdString(reject), QMessageBox::RejectRole);
  box.setDefaultButton(accepting != nullptr ? accepting : rejecting);
  box.setEscapeButton(rejecting);
  const ReleaseAnswers wholeKeys(box);
  box.exec();
  return accepting != nullptr && box.clickedButton() == accepting;
}

}  // namespace qubrix::ui
