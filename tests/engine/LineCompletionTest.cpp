// The completion test of a line, and the generator's early end on a line it finds dead: the
// same answers, notices, grids and cell writes as when every line takes all its attempts; and
// its pools from unit masks, the same draws as pools gathered from each cell's peers.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>
#include <vector>

#include "engine/Generator.h"
#include "engine/LineCompletion.h"
#include "engine/MemoryCells.h"
#include "engine/Random.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/RecordingCells.h"

namespace qubrix::testing {
namespace {

CandidateSet numbers(std::initializer_list<int> values) {
  CandidateSet set = 0;
  for (const int v : values) set |= CandidateSet{1} << v;
  return set;
}

TEST(LineCompletionTest, CellsMatchDistinctNumbersExactlyWhenHallsConditionHolds) {
  const struct {
    const char* name;
    std::vector<CandidateSet> sets;
    bool expected;
  } cases[] = {
      {"no cell", {}, true},
      {"a cell without candidates", {numbers({1, 2}), 0}, false},
      {"two cells on one number", {numbers({3}), numbers({3})}, false},
      {"three cells on two numbers", {numbers({1, 2}), numbers({1, 2}), numbers({1, 2, 3}), numbers({1, 2})}, false},
      {"an earlier cell must move", {numbers({1, 2}), numbers({1}), numbers({2, 3})}, true},
      {"a chain of moves", {numbers({1}), numbers({1, 2}), numbers({2, 3}), numbers({3, 4})}, true},
      // Every number is offered, but cells 2 to 4 share only 5 and 6 between the three of them.
      {"hidden shortage", {numbers({1, 2, 3, 4}), numbers({5, 6}), numbers({5, 6}), numbers({5, 6})}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(hasDistinctNumbers(c.sets), c.expected) << c.name;

  std::vector<CandidateSet> sixteen;
  for (int i = 1; i <= 16; ++i) sixteen.push_back(numbers({i, i % 16 + 1}));
  EXPECT_TRUE(hasDistinctNumbers(sixteen));
  sixteen[15] = sixteen[14];
  sixteen[13] = sixteen[14];
  EXPECT_FALSE(hasDistinctNumbers(sixteen));

  // Scattered small cases against Hall's condition itself: every group of cells must offer at
  // least as many numbers as it has cells.
  SeededRandom random{3};
  for (int round = 0; round < 3000; ++round) {
    const int cellCount = 1 + round % 7;
    std::vector<CandidateSet> sets;
    for (int i = 0; i < cellCount; ++i) sets.push_back(static_cast<CandidateSet>(random.next() * 256) & ~CandidateSet{1});
    bool hall = true;
    for (unsigned group = 1; group < (1U << cellCount); ++group) {
      CandidateSet offered = 0;
      for (int i = 0; i < cellCount; ++i) offered |= (group >> i) & 1U ? sets[static_cast<std::size_t>(i)] : 0;
      hall = hall && std::popcount(offered) >= std::popcount(group);
    }
    ASSERT_EQ(hasDistinctNumbers(sets), hall) << "round " << round;
  }
}

TEST(LineCompletionTest, CandidatesAreThePoolTheGeneratorCollects) {
  Board board;
  Rules rules{board};
  MemoryCells cells;
  SeededRandom random{7};
  Generator generator{rules, cells, random};
  for (const int size : kBoardSizes) {
    board.rowCount = static_cast<std::int16_t>(size);
    board.boardGrid = {};
    // A scattered partial board, repeats allowed: the pools must agree whatever the grid holds.
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) {
        if ((r * 7 + c * 3) % 5 < 2) board.boardGrid[r][c] = static_cast<std::int16_t>((r * 5 + c * 11) % size + 1);
      }
    }
    for (const bool rule : {false, true}) {
      board.diagonal = rule;
      for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
          generator.collectCandidates(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
          CandidateSet pool = 0;
          for (const std::int16_t v : generator.candidates()) pool |= CandidateSet{1} << v;
          ASSERT_EQ(candidatesOf(board.boardGrid, size, rule, r, c), pool)
              << "size " << size << " rule " << rule << " cell (" << r << ", " << c << ")";
        }
      }
    }
  }
}

// SeededRandom, with every draw kept under the attempt that made it.
class DrawsByAttempt final : public RandomSource {
 public:
  explicit DrawsByAttempt(std::uint64_t seed) : inner_(seed) {}
  double next() override {
    const double x = inner_.next();
    draws[generator->attempts()].push_back(x);
    return x;
  }
  const Generator* generator = nullptr;
  std::map<std::int64_t, std::vector<double>> draws;

