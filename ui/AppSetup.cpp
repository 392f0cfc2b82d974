// Fonts and translation for the whole application. Neither "宋体" (SimSun) nor "隶书" (LiSu) is
// on a Linux desktop, and fontconfig would hand out a font without Chinese; the substitutes
// are AR PL SungtiL GB (fonts-arphic-gbsn00lp) and AR PL UKai CN (fonts-arphic-ukai), the
// nearest free kaishu to a clerical script. The title, the one text in "隶书", takes its
// letters from a built-in face holding only UKai's printable ASCII glyphs: the whole collection
// would cost every start 4 MiB and more; UKai itself stays the next choice. SungtiL GB is a Song face over GB2312 with SimSun's
// metrics: a line one em high and Latin letters half an em wide, so the texts fit the boxes
// made for SimSun (Noto Serif CJK's lines are nearly half as high again, AR PL UMing's ideographs
// are taller). Characters beyond GB2312 come from fontconfig's fallback.
#include "ui/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStringList>
#include <QToolTip>
#include <QTranslator>
#include <array>

#include "ui/DesignPalette.h"
#include "ui/Fonts.h"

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

void registerFontSubstitutes() {
  const QStringList song{QString::fromUtf8(kSongSubstitute)};
  const QStringList li{QString::fromUtf8(kTitleFace), QString::fromUtf8(kLiSubstitute)};
  const std::array<Substitute, 4> substitutes{{{kSongTi, song}, {"SimSun", song}, {kLiShu, li}, {"LiSu", li}}};
  for (const Substitute& s : substitutes) QFont::insertSubstitutions(QString::fromUtf8(s.design), s.faces);
}

// Should the built-in face be missing, the substitution goes on to UKai itself.
void registerTitleFace() { QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/title.ttf")); }

void installQtTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace

void prepareApplication(QApplication& app) {
  registerTitleFace();
  registerFontSubstitutes();
  // The design's colours under any theme, also in message boxes, tooltips and open lists.
  QApplication::setPalette(designPalette());
  QToolTip::setPalette(designPalette());
  QApplication::setFont(toQFont(kApplicationFont));
  installQtTranslation(app);
}

}  // namespace qubrix::ui
