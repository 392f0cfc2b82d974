// Labels' texts drawn ahead on another thread against the labels' own painting: the same pixels
// for each kind of label the window holds; the label's own painting again once the label has
// changed, or where it is painted into another kind of image; no picture where a text cannot be
// drawn apart from its label; and the game window's labels painted from their pictures.
// Words: a twin is a plain QLabel set up as the pictured one, in a window of its own.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLinearGradient>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "tests/ui/WindowFixture.h"
#include "ui/Fonts.h"
#include "ui/PicturedLabel.h"
#include "ui/TextPicture.h"

namespace qubrix::ui {
namespace {

// Compares labels painted from text pictures drawn ahead with plain labels that paint themselves.
// A LabelCase describes one label, Scene builds it in a window of its own with either label class,
// and rendered turns that window into an image. Tests that use a picture ask for it, close the
// drawer, render, and only then read paintedFromPicture, since equal pixels alone would not tell
// which way the label was painted. Others check textPictureKeyOf directly, where an empty result
// means that the label gets no picture.
struct LabelCase {
  const char* name;
  const char* text;
  DesignFont font;
  Qt::Alignment alignment;
  bool wrap;
  QColor colour;  // invalid: the palette's
  bool inFrame;   // in a boxed frame as the panel's captions, else on the window
  QSize size;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing parameter by its name
// instead of dumping the struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

// The window's labels as the game makes them.
const LabelCase kCases[] = {
    {"help", "  每行、每列、被红线划分的方块内需填充不重复的数字；某些关卡要求两个对角线也必须符合数独规则。",
     kHelpFont, Qt::AlignLeft | Qt::AlignTop, true, QColor(0, 0, 128), false, {183, 137}},
    {"title", "Qubrix", kTitleFont, Qt::AlignRight | Qt::AlignVCenter, false, QColor(0, 0, 0), false, {67, 37}},
    {"version", "数独", kVersionFont, Qt::AlignLeft | Qt::AlignVCenter, false, QColor(0, 0, 192), false, {67, 37}},
    {"time", "0 分钟", kTimeFont, Qt::AlignCenter, false, QColor(0, 192, 0), false, {153, 27}},
    {"caption", "选关", kPanelFont, Qt::AlignLeft | Qt::AlignVCenter, false, QColor(), true, {49, 19}},
};

// The label class is the parameter, so the pictured label and its twin get the same set-up. Frame
// and label are children of window and are deleted with it, so the raw pointers hold only while
// the Scene lives. Keep window declared first, as the initialiser of frame takes its address.
template <class Label>
struct Scene {
  QWidget window;
  QFrame* frame = new QFrame(&window);
  Label* label = nullptr;