 private:
  SeededRandom inner_;
};

// Serves each attempt the draws a recorded run made in the attempt of the same number; past
// lastShared, the draws of the recorded run's last attempt.
class ReplayedDraws final : public RandomSource {
 public:
  ReplayedDraws(const std::map<std::int64_t, std::vector<double>>& recorded, std::int64_t lastShared,
                std::int64_t lastAttempt)
      : recorded_(recorded), lastShared_(lastShared), lastAttempt_(lastAttempt) {}
  double next() override {
    std::int64_t attempt = generator->attempts();
    if (attempt > lastShared_) attempt = lastAttempt_;
    if (attempt != attempt_) {
      attempt_ = attempt;
      index_ = 0;
    }
    return recorded_.at(attempt).at(index_++);
  }
  const Generator* generator = nullptr;

 private:
  const std::map<std::int64_t, std::vector<double>>& recorded_;
  std::int64_t lastShared_;
  std::int64_t lastAttempt_;
  std::int64_t attempt_ = -1;
  std::size_t index_ = 0;
};

struct Outcome {
  bool complete = false;
  Faults notices;
  Grid puzzleGrid{};
  Grid boardGrid{};
  std::vector<CellWrite> writes;
  std::int64_t attempts = 0;
  bool endedEarly = false;
};

struct BoardCase {
  int size;
  bool diagonal;
  std::vector<Placed> givens;
  int seeds;
};

template <class Source>
Outcome generate(const BoardCase& board_case, Source& random, bool lineCheck, bool unitMasks = true) {
  Board board;
  board.rowCount = static_cast<std::int16_t>(board_case.size);
  board.diagonal = board_case.diagonal;
  Rules rules{board};
  RecordingCells cells;
  for (const auto& p : board_case.givens) cells.inner.setText(p.r, p.c, std::to_string(p.v));
  Generator generator{rules, cells, random};
  if constexpr (!std::is_same_v<Source, SeededRandom>) random.generator = &generator;
  generator.setLineCheck(lineCheck);
  generator.setUnitMasks(unitMasks);
  Outcome out;
  out.notices = generator.generateSolution();
  out.complete = out.notices.empty();
  out.puzzleGrid = board.puzzleGrid;
  out.boardGrid = board.boardGrid;
  out.writes = cells.writes;
  out.attempts = generator.attempts();
  out.endedEarly = generator.endedEarly();
  return out;
}

void expectSameEnd(const Outcome& plain, const Outcome& checked, const std::string& label) {
  EXPECT_EQ(checked.complete, plain.complete) << label;
  EXPECT_EQ(checked.notices, plain.notices) << label;
  EXPECT_EQ(checked.puzzleGrid, plain.puzzleGrid) << label;
  EXPECT_EQ(checked.boardGrid, plain.boardGrid) << label;
  EXPECT_EQ(checked.writes, plain.writes) << label;
}

// Column 1 of this 16 board can never be completed: (16, 1) has no candidate.
std::vector<Placed> hopelessSixteenColumn() {
  std::vector<Placed> givens{{13, 1, 4}, {14, 1, 5}, {15, 1, 6}, {13, 2, 16}};
  for (int c = 2; c <= 16; ++c) givens.push_back({16, c, c - 1});
  return givens;
}

// The masks of the initial numbers decide whether the rules' walk runs at all: a repeat in any
// unit the walk checks must send it there, and only those. Each case against the peers' run,
// which always walks; whether the run stops on the initial numbers is given too.
TEST(LineCompletionTest, UnitMasksFindEveryRepeatTheWalkFinds) {
  const struct {
    const char* name;
    BoardCase board;
    bool faulty;
  } cases[] = {
      {"row", {9, false, {{2, 1, 3}, {2, 8, 3}}, 1}, true},
      {"column", {9, false, {{1, 4, 7}, {9, 4, 7}}, 1}, true},
      {"block", {9, false, {{4, 4, 5}, {6, 6, 5}}, 1}, true},
      {"first diagonal", {9, true, {{1, 1, 2}, {9, 9, 2}}, 1}, true},
      {"second diagonal through the centre", {15, true, {{8, 8, 9}, {1, 15, 9}}, 1}, true},
      {"diagonal pair without the rule", {9, false, {{1, 1, 2}, {9, 9, 2}}, 1}, false},
      {"a 2 x 3 block", {6, true, {{1, 1, 4}, {2, 3, 4}}, 1}, true},
      {"the last block of 16", {16, false, {{13, 13, 16}, {16, 16, 16}}, 1}, true},
      {"no repeat", {9, true, {{1, 1, 5}, {9, 9, 4}, {1, 9, 3}, {5, 5, 7}, {2, 7, 1}, {8, 3, 2}}, 1}, false},
  };
  for (const auto& k : cases) {
    SeededRandom peerDraws(1);
    const Outcome peers = generate(k.board, peerDraws, true, false);
    SeededRandom maskDraws(1);
    const Outcome masks = generate(k.board, maskDraws, true, true);
    expectSameEnd(peers, masks, k.name);
    const bool stopped = masks.attempts == 0 && !masks.complete;
    EXPECT_EQ(stopped, k.faulty) << k.name;
  }
}

// Each run with the early end against the same run with every attempt made. A run that ends
// early must be one whose plain loop failed that line in all its attempts; replaying the plain
// loop's draws without the attempts skipped, every grid and write must come out the same.
TEST(LineCompletionTest, EarlyEndLeavesEveryAnswerNoticeGridAndWriteOfThePlainLoop) {
  const std::vector<BoardCase> cases{
      {4, false, {}, 60},  {4, true, {}, 60},  {6, false, {}, 40}, {6, true, {}, 40},
      {8, false, {}, 30},  {8, true, {}, 30},  {9, false, {}, 30}, {9, true, {}, 30},
      {12, false, {}, 12}, {15, false, {}, 12}, {16, false, {}, 12},
      {4, false, {{1, 1, 1}, {1, 3, 3}, {1, 4, 4}, {2, 2, 2}}, 5},
      {16, false, hopelessSixteenColumn(), 3},
  };
  int early = 0;
  int complete = 0;
  for (const auto& board_case : cases) {
    for (int seed = 1; seed <= board_case.seeds; ++seed) {
      const std::string label = "size " + std::to_string(board_case.size) + (board_case.diagonal ? " diagonal" : "") +
                                " givens " + std::to_string(board_case.givens.size()) + " seed " + std::to_string(seed);
      DrawsByAttempt plainDraws(static_cast<std::uint64_t>(seed));
      const Outcome plain = generate(board_case, plainDraws, false);
      ASSERT_FALSE(plain.endedEarly) << label;
      SeededRandom random(static_cast<std::uint64_t>(seed));
      const Outcome checked = generate(board_case, random, true);
      complete += checked.complete ? 1 : 0;
      if (!checked.endedEarly) {
        expectSameEnd(plain, checked, label);
        EXPECT_EQ(checked.attempts, plain.attempts) << label;
        continue;
      }
      ++early;
      const std::int64_t limit = attemptLimitFor(board_case.size);
      ASSERT_FALSE(plain.complete) << label;
      ASSERT_GE(plain.attempts, limit) << label;
      EXPECT_EQ(checked.attempts, plain.attempts - limit + 1) << label;
      EXPECT_EQ(checked.notices, plain.notices) << label;
      EXPECT_EQ(checked.puzzleGrid, plain.puzzleGrid) << label;
      EXPECT_EQ(checked.writes, plain.writes) << label;
      ReplayedDraws replay(plainDraws.draws, plain.attempts - limit, plain.attempts);
      const Outcome replayed = generate(board_case, replay, true);
      EXPECT_TRUE(replayed.endedEarly) << label;
      expectSameEnd(plain, replayed, label);
    }
  }
  EXPECT_GT(early, 0);
  EXPECT_GT(complete, 0);
}

// The pools drawn from unit masks against pools gathered from the peers, run for run: every
// size and rule, with givens, with a hopeless column and with numbers in every unit, early ends
// on and off. The same draws give the same boards, notices, writes and attempts.
TEST(LineCompletionTest, UnitMasksDrawWhatThePeersGive) {
  const std::vector<BoardCase> cases{
      {4, false, {}, 40},  {4, true, {}, 40},   {6, false, {}, 30},  {6, true, {}, 30},
      {8, false, {}, 20},  {8, true, {}, 20},   {9, false, {}, 20},  {9, true, {}, 20},
      {12, false, {}, 8},  {12, true, {}, 8},   {15, false, {}, 8},  {15, true, {}, 8},
      {16, false, {}, 8},  {16, true, {}, 8},
      {9, true, {{1, 1, 5}, {9, 9, 4}, {1, 9, 3}, {5, 5, 7}, {2, 7, 1}, {8, 3, 2}}, 10},
      {16, false, hopelessSixteenColumn(), 2},
  };
  int complete = 0;
  int failed = 0;
  for (const auto& board_case : cases) {
    for (int seed = 1; seed <= board_case.seeds; ++seed) {
      for (bool lineCheck : {true, false}) {
        if (!lineCheck && board_case.size >= 12 && seed > 2) continue;  // the plain loop is slow there
        const std::string label = "size " + std::to_string(board_case.size) + (board_case.diagonal ? " diagonal" : "") +
                                  " givens " + std::to_string(board_case.givens.size()) + " seed " +
                                  std::to_string(seed) + (lineCheck ? "" : " plain");
        SeededRandom peerDraws(static_cast<std::uint64_t>(seed));
        const Outcome peers = generate(board_case, peerDraws, lineCheck, false);
        SeededRandom maskDraws(static_cast<std::uint64_t>(seed));
        const Outcome masks = generate(board_case, maskDraws, lineCheck, true);
        expectSameEnd(peers, masks, label);
        EXPECT_EQ(masks.attempts, peers.attempts) << label;
        EXPECT_EQ(masks.endedEarly, peers.endedEarly) << label;
        (masks.complete ? complete : failed) += 1;
      }
    }
  }
  EXPECT_GT(complete, 0);
  EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace qubrix::testing
