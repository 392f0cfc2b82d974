// The board view's layout for every size: frames, lines, the window's outer size, the visible
// cells and the entry length; the window's place on the screen; twips to pixels by edges.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/WindowFixture.h"
#include "ui/BoardLayout.h"
#include "ui/Twips.h"
#include "tests/support/DesignControls.h"

namespace qubrix::ui::testing {
namespace {

struct SizeCase {
  int rows;
  TwipsRect frame2;  // with Frame2's left at 2875, as the start-up places it
  int frame1Height;
  int windowWidth;
  int windowHeight;
  std::vector<int> horizontalY;  // LineH1.. in order; the rest hidden
  std::vector<int> verticalX;    // LineS1..
  int spanX2;                    // where horizontal lines end
  int spanY2;                    // where vertical lines end
  int entryLength;
};

const std::vector<SizeCase> kSizeCases{
    {4, {2875, 660, 2630, 2750}, 5150, 5705, 6330, {1415}, {1295}, 2470, 2590, 1},
    {6, {2875, 660, 3830, 3950}, 5150, 6905, 6330, {1415, 2615}, {1895}, 3670, 3790, 1},
    {8, {2875, 660, 5030, 5150}, 5150, 8105, 6330, {1415, 2615, 3815}, {2495}, 4870, 4990, 1},
    {9, {2875, 660, 5630, 5750}, 5750, 8705, 6930, {2015, 3815}, {1895, 3695}, 5470, 5590, 1},
    {12, {2875, 660, 7430, 7550}, 7550, 10505, 8730, {2015, 3815, 5615}, {2495, 4895}, 7270, 7390, 2},
    {15, {2875, 660, 9230, 9350}, 9350, 12305, 10530, {2015, 3815, 5615, 7415}, {3095, 6095}, 9070, 9190, 2},
    {16, {2875, 0, 9830, 9950}, 9290, 12905, 10470, {2615, 5015, 7415}, {2495, 4895, 7295}, 9670, 9790, 2},
};

class LayoutTest : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

void expectLines(const std::array<LineShape*, 4>& lines, const std::vector<int>& places, bool horizontal,
                 int spanEnd) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]->objectName().toStdString());
    const bool used = i < places.size();
    EXPECT_EQ(!lines[i]->isHidden(), used);
    if (!used) continue;
    const int at = places[i];
    if (horizontal) {
      EXPECT_EQ(lines[i]->x1(), 120);
      EXPECT_EQ(lines[i]->x2(), spanEnd);
      EXPECT_EQ(lines[i]->y1(), at);
      EXPECT_EQ(lines[i]->y2(), at);
      EXPECT_EQ(lines[i]->geometry().left(), pixelsX(120));
      EXPECT_EQ(lines[i]->geometry().right() + 1, pixelsX(spanEnd));
      EXPECT_EQ(lines[i]->height(), 2);
      EXPECT_EQ(lines[i]->geometry().top(), pixelsY(at) - 1);
    } else {
      EXPECT_EQ(lines[i]->y1(), 240);
      EXPECT_EQ(lines[i]->y2(), spanEnd);
      EXPECT_EQ(lines[i]->x1(), at);
      EXPECT_EQ(lines[i]->x2(), at);
      EXPECT_EQ(lines[i]->geometry().top(), pixelsY(240));
      EXPECT_EQ(lines[i]->geometry().bottom() + 1, pixelsY(spanEnd));
      EXPECT_EQ(lines[i]->width(), 2);
      EXPECT_EQ(lines[i]->geometry().left(), pixelsX(at) - 1);
    }
  }
}

TEST_P(LayoutTest, FramesLinesWindowCellsAndEntryLengthFollowTheSize) {
  const SizeCase& size = GetParam();
  // From the largest board, so that every figure has to change.
  layout(16);
  layout(size.rows);

  EXPECT_EQ(board.rowCount, size.rows);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")), size.frame2);
  EXPECT_EQ(designControl<QFrame>(form, "Frame2")->geometry(), pixelRect(size.frame2));
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame1")), (TwipsRect{100, 660, 2655, size.frame1Height}));

  expectLines(form.horizontalLines(), size.horizontalY, true, size.spanX2);
  expectLines(form.verticalLines(), size.verticalX, false, size.spanY2);

  EXPECT_EQ(form.windowTwips().width, size.windowWidth);
  EXPECT_EQ(form.windowTwips().height, size.windowHeight);
  // Offscreen a window has no frame, so the client size is the outer size.
  EXPECT_EQ(form.size(), QSize(pixelsX(size.windowWidth), pixelsY(size.windowHeight)));
  // The player cannot drag it to another size.
  EXPECT_EQ(form.minimumSize(), form.size());
  EXPECT_EQ(form.maximumSize(), form.size());

  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) {
      const bool onBoard = r <= size.rows && c <= size.rows;
      ASSERT_EQ(!cell(r, c)->isHidden(), onBoard) << "cell " << r << "," << c;
      if (onBoard) {
        ASSERT_EQ(cell(r, c)->entryLength(), size.entryLength) << "cell " << r << "," << c;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SevenSizes, LayoutTest, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return "rows" + std::to_string(info.param.rows); });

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
  layout(15);
  EXPECT_EQ(form.twipsGeometryOf(designControl<QFrame>(form, "Frame2")).top, 660);
  EXPECT_EQ(form.windowTwips().width, 12305);
  EXPECT_EQ(form.windowTwips().height, 10530);
}

}  // namespace
}  // namespace qubrix::ui::testing
