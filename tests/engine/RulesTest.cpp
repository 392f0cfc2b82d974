// The rules: the duplicate test of a unit, the blocks' messages, the conflict check of one cell
// and the validation of a board with its first fault.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Messages.h"
#include "tests/engine/EngineFixture.h"

namespace qubrix::testing {
namespace {

using RulesTest = EngineTest;

struct RepeatCase {
  const char* name;
  std::vector<int> row;  // row 1 from column 1 on
  bool noRepeat;
};

// The duplicate test reads a unit's cells where they stand; a repeat outside the unit is none
// of its business.
TEST_F(RulesTest, AUnitRepeatsNoNumberIgnoringEmptyCellsAndCellsOutsideIt) {
  const std::vector<RepeatCase> cases{
      {"all empty", {0, 0, 0, 0}, true},
      {"partly filled", {3, 0, 1, 0}, true},
      {"complete", {4, 2, 1, 3}, true},
      {"repeat around a gap", {3, 0, 3, 0}, false},
      {"repeat in the middle", {1, 2, 2, 1}, false},
      {"repeats beyond the size", {1, 2, 3, 4, 1, 1, 2, 2, 16, 16}, true},
      {"values no grid holds", {-3, -3, 17, 17}, true},
  };
  useSize(4);
  const Unit& firstRow = rules.geometry().units()[0];
  ASSERT_EQ(firstRow.kind, UnitKind::Row);
  for (const auto& c : cases) {
    board.boardGrid = {};
    for (std::size_t i = 0; i < c.row.size(); ++i) board.boardGrid[1][i + 1] = static_cast<std::int16_t>(c.row[i]);
    board.boardGrid[2][1] = board.boardGrid[1][1];  // the same number in the column below
    EXPECT_EQ(rules.unitHasNoRepeat(firstRow), c.noRepeat) << c.name;
  }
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
    EXPECT_EQ(rules.checkCell(k.r, k.c), k.clean) << k.name;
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
    EXPECT_EQ(rules.geometry().blockOf(1, 1), nullptr) << size;
    place(board.boardGrid, {{1, 2, 1}});
    const bool rowsChecked = boundedSize(size) >= 2;
    EXPECT_EQ(rules.firstFault().has_value(), rowsChecked) << size;
  }
}

}  // namespace
}  // namespace qubrix::testing
