// The hint's words on boards part-way through: the cell as the screen reader names it, the unit
// of a hidden single by its kind and number (blocks counted band by band, the first diagonal from
// the top left), a naked single, the techniques on the way hardest first, and a board the
// techniques cannot go on with.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>

#include "engine/BoardText.h"
#include "engine/HintFinder.h"
#include "engine/Solver.h"
#include "game/HintText.h"
#include "game/Texts.h"
#include "ui/UiTexts.h"

namespace qubrix::game::testing {
namespace {

const std::string kBreak(texts::kLineBreak);

std::string textOf(const char* boardText, int size, bool diagonal) {
  Grid board{};
  EXPECT_TRUE(parseBoardText(boardText, board, size));
  Grid solution{};
  EXPECT_EQ(countSolutions(board, size, diagonal, 2, &solution), 1);
  return hintText(findHint(board, solution, size, diagonal), size, diagonal);
}

TEST(HintText, ASingleIsToldWithTheUnitItRestsOn) {
  const struct {
    int size;
    bool diagonal;
    const char* board;
    std::string text;
  } cases[] = {
      {4, false, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "第 1 行第 4 列可以填 2。" + kBreak + "摒除法：第 1 行只有这一格能填 2。"},
      {9, false, "0,0,0,0,0,9,0,0,0;0,6,8,0,0,0,0,9,0;3,9,4,0,0,0,0,0,0;9,4,0,0,0,0,2,0,6;8,5,6,2,3,4,1,7,9;2,0,1,6,9,0,8,4,0;4,1,9,5,0,0,0,0,0;6,8,0,9,7,2,0,1,4;7,0,0,4,8,1,9,6,0",
       "第 7 行第 6 列可以填 3。" + kBreak + "摒除法：第 8 宫只有这一格能填 3。"},
      {6, true, "0,0,0,6,0,0;0,5,6,0,1,0;0,0,0,0,0,0;5,0,3,0,0,0;0,0,0,3,0,0;6,3,0,0,0,4",
       "第 1 行第 1 列可以填 3。" + kBreak + "摒除法：第一对角线只有这一格能填 3。"},
      {9, true, "5,0,7,8,0,0,2,0,9;6,9,1,3,2,4,5,7,8;2,0,8,5,7,9,0,1,6;3,2,5,1,9,8,7,6,4;9,7,6,0,0,0,1,8,0;8,1,4,0,0,7,9,2,0;0,8,0,0,0,0,6,0,7;7,0,0,0,0,0,8,0,1;0,0,0,7,8,0,0,0,2",
       "第 9 行第 1 列可以填 1。" + kBreak + "摒除法：第二对角线只有这一格能填 1。"},
      {6, false, "6,3,2,0,0,0;1,5,4,0,0,0;3,2,1,4,5,6;4,6,5,1,3,2;2,1,3,0,0,0;5,4,6,0,0,0",
       "第 1 行第 4 列可以填 5。" + kBreak + "唯一余数：这一格只剩 5 可填。"},
  };
  for (const auto& k : cases) EXPECT_EQ(textOf(k.board, k.size, k.diagonal), k.text) << k.board;
}

TEST(HintText, TheTechniquesOnTheWayComeHardestFirst) {
  const std::string text = textOf(
      "0,6,0,8,0,4,0,2,5;5,0,0,0,0,0,0,4,0;4,9,0,0,3,5,0,6,1;2,4,0,5,6,7,1,0,9;0,5,6,0,0,0,2,0,0;0,0,9,0,0,0,4,5,6;0,1,4,0,0,0,0,0,3;0,2,0,3,0,8,6,1,4;6,3,0,0,0,1,0,9,2",
      9, false);
  const std::string techniques = kBreak + "用到的技巧（由难到易）：X-Wing、";
  EXPECT_EQ(text.rfind("第 4 行第 8 列可以填 8。" + techniques, 0), 0u) << text;
  EXPECT_NE(text.find("、摒除法。" + kBreak + "摒除法："), std::string::npos) << text;
}

TEST(HintText, WhereTheTechniquesStallTheNumberIsTheSolutions) {
  // A finding without a placing step: the techniques stalled before the next number.
  HintFinding stalled;
  stalled.kind = HintKind::Placement;
  stalled.row = 5;
  stalled.column = 7;
  stalled.number = 3;
  EXPECT_EQ(hintText(stalled, 9, false), "第 5 行第 7 列可以填 3。" + kBreak + std::string(texts::kHintNeedsGuessing));
}

TEST(HintText, ACellIsNamedAsTheScreenReaderNamesIt) {
  for (const auto& [r, c] : {std::pair{1, 1}, std::pair{12, 3}, std::pair{16, 16}}) {
    EXPECT_EQ(cellName(r, c), QString::fromUtf8(ui::texts::kCellAccessibleName).arg(r).arg(c).toStdString());
  }
}

}  // namespace
}  // namespace qubrix::game::testing
