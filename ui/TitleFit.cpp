// Fitting the title's font: a guess from one measurement, confirmed by its neighbour step.
// Words: step k is the size font size − k × kTitleFitStep.
#include "ui/TitleFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qubrix::ui {
namespace {

class Steps {
 public:
  Steps(const QFont& font, const QString& text, qreal width, int& checks)
      : font_(font), text_(text), width_(width), checks_(checks) {}

  qreal size(int k) const { return font_.pointSizeF() - k * kTitleFitStep; }
  qreal advance(int k) const {
    QFont sized = font_;
    sized.setPointSizeF(size(k));
    return QFontMetricsF(sized).horizontalAdvance(text_);
  }
  bool fits(int k) const {
    ++checks_;
    return advance(k) <= width_;
  }
  // The last step that stays at or above the smallest size.
  int last() const {
    int k = 0;
    while (size(k) - kTitleFitStep >= kTitleFitSmallest) ++k;
    return k;
  }

 private:
  const QFont& font_;
  const QString& text_;
  qreal width_;
  int& checks_;
};

}  // namespace

qreal fittingPointSize(const QFont& font, const QString& text, qreal width, int* checks) {
  int counted = 0;
  const Steps steps(font, text, width, checks ? *checks : counted);
  if (checks) *checks = 0;
  const qreal full = steps.advance(0);
  if (full <= width) return steps.size(0);
  const int last = steps.last();
  if (last == 0) return steps.size(0);
  // The step at or just below the size at which the width would scale to fit.
  const qreal scaled = steps.size(0) * width / full;
  int k = std::clamp(static_cast<int>(std::ceil((steps.size(0) - scaled) / kTitleFitStep)), 1, last);
  if (steps.fits(k)) {
    // The step above must not fit; steps above it are wider still.
    if (k == 1 || !steps.fits(k - 1)) return steps.size(k);
    // The guess was too small a size (not seen with the fonts installed): walk up.
    while (k > 1 && steps.fits(k - 1)) --k;
    return steps.size(k);
  }
  if (k == last) return steps.size(k);
  // The guess was too large: the next step, and on (the stepping itself) if that fails too.
  ++k;
  while (k < last && !steps.fits(k)) ++k;
  return steps.size(k);
}

}  // namespace qubrix::ui
