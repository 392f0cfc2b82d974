// The colours the design takes for granted where it names none: the light defaults of its
// toolkit, black text on white boxes over a light grey window, whatever palette, style or
// platform theme the desktop sets. The design's own colours (cells, labels, web buttons) are set
// over it, control by control.
#pragma once

#include <QPalette>

namespace qubrix::ui {

// Every role of every colour group set, so that nothing of a theme's palette shows through.
QPalette designPalette();

}  // namespace qubrix::ui