  explicit Scene(const LabelCase& c) {
    window.resize(260, 240);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(4, 4, 120, 80);
    label = new Label(c.inFrame ? frame : &window);
    label->setFont(toQFont(c.font));
    label->setText(QString::fromUtf8(c.text));
    label->setAlignment(c.alignment);
    label->setWordWrap(c.wrap);
    if (c.colour.isValid()) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, c.colour);
      label->setPalette(palette);
    }
    // The frame ends at y = 84 (4 + 80), so a label placed on the window at y = 96 stays clear of
    // it. The largest, 183 by 137, reaches x = 191 and y = 233 and still fits the 260 by 240
    // window.
    label->setGeometry(QRect(c.inFrame ? QPoint(12, 20) : QPoint(8, 96), c.size));
  }
};

QImage rendered(QWidget& window, QImage::Format format = kPictureFormat) {
  QImage image(window.size(), format);
  // A new QImage holds uninitialised pixels; filling it gives both sides of a comparison the same
  // start.
  image.fill(Qt::black);
  window.render(&image);
  return image;
}

class PictureTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PictureTest, ThePicturePaintsTheLabelsOwnPixels) {
  Scene<PicturedLabel> pictured(GetParam());
  Scene<QLabel> twin(GetParam());
  TextPictureDrawer drawer;
  pictured.label->drawTextAhead(drawer);
  // Closing refuses later requests, but a picture asked for before it is still delivered, so the
  // label can use it in the render below.
  drawer.close();
  EXPECT_EQ(rendered(pictured.window), rendered(twin.window));
  EXPECT_TRUE(pictured.label->paintedFromPicture());
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(WindowLabels, PictureTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Change {
  const char* name;
  std::function<void(QLabel&)> apply;
};

TEST(PictureChangeTest, ALabelChangedAfterDrawingPaintsItselfAgain) {
  // Each change takes a QLabel, so the same function serves the pictured label and its twin. The
  // size change narrows the label from 153 to 133 pixels, which moves its centred text 10 pixels
  // left; the ground change goes to the window, not to the label itself.
  const Change changes[] = {
      {"text", [](QLabel& l) { l.setText(QStringLiteral("1 分钟")); }},
      {"colour",
       [](QLabel& l) {
         QPalette palette = l.palette();
         palette.setColor(QPalette::WindowText, Qt::red);
         l.setPalette(palette);
       }},
      {"size", [](QLabel& l) { l.resize(l.width() - 20, l.height()); }},
      {"font", [](QLabel& l) { l.setFont(toQFont(kPanelFont)); }},
      {"ground",
       [](QLabel& l) {
         QPalette palette = l.window()->palette();
         palette.setColor(QPalette::Window, Qt::yellow);
         l.window()->setPalette(palette);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Scene<PicturedLabel> pictured(kCases[3]);
    Scene<QLabel> twin(kCases[3]);
    // Shows that the label qualifies for a picture before the change; without this, the final
    // check could pass for a label that never had one.
    ASSERT_TRUE(textPictureKeyOf(*pictured.label).has_value());
    TextPictureDrawer drawer;
    pictured.label->drawTextAhead(drawer);
    drawer.close();
    change.apply(*pictured.label);
    change.apply(*twin.label);
    EXPECT_EQ(rendered(pictured.window), rendered(twin.window));
    EXPECT_FALSE(pictured.label->paintedFromPicture());
  }
}

TEST(PictureFormatTest, AnotherKindOfImageGetsTheLabelsOwnPaintAndThePictureStays) {
  Scene<PicturedLabel> pictured(kCases[0]);
  Scene<QLabel> twin(kCases[0]);
  TextPictureDrawer drawer;
  pictured.label->drawTextAhead(drawer);
  drawer.close();
  // Both windows are rendered in the other format, so the comparison is between two labels
  // painting themselves into the same kind of image.
  EXPECT_EQ(rendered(pictured.window, QImage::Format_RGB32), rendered(twin.window, QImage::Format_RGB32));
  EXPECT_FALSE(pictured.label->paintedFromPicture());
  // Rendered only for the painting it causes; the image is dropped. The picture must have
  // outlasted the RGB32 render, as nothing asks for it again.
  rendered(pictured.window);
  EXPECT_TRUE(pictured.label->paintedFromPicture());
}

TEST(PictureKeyTest, TextsThatCannotBeDrawnApartGetNoPicture) {
  const Change cases[] = {
      {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<b>数独</b>")); }},
      {"mnemonic", [](QLabel& l) { l.setText(QStringLiteral("数独 (&S)")); }},
      {"empty", [](QLabel& l) { l.setText(QString()); }},
      {"frame", [](QLabel& l) { l.setFrameShape(QFrame::Box); }},
      {"margin", [](QLabel& l) { l.setMargin(2); }},
      {"disabled", [](QLabel& l) { l.setEnabled(false); }},
      {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
      {"style sheet", [](QLabel& l) { l.window()->setStyleSheet(QStringLiteral("QLabel { color: red; }")); }},
      {"widget beneath",
       [](QLabel& l) {
         auto* beneath = new QWidget(l.parentWidget());
         // adjusted adds 2 to each edge, so the widget keeps the label's size and is shifted by 2
         // pixels both ways: a caption at (12, 20) gets one at (14, 22), overlapping it.
         beneath->setGeometry(l.geometry().adjusted(2, 2, 2, 2));
         // A new child is placed above its siblings, so it has to be moved below the label
         // explicitly.
         beneath->stackUnder(&l);
       }},
      {"gradient ground",
       [](QLabel& l) {
         QPalette palette = l.window()->palette();
         palette.setBrush(QPalette::Window, QBrush(QLinearGradient(0, 0, 0, 100)));
         l.window()->setPalette(palette);
       }},
      {"clear ground",
       [](QLabel& l) {
         QPalette palette = l.window()->palette();
         // An alpha of 128 leaves the ground about half transparent, so its colour alone does not
         // settle the pixels behind the text.
         palette.setColor(QPalette::Window, QColor(255, 255, 255, 128));
         l.window()->setPalette(palette);
       }},
  };
  // One label stands directly on the window and the other inside the frame, so changes to the
  // window are also tried with a parent in between.
  for (const LabelCase& where : {kCases[0], kCases[4]}) {
    Scene<QLabel> plain(where);
    ASSERT_TRUE(textPictureKeyOf(*plain.label).has_value()) << where.name;
    for (const Change& c : cases) {
      // Built anew for each case, so a refusal can come only from the one change applied.
      Scene<QLabel> scene(where);
      c.apply(*scene.label);
      EXPECT_FALSE(textPictureKeyOf(*scene.label).has_value()) << where.name << ": " << c.name;
    }
  }
}

TEST(PictureDrawerTest, PicturesAskedForAfterClosingAreNull) {
  Scene<QLabel> scene(kCases[1]);
  const std::optional<TextPictureKey> key = textPictureKeyOf(*scene.label);
  ASSERT_TRUE(key.has_value());
  TextPictureDrawer drawer;
  const std::shared_future<QImage> drawn = drawer.draw(*key);
  drawer.close();
  // A shared_future can be read more than once, so the same picture is fetched again for the null
  // check. That check matters because two null images would compare equal.
  EXPECT_EQ(drawn.get(), drawTextPicture(*key));
  EXPECT_FALSE(drawn.get().isNull());
  // Even after closing, draw returns a future that can be waited on; it yields a null image.
  EXPECT_TRUE(drawer.draw(*key).get().isNull());
}

using GameWindowPictureTest = testing::WindowTest;

TEST_F(GameWindowPictureTest, EveryLabelOfTheWindowPaintsFromItsPicture) {
  layout(4);
  // The labels must be painted before they are asked how; the image itself is not needed.
  rendered(form);
  const QList<PicturedLabel*> labels = form.findChildren<PicturedLabel*>();
  // The count also keeps the loop below from passing on an empty list.
  EXPECT_EQ(labels.size(), 7);
  for (const PicturedLabel* label : labels) EXPECT_TRUE(label->paintedFromPicture()) << label->objectName().toStdString();
}

}  // namespace
}  // namespace qubrix::ui
