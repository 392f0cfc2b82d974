// The generator: candidate pools, the draw, and the completion of a board with its faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Generator.h"
#include "engine/MemoryCells.h"
#include "engine/Random.h"
#include "engine/Transfer.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/RecordingCells.h"

namespace qubrix::testing {
namespace {

// Returns the given values in turn, then the last one again.
class ScriptedRandom final : public RandomSource {
 public:
  // The list must not be empty: next() works out values_.size() - 1, which for a size of zero
  // wraps round to a huge index.
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double next() override {
    // With values {0.5} the first call reads index 0, and each later call is held at index 0 by
    // the min, so a test may draw more often than it scripted.
    const double x = values_[std::min(draws, values_.size() - 1)];
    ++draws;
    return x;
  }
  // Counts the calls and doubles as the index into the script. It is public so that a test can
  // prove that a draw made no call at all.
  std::size_t draws = 0;

 private:
  std::vector<double> values_;
};

// Copies the pool into a vector of its own, which can be compared in order with an expected list
// and printed when the comparison fails.
std::vector<int> pool(const Generator& generator) {
  const auto candidates = generator.candidates();
  return {candidates.begin(), candidates.end()};
}

// A 9-row board whose cell (1, 1) may take exactly these numbers: the others stand in row 1.
void leaveOnlyCandidates(Board& board, std::initializer_list<int> free) {
  board.rowCount = 9;
  board.boardGrid = {};
  // Column 1 is passed over because (1, 1) is the cell under test. c moves on only when a number
  // is placed: with {2, 5, 7} free, the numbers 1, 3, 4, 6, 8, 9 stand in columns 2 to 7. At least
  // one number must be free, or the ninth would land in column 10, off the board.
  int c = 2;
  for (int v = 1; v <= 9; ++v) {
    if (std::find(free.begin(), free.end(), v) == free.end()) board.boardGrid[1][c++] = static_cast<std::int16_t>(v);
  }
}

// Adds cells, a fixed seed and a generator to the board and rules of EngineTest. The seed's
// sequence runs on through all the generator calls of one test, so a test's result may depend on
// the order of its runs.
class GeneratorTest : public EngineTest {
 protected:
  // Types the numbers into the cells, as the author does.
  void typeNumbers(std::initializer_list<Placed> numbers) {
    // The numbers go into the cells as text and not into boardGrid, because generateSolution
    // starts from what the cells show. Tests that call collectCandidates directly fill the grid
    // with place() instead.
    for (const auto& p : numbers) cells.setText(p.r, p.c, std::to_string(p.v));
  }
  std::vector<std::vector<std::string>> shownTexts() const {
    std::vector<std::vector<std::string>> out;
    for (int r = 1; r <= board.rowCount; ++r) {
      out.emplace_back();
      for (int c = 1; c <= board.rowCount; ++c) out.back().push_back(cells.text(r, c));
    }
    return out;
  }
  // Compares each cell with cellText of its number, so the check follows the engine's own way of
  // writing a number at this size. The first difference ends it.
  bool cellsShow(const Grid& grid) const {
    for (int r = 1; r <= board.rowCount; ++r) {
      for (int c = 1; c <= board.rowCount; ++c) {
        if (cells.text(r, c) != cellText(grid[r][c], board.rowCount)) return false;
      }
    }
    return true;
  }

