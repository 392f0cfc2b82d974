// Painting a label from its picture (see PicturedLabel.h).
#include "ui/PicturedLabel.h"

#include <QPaintEngine>
#include <QPainter>

namespace qubrix::ui {
namespace {

// The image the widget is painted into: the window's backing store, or a grab's picture.
QImage::Format formatPaintedInto(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return QImage::Format_Invalid;
  return static_cast<const QImage*>(device)->format();
}

}  // namespace

PicturedLabel::PicturedLabel(QWidget* parent) : QLabel(parent) {}

void PicturedLabel::drawTextAhead(TextPictureDrawer& drawer) {
  key_ = textPictureKeyOf(*this);
  if (key_) picture_ = drawer.draw(*key_);
}

void PicturedLabel::paintEvent(QPaintEvent* event) {
  paintedFromPicture_ = picture_.valid() && paintPicture();
  if (!paintedFromPicture_) QLabel::paintEvent(event);
}

bool PicturedLabel::paintPicture() {
  QPainter painter(this);
  const QImage::Format format = formatPaintedInto(painter);
  // A label changed since drawing no longer needs the picture; one painted into another kind of
  // image (a grab) may still need it for the window.
  if (textPictureKeyOf(*this, key_->format) != key_ || picture_.get().isNull()) {
    picture_ = {};
    key_.reset();
    return false;
  }
  if (format != key_->format) return false;
  const QImage& picture = picture_.get();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture);
  return true;
}

}  // namespace qubrix::ui
