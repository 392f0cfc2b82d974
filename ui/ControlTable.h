// The window's controls as data: for each control its design name (its objectName), text, place
// and size in twips inside its parent, font, text colour, alignment and tooltip. The cells and
// lines of the board are placed by the board layout instead.
// Words: a Control names one control of the window in code; its row is the one place that
// holds its design name, so a misspelt control fails to compile and a row out of order or
// missing fails the table's own compile-time check.
#pragma once

#include <Qt>
#include <cstddef>
#include <cstdint>

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

class QWidget;

namespace qubrix::ui {

enum class Control : std::uint8_t {
  Title,
  Version,
  Time,
  Web1,
  Web2,
  Web3,
  Web4,
  PanelFrame,
  BoardFrame,
  Help,
  Diagonal,
  LevelCaption,
  LevelList,
  DifficultyCaption,
  DifficultyList,
  SizeCaption,
  SizeList,
  Restart,
  Submit,
  BestScore,
  LevelNumber,
  EditorCheck,
  Previous,
  Next,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Next) + 1;

struct ControlRow {
  Control control;
  const char* name;  // the design name, the control's objectName
  const char* text;      // nullptr: no text
  TwipsRect place;
  const DesignFont* font;  // nullptr: the application's font
  Colour textColour;     // kDefaultColour: the toolkit's
  Qt::Alignment alignment;  // {}: the kind's own
  const char* tooltip;   // nullptr: none
};

const ControlRow& controlRow(Control control);

// Gives the control its row's objectName, text, place, font, colour, alignment and tooltip.
void applyControlRow(QWidget* control, const ControlRow& row);

}  // namespace qubrix::ui
