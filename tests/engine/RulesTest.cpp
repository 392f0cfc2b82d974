// The rules: line extraction, the duplicate test, blocks, the conflict check of one cell and
// the validation of a board with its first fault.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Messages.h"
#include "tests/engine/EngineFixture.h"

namespace qubrix::testing {
namespace {

// Marks every grid entry, row 0 and column 0 included, with its own position r × 100 + c.
void markPositions(Grid& grid) {
  for (int r = 0; r < kGridSide; ++r) {
    for (int c = 0; c < kGridSide; ++c) grid[r][c] = static_cast<std::int16_t>(r * 100 + c);
  }
}

std::vector<int> linePositions(const Line& line, int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(line[i]);
  return out;
}

constexpr std::int16_t kLeftOver = 99;

using RulesTest = EngineTest;

struct RepeatCase {
  const char* name;
  std::vector<int> line;  // positions 1.. of lineBuffer
  bool noRepeat;
};

TEST_F(RulesTest, LineHasNoRepeatIgnoresEmptyCellsAndPositionsBeyondTheSize) {
  const std::vector<RepeatCase> cases{
      {"all empty", {0, 0, 0, 0}, true},
      {"partly filled", {3, 0, 1, 0}, true},
      {"complete", {4, 2, 1, 3}, true},
      {"repeat around a gap", {3, 0, 3, 0}, false},
      {"repeat in the middle", {1, 2, 2, 1}, false},
      {"repeats beyond the size", {1, 2, 3, 4, 1, 1, 2, 2, 16, 16}, true},
  };
  useSize(4);
  for (const auto& c : cases) {
    board.lineBuffer.fill(0);
    for (std::size_t i = 0; i < c.line.size(); ++i) board.lineBuffer[i + 1] = static_cast<std::int16_t>(c.line[i]);
    EXPECT_EQ(rules.lineHasNoRepeat(), c.noRepeat) << c.name;
  }
}

TEST_F(RulesTest, ExtractionsCopyTheirLineInOrderAndLeaveTheRestOfTheBuffer) {
  markPositions(board.boardGrid);
  useSize(16);
  rules.extractSecondDiagonal();
  EXPECT_EQ(board.lineBuffer[1], 116);
  EXPECT_EQ(board.lineBuffer[16], 1601);
  rules.extractFirstDiagonal();
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 3), (std::vector<int>{101, 202, 303}));

  useSize(4);
  board.lineBuffer.fill(kLeftOver);
  rules.extractRow(3);
  EXPECT_EQ(linePositions(board.lineBuffer, 0, 6), (std::vector<int>{kLeftOver, 301, 302, 303, 304, kLeftOver, kLeftOver}));
  rules.extractColumn(2);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 5), (std::vector<int>{102, 202, 302, 402, kLeftOver}));
  rules.extractSecondDiagonal();
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 4), (std::vector<int>{104, 203, 302, 401}));
}

struct BlockCase {
  int size;
  int r, c;
  int top, left, bottom, right;
};

TEST_F(RulesTest, ExtractBlockOfCellCopiesTheCellsBlockRowByRow) {
  const std::vector<BlockCase> cases{
      {4, 3, 2, 3, 1, 4, 2},     {6, 2, 4, 1, 4, 2, 6},       {6, 4, 1, 3, 1, 4, 3},
      {8, 4, 6, 3, 5, 4, 8},     {8, 8, 1, 7, 1, 8, 4},       {9, 5, 5, 4, 4, 6, 6},
      {12, 7, 9, 7, 9, 9, 12},   {12, 12, 1, 10, 1, 12, 4},   {15, 7, 11, 7, 11, 9, 15},
      {15, 15, 15, 13, 11, 15, 15}, {16, 13, 1, 13, 1, 16, 4}, {16, 8, 9, 5, 9, 8, 12},
  };
  markPositions(board.boardGrid);
  for (const auto& k : cases) {
    useSize(k.size);
    board.lineBuffer.fill(kLeftOver);
    std::vector<int> expected;
    for (int r = k.top; r <= k.bottom; ++r) {
      for (int c = k.left; c <= k.right; ++c) expected.push_back(r * 100 + c);
    }
    EXPECT_EQ(rules.extractBlockOfCell(static_cast<std::int16_t>(k.r), static_cast<std::int16_t>(k.c)), k.size);
    EXPECT_EQ(linePositions(board.lineBuffer, 1, k.size), expected) << "size " << k.size << " cell " << k.r << "," << k.c;
    if (k.size < 16) {
      EXPECT_EQ(board.lineBuffer[k.size + 1], kLeftOver);
    }
  }
}

