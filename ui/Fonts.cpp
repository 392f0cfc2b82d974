// The design's fonts as Qt fonts; sizes in points keep their fractions (21.75, 14.25).
#include "ui/Fonts.h"

namespace qubrix::ui {

QFont toQFont(const DesignFont& design) {
  QFont font(QString::fromUtf8(design.family));
  font.setPointSizeF(design.pointSize);
  font.setBold(design.bold);
  return font;
}

}  // namespace qubrix::ui
