// A text drawn in a font on white, centred in its own bounds and a small margin: two faces meant
// to look alike draw the same image.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace qubrix::ui {

inline QImage drawnText(const QFont& font, const QString& text) {
  QImage image(QFontMetrics(font).boundingRect(text).size() + QSize(8, 8), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

}  // namespace qubrix::ui
