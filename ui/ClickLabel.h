// A label that reports clicks. A click is a left press and release inside the label; a
// double-click is one click and then one doubleClicked: its second press reports nothing else.
#pragma once

#include <QLabel>

#include "ui/ClickTracker.h"

namespace qubrix::ui {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ClickTracker clicks_;
};

}  // namespace qubrix::ui
