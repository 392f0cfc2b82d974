// The body text's built-in face against the installed AR PL SungtiL GB it is cut from: the
// design's Song fonts draw from the built-in face, with the installed face's pixels for every
// text of the window at every Song size and weight the design uses, and a character the cut
// lacks comes from the installed face, drawn as before; the family counts as Latin as well as
// Chinese, which lets Qt draw both with one font engine per size.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <vector>

#include "ui/Fonts.h"
#include "ui/SongFace.h"
#include "ui/UiTexts.h"
#include "tests/ui/DrawnText.h"

namespace qubrix::ui::testing {
namespace {

const QString kSongFamily = QStringLiteral("AR PL SungtiL GB");
const QString kInstalled = QString::fromUtf8(kInstalledSongFamily);

QFont withFamily(const DesignFont& design, const QString& family) {
  QFont font = toQFont(design);
  font.setFamilies({family});
  return font;
}

int glyphCount(const QRawFont& font) {
  const QByteArray maxp = font.fontTable("maxp");
  return maxp.size() < 6 ? 0 : qFromBigEndian<quint16>(maxp.constData() + 4);
}

std::vector<QString> windowTexts() {
  using namespace texts;
  std::vector<QString> all;
  for (const char* text : {kWindowTitle, kVersion, kTimeAtStart, kSavedLevelSuffix, kHelp, kDiagonalRule, kLevelLabel,
                           kDifficultyLabel, kRowsLabel, kRestart, kSubmit, kBestScore, kLevelNumber, kEditState,
                           kPrevious, kNext, kTipNewLevels, kTipTime, kTipDiagonal, kTipSubmit, kTipLevelNumber,
                           kCellAccessibleName, kHintMenuItem, kWeb1, kWeb4}) {
    all.push_back(QString::fromUtf8(text));
  }
  for (const char* entry : kDifficultyEntries) all.push_back(QString::fromUtf8(entry));
  for (const char* entry : kRowEntries) all.push_back(QString::fromUtf8(entry));
  all.push_back(QStringLiteral("0123456789ABCDEFG"));
  return all;
}

TEST(BodyFaceTest, TheDesignsSongFontsDrawFromTheBuiltInCut) {
  ASSERT_TRUE(QFontDatabase::hasFamily(kInstalled)) << "the installed face is not listed under its own family";
  const QRawFont installed = QRawFont::fromFont(QFont(kInstalled));
  ASSERT_TRUE(installed.isValid());
  for (const DesignFont& design : {kPanelFont, kCellFont, kApplicationFont}) {
    const QRawFont used = QRawFont::fromFont(toQFont(design));
    EXPECT_EQ(used.familyName().toLower().toStdString(), kSongFamily.toLower().toStdString());
    EXPECT_GT(glyphCount(used), 300);
    EXPECT_LT(glyphCount(used), glyphCount(installed) / 4) << "the whole installed face, not the cut";
  }
}

// Qt makes a second font engine per size for the Chinese text of a family without Latin.
TEST(BodyFaceTest, TheSongFamilyCountsAsLatinAndChinese) {
  const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(kSongFamily);
  EXPECT_TRUE(systems.contains(QFontDatabase::Latin));
  EXPECT_TRUE(systems.contains(QFontDatabase::SimplifiedChinese));
}

TEST(BodyFaceTest, DrawsEveryTextOfTheWindowAsTheInstalledFaceDoes) {
  const DesignFont designs[] = {kVersionFont, kTimeFont, kHelpFont, kCheckFont, kPanelFont, kButtonFont, kCellFont,
                                kApplicationFont};
  for (const QString& text : windowTexts()) {
    for (const DesignFont& design : designs) {
      const QImage cut = drawnText(toQFont(design), text);
      EXPECT_EQ(cut, drawnText(withFamily(design, kInstalled), text))
          << text.toStdString() << " at " << design.pointSize << (design.bold ? " bold" : "");
      QImage blank(cut.size(), cut.format());
      blank.fill(Qt::white);
      EXPECT_NE(cut, blank) << "nothing drawn of " << text.toStdString();
    }
  }
}

// 魑魅 are in GB2312, and in no text of the game.
TEST(BodyFaceTest, ACharacterTheCutLacksComesFromTheInstalledFace) {
  const QString text = QStringLiteral("数魑魅独");
  const QFont font = toQFont(kPanelFont);
  ASSERT_FALSE(QRawFont::fromFont(font).supportsCharacter(QChar(0x9B51)));
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName().toLower());
  families.sort();
  EXPECT_EQ(families.join(u'|').toStdString(), (kSongFamily + u'|' + kInstalled).toLower().toStdString());
  EXPECT_EQ(drawnText(font, text), drawnText(withFamily(kPanelFont, kInstalled), text));
}

}  // namespace
}  // namespace qubrix::ui::testing
