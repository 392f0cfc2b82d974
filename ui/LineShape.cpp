// A separator line: the widget covers the segment two pixels thick and paints itself solid.
#include "ui/LineShape.h"

#include <QPainter>
#include <algorithm>

#include "ui/Twips.h"

namespace qubrix::ui {
namespace {

constexpr int kThickness = 2;  // pixels, at any resolution

}  // namespace

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void LineShape::setEnds(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int left = pixelsX(std::min(x1, x2));
  const int right = pixelsX(std::max(x1, x2));
  const int top = pixelsY(std::min(y1, y2));
  const int bottom = pixelsY(std::max(y1, y2));
  // The segment lies in the middle of its two pixels.
  if (top == bottom) setGeometry(left, top - kThickness / 2, std::max(right - left, kThickness), kThickness);
  else setGeometry(left - kThickness / 2, top, kThickness, std::max(bottom - top, kThickness));
}

void LineShape::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
}

}  // namespace qubrix::ui