TEST_F(RulesTest, ExtractBlockOfCellOutsideTheBoardEmptiesTheBufferSilently) {
  const std::vector<std::pair<int, int>> outside{{0, 5}, {5, 10}, {-1, 1}, {1, 17}, {32767, 32767}};
  markPositions(board.boardGrid);
  useSize(9);
  for (const auto& [r, c] : outside) {
    board.lineBuffer.fill(kLeftOver);
    EXPECT_EQ(rules.extractBlockOfCell(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)), -1);
    EXPECT_EQ(linePositions(board.lineBuffer, 1, 16), std::vector<int>(16, 0)) << r << "," << c;
  }
}

TEST_F(RulesTest, BlockRectangleTakesItsCornersInEitherOrder) {
  markPositions(board.boardGrid);
  useSize(6);
  const std::vector<int> expected{101, 102, 103, 201, 202, 203};
  EXPECT_EQ(rules.copyRectangle(3, 1, 1, 2).count, 6);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 6), expected);
  board.lineBuffer.fill(kLeftOver);
  EXPECT_EQ(rules.copyRectangle(1, 2, 3, 1).count, 6);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 6), expected);

  // A rectangle smaller than a block fills only the first positions.
  board.lineBuffer.fill(kLeftOver);
  const RectangleCopy small = rules.copyRectangle(5, 4, 6, 4);
  EXPECT_EQ(small.count, 2);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 3), (std::vector<int>{405, 406, kLeftOver}));
  EXPECT_FALSE(small.fault);
}

struct OversizeCase {
  int size;
  int firstColumn, firstRow, lastColumn, lastRow;
  int count;
  const char* text;
};

TEST_F(RulesTest, BlockRectangleLargerThanALineIsReportedAsAProgrammingError) {
  const std::vector<OversizeCase> cases{
      {4, 1, 1, 3, 3, 9, "调用[My得到方块FSS数组]的模块代码出现编程错误: \r\n\r\n    行 1-3 ； 列 1-3"},
      {4, 4, 3, 1, 2, 8, "调用[My得到方块FSS数组]的模块代码出现编程错误: \r\n\r\n    行 2-3 ； 列 1-4"},
      {9, 2, 10, 12, 1, 110, "调用[My得到方块FSS数组]的模块代码出现编程错误: \r\n\r\n    行 1-10 ； 列 2-12"},
      {16, -5, -5, 20, 20, 676, "调用[My得到方块FSS数组]的模块代码出现编程错误: \r\n\r\n    行 -5-20 ； 列 -5-20"},
  };
  markPositions(board.boardGrid);
  for (const auto& k : cases) {
    useSize(k.size);
    board.lineBuffer.fill(kLeftOver);
    const RectangleCopy copy =
        rules.copyRectangle(static_cast<std::int16_t>(k.firstColumn), static_cast<std::int16_t>(k.firstRow),
                            static_cast<std::int16_t>(k.lastColumn), static_cast<std::int16_t>(k.lastRow));
    EXPECT_EQ(copy.count, k.count);
    EXPECT_EQ(copy.fault, std::optional<std::string>{k.text});
    EXPECT_EQ(linePositions(board.lineBuffer, 1, 16), std::vector<int>(16, 0));
    EXPECT_TRUE(rules.lineHasNoRepeat());
  }
}

TEST_F(RulesTest, BlockRectangleReachingPastTheGridReadsEmptyCellsThere) {
  markPositions(board.boardGrid);
  useSize(16);
  EXPECT_EQ(rules.copyRectangle(16, 15, 17, 16).count, 4);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 4), (std::vector<int>{1516, 0, 1616, 0}));
  EXPECT_EQ(rules.copyRectangle(-1, 0, 0, 0).count, 2);
  EXPECT_EQ(linePositions(board.lineBuffer, 1, 2), (std::vector<int>{0, 0}));
}

