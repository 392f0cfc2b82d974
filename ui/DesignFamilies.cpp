// The design's families against fontconfig's lists and Qt's substitutes (see DesignFamilies.h).
#include "ui/DesignFamilies.h"

#include <fontconfig/fontconfig.h>

#include <QFont>

namespace qubrix::ui {
namespace {

// Looks a family name up among the system and application fonts fontconfig has loaded, and
// separately works out from Qt's substitution table which names can stand in for it.
bool listsFamily(const FcPattern* font, const QByteArray& family) {
  FcChar8* name = nullptr;
  // A font can list several family names, localised ones among them, so every index is tried; the
  // strings belong to the pattern and are not freed.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.constData())) == 0) return true;
  }
  return false;
}

}  // namespace

bool fontAnswersTo(const QString& family) {
  FcConfig* config = FcConfigGetCurrent();
  const QByteArray name = family.toUtf8();
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    // Null for a set without fonts, hence the test in the loop.
    const FcFontSet* fonts = config ? FcConfigGetFonts(config, set) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      if (listsFamily(fonts->fonts[i], name)) return true;
    }
  }
  return false;
}

QStringList substitutesAskedFor(const QString& family) {
  const QStringList substitutes = QFont::substitutes(family);
  if (substitutes.isEmpty()) return {};
  QStringList asked{substitutes.first()};
  const QStringList added = QFont::substitutes(substitutes.first());
  for (const QString& next : substitutes.mid(1)) {
    // Substitutes A, B, a, C, with B also A's own substitute, give A, C: case is ignored.
    if (!added.contains(next, Qt::CaseInsensitive) && !asked.contains(next, Qt::CaseInsensitive)) asked.append(next);
  }
  return asked;
}

}  // namespace qubrix::ui
