// The face is painted here rather than by a style sheet, which costs start-up time, or by the
// button colour of the palette, which some styles ignore; the text goes through the style.
#include "ui/FaceButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qubrix::ui {
namespace {

constexpr QRgb kBorderGrey = qRgb(128, 128, 128);
constexpr QRgb kFocusNavy = qRgb(0, 0, 128);
constexpr int kPressedDarker = 115;  // per cent
constexpr qreal kCornerRadius = 2;

}  // namespace

FaceButton::FaceButton(QWidget* parent) : AccessKeyButton(parent) {}

void FaceButton::setFace(const QColor& face) {
  face_ = face;
  update();
}

void FaceButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(hasFocus() ? kFocusNavy : kBorderGrey));
  painter.setBrush(isDown() ? face_.darker(kPressedDarker) : face_);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

}  // namespace qubrix::ui
