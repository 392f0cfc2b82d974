// The board view's layout for every size: frames, lines, the window's outer size, the visible
// cells and the entry length; the window's place on the screen; twips to pixels by edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/ui/WindowFixture.h"
#include "ui/BoardLayout.h"
#include "ui/Twips.h"
#include "tests/support/DesignControls.h"

namespace qubrix::ui::testing {
namespace {

// The board frame, with Frame2's left at 2875 as the start-up places it, in its parent.
TwipsRect boardFrameOf(const GameWindow& form) { return form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")); }
TwipsRect panelFrameOf(const GameWindow& form) { return form.twipsGeometryOf(designControl<QFrame>(form, "Frame1")); }

// Lines are 2 pixels thick and centred on their coordinate; they run from the first cell's edge
// to the last cell's, and their ends round as the cells' edges do.
void expectLineDrawing(const LineShape& line, const LineSpan& span, bool horizontal) {
  SCOPED_TRACE(line.objectName().toStdString());
  if (horizontal) {
    EXPECT_EQ(line.y1(), line.y2());
    EXPECT_EQ(line.x1(), span.first);
    EXPECT_EQ(line.x2(), span.last);
    EXPECT_EQ(line.geometry().left(), pixelsX(span.first));
    EXPECT_EQ(line.geometry().right() + 1, pixelsX(span.last));
    EXPECT_EQ(line.height(), 2);
    EXPECT_EQ(line.geometry().top(), pixelsY(line.y1()) - 1);
  } else {
    EXPECT_EQ(line.x1(), line.x2());
    EXPECT_EQ(line.y1(), span.first);
    EXPECT_EQ(line.y2(), span.last);
    EXPECT_EQ(line.geometry().top(), pixelsY(span.first));
    EXPECT_EQ(line.geometry().bottom() + 1, pixelsY(span.last));
    EXPECT_EQ(line.width(), 2);
    EXPECT_EQ(line.geometry().left(), pixelsX(line.x1()) - 1);
  }
}

class LayoutTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutTest, FramesLinesWindowCellsAndEntryLengthFollowTheSize) {
  const int n = GetParam();
  // From the largest board, so that every figure has to change.
  layout(16);
  layout(n);

  // The board frame reaches 160 twips beyond the last cell each way; the panel stays where it
  // is, reaching down to the board frame's bottom but never shorter than for the small boards.
  const TwipsRect boardFrame = boardFrameOf(form);
  const TwipsRect panelFrame = panelFrameOf(form);
  const TwipsRect lastCell = cellPlace(n, n);
  EXPECT_EQ(boardFrame.left, 2875);
  EXPECT_EQ(boardFrame.width, lastCell.right() + 160);
  EXPECT_EQ(boardFrame.height, lastCell.bottom() + 160);
  EXPECT_EQ(designControl<QFrame>(form, "Frame2")->geometry(), pixelRect(boardFrame));
  EXPECT_EQ(panelFrame.left, 100);
  EXPECT_EQ(panelFrame.top, 660);
  EXPECT_EQ(panelFrame.width, 2655);
  EXPECT_EQ(panelFrame.height, std::max(5150, boardFrame.bottom() - panelFrame.top));

  // The window's outer size: 200 twips right of the board frame, 520 below the panel.
  EXPECT_EQ(form.windowTwips().width, boardFrame.right() + 200);
  EXPECT_EQ(form.windowTwips().height, panelFrame.bottom() + 520);
  // Offscreen a window has no frame, so the client size is the outer size.
  EXPECT_EQ(form.size(), QSize(pixelsX(form.windowTwips().width), pixelsY(form.windowTwips().height)));
  // The player cannot drag it to another size.
  EXPECT_EQ(form.minimumSize(), form.size());
  EXPECT_EQ(form.maximumSize(), form.size());

  for (const LineShape* line : form.horizontalLines()) {
    if (!line->isHidden()) expectLineDrawing(*line, horizontalSpan(n), true);
  }
  for (const LineShape* line : form.verticalLines()) {
    if (!line->isHidden()) expectLineDrawing(*line, verticalSpan(n), false);
  }