  MemoryCells cells;
  SeededRandom seeded{1};
  // Declared after cells and seeded because members are initialised in order of declaration and
  // the generator is built from both.
  Generator generator{rules, cells, seeded};
};

// One position and its expected pool: numbers go into the grid, (r, c) is the cell asked about,
// and pool lists what remains in ascending order.
struct CandidateCase {
  const char* name;
  int size;
  bool diagonal;
  std::vector<Placed> numbers;
  int r, c;
  std::vector<int> pool;
};

TEST_F(GeneratorTest, CollectCandidatesPoolsTheNumbersMissingFromTheCellsLines) {
  // Cell (2, 3) of a 4 board lies on the second diagonal, since 2 + 3 = 4 + 1. With 1, 2 and 3 at
  // (1, 4), (3, 2) and (4, 1), only the 1 shares its block, so the pool is {2, 3, 4}; the diagonal
  // rule takes 2 and 3 as well and leaves {4}.
  const std::vector<CandidateCase> cases{
      {"empty 4 board", 4, false, {}, 1, 1, {1, 2, 3, 4}},
      {"row, column and block", 4, false, {{1, 2, 1}, {3, 1, 4}, {2, 2, 3}}, 1, 1, {2}},
      {"nothing left", 4, false, {{1, 2, 1}, {3, 1, 4}, {2, 2, 3}, {1, 4, 2}}, 1, 1, {}},
      {"second diagonal without the rule", 4, false, {{1, 4, 1}, {3, 2, 2}, {4, 1, 3}}, 2, 3, {2, 3, 4}},
      {"second diagonal with the rule", 4, true, {{1, 4, 1}, {3, 2, 2}, {4, 1, 3}}, 2, 3, {4}},
      {"off the diagonals with the rule", 4, true, {{1, 1, 1}, {4, 4, 2}, {1, 4, 3}, {4, 1, 4}}, 2, 1, {2, 3}},
      {"9 centre, both diagonals", 9, true, {{1, 1, 1}, {9, 9, 2}, {1, 9, 3}, {9, 1, 4}, {4, 4, 5}, {5, 1, 6}}, 5, 5, {7, 8, 9}},
      {"the cell's own number counts", 6, false, {{2, 2, 4}}, 2, 2, {1, 2, 3, 5, 6}},
      {"numbers above the size take no place", 4, false, {{1, 2, 9}, {1, 3, 16}}, 1, 1, {1, 2, 3, 4}},
      {"16 board, block rows 13..16", 16, false, {{13, 1, 16}, {16, 4, 15}, {14, 5, 14}}, 15, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"cell off the board", 9, false, {}, 10, 1, {}},
  };
  for (const auto& k : cases) {
    useSize(k.size);
    useDiagonal(k.diagonal);
    // The board and the generator serve all the cases, so the old numbers must go first, and each
    // collection must replace the pool of the case before it.
    board.boardGrid = {};
    for (const auto& p : k.numbers) place(board.boardGrid, {p});
    const auto count = generator.collectCandidates(static_cast<std::int16_t>(k.r), static_cast<std::int16_t>(k.c));
    EXPECT_EQ(count, static_cast<int>(k.pool.size())) << k.name;
    EXPECT_EQ(pool(generator), k.pool) << k.name;
  }
}

// x is what the source returns, drawn is the number it must pick from {2, 5, 7}, and poolAfter is
// the remaining pool in its exact order.
struct DrawCase {
  double x;
  int drawn;
  std::vector<int> poolAfter;
};

TEST_F(GeneratorTest, DrawCandidateTakesPositionFloorOfXTimesCountPlusOne) {
  // With three candidates 0.33 gives floor(0.99) + 1 = 1, the number 2, while 1/3 gives floor(1.0)
  // + 1 = 2, the number 5. The last candidate moves into the gap: drawing 2 from {2, 5, 7} leaves
  // {7, 5}, not {5, 7}.
  const std::vector<DrawCase> cases{
      {0.0, 2, {7, 5}},
      {0.33, 2, {7, 5}},
      {1.0 / 3.0, 5, {2, 7}},
      {0.6, 5, {2, 7}},
      {2.0 / 3.0, 7, {2, 5}},
      {std::nextafter(1.0, 0.0), 7, {2, 5}},
      {1.0, 7, {2, 5}},  // a source that breaks its promise still gives a pool position
  };
  for (const auto& k : cases) {
    ScriptedRandom scripted{{k.x}};
    // The source is handed over at construction, so each case needs a generator of its own in
    // place of the fixture's seeded one.
    Generator drawing{rules, cells, scripted};
    leaveOnlyCandidates(board, {2, 5, 7});
    ASSERT_EQ(drawing.collectCandidates(1, 1), 3);
    EXPECT_EQ(drawing.drawCandidate(), k.drawn) << k.x;
    EXPECT_EQ(pool(drawing), k.poolAfter) << k.x;
  }
}

TEST_F(GeneratorTest, DrawCandidateEmptiesThePoolAndThenDrawsNothing) {
  ScriptedRandom scripted{{0.5}};
  Generator drawing{rules, cells, scripted};
  leaveOnlyCandidates(board, {6});
  ASSERT_EQ(drawing.collectCandidates(1, 1), 1);
  EXPECT_EQ(drawing.drawCandidate(), 6);
  EXPECT_TRUE(drawing.candidates().empty());
  // Zero is not a board number, so it can stand for "nothing drawn".
  EXPECT_EQ(drawing.drawCandidate(), 0);
  EXPECT_TRUE(drawing.candidates().empty());
  EXPECT_EQ(scripted.draws, 1u);  // an empty pool asks the source for nothing
}

// Chi-square with count - 1 degrees of freedom; 45 lies beyond the 0.9999 quantile for 15.
// The pool is 1..count: an empty board of 16 rows, or a 9-row one whose row 1 holds the rest.
double chiSquareOfDraws(RandomSource& random, int count, int draws) {
  Board b;
  Rules r{b};
  MemoryCells cells;
  Generator g{r, cells, random};
  b.rowCount = static_cast<std::int16_t>(count == 16 ? 16 : 9);
  // For a count of 3 this puts 4 to 9 into columns 2 to 7 of row 1 and leaves 1, 2, 3 for (1, 1).
  // The count must be 16 or at most 9, as a 9-row board cannot offer more.
  for (int v = count + 1, c = 2; count < 9 && v <= 9; ++v, ++c) b.boardGrid[1][c] = static_cast<std::int16_t>(v);
  // One entry more than count, so that a number is its own index. Entry 0 would catch draws from
  // an empty pool and stays out of the sum.
  std::vector<int> hits(static_cast<std::size_t>(count) + 1, 0);
  for (int i = 0; i < draws; ++i) {
    // Each draw takes its number out of the pool, so the pool is collected afresh to keep all the
    // draws at the same odds.
    g.collectCandidates(1, 1);
    ++hits[static_cast<std::size_t>(g.drawCandidate())];
  }
  const double expected = static_cast<double>(draws) / count;
  double chi = 0;
  for (int v = 1; v <= count; ++v) chi += std::pow(hits[static_cast<std::size_t>(v)] - expected, 2) / expected;
  return chi;
}

// The seeded run repeats exactly, while ClockRandom is given no seed, so its bounds have to leave
// room for chance. With 2 degrees of freedom a fair source exceeds 20 with probability exp(-10),
// about 0.00005.
TEST(DrawUniformity, EveryPoolPositionIsEquallyLikely) {
  SeededRandom seeded{20240601};
  ClockRandom clock;
  EXPECT_LT(chiSquareOfDraws(seeded, 16, 160000), 45.0);
  EXPECT_LT(chiSquareOfDraws(clock, 16, 160000), 45.0);
  EXPECT_LT(chiSquareOfDraws(clock, 3, 30000), 20.0);  // 2 degrees of freedom
}

TEST_F(GeneratorTest, AttemptLimitsFollowTheSize) {
  // From size 8 upwards the limit stays at 10000. The notices expected further down spell out the
  // same limits as text, so a changed limit must be changed there too.
  const std::vector<std::pair<int, std::int32_t>> limits{{4, 800},    {6, 3000},   {8, 10000}, {9, 10000},
                                                         {12, 10000}, {15, 10000}, {16, 10000}};
  for (const auto& [size, limit] : limits) EXPECT_EQ(attemptLimitFor(size), limit) << size;
}

struct FailureCase {
  const char* name;
  int size;
  bool diagonal;
  std::vector<Placed> initial;
  Faults faults;
};

// The whole text is compared, so the line breaks must stay as carriage return plus line feed and
// the spaces around the number must be kept.
std::string attemptsNotice(const char* attempts, const char* phase) {
  return std::string{"本期已执行 "} + attempts + " 次循环，\r\n" + phase + "\r\n重新运行此过程，有可能会生成正确数据！";
}

// A 16 board whose first column cannot be completed: (16, 1) has no candidate, since row 16
// holds 1..15 and its block holds 16. Column 1 above it always draws.
std::vector<Placed> impossibleSixteenColumn() {
  std::vector<Placed> numbers{{13, 1, 4}, {14, 1, 5}, {15, 1, 6}, {13, 2, 16}};
  // Cell (16, 2) gets 1 and so on up to 15 at (16, 16). Only 16 is then left for (16, 1), and the
  // 16 at (13, 2) in the same block forbids it. No unit repeats a number, so the run gets past the
  // check of the initial data.
  for (int c = 2; c <= 16; ++c) numbers.push_back({16, c, c - 1});
  return numbers;
}

TEST_F(GeneratorTest, FailuresShowTheirNoticesToTheCharacter) {
  const std::string initialFault = "无法完成填充数独数据，主要原因是：初始数据存在错误！请修改初始数据。";
  // In the first case row 1 holds 1, 3, 4, so (1, 2) needs 2, but 2 already stands below it at (2,
  // 2). In the first diagonal case row 2 leaves only 1 for (2, 2), and the diagonal has its 1 at
  // (1, 1). In the second, (1, 4) loses 1 and 2 to its row, 3 to its column and 4 to the diagonal.
  const std::vector<FailureCase> cases{
      {"column 2 impossible", 4, false, {{1, 1, 1}, {1, 3, 3}, {1, 4, 4}, {2, 2, 2}},
       {{attemptsNotice("800", "但未能成功填充某列的数独序列！"), ""}}},
      {"column 2 impossible on 6", 6, false, {{1, 1, 1}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {1, 6, 6}, {2, 1, 2}},
       {{attemptsNotice("3000", "但未能成功填充某列的数独序列！"), ""}}},
      {"first diagonal impossible", 4, true, {{1, 1, 1}, {2, 1, 2}, {2, 3, 3}, {2, 4, 4}},
       {{attemptsNotice("800", "但未能成功填充[第一对角线]数独序列！"), ""}}},
      {"second diagonal impossible", 4, true, {{1, 2, 1}, {1, 3, 2}, {3, 4, 3}, {4, 1, 4}},
       {{attemptsNotice("800", "但未能成功填充[第二对角线]数独序列！"), ""}}},
      {"16 column impossible", 16, false, impossibleSixteenColumn(),
       {{attemptsNotice("10000", "但未能成功填充某列的数独序列！"), ""}}},
      {"two 3s in row 2", 9, false, {{2, 1, 3}, {2, 8, 3}},
       {{"第 2 行的数据有误！", ""}, {initialFault, "初始数据存在错误！"}}},
      {"block repeat under the rule", 9, true, {{1, 1, 3}, {2, 3, 3}},
       {{"左上角大方块的数据有误！", ""}, {initialFault, "初始数据存在错误！"}}},
  };
  for (const auto& k : cases) {
    useSize(k.size);
    useDiagonal(k.diagonal);
    // Assigns into the same object, because the generator was built on it; the texts of the
    // previous case would otherwise count as initial numbers of this one.
    cells = MemoryCells{};
    for (const auto& p : k.initial) typeNumbers({p});
    // Compares the number of faults, their order and both strings of each. The draws differ from
    // case to case, but the unfillable cell stays unfillable whatever is drawn.
    EXPECT_EQ(generator.generateSolution(), k.faults) << k.name;
  }
}

TEST_F(GeneratorTest, AFailedColumnLeavesTheCommittedColumnsShownAndWritesEachLineOnce) {
  RecordingCells counting;
  Generator countingGenerator{rules, counting, seeded};
  useSize(4);
  for (const auto& p : std::vector<Placed>{{1, 1, 1}, {1, 3, 3}, {1, 4, 4}, {2, 2, 2}}) {
    // The text " 03" has a space and a leading zero, so the later check for a plain "3" at (1, 3)
    // shows that the read writes the number back in its normal form.
    counting.inner.setText(p.r, p.c, " 0" + std::to_string(p.v));
  }
  EXPECT_FALSE(countingGenerator.generateSolution().empty());
  // Column 1 is complete and committed; the other cells show only the initial numbers.
  std::set<int> columnOne;
  for (int r = 1; r <= 4; ++r) {
    columnOne.insert(board.puzzleGrid[r][1]);
    EXPECT_EQ(counting.text(r, 1), std::to_string(board.puzzleGrid[r][1]));
  }
  EXPECT_EQ(columnOne, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(counting.text(1, 2), "");
  EXPECT_EQ(counting.text(1, 3), "3");
  EXPECT_EQ(counting.text(2, 2), "2");
  EXPECT_EQ(counting.text(4, 4), "");
  // (4, 4) is written by the read, no more: the cells are written again only where a line is
  // committed, as (4, 1) is by column 1; the 800 attempts write nothing.
  EXPECT_EQ(counting.writesTo(4, 4), 1);
  EXPECT_EQ(counting.writesTo(4, 1), 1 + 1);
}

TEST_F(GeneratorTest, NumbersOutsideTheBoardAreEmptiedAndFilledLikeAnyOther) {
  useSize(9);
  cells.setText(1, 1, "0");
  cells.setText(2, 2, "abc");
  // "05" counts as the number 5 and must still be there in the finished board, unlike the texts
  // that are no number from 1 to 9.
  cells.setText(3, 3, "05");
  cells.setText(4, 4, "10");
  cells.setText(9, 9, "９");
  // A mark and a lock on a cell with a number, and a mark on an empty cell that the run fills:
  // both kinds must come through unchanged.
  cells.setMark(3, 3, Mark::Given);
  cells.setLocked(3, 3, true);
  cells.setMark(5, 5, Mark::Conflict);
  // Stops the test on a failed run, since the checks below make sense only for a complete board.
  ASSERT_EQ(generator.generateSolution(), Faults{});
  EXPECT_TRUE(isCompleteSolution(board.puzzleGrid, 9, false));
  EXPECT_EQ(board.puzzleGrid[3][3], 5);
  EXPECT_EQ(board.puzzleGrid, board.boardGrid);
  EXPECT_TRUE(cellsShow(board.puzzleGrid));
  // Colours and locks are not the generator's business.
  EXPECT_EQ(cells.mark(3, 3), Mark::Given);
  EXPECT_TRUE(cells.locked(3, 3));
  EXPECT_EQ(cells.mark(5, 5), Mark::Conflict);
  EXPECT_FALSE(cells.locked(5, 5));
}

// Runs a batch of seeds on an empty board; every completed board must be a solution that the
// cells show, every failure must say so in one notice, and the batch must hold a completion.
void runSeedBatch(int size, bool diagonal, int firstSeed, int runs) {
  int completions = 0;
  // Each seed gets its own board, cells and source, so a seed named in a failure message gives the
  // same result when run alone.
  for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
    Board board;
    board.diagonal = diagonal;
    Rules rules{board};
    MemoryCells cells;
    SeededRandom random{static_cast<std::uint64_t>(seed)};
    Generator generator{rules, cells, random};
    // Set after the rules and the generator are built, so they have to read the size from the
    // board when they run, not when they are constructed.
    board.rowCount = static_cast<std::int16_t>(size);
    const Faults faults = generator.generateSolution();
    if (faults.empty()) {
      ++completions;
      EXPECT_TRUE(isCompleteSolution(board.puzzleGrid, size, diagonal)) << size << " seed " << seed;
      EXPECT_EQ(board.puzzleGrid, board.boardGrid);
      for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) ASSERT_EQ(cells.text(r, c), std::to_string(board.puzzleGrid[r][c]));
      }
      EXPECT_TRUE(faults.empty());
    } else {
      // ASSERT returns from this function at once, skipping the remaining seeds and the completion
      // count. It also guards the access to faults[0] below.
      ASSERT_EQ(faults.size(), 1u) << size << " seed " << seed;
      EXPECT_EQ(faults[0].text.rfind("本期已执行 ", 0), 0u);
    }
  }
  // Without this a batch in which every seed fails would pass, and no finished board would have
  // been checked.
  EXPECT_GT(completions, 0) << "size " << size << (diagonal ? " with" : " without") << " the diagonal rule";
}

