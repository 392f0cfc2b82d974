// Twips to pixels, by the screen's logical resolution: 1440 twips make an inch. A rectangle is
// converted edge by edge, so that neighbours that share an edge in twips share it in pixels.
// Each widget placed in twips keeps its twips rectangle, so that later steps can read it back.
#pragma once

#include <QRect>

class QWidget;

namespace qubrix::ui {

inline constexpr double kTwipsPerInch = 1440.0;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The pixel nearest to a twips coordinate at this many dots per inch.
int pixelsAt(double twips, double dotsPerInch);
double twipsAt(double pixels, double dotsPerInch);

// The same by the primary screen's logical resolution, across and down.
double logicalDpiX();
double logicalDpiY();
int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(double pixels);
double twipsY(double pixels);

// The rectangle's four edges rounded to pixels.
QRect pixelRect(const TwipsRect& twips);

// Places a widget and remembers its twips rectangle; twipsGeometry reads it back.
void setTwipsGeometry(QWidget* widget, const TwipsRect& twips);
TwipsRect twipsGeometry(const QWidget* widget);

}  // namespace qubrix::ui
