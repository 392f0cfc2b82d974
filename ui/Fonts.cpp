// The design's fonts as Qt fonts; sizes in points keep their fractions (21.75, 14.25).
#include "ui/Fonts.h"

namespace qubrix::ui {

QFont toQFont(const FontSpec& spec) {
  QFont font(QString::fromUtf8(spec.family));
  font.setPointSizeF(spec.pointSize);
  font.setBold(spec.bold);
  return font;
}

}  // namespace qubrix::ui