// The seeds run from firstSeed to firstSeed + runs - 1: {6, true, 28, 3} tries 28, 29 and 30. A
// change in how the generator uses its draws can leave such a short batch without a completion.
struct BatchCase {
  int size;
  bool diagonal;
  int firstSeed;
  int runs;
};

// With the rule on, most runs on most sizes give up at some line; those batches hold a
// completion among failing runs.
const BatchCase kBatches[] = {
    {4, false, 1, 20}, {6, false, 1, 20}, {8, false, 1, 20}, {9, false, 1, 10}, {12, false, 1, 5},
    {15, false, 1, 5}, {16, false, 1, 5}, {4, true, 1, 10},  {6, true, 28, 3},  {8, true, 10, 3},
    {9, true, 18, 3},  {12, true, 29, 3}, {15, true, 26, 3}, {16, true, 5, 3},
};

// Carries only the parameter; runSeedBatch builds its own boards, so the EngineTest fixture is not
// needed.
class SeedBatch : public ::testing::TestWithParam<BatchCase> {};

TEST_P(SeedBatch, CompletesAndEveryCompletedBoardIsASolution) {
  const BatchCase& k = GetParam();
  runSeedBatch(k.size, k.diagonal, k.firstSeed, k.runs);
}

INSTANTIATE_TEST_SUITE_P(GenerateSolution, SeedBatch, ::testing::ValuesIn(kBatches),
                         [](const ::testing::TestParamInfo<BatchCase>& info) {
                           // Gives names such as Size9Diagonal. GoogleTest needs them unique, so a
                           // size and rule pair may appear only once in kBatches.
                           return "Size" + std::to_string(info.param.size) + (info.param.diagonal ? "Diagonal" : "");
                         });

// rowCount is left at the board's default, and the expected notice with its 800 attempts fits size
// 4 only, so this test depends on that default.
TEST(GenerateSolution, DiagonalRuleOnFourBoardsEndsBothWays) {
  bool completed = false;
  bool failedAtAColumn = false;
  // Stops as soon as both endings have been seen, with 200 seeds as the limit. Runs that fail on a
  // diagonal count for neither.
  for (int seed = 1; seed <= 200 && !(completed && failedAtAColumn); ++seed) {
    Board board;
    board.diagonal = true;
    Rules rules{board};
    MemoryCells cells;
    SeededRandom random{static_cast<std::uint64_t>(seed)};
    Generator generator{rules, cells, random};
    const Faults faults = generator.generateSolution();
    if (faults.empty()) {
      completed = true;
    } else if (faults == Faults{{attemptsNotice("800", "但未能成功填充某列的数独序列！"), ""}}) {
      failedAtAColumn = true;
    }
  }
  EXPECT_TRUE(completed);
  EXPECT_TRUE(failedAtAColumn);
}

}  // namespace
}  // namespace qubrix::testing
