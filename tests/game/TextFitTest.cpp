// Every text of every shown control stands whole in its box, measured with the control's own
// font the way the control lays it out: the label's alignment and word wrap, the button's and
// check box's contents rectangle with its access key, the text box's line, the list's edit
// field with each of its entries. A box inside a frame counts only as far as the frame's
// border. Run for every board size in play and in the editor, with the fonts the game uses.
// Words: a box is the rectangle a control draws its text in; a misfit names the control, its
// text and the two rectangles.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <sstream>

#include "game/Settings.h"
#include "tests/game/GameFixture.h"

namespace qubrix::game::testing {
namespace {

constexpr int kSizes[] = {4, 6, 8, 9, 12, 15, 16};

// The widgets' own style options, as they paint with them.
struct ButtonAccess : QPushButton {
  static void init(const QPushButton& b, QStyleOptionButton& o) { (b.*&ButtonAccess::initStyleOption)(&o); }
};
struct CheckAccess : QCheckBox {
  static void init(const QCheckBox& b, QStyleOptionButton& o) { (b.*&CheckAccess::initStyleOption)(&o); }
};
struct LineAccess : QLineEdit {
  static void init(const QLineEdit& e, QStyleOptionFrame& o) { (e.*&LineAccess::initStyleOption)(&o); }
};
struct ComboAccess : QComboBox {
  static void init(const QComboBox& c, QStyleOptionComboBox& o) { (c.*&ComboAccess::initStyleOption)(&o); }
};

// A text and the box it is drawn in, in the control's coordinates, with the drawing's flags.
struct Placed {
  QString text;
  QRect box;
  int flags;
};

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::vector<Placed> labelTexts(const QLabel& label) {
  const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
  return {{label.text(), label.contentsRect(), static_cast<int>(label.alignment()) | wrap}};
}

std::vector<Placed> buttonTexts(const QAbstractButton& button) {
  QStyleOptionButton option;
  QRect box;
  if (auto* push = qobject_cast<const QPushButton*>(&button)) {
    ButtonAccess::init(*push, option);
    box = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {{button.text(), box, Qt::AlignCenter | Qt::TextShowMnemonic}};
  }
  auto* check = qobject_cast<const QCheckBox*>(&button);
  if (!check) return {};
  CheckAccess::init(*check, option);
  box = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
  return {{button.text(), box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic}};
}

// A text box draws one line, centred down its text rectangle and clipped to it; a board cell
// may show any number of its board.
std::vector<Placed> lineTexts(const QLineEdit& edit, int rowCount, bool isCell) {
  QStyleOptionFrame option;
  LineAccess::init(edit, option);
  constexpr int kHorizontalMargin = 2;  // QLineEdit's own, inside the style's contents
  constexpr int kVerticalMargin = 1;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QRect line = contents.marginsRemoved(edit.textMargins())
                         .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
  const int flags = static_cast<int>(edit.alignment());
  std::vector<Placed> placed{{edit.text(), line, flags}};
  if (isCell) {
    for (int n = 1; n <= rowCount; ++n) placed.push_back({QString::number(n), line, flags});
  }
  return placed;
}

std::vector<Placed> listTexts(const QComboBox& list) {
  QStyleOptionComboBox option;
  ComboAccess::init(list, option);
  // The label is drawn one pixel in from each side of the edit field.
  const QRect field =
      list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).adjusted(1, 0, -1, 0);
  std::vector<Placed> placed;
  for (int i = 0; i < list.count(); ++i) placed.push_back({list.itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter});
  return placed;
}

// Where the text's glyphs land: the text drawn with the control's font and flags into its box
// on a canvas larger than the box, and the rectangle of the pixels it inked. The blank part of
// a line above and below the glyphs may be cut by a box; the glyphs may not.
QRect inkOf(const QFont& font, const Placed& p) {
  constexpr int kRoom = 64;  // beyond the box on every side
  QImage canvas(p.box.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kRoom, kRoom), p.box.size()), p.flags | Qt::TextDontClip, p.text);
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(p.box.topLeft() - QPoint(kRoom, kRoom));
}

// The part of a control's rectangle that shows: inside a frame, within its border.
QRect visiblePart(const QWidget& control) {
  const QRect all = control.rect();
  auto* frame = qobject_cast<const QFrame*>(control.parentWidget());
  if (!frame || frame->isWindow()) return all;
  const QRect inside = frame->contentsRect().translated(-control.pos());
  return all.intersected(inside);
}

bool isCell(const QWidget& control) { return control.objectName().startsWith(QStringLiteral("TextS(")); }

class TextFitTest : public GameFixture {
 protected:
  // Combo行数 set to the size and its pick signalled, as the author's pick does; the board
  // is laid out for it.
  void pickSize(int rows) {
    auto* sizes = form->findChild<QComboBox*>(QStringLiteral("Combo行数"));
    ASSERT_NE(sizes, nullptr);
    const int index = sizes->findText(QStringLiteral(" %1 行").arg(rows));
    ASSERT_GE(index, 0);
    sizes->setCurrentIndex(index);
    emit sizes->activated(index);
    int shownCells = 0;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      if (isCell(*control) && control->isVisibleTo(form.get())) ++shownCells;
    }
    ASSERT_EQ(shownCells, rows * rows);
    rows_ = rows;
  }

  // Every shown control with a text, its texts that do not stand whole in their boxes.
  std::vector<std::string> misfits() const {
    std::vector<std::string> found;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(form.get())) continue;
      std::vector<Placed> texts;
      if (auto* label = qobject_cast<const QLabel*>(control)) texts = labelTexts(*label);
      else if (auto* button = qobject_cast<const QAbstractButton*>(control)) texts = buttonTexts(*button);
      else if (auto* edit = qobject_cast<const QLineEdit*>(control)) texts = lineTexts(*edit, rows_, isCell(*control));
      else if (auto* list = qobject_cast<const QComboBox*>(control)) texts = listTexts(*list);
      const QRect shown = visiblePart(*control);
      for (const Placed& p : texts) {
        if (p.text.isEmpty()) continue;
        const QRect drawn = inkOf(control->font(), p);
        if (p.box.contains(drawn) && shown.contains(drawn)) continue;
        std::ostringstream out;
        out << control->objectName().toStdString() << " \"" << p.text.toStdString() << "\": text "
            << rectText(drawn).toStdString() << " in box " << rectText(p.box).toStdString() << ", shown "
            << rectText(shown).toStdString();
        found.push_back(out.str());
      }
    }
    return found;
  }

  int rows_ = 0;
};

TEST_F(TextFitTest, EveryTextStandsWholeInItsBoxAtEverySizeInPlayAndInTheEditor) {
  startFresh();
  ASSERT_TRUE(form->findChild<QLabel*>(QStringLiteral("LabelHelp"))->isVisibleTo(form.get()));
  for (const bool editor : {false, true}) {
    if (editor) {
      enterCode(std::string(settings::kEditorCode));
      ASSERT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("CheckEdit"))->isVisibleTo(form.get()));
      ASSERT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("Text关数"))->isVisibleTo(form.get()));
    }
    for (const int rows : kSizes) {
      SCOPED_TRACE((editor ? "editor, " : "play, ") + std::to_string(rows) + " rows");
      pickSize(rows);
      const std::vector<std::string> found = misfits();
      std::string lines;
      for (const std::string& line : found) lines += "\n" + line;
      EXPECT_TRUE(found.empty()) << lines;
    }
  }
}

}  // namespace
}  // namespace qubrix::game::testing