  // Exactly the n × n cells show, inside the board frame, in rows and columns that tile
  // without overlapping; each accepts as many characters as the board's largest number has.
  const QRect inside = designControl<QFrame>(form, "Frame2")->contentsRect();
  const int digits = static_cast<int>(std::to_string(n).size());
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) {
      SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
      const bool onBoard = r <= n && c <= n;
      ASSERT_EQ(!cell(r, c)->isHidden(), onBoard);
      if (!onBoard) continue;
      const QRect place = cell(r, c)->geometry();
      EXPECT_TRUE(inside.contains(place));
      EXPECT_EQ(place.top(), cell(r, 1)->geometry().top());
      EXPECT_EQ(place.left(), cell(1, c)->geometry().left());
      if (c < n) {
        EXPECT_LT(place.right(), cell(r, c + 1)->geometry().left());
      }
      if (r < n) {
        EXPECT_LT(place.bottom(), cell(r + 1, c)->geometry().top());
      }
      ASSERT_EQ(cell(r, c)->entryLength(), digits);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SevenSizes, LayoutTest, ::testing::ValuesIn(kBoardSizes),
                         [](const auto& info) { return "rows" + std::to_string(info.param); });

// The figures the design gives for the small boards: the panel keeps its height while the
// board frame grows, and for 9 rows both frames are equally high.
TEST_F(WindowTest, ThePanelKeepsItsHeightUpToEightRowsAndMatchesTheBoardAtNine) {
  struct Case {
    int rows;
    int boardFrameHeight;
    int panelFrameHeight;
  };
  for (const Case& c : {Case{4, 2750, 5150}, Case{6, 3950, 5150}, Case{8, 5150, 5150}, Case{9, 5750, 5750}}) {
    layout(c.rows);
    EXPECT_EQ(boardFrameOf(form).height, c.boardFrameHeight) << c.rows;
    EXPECT_EQ(panelFrameOf(form).height, c.panelFrameHeight) << c.rows;
  }
}

// From 16 to 4 the lines but the first of each kind hide, and those run along the 4 × 4 corner.
TEST_F(WindowTest, FromSixteenToFourOneLineOfEachKindStays) {
  layout(16);
  layout(4);
  const auto& across = form.horizontalLines();
  const auto& down = form.verticalLines();
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(across[i]->isHidden()) << i;
    EXPECT_TRUE(down[i]->isHidden()) << i;
  }
  EXPECT_EQ((std::array{across[0]->x1(), across[0]->y1(), across[0]->x2()}), (std::array{120, 1415, 2470}));
  EXPECT_EQ((std::array{down[0]->x1(), down[0]->y1(), down[0]->y2()}), (std::array{1295, 240, 2590}));
  EXPECT_EQ(form.windowTwips().width, 5705);
  EXPECT_EQ(form.windowTwips().height, 6330);
}

// Each red line lies between two bands (or stacks) of blocks, halfway across the gap between
// the last cells of one and the first of the next, and there is one line for each such gap.
using BandTest = WindowTest;

TEST_F(BandTest, EveryRedLineLiesBetweenTwoBandsOfBlocks) {
  for (int size : kBoardSizes) {
    layout(size);
    const BlockShape shape = *blockShapeOf(size);
    std::vector<int> between;
    for (int r = shape.height; r < size; r += shape.height) {
      between.push_back((cellPlace(r, 1).bottom() + cellPlace(r + 1, 1).top) / 2);
    }
    std::vector<int> shown;
    for (const LineShape* line : form.horizontalLines()) {
      if (!line->isHidden()) shown.push_back(line->y1());
    }
    EXPECT_EQ(shown, between) << size << " rows";

    between.clear();
    for (int c = shape.width; c < size; c += shape.width) {
      between.push_back((cellPlace(1, c).right() + cellPlace(1, c + 1).left) / 2);
    }
    shown.clear();
    for (const LineShape* line : form.verticalLines()) {
      if (!line->isHidden()) shown.push_back(line->x1());
    }
    EXPECT_EQ(shown, between) << size << " columns";
  }
}

TEST_F(WindowTest, HiddenCellsKeepTheirEntryLengthAndTexts) {
  layout(16);
  cell(10, 10)->showText(std::string("15"));
  layout(4);
  EXPECT_EQ(cell(10, 10)->entryLength(), 2);
  EXPECT_EQ(cell(10, 10)->utf8Text(), "15");
  EXPECT_EQ(cell(4, 4)->entryLength(), 1);
}

TEST_F(WindowTest, CellsStandOnTheirPitchAndNeighboursShareRoundedEdges) {
  for (int c = 1; c < 16; ++c) {
    const QRect here = cell(1, c)->geometry();
    const QRect next = cell(1, c + 1)->geometry();
    EXPECT_EQ(form.twipsGeometryOf(cell(1, c)), (TwipsRect{120 + 600 * (c - 1), 240, 550, 550}));
    // Edges are rounded, not sizes: each cell ends where its twips edge rounds to.
    EXPECT_EQ(here.left(), pixelsX(120 + 600 * (c - 1)));
    EXPECT_EQ(here.right() + 1, pixelsX(670 + 600 * (c - 1)));
    EXPECT_EQ(next.left() - here.left(), pixelsX(120 + 600 * c) - pixelsX(120 + 600 * (c - 1)));
  }
}

TEST(Twips, RoundEachEdgeSoThatSharedEdgesStayShared) {
  struct Case {
    double twips;
    double dpi;
    int pixels;
  };
  for (const Case& c : {Case{1440, 96, 96}, Case{550, 96, 37}, Case{120, 96, 8}, Case{670, 96, 45},
                        Case{15, 96, 1}, Case{7, 96, 0}, Case{8, 96, 1}, Case{550, 120, 46}, Case{1440, 144, 144}}) {
    EXPECT_EQ(pixelsAt(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
  }
  // Two boxes of 550 twips side by side at 96 dpi: 36.7 pixels each, but no gap or overlap.
  const QRect first = pixelRect({0, 0, 550, 550});
  const QRect second = pixelRect({550, 0, 550, 550});
  EXPECT_EQ(first.right() + 1, second.left());
  EXPECT_EQ(second.right() + 1, pixelsX(1100));
}

TEST(WindowPlace, FreeSpaceDecidesBetweenTheEdgeAndTheThirdOrHalf) {
  struct Case {
    double screenWidth, screenHeight;
    int width, height;
    double left, top;
  };
  const Case cases[] = {
      {8705 + 60, 6930 + 800, 8705, 6930, 0, 0},         // exactly the limits: the edge
      {8705 + 61, 6930 + 801, 8705, 6930, 30.5, 267},    // one more: half and a third
      {8705 + 60.5, 6930 + 800.5, 8705, 6930, 0, 0},     // halves round to even: 60 and 800
      {8705 + 61.5, 6930 + 801.5, 8705, 6930, 31, 802.0 / 3},
      {19200, 16200, 12905, 10470, (19200 - 12905) / 2.0, (16200 - 10470) / 3.0},
      {12000, 9000, 12905, 10470, 0, 0},                 // the window is larger than the screen
  };
  for (const Case& c : cases) {
    const WindowPlace place = placeWindow(c.screenWidth, c.screenHeight, c.width, c.height);
    EXPECT_DOUBLE_EQ(place.left, c.left) << c.screenWidth;
    EXPECT_DOUBLE_EQ(place.top, c.top) << c.screenHeight;
  }
}

TEST_F(WindowTest, TheWindowGoesWhereThePlaceRuleSendsItOnThisScreen) {
  layout(4);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const WindowPlace expected = placeWindow(twipsX(screen.width()), twipsY(screen.height()), 5705, 6330);
  EXPECT_DOUBLE_EQ(form.windowTwips().left, expected.left);
  EXPECT_DOUBLE_EQ(form.windowTwips().top, expected.top);
  EXPECT_EQ(form.pos(), QPoint(pixelsX(expected.left), pixelsY(expected.top)));
}

TEST_F(WindowTest, SixteenLiftsTheBoardAndFifteenPutsItBack) {
  layout(16);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")).top, 0);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame1")).height, 9950 - 660);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")).width, 9830);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")).height, 9950);
  EXPECT_EQ(form.windowTwips().width, 12905);
  EXPECT_EQ(form.windowTwips().height, 10470);
  layout(15);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")).top, 660);
  EXPECT_EQ(form.windowTwips().width, 12305);
  EXPECT_EQ(form.windowTwips().height, 10530);
}

}  // namespace
}  // namespace qubrix::ui::testing
