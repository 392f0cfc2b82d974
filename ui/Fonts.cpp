// The design's fonts as Qt fonts; sizes in points keep their fractions (21.75, 14.25).
#include "ui/Fonts.h"

#include <QHash>

namespace qubrix::ui {
namespace {

// Built on the first call, so it is ready for use whatever the order of static initialisation.
QHash<QString, QStringList>& familiesInstead() {
  static QHash<QString, QStringList> families;
  return families;
}

QFont fontOfFamily(const QString& family) {
  const auto instead = familiesInstead().constFind(family);
  if (instead == familiesInstead().cend()) return QFont(family);
  QFont font(instead->first());
  // The whole list goes in, in order of preference, so Qt can fall back to a later family when the
  // first is not installed.
  font.setFamilies(*instead);
  return font;
}

}  // namespace

// The list must not be empty, since fontOfFamily takes its first entry; a second call for the same
// family replaces the earlier list.
void askForFamiliesInstead(const char* designFamily, const QStringList& families) {
  familiesInstead().insert(QString::fromUtf8(designFamily), families);
}

QFont toQFont(const DesignFont& design) {
  QFont font = fontOfFamily(QString::fromUtf8(design.family));
  font.setPointSizeF(design.pointSize);
  font.setBold(design.bold);
  return font;
}

}  // namespace qubrix::ui
