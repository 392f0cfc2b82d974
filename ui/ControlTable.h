// The window's controls as data: for each control (by its design name) its text, place and size
// in twips inside its parent, font, text colour, alignment and tooltip. The cells and lines of
// the board are placed by the board layout instead.
#pragma once

#include <Qt>

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

class QWidget;

namespace qubrix::ui {

struct ControlRow {
  const char* name;
  const char* text;      // nullptr: no text
  TwipsRect place;
  const DesignFont* font;  // nullptr: the application's font
  Colour textColour;     // kDefaultColour: the toolkit's
  Qt::Alignment alignment;  // {}: the kind's own
  const char* tooltip;   // nullptr: none
};

// Gives every control below root that the table names its text, place, font, colour,
// alignment and tooltip.
void applyControlTable(QWidget* root);

}  // namespace qubrix::ui
