// A push button with a coloured face of its own, drawn by the button whatever the style: a flat
// face in its colour inside a thin grey border, a shade darker while pressed, the border navy
// while it holds the focus; its text in the palette's button text colour. The access key and
// the pointing hand are AccessKeyButton's.
#pragma once

#include <QColor>

#include "ui/AccessKeyButton.h"

namespace qubrix::ui {

class FaceButton : public AccessKeyButton {
  Q_OBJECT

 public:
  explicit FaceButton(QWidget* parent = nullptr);

  void setFace(const QColor& face);
  QColor face() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_ = Qt::white;
};

}  // namespace qubrix::ui
