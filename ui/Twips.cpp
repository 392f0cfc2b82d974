// Twips and pixels by the primary screen's logical resolution; the twips rectangle of a placed
// widget is kept as a dynamic property beside its pixel geometry.
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace qubrix::ui {
namespace {

constexpr char kTwipsProperty[] = "qubrixTwips";
constexpr double kFallbackDpi = 96.0;  // no screen yet

const QScreen* screen() { return QGuiApplication::primaryScreen(); }

}  // namespace

int pixelsAt(double twips, double dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

double twipsAt(double pixels, double dotsPerInch) { return pixels * kTwipsPerInch / dotsPerInch; }

double logicalDpiX() { return screen() ? screen()->logicalDotsPerInchX() : kFallbackDpi; }
double logicalDpiY() { return screen() ? screen()->logicalDotsPerInchY() : kFallbackDpi; }

int pixelsX(double twips) { return pixelsAt(twips, logicalDpiX()); }
int pixelsY(double twips) { return pixelsAt(twips, logicalDpiY()); }
double twipsX(double pixels) { return twipsAt(pixels, logicalDpiX()); }
double twipsY(double pixels) { return twipsAt(pixels, logicalDpiY()); }

QRect pixelRect(const TwipsRect& twips) {
  const int left = pixelsX(twips.left);
  const int top = pixelsY(twips.top);
  return {left, top, pixelsX(twips.right()) - left, pixelsY(twips.bottom()) - top};
}

void setTwipsGeometry(QWidget* widget, const TwipsRect& twips) {
  widget->setProperty(kTwipsProperty, QRect(twips.left, twips.top, twips.width, twips.height));
  widget->setGeometry(pixelRect(twips));
}

TwipsRect twipsGeometry(const QWidget* widget) {
  const QVariant kept = widget->property(kTwipsProperty);
  if (kept.isValid()) {
    const QRect r = kept.toRect();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  // Placed in pixels by someone else: the nearest twips.
  const QRect g = widget->geometry();
  return {static_cast<int>(std::lround(twipsX(g.x()))), static_cast<int>(std::lround(twipsY(g.y()))),
          static_cast<int>(std::lround(twipsX(g.width()))), static_cast<int>(std::lround(twipsY(g.height())))};
}

}  // namespace qubrix::ui
