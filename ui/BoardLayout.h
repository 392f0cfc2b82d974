// The figures of the board view for each of the seven sizes, in twips: where the cells stand,
// which separator lines a size draws and where, the sizes of both frames and of the window,
// where the window goes on the screen, and how many characters a cell accepts.
// Words: a span is the stretch a line runs along (X for horizontal lines, Y for vertical ones).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/Twips.h"

namespace qubrix::ui {

inline constexpr int kCellPitch = 600;
inline constexpr int kCellSide = 550;
inline constexpr int kFirstCellLeft = 120;
inline constexpr int kFirstCellTop = 240;

// The place of cell (r, c) inside the board frame.
constexpr TwipsRect cellPlace(int r, int c) {
  return {kFirstCellLeft + kCellPitch * (c - 1), kFirstCellTop + kCellPitch * (r - 1), kCellSide, kCellSide};
}

struct SizeLayout {
  int rowCount;
  std::array<int, 4> horizontalY;  // LineH1..4; 0: the line is hidden
  std::array<int, 4> verticalX;    // LineS1..4; 0: the line is hidden
  bool boardFrameAtTop;   // lifted to the top of the client area, else level with the panel
  int boardFrameWidth;
  int boardFrameHeight;
  int panelFrameHeight;  // 0: down to the bottom of the board frame
};

const SizeLayout* sizeLayout(int rowCount);

// Where the lines of a board of this size begin and end along their span.
struct LineSpan {
  int first;
  int last;
};
LineSpan horizontalSpan(int rowCount);
LineSpan verticalSpan(int rowCount);

struct BoardFigures {
  TwipsRect panelFrame;
  TwipsRect boardFrame;
  int windowWidth;   // outer, frame and title bar included
  int windowHeight;
};

// The frames and window for this size, given where the panel stands and the board frame's left edge.
std::optional<BoardFigures> boardFigures(int rowCount, const TwipsRect& panelFrame, int boardFrameLeft);

struct WindowPlace {
  double left;
  double top;
};

// A third of the free height above the window and half the free width to its left, or the
// screen's edge when the free space is small.
WindowPlace placeWindow(double screenWidth, double screenHeight, int windowWidth, int windowHeight);

// A whole number of twips, halves to even, held in 32 bits.
std::int32_t roundTwips(double twips);

// Characters a visible cell accepts: 1 up to 9 rows, 2 from 12.
constexpr int entryLengthFor(int rowCount) { return rowCount <= 9 ? 1 : 2; }

}  // namespace qubrix::ui
