// The window's colours, as the design gives them: 0x00BBGGRR values (blue in the high byte,
// red in the low byte). toQColor is the one place they become Qt colours.
#pragma once

#include <QColor>

#include <cstdint>

#include "engine/Cells.h"

namespace qubrix::ui {

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr int redOf(Colour bgr) { return static_cast<int>(bgr & 0xFFu); }
constexpr int greenOf(Colour bgr) { return static_cast<int>((bgr >> 8) & 0xFFu); }
constexpr int blueOf(Colour bgr) { return static_cast<int>((bgr >> 16) & 0xFFu); }

inline QColor toQColor(Colour bgr) { return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr)); }

// A cell's background shows its mark.
inline constexpr Colour kPlainWhite = 0xFFFFFF;     // an ordinary cell
inline constexpr Colour kGivenGreen = 0x00FF00;     // a given
inline constexpr Colour kConflictCyan = 0xFFFF00;   // failed the conflict check when left

constexpr Colour colourOf(Mark mark) {
  switch (mark) {
    case Mark::Given:
      return kGivenGreen;
    case Mark::Conflict:
      return kConflictCyan;
    case Mark::Plain:
      break;
  }
  return kPlainWhite;
}

inline constexpr Colour kTitleBlack = 0x000000;    // Label程序
inline constexpr Colour kVersionBlue = 0xC00000;   // Label版本: red 0, green 0, blue 192
inline constexpr Colour kTimeGreen = 0x00C000;     // LabelMiaoShu: red 0, green 192, blue 0
inline constexpr Colour kHelpNavy = 0x800000;      // LabelHelp: red 0, green 0, blue 128
inline constexpr Colour kWebButtonFace = 0xC0E0FF; // Command1..4: red 255, green 224, blue 192
inline constexpr Colour kSeparatorRed = 0x0040C0;  // the board's lines: red 192, green 64, blue 0

// Marks a control that keeps the toolkit's default text colour.
inline constexpr Colour kDefaultColour = 0xFF000000;

}  // namespace qubrix::ui
