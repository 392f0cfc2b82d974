// The size table of the board view and the sums made from it.
#include "ui/BoardLayout.h"

#include <cmath>
#include <limits>

namespace qubrix::ui {
namespace {

// Follows from the cell figures, 120 + 550 − 600 = 70, and must change with them; kSpanGapY
// likewise, 240 + 550 − 600 = 190.
constexpr int kSpanGap = 70;    // the right edge of column c is at 70 + 600 × c
constexpr int kSpanGapY = 190;  // the bottom edge of row r is at 190 + 600 × r
constexpr int kWindowExtraHeight = 520;
constexpr int kWindowExtraWidth = 200;
constexpr int kTopFreeSpaceLimit = 800;
constexpr int kLeftFreeSpaceLimit = 60;

// Each line lies midway in the gap between two boxes: with 6 rows, row 2 ends at 1390 and row 3
// starts at 1440, hence 1415. Frames reach 160 past the last cell, so n rows give a width of 230 +
// 600 × n and a height of 350 + 600 × n.
constexpr std::array<SizeLayout, 7> kSizes{{
    {4, {1415, 0, 0, 0}, {1295, 0, 0, 0}, false, 2630, 2750, 5150},
    {6, {1415, 2615, 0, 0}, {1895, 0, 0, 0}, false, 3830, 3950, 5150},
    {8, {1415, 2615, 3815, 0}, {2495, 0, 0, 0}, false, 5030, 5150, 5150},
    {9, {2015, 3815, 0, 0}, {1895, 3695, 0, 0}, false, 5630, 5750, 5750},
    {12, {2015, 3815, 5615, 0}, {2495, 4895, 0, 0}, false, 7430, 7550, 0},
    {15, {2015, 3815, 5615, 7415}, {3095, 6095, 0, 0}, false, 9230, 9350, 0},
    {16, {2615, 5015, 7415, 0}, {2495, 4895, 7295, 0}, true, 9830, 9950, 0},
}};

}  // namespace

// Points into the constant table, so the result stays valid; nullptr for a size not listed, such
// as 10.
const SizeLayout* sizeLayout(int rowCount) {
  for (const auto& size : kSizes) {
    if (size.rowCount == rowCount) return &size;
  }
  return nullptr;
}

LineSpan horizontalSpan(int rowCount) { return {kFirstCellLeft, kSpanGap + kCellPitch * rowCount}; }
LineSpan verticalSpan(int rowCount) { return {kFirstCellTop, kSpanGapY + kCellPitch * rowCount}; }

std::optional<BoardFigures> boardFigures(int rowCount, const TwipsRect& panelFrame, int boardFrameLeft) {
  const SizeLayout* size = sizeLayout(rowCount);
  if (!size) return std::nullopt;
  BoardFigures figures{};
  // Set before the panel, whose height may be measured from this frame's bottom edge.
  figures.boardFrame = {boardFrameLeft, size->boardFrameAtTop ? 0 : panelFrame.top, size->boardFrameWidth, size->boardFrameHeight};
  figures.panelFrame = panelFrame;
  // The height passed in is replaced. With 16 rows the board frame spans 0 to 9950, and a panel at
  // top 100 gets 9850, so both end level.
  figures.panelFrame.height =
      size->panelFrameHeight != 0 ? size->panelFrameHeight : figures.boardFrame.bottom() - panelFrame.top;
  // Measured from the panel because it can reach lower than the board: 5150 against 2750 with 4
  // rows.
  figures.windowHeight = figures.panelFrame.bottom() + kWindowExtraHeight;
  figures.windowWidth = figures.boardFrame.right() + kWindowExtraWidth;
  return figures;
}

std::int32_t roundTwips(double twips) {
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  // Written as a negation so that NaN lands here too; both limits are tested before the cast,
  // which is undefined for values outside 32 bits.
  if (!(twips >= lowest)) return std::numeric_limits<std::int32_t>::min();
  if (twips > highest) return std::numeric_limits<std::int32_t>::max();
  // std::nearbyint rounds halves to even in the default rounding mode.
  return static_cast<std::int32_t>(std::nearbyint(twips));
}

WindowPlace placeWindow(double screenWidth, double screenHeight, int windowWidth, int windowHeight) {
  // Rounded before the comparison: a free width of 60.4 counts as 60 and gives left 0, while 61
  // gives 30.5. A window larger than the screen has negative free space and also goes to 0.
  const std::int32_t freeHeight = roundTwips(screenHeight - windowHeight);
  const std::int32_t freeWidth = roundTwips(screenWidth - windowWidth);
  return {freeWidth > kLeftFreeSpaceLimit ? freeWidth / 2.0 : 0.0,
          freeHeight > kTopFreeSpaceLimit ? freeHeight / 3.0 : 0.0};
}

}  // namespace qubrix::ui
