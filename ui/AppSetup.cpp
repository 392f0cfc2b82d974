// Fonts and translation for the whole application. Neither "宋体" (SimSun) nor "隶书" (LiSu) is
// on a Linux desktop, and fontconfig would hand out a font without Chinese; the substitutes
// are AR PL SungtiL GB (fonts-arphic-gbsn00lp) and AR PL UKai CN (fonts-arphic-ukai), the
// nearest free kaishu to a clerical script. SungtiL GB is a Song face over GB2312 with SimSun's
// metrics: a line one em high and Latin letters half an em wide, so the texts fit the boxes
// made for SimSun (Noto Serif CJK's lines are nearly half as high again, AR PL UMing's ideographs
// are taller). Characters beyond GB2312 come from fontconfig's fallback.
#include "ui/AppSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>
#include <array>
#include <utility>

#include "ui/DesignPalette.h"
#include "ui/Fonts.h"

namespace qubrix::ui {
namespace {

constexpr char kSongSubstitute[] = "AR PL SungtiL GB";
constexpr char kLiSubstitute[] = "AR PL UKai CN";

constexpr std::array<std::pair<const char*, const char*>, 4> kSubstitutes{{
    {kSongTi, kSongSubstitute},
    {"SimSun", kSongSubstitute},
    {kLiShu, kLiSubstitute},
    {"LiSu", kLiSubstitute},
}};

void registerFontSubstitutes() {
  for (const auto& [design, substitute] : kSubstitutes) {
    QFont::insertSubstitution(QString::fromUtf8(design), QString::fromUtf8(substitute));
  }
}

void installQtTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace

void prepareApplication(QApplication& app) {
  registerFontSubstitutes();
  // The design's colours under any theme, also in message boxes, tooltips and open lists.
  QApplication::setPalette(designPalette());
  QToolTip::setPalette(designPalette());
  QApplication::setFont(toQFont(kApplicationFont));
  installQtTranslation(app);
}

}  // namespace qubrix::ui