// Each block has a message of its own: a repeat inside any block of any size is reported with
// that block's message, which no other block of the size shares.
TEST_F(RulesTest, ValidateBoardNamesEveryBlockByItsOwnMessage) {
  for (int size : kBoardSizes) {
    const BlockShape shape = *blockShapeOf(size);
    std::set<std::string> seen;
    for (int band = 1; band * shape.height <= size; ++band) {
      for (int stack = 1; stack * shape.width <= size; ++stack) {
        useSize(size);
        board.boardGrid = {};
        // Two equal numbers on a block's own diagonal share neither a row nor a column.
        const int top = (band - 1) * shape.height + 1;
        const int left = (stack - 1) * shape.width + 1;
        place(board.boardGrid, {{top, left, 7}, {top + 1, left + 1, 7}});
        const auto fault = rules.firstFault();
        ASSERT_TRUE(fault) << "size " << size << " band " << band << " stack " << stack;
        EXPECT_EQ(fault->text, messages::blockMessage(size, band, stack));
        EXPECT_TRUE(fault->text.ends_with("大方块的数据有误！")) << fault->text;
        EXPECT_TRUE(seen.insert(fault->text).second) << "size " << size << " repeats " << fault->text;
      }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(size)) << size;
  }
  // The corners of the common sizes, as the player reads them.
  EXPECT_EQ(messages::blockMessage(9, 1, 1), "左上角大方块的数据有误！");
  EXPECT_EQ(messages::blockMessage(9, 2, 2), "中心大方块的数据有误！");
  EXPECT_EQ(messages::blockMessage(9, 3, 3), "右下角大方块的数据有误！");
  EXPECT_EQ(messages::blockMessage(16, 4, 4), "底部（4）大方块的数据有误！");
}

struct ValidateCase {
  const char* name;
  int size;
  bool diagonal;
  std::vector<Placed> numbers;
  const char* notice;  // nullptr: valid
};

TEST_F(RulesTest, ValidateBoardReportsOnlyTheFirstFaultInItsOrder) {
  const std::vector<ValidateCase> cases{
      {"empty board", 9, true, {}, nullptr},
      {"partly filled, no repeat", 9, true, {{1, 1, 1}, {2, 4, 1}, {5, 5, 9}, {9, 9, 3}}, nullptr},
      {"row before column", 9, false, {{2, 1, 4}, {2, 7, 4}, {5, 5, 6}, {8, 5, 6}}, "第 2 行的数据有误！"},
      {"row 12 in decimal", 12, false, {{12, 1, 3}, {12, 12, 3}}, "第 12 行的数据有误！"},
      {"column", 9, false, {{1, 5, 6}, {8, 5, 6}}, "第 5 列的数据有误！"},
      {"9 board middle left block", 9, false, {{4, 1, 2}, {6, 3, 2}}, "左中大方块的数据有误！"},
      {"6 board middle left block", 6, false, {{3, 1, 2}, {4, 3, 2}}, "左中的大方块的数据有误！"},
      {"15 board band 4 stack 2", 15, false, {{10, 6, 1}, {12, 10, 1}}, " 4 - 2 大方块的数据有误！"},
      {"8 board band 3 stack 2", 8, false, {{5, 5, 1}, {6, 8, 1}}, "3 - 2 大方块的数据有误！"},
      {"diagonal ignored without the rule", 4, false, {{1, 1, 1}, {4, 4, 1}, {1, 4, 2}, {4, 1, 2}}, nullptr},
      {"first diagonal with the rule", 4, true, {{1, 1, 1}, {4, 4, 1}}, "第一对角线的数据有误！"},
      {"second diagonal with the rule", 4, true, {{1, 4, 2}, {4, 1, 2}}, "第二对角线的数据有误！"},
      {"rows before diagonals", 4, true, {{1, 1, 1}, {1, 4, 1}, {4, 1, 1}, {4, 4, 1}}, "第 1 行的数据有误！"},
      // Both diagonals and the top-left block repeat; rows and columns are fine.
      {"first diagonal before second and blocks", 4, true, {{1, 1, 3}, {2, 2, 3}, {1, 4, 4}, {4, 1, 4}},
       "第一对角线的数据有误！"},
      {"numbers above a smaller size still count", 4, false, {{1, 1, 9}, {1, 3, 9}}, "第 1 行的数据有误！"},
  };
  for (const auto& k : cases) {
    useSize(k.size);
    useDiagonal(k.diagonal);
    board.boardGrid = {};
    for (const auto& p : k.numbers) place(board.boardGrid, {p});
    const Grid before = board.boardGrid;
    const std::optional<Fault> expected = k.notice ? std::optional<Fault>{Fault{k.notice, ""}} : std::nullopt;
    EXPECT_EQ(rules.firstFault(), expected) << k.name;
    EXPECT_EQ(board.boardGrid, before) << k.name;
  }
}

