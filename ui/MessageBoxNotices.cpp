// Modal message boxes without an icon. The buttons speak Chinese through Qt's translation,
// which prepareApplication installs.
#include "ui/MessageBoxNotices.h"

#include <QMessageBox>
#include <utility>

#include "ui/DesignPalette.h"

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

}  // namespace qubrix::ui
