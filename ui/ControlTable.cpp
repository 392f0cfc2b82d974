// The control table of the window, and how one row is applied to a control of any kind.
#include "ui/ControlTable.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <array>

#include "ui/UiTexts.h"

namespace qubrix::ui {
namespace {

using namespace texts;
constexpr Qt::Alignment kKindsOwn{};
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kWrapTop = Qt::AlignLeft | Qt::AlignTop;

// control, design name, text, {Left, Top, Width, Height}, font, colour, alignment, tooltip
constexpr std::array<ControlRow, kControlCount> kControls{{
    // On the window.
    {Control::Title, "Label程序", kProgram, {120, 120, 1000, 550}, &kTitleFont, kTitleBlack, kRight, kTipNewLevels},
    {Control::Version, "Label版本", kVersion, {1200, 120, 1000, 550}, &kVersionFont, kVersionBlue, kLeft, kTipNewLevels},
    {Control::Time, "LabelMiaoShu", kTimeAtStart, {2280, 240, 2295, 405}, &kTimeFont, kTimeGreen, kCentre, kTipTime},
    {Control::Web1, "Command1", kWeb1, {4440, 120, 975, 495}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::Web2, "Command2", kWeb2, {5520, 120, 975, 495}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::Web3, "Command3", kWeb3, {6600, 120, 975, 495}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::Web4, "Command4", kWeb4, {7680, 120, 975, 495}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::PanelFrame, "Frame1", nullptr, {100, 660, 2655, 9255}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::BoardFrame, "Frame2", nullptr, {2880, 660, 9840, 9915}, nullptr, kDefaultColour, kKindsOwn, nullptr},
    {Control::Help, "LabelHelp", kHelp, {2880, 3525, 2745, 2055}, &kHelpFont, kHelpNavy, kWrapTop, nullptr},
    // In the panel.
    {Control::Diagonal, "Check角线", kDiagonalRule, {360, 250, 2150, 375}, &kCheckFont, kDefaultColour, kKindsOwn, kTipDiagonal},
    {Control::LevelCaption, "Label3", kLevelLabel, {240, 765, 735, 255}, &kPanelFont, kDefaultColour, kKindsOwn, kTipNewLevels},
    {Control::LevelList, "Combo选关", nullptr, {960, 720, 1575, 405}, &kPanelFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::DifficultyCaption, "Label2", kDifficultyLabel, {240, 1240, 735, 255}, &kPanelFont, kDefaultColour, kKindsOwn, kTipNewLevels},
    {Control::DifficultyList, "Combo难度", nullptr, {960, 1200, 1575, 405}, &kPanelFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::SizeCaption, "Label1", kRowsLabel, {240, 1725, 735, 375}, &kPanelFont, kDefaultColour, kKindsOwn, kTipNewLevels},
    {Control::SizeList, "Combo行数", nullptr, {960, 1680, 1575, 405}, &kPanelFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::Restart, "Command开始", kRestart, {120, 2160, 2415, 600}, &kButtonFont, kDefaultColour, kKindsOwn, kTipNewLevels},
    {Control::Submit, "Command结束", kSubmit, {120, 2880, 2415, 600}, &kButtonFont, kDefaultColour, kKindsOwn, kTipSubmit},
    {Control::BestScore, "Command查看", kBestScore, {120, 3600, 2415, 600}, &kButtonFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::LevelNumber, "Text关数", kLevelNumber, {240, 4350, 2175, 405}, &kPanelFont, kDefaultColour, kCentre, kTipLevelNumber},
    {Control::EditorCheck, "CheckEdit", kEditState, {240, 4800, 2175, 360}, &kPanelFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::Previous, "Command上一步", kPrevious, {120, 5460, 1095, 495}, &kButtonFont, kDefaultColour, kKindsOwn, nullptr},
    {Control::Next, "Command下一步", kNext, {1320, 5460, 1215, 495}, &kButtonFont, kDefaultColour, kKindsOwn, nullptr},
}};

void applyText(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  else if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
}

void applyAlignment(QWidget* control, Qt::Alignment alignment) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(alignment);
  else if (auto* box = qobject_cast<QLineEdit*>(control)) box->setAlignment(alignment);
}

void applyTextColour(QWidget* control, Colour colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, toQColor(colour));
  control->setPalette(palette);
}

// "选关" and "难度" have boxes of 255 twips for a 14.25-point font, whose ideographs stand 285
// twips high: the box would cut them. Such a label grows downwards to one line of its font,
// over bare panel; its twips rectangle stays the design's.
void holdOneLine(QLabel& label) {
  const int line = QFontMetrics(label.font()).height();
  if (label.height() < line) label.resize(label.width(), line);
}

// Each row stands at its control's place, so a row can be found without a search.
constexpr bool rowsInControlOrder() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (static_cast<std::size_t>(kControls[i].control) != i) return false;
  }
  return true;
}
static_assert(rowsInControlOrder(), "the control table's rows must follow the order of Control");

}  // namespace

const ControlRow& controlRow(Control control) { return kControls[static_cast<std::size_t>(control)]; }

void applyControlRow(QWidget* control, const ControlRow& row) {
  control->setObjectName(QString::fromUtf8(row.name));
  // The font first: a text box lays its text out at once, in whatever font it has then.
  if (row.font) control->setFont(toQFont(*row.font));
  if (row.text) applyText(control, QString::fromUtf8(row.text));
  setTwipsGeometry(control, row.place);
  if (auto* label = qobject_cast<QLabel*>(control)) holdOneLine(*label);
  if (row.textColour != kDefaultColour) applyTextColour(control, row.textColour);
  if (row.alignment != kKindsOwn) applyAlignment(control, row.alignment);
  if (row.tooltip) control->setToolTip(QString::fromUtf8(row.tooltip));
}

}  // namespace qubrix::ui