TEST_F(RulesTest, TheDiagonalRuleIsTheBoardsOwnValue) {
  useSize(4);
  place(board.boardGrid, {{1, 4, 2}, {4, 1, 2}});
  EXPECT_FALSE(rules.firstFault());
  EXPECT_TRUE(rules.checkCell(1, 4));
  useDiagonal(true);
  EXPECT_EQ(rules.firstFault(), (Fault{"第二对角线的数据有误！", ""}));
  EXPECT_FALSE(rules.checkCell(1, 4));
  // A second Rules over the same board reads the same rule.
  EXPECT_TRUE(Rules{board}.firstFault());
}

struct CheckCase {
  const char* name;
  int size;
  bool diagonal;
  std::vector<Placed> numbers;
  int r, c;
  bool clean;
};

TEST_F(RulesTest, CheckCellTestsTheRowColumnDiagonalsAndBlockOfTheCell) {
  const std::vector<CheckCase> cases{
      {"repeat elsewhere in the row", 9, false, {{1, 2, 5}, {1, 3, 5}, {1, 7, 9}}, 1, 7, false},
      {"clean lines", 9, false, {{1, 2, 5}, {1, 3, 5}, {4, 4, 9}}, 4, 4, true},
      {"column repeat", 9, false, {{1, 2, 5}, {1, 3, 5}, {4, 3, 5}}, 4, 3, false},
      {"block repeat", 9, false, {{4, 4, 9}, {6, 6, 9}}, 4, 4, false},
      {"first diagonal with the rule", 4, true, {{1, 1, 2}, {4, 4, 2}, {3, 3, 1}}, 3, 3, false},
      {"first diagonal without the rule", 4, false, {{1, 1, 2}, {4, 4, 2}, {3, 3, 1}}, 3, 3, true},
      {"off the diagonal with the rule", 4, true, {{1, 1, 2}, {4, 4, 2}, {3, 2, 1}}, 3, 2, true},
      {"second diagonal with the rule", 4, true, {{1, 4, 3}, {4, 1, 3}, {2, 3, 1}}, 2, 3, false},
      {"15 centre, second diagonal", 15, true, {{1, 15, 4}, {15, 1, 4}, {8, 8, 1}}, 8, 8, false},
      {"15 centre, first diagonal", 15, true, {{1, 1, 4}, {15, 15, 4}, {8, 8, 1}}, 8, 8, false},
      {"cell below the board", 9, false, {}, 10, 1, false},
      {"cell left of the board", 9, false, {}, 1, 0, false},
      {"cell far outside", 16, true, {}, 32767, -32768, false},
  };
  for (const auto& k : cases) {
    useSize(k.size);
    useDiagonal(k.diagonal);
    board.boardGrid = {};
    for (const auto& p : k.numbers) place(board.boardGrid, {p});
    EXPECT_EQ(rules.checkCell(static_cast<std::int16_t>(k.r), static_cast<std::int16_t>(k.c)), k.clean) << k.name;
  }
}

// A size that is not one of the seven has no blocks: rows, columns and diagonals are still
// checked (at most 16 of them), no block is, and no grid entry past 16 is touched.
TEST_F(RulesTest, SizesWithoutABlockShapeCheckLinesOnly) {
  for (int size : {-32768, -1, 0, 1, 5, 10, 17, 32767}) {
    useSize(size);
    board.boardGrid = {};
    place(board.boardGrid, {{1, 1, 1}, {2, 2, 1}});
    EXPECT_FALSE(rules.firstFault()) << size;
    EXPECT_FALSE(rules.checkCell(1, 1)) << size;
    EXPECT_EQ(rules.extractBlockOfCell(1, 1), -1) << size;
    place(board.boardGrid, {{1, 2, 1}});
    const bool rowsChecked = boundedSize(size) >= 2;
    EXPECT_EQ(rules.firstFault().has_value(), rowsChecked) << size;
  }
}

}  // namespace
}  // namespace qubrix::testing
