// The design's fonts asked for by the substitutes where no font answers to the design's family:
// each meets the face, and draws the pixels, that the design's family name meets through Qt's
// substitution; which families answer and which substitutes are asked for.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "tests/ui/DrawnText.h"
#include "ui/DesignFamilies.h"
#include "ui/Fonts.h"
#include "ui/UiTexts.h"

namespace qubrix::ui::testing {
namespace {

QFont byDesignName(const DesignFont& design) {
  QFont font(QString::fromUtf8(design.family));
  font.setPointSizeF(design.pointSize);
  font.setBold(design.bold);
  return font;
}

TEST(DesignFamiliesTest, EachDesignFontMeetsTheFaceItsFamilyNameMeets) {
  const QString text = QString::fromUtf8(texts::kHelp) + QString::fromUtf8(texts::kProgram) + QStringLiteral("0123456789");
  for (const DesignFont& design : {kTitleFont, kVersionFont, kTimeFont, kHelpFont, kCheckFont, kPanelFont, kButtonFont,
                                   kCellFont, kApplicationFont}) {
    SCOPED_TRACE(std::string(design.family) + " " + std::to_string(design.pointSize));
    const QFont asked = toQFont(design);
    EXPECT_EQ(QFontInfo(asked).family(), QFontInfo(byDesignName(design)).family());
    EXPECT_EQ(QFontInfo(asked).bold(), design.bold);
    EXPECT_EQ(drawnText(asked, text), drawnText(byDesignName(design), text));
  }
}

TEST(DesignFamiliesTest, AFontAnswersToEachOfItsFamilyNames) {
  EXPECT_TRUE(fontAnswersTo(QStringLiteral("AR PL SungtiL GB")));
  EXPECT_TRUE(fontAnswersTo(QStringLiteral("ar pl sungtil gb")));
  EXPECT_TRUE(fontAnswersTo(QString::fromUtf8("文鼎ＰＬ简报宋")));  // the face's Chinese name, listed second
  EXPECT_FALSE(fontAnswersTo(QStringLiteral("Qubrix No Such Family")));
}

TEST(DesignFamiliesTest, TheSubstitutesAskedForLeaveOutThoseQtAddsItself) {
  struct Case {
    const char* family;
    QStringList asked;
  };
  const Case cases[] = {
      // Qt adds the installed face to SungtiL GB of its own.
      {kSongTi, {QStringLiteral("AR PL SungtiL GB")}},
      {kLiShu, {QStringLiteral("AR PL UKai Qubrix"), QStringLiteral("AR PL UKai CN")}},
      {"Qubrix No Such Family", {}},
  };
  // Qt keeps the substitutes' names in lower case.
  for (const Case& c : cases) {
    EXPECT_EQ(substitutesAskedFor(QString::fromUtf8(c.family)).join(u'|').toStdString(), c.asked.join(u'|').toLower().toStdString())
        << c.family;
  }
}

}  // namespace
}  // namespace qubrix::ui::testing
