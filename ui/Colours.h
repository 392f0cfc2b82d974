// The window's colours, as the design gives them: 0x00BBGGRR values (blue in the high byte,
// red in the low byte). toQColor is the one place they become Qt colours.
#pragma once

#include <QColor>

#include "engine/Cells.h"

namespace qubrix::ui {

using qubrix::Colour;

constexpr int redOf(Colour bgr) { return static_cast<int>(bgr & 0xFFu); }
constexpr int greenOf(Colour bgr) { return static_cast<int>((bgr >> 8) & 0xFFu); }
constexpr int blueOf(Colour bgr) { return static_cast<int>((bgr >> 16) & 0xFFu); }

inline QColor toQColor(Colour bgr) { return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr)); }

// The cell colours are the engine's: plainColor, givenColor, conflictColor (engine/Cells.h).
inline constexpr Colour kTitleBlack = 0x000000;    // Label程序
inline constexpr Colour kVersionBlue = 0xC00000;   // Label版本: red 0, green 0, blue 192
inline constexpr Colour kTimeGreen = 0x00C000;     // LabelMiaoShu: red 0, green 192, blue 0
inline constexpr Colour kHelpNavy = 0x800000;      // LabelHelp: red 0, green 0, blue 128
inline constexpr Colour kWebButtonFace = 0xC0E0FF; // Command1..4: red 255, green 224, blue 192
inline constexpr Colour kSeparatorRed = 0x0040C0;  // the board's lines: red 192, green 64, blue 0

// Marks a control that keeps the toolkit's default text colour.
inline constexpr Colour kDefaultColour = 0xFF000000;

}  // namespace qubrix::ui
