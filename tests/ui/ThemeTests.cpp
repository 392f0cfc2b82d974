// The window under a desktop theme that sets every colour dark, before the window is made or
// while it is open: it looks exactly as under the light defaults, pixel for pixel, and its
// texts keep the design's colours on their backgrounds, readable at a contrast of 4.5:1 or more.
// Words: a patch is a control's rectangle in the rendered window; its ground is the colour most
// of its pixels have, its ink the pixel farthest in contrast from the ground.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <map>
#include <memory>

#include "tests/ui/WindowFixture.h"
#include "ui/Colours.h"
#include "ui/MessageBoxNotices.h"

namespace qubrix::ui::testing {
namespace {

bool isTextRole(QPalette::ColorRole role) {
  switch (role) {
    case QPalette::WindowText:
    case QPalette::Text:
    case QPalette::ButtonText:
    case QPalette::BrightText:
    case QPalette::HighlightedText:
    case QPalette::ToolTipText:
    case QPalette::PlaceholderText:
      return true;
    default:
      return false;
  }
}

// A dark theme's palette: light texts on dark grounds, every role of every group.
QPalette darkPalette() {
  QPalette dark;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      dark.setColor(group, r, isTextRole(r) ? QColor(240, 240, 240) : QColor(35, 35, 38));
    }
  }
  return dark;
}

double luminance(QRgb rgb) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Patch {
  QRgb ground = 0;
  QRgb ink = 0;
  double inkContrast() const { return contrast(ground, ink); }
};

Patch patchOf(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  Patch patch;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) most = count, patch.ground = colour;
  }
  patch.ink = patch.ground;
  for (const auto& [colour, count] : counts) {
    if (contrast(colour, patch.ground) > contrast(patch.ink, patch.ground)) patch.ink = colour;
  }
  return patch;
}

std::string hex(QRgb rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toStdString(); }

// The application's palette set for as long as the object lives.
class AppPalette {
 public:
  explicit AppPalette(const QPalette& palette) : before_(QApplication::palette()) { QApplication::setPalette(palette); }
  ~AppPalette() { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

// A 4-row board with a plain, a given and a conflicting digit.
class ThemedWindow {
 public:
  ThemedWindow() {
    TwipsRect frame2 = form.twipsGeometryOf(designControl<QFrame>(form, "Frame2"));
    frame2.left = 2875;
    form.setTwipsGeometryOf(designControl<QFrame>(form, "Frame2"), frame2);
    form.layoutBoard(4);
    board.setText(1, 1, "4");
    board.setText(1, 2, "3");
    board.setMark(1, 2, Mark::Given);
    board.setText(1, 3, "4");
    board.setMark(1, 3, Mark::Conflict);
    form.showCells(board);
    designControl<PickList>(form, "Combo选关")->selectEntry(0);
  }
  QImage render() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Inside the control's border, where its text stands.
  QRect areaOf(const QWidget* control) const {
    const int inset = std::min(control->width(), control->height()) / 5;
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size()).adjusted(inset, inset, -inset, -inset);
  }

  RecordingBrowser browser;
  MemoryCells board;
  GameWindow form{browser};
};

TEST(ThemeTest, ADarkThemeShowsTheWindowExactlyAsTheLightDefaults) {
  ThemedWindow light;
  const QImage lightImage = light.render();
  const AppPalette dark(darkPalette());
  EXPECT_EQ(light.render(), lightImage) << "a theme switched while the window is open shows through";
  ThemedWindow darkAtStart;
  EXPECT_EQ(darkAtStart.render(), lightImage) << "a theme set before the window is made shows through";
}

TEST(ThemeTest, UnderADarkThemeTextsKeepTheDesignColoursAndContrast) {
  const AppPalette dark(darkPalette());
  ThemedWindow window;
  const QImage image = window.render();
  struct Case {
    const char* what;
    const QWidget* control;
    QRgb ground;
    QRgb ink;
  };
  const QRgb panelGrey = qRgb(240, 240, 240);
  const Case cases[] = {
      {"typed digit", window.form.cell(101), qRgb(255, 255, 255), qRgb(0, 0, 0)},
      {"given", window.form.cell(102), qRgb(0, 255, 0), qRgb(0, 0, 0)},
      {"conflict", window.form.cell(103), qRgb(0, 255, 255), qRgb(0, 0, 0)},
      {"help text", designControl<QWidget>(window.form, "LabelHelp"), panelGrey, qRgb(0, 0, 128)},
      {"web button", designControl<QWidget>(window.form, "Command1"), qRgb(255, 224, 192), qRgb(0, 0, 0)},
      {"restart button", designControl<QWidget>(window.form, "Command开始"), panelGrey, qRgb(0, 0, 0)},
      {"caption", designControl<QWidget>(window.form, "Label3"), panelGrey, qRgb(0, 0, 0)},
      {"level list", designControl<QWidget>(window.form, "Combo选关"), panelGrey, qRgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    const Patch patch = patchOf(image, window.areaOf(c.control));
    // Buttons and lists are drawn by the style, in shades of their ground.
    EXPECT_LT(contrast(patch.ground, c.ground), 1.1) << c.what << ": " << hex(patch.ground) << " for " << hex(c.ground);
    EXPECT_GE(patch.inkContrast(), 4.5) << c.what << ": " << hex(patch.ink) << " on " << hex(patch.ground);
    EXPECT_LT(contrast(patch.ink, c.ink), 2.0) << c.what << ": " << hex(patch.ink) << " for " << hex(c.ink);
  }
}

// A focused cell shows its digit selected, on the toolkit's navy, not on the theme's selection.
TEST(ThemeTest, UnderADarkThemeAFocusedCellSelectsOnNavy) {
  const AppPalette dark(darkPalette());
  ThemedWindow window;
  window.form.show();
  window.form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form));
  CellBox* focused = window.form.cell(101);
  focused->setFocus(Qt::OtherFocusReason);
  focused->selectAll();
  ASSERT_EQ(focused->selectedText(), QStringLiteral("4"));
  const QImage image = window.render();
  const QRect area = window.areaOf(focused);
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  EXPECT_GT(counts[qRgb(0, 0, 128) & 0xFFFFFF], area.width() * area.height() / 10);
  EXPECT_GT(counts[qRgb(255, 255, 255) & 0xFFFFFF], 0);
  EXPECT_EQ(counts[qRgb(35, 35, 38) & 0xFFFFFF], 0) << "the theme's colour shows";
}

// A question stands over the window in the same light colours.
TEST(ThemeTest, UnderADarkThemeAQuestionReadsDarkOnLight) {
  const AppPalette dark(darkPalette());
  MessageBoxNotices notices(QStringLiteral("Qubrix数独"));
  QImage shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    box->button(QMessageBox::No)->click();
  });
  notices.confirm("是否清除所有的游戏记录，恢复初始状态？");
  ASSERT_FALSE(shown.isNull());
  const Patch patch = patchOf(shown, shown.rect());
  EXPECT_EQ(hex(patch.ground), hex(qRgb(240, 240, 240)));
  EXPECT_GE(patch.inkContrast(), 4.5) << hex(patch.ink);
}

}  // namespace
}  // namespace qubrix::ui::testing
