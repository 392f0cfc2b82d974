// The installed Song face a second time in fontconfig's list of the application's fonts: the
// same file, the same properties, another family name. Qt takes it in with the system's fonts
// and draws from the file only the characters the built-in face lacks. And a third time under
// its own name, listed as serving English as well, so that Qt counts the family as Latin.
// Words: Latin is Qt's writing system, "en" the fontconfig language Qt reads it from.
#include "ui/SongFace.h"

#include <fontconfig/fontconfig.h>

namespace qubrix::ui {
namespace {

constexpr char kSongFamily[] = "AR PL SungtiL GB";

bool namesSongFamily(const FcPattern* pattern) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(kSongFamily)) == 0) return true;
  }
  return false;
}

// The set exists only once it holds a font; asking for a file that is not there makes it.
FcFontSet* applicationFonts(FcConfig* config) {
  if (FcFontSet* set = FcConfigGetFonts(config, FcSetApplication)) return set;
  FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>("/nonexistent"));
  return FcConfigGetFonts(config, FcSetApplication);
}

// Qt makes and sets up a second font engine per size for Chinese text unless the family serves
// Latin, and fontconfig counts English only for a face with accented letters too, which a
// GB2312 face lacks; every ASCII letter it holds, and any other comes from the fallback as before.
void listAsLatinToo(FcFontSet* own, const FcPattern* face) {
  FcLangSet* languages = nullptr;
  if (FcPatternGetLangSet(face, FC_LANG, 0, &languages) != FcResultMatch) return;
  FcLangSet* wider = FcLangSetCopy(languages);
  FcLangSetAdd(wider, reinterpret_cast<const FcChar8*>("en"));
  FcPattern* latin = FcPatternDuplicate(face);
  FcPatternDel(latin, FC_LANG);
  FcPatternAddLangSet(latin, FC_LANG, wider);
  FcLangSetDestroy(wider);
  if (!FcFontSetAdd(own, latin)) FcPatternDestroy(latin);
}

}  // namespace

void keepInstalledSongFace() {
  FcConfig* config = FcConfigGetCurrent();
  const FcFontSet* system = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  if (!system) return;
  for (int i = 0; i < system->nfont; ++i) {
    if (!namesSongFamily(system->fonts[i])) continue;
    FcFontSet* own = applicationFonts(config);
    if (!own) return;
    FcPattern* alias = FcPatternDuplicate(system->fonts[i]);
    FcPatternDel(alias, FC_FAMILY);
    FcPatternDel(alias, FC_FAMILYLANG);
    FcPatternAddString(alias, FC_FAMILY, reinterpret_cast<const FcChar8*>(kInstalledSongFamily));
    if (!FcFontSetAdd(own, alias)) FcPatternDestroy(alias);
    listAsLatinToo(own, system->fonts[i]);
    return;
  }
}

}  // namespace qubrix::ui
