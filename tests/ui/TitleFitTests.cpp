// The title's built-in face against the full UKai it was cut from: the same pixels. And the
// title's fitted font against the plain stepping it replaces, on whatever fonts are
// installed: the same size for the title's text at every width from far too narrow to wide
// enough, in the title's font and in the other design fonts, with at most two checks.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>

#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/TitleFit.h"
#include "ui/UiTexts.h"
#include "tests/ui/DrawnText.h"
#include "tests/ui/WindowFixture.h"

namespace qubrix::ui::testing {
namespace {

// The stepping the title used before: one step at a time while the text is too wide.
qreal steppedPointSize(QFont font, const QString& text, qreal width) {
  while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() - kTitleFitStep >= kTitleFitSmallest) {
    font.setPointSizeF(font.pointSizeF() - kTitleFitStep);
  }
  return font.pointSizeF();
}

QImage drawn(const QString& family, qreal points, const QString& text) {
  QFont font(family);
  font.setPointSizeF(points);
  return drawnText(font, text);
}

// The title's size steps down from 21.75 points, and every printable ASCII letter is built in.
TEST(TitleFaceTest, DrawsEveryLetterAsTheFullUKaiDoes) {
  const QString titleFace = QStringLiteral("AR PL UKai Qubrix");
  const QString fullFace = QStringLiteral("AR PL UKai CN");
  ASSERT_EQ(QFontInfo(QFont(titleFace)).family(), titleFace);
  ASSERT_EQ(QFontInfo(QFont(fullFace)).family(), fullFace);
  QString printable;
  for (char16_t c = 0x21; c < 0x7F; ++c) printable += QChar(c);
  for (const QString& text : {QString::fromUtf8(texts::kProgram), printable}) {
    for (const qreal points : {21.75, 18.0, 14.25, 9.0}) {
      const QImage title = drawn(titleFace, points, text);
      EXPECT_EQ(title, drawn(fullFace, points, text)) << text.toStdString() << " at " << points;
      QImage blank(title.size(), title.format());
      blank.fill(Qt::white);
      EXPECT_NE(title, blank) << "nothing drawn at " << points;
    }
  }
}

TEST(TitleFitTest, SameSizeAsTheSteppingAtEveryWidth) {
  const struct {
    const char* name;
    DesignFont font;
  } fonts[] = {{"title", kTitleFont}, {"version", kVersionFont}, {"cells", kCellFont}, {"application", kApplicationFont}};
  for (const QString& text : {QString::fromUtf8(texts::kProgram), QStringLiteral("Qubrix数独"), QStringLiteral("W")}) {
    for (const auto& f : fonts) {
      const QFont font = toQFont(f.font);
      const qreal full = QFontMetricsF(font).horizontalAdvance(text);
      for (int width = 1; width <= static_cast<int>(full) + 2; ++width) {
        int checks = 0;
        ASSERT_EQ(fittingPointSize(font, text, width, &checks), steppedPointSize(font, text, width))
            << f.name << " font, text " << text.toStdString() << ", width " << width;
        EXPECT_LE(checks, 2) << f.name << " font, text " << text.toStdString() << ", width " << width;
      }
    }
  }
}

TEST_F(WindowTest, TitleTakesTheSteppedSizeAndFits) {
  auto* title = designControl<QLabel>(form, "Label程序");
  const QFont design = toQFont(kTitleFont);
  const qreal expected = steppedPointSize(design, title->text(), title->contentsRect().width());
  EXPECT_EQ(title->font().pointSizeF(), expected);
  if (expected > kTitleFitSmallest + kTitleFitStep) {
    EXPECT_LE(QFontMetricsF(title->font()).horizontalAdvance(title->text()), title->contentsRect().width());
  }
}

}  // namespace
}  // namespace qubrix::ui::testing
