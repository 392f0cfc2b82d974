// Fonts and translation for the whole application. Neither "宋体" (SimSun) nor "隶书" (LiSu) is
// on a Linux desktop, and fontconfig would hand out a font without Chinese; the substitutes
// are AR PL SungtiL GB (fonts-arphic-gbsn00lp) and AR PL UKai CN (fonts-arphic-ukai), the
// nearest free kaishu to a clerical script. The title, the one text in "隶书", takes its
// letters from a built-in face holding only UKai's printable ASCII glyphs: the whole collection
// would cost every start 4 MiB and more; UKai itself stays the next choice. SungtiL GB is a Song face over GB2312 with SimSun's
// metrics: a line one em high and Latin letters half an em wide, so the texts fit the boxes
// made for SimSun (Noto Serif CJK's lines are nearly half as high again, AR PL UMing's ideographs
// are taller). Characters beyond GB2312 come from fontconfig's fallback. The game draws its own
// texts from a built-in cut of SungtiL GB (fonts/make_body_face.py) that takes the installed
// face's place under its names, and a start reads a few pages of it instead of a page of the
// file for nearly every glyph drawn; any other character comes from the installed face, which
// keepInstalledSongFace has listed under a family of its own. Where no font answers to "宋体" or
// "隶书", the design's fonts ask for their substitutes by name (DesignFamilies.h).
#include "ui/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QResource>
#include <QStringList>
#include <QToolTip>
#include <QTranslator>
#include <array>

#include "ui/DesignFamilies.h"
#include "ui/DesignPalette.h"
#include "ui/Fonts.h"
#include "ui/SongFace.h"

namespace qubrix::ui {
namespace {

constexpr char kSongSubstitute[] = "AR PL SungtiL GB";
constexpr char kLiSubstitute[] = "AR PL UKai CN";
// Its name holds "AR PL UKai", so that fontconfig renders it by UKai's own rules.
constexpr char kTitleFace[] = "AR PL UKai Qubrix";

struct Substitute {
  const char* design;
  QStringList faces;  // in the order tried
};

void registerFontSubstitutes(bool builtInSong) {
  QStringList song{QString::fromUtf8(kSongSubstitute)};
  if (builtInSong) song.append(QString::fromUtf8(kInstalledSongFamily));
  const QStringList li{QString::fromUtf8(kTitleFace), QString::fromUtf8(kLiSubstitute)};
  const std::array<Substitute, 4> substitutes{{{kSongTi, song}, {"SimSun", song}, {kLiShu, li}, {"LiSu", li}}};
  for (const Substitute& s : substitutes) QFont::insertSubstitutions(QString::fromUtf8(s.design), s.faces);
  // Asked for by its own name, SungtiL GB goes on to the installed face as well.
  if (builtInSong) QFont::insertSubstitution(QString::fromUtf8(kSongSubstitute), QString::fromUtf8(kInstalledSongFamily));
}

// A face stored uncompressed is read where it lies in the program: FreeType then brings in only
// the pages of the glyphs it draws, where reading it as a file would copy it whole.
void registerBuiltInFace(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return;
  if (resource.compressionAlgorithm() != QResource::NoCompression) {
    QFontDatabase::addApplicationFont(path);
    return;
  }
  QFontDatabase::addApplicationFontFromData(
      QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
}

// Should the built-in face be missing, the substitution goes on to UKai itself.
void registerTitleFace() { registerBuiltInFace(QStringLiteral(":/fonts/title.ttf")); }

// Only where the installed face is listed under its own family, so that no character loses it.
bool registerBodyFace() {
  if (!QFontDatabase::hasFamily(QString::fromUtf8(kInstalledSongFamily))) return false;
  registerBuiltInFace(QStringLiteral(":/fonts/body.ttf"));
  return true;
}

// Where no font answers to a design family, its fonts ask for the substitutes themselves.
void askForSubstitutesOfMissingFamilies() {
  for (const char* design : {kSongTi, kLiShu}) {
    const QString family = QString::fromUtf8(design);
    const QStringList substitutes = substitutesAskedFor(family);
    if (!substitutes.isEmpty() && !fontAnswersTo(family)) askForFamiliesInstead(design, substitutes);
  }
}

void installQtTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace

void prepareApplication(QApplication& app, BodyFace body) {
  registerTitleFace();
  registerFontSubstitutes(body == BodyFace::BuiltIn && registerBodyFace());
  if (body == BodyFace::BuiltIn) askForSubstitutesOfMissingFamilies();
  // The design's colours under any theme, also in message boxes, tooltips and open lists.
  QApplication::setPalette(designPalette());
  QToolTip::setPalette(designPalette());
  QApplication::setFont(toQFont(kApplicationFont));
  installQtTranslation(app);
}

}  // namespace qubrix::ui
