// The solver's masks against the lines of each size and rule counted cell by cell, the
// geometry's blocks against the solver's words, and the solver against plain backtracking on
// every size and rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>

#include "engine/Solver.h"
#include "engine/Cells.h"  // beside the solver's masks without a clash of names
#include "engine/SolverLayout.h"
#include "tests/solver/SudokuCheck.h"

namespace qubrix {
namespace {

using testing::bruteForceCount;
using testing::linesOf;

// Each cell's peer mask holds exactly the other cells it shares a line with, each on a bit
// of its own.
template <int N>
void expectPeersOfEveryCell(bool diagonal) {
  SCOPED_TRACE(std::to_string(N) + (diagonal ? " diagonal" : ""));
  const SolverMasks<N> masks = buildSolverMasks<N>(geometryOf(N, diagonal).units());
  std::vector<std::set<int>> expected(N * N);
  for (const auto& line : linesOf(N, diagonal)) {
    for (auto [r1, c1] : line) {
      for (auto [r2, c2] : line) {
        if (r1 != r2 || c1 != c2) expected[static_cast<std::size_t>((r1 - 1) * N + c1 - 1)].insert((r2 - 1) * N + c2 - 1);
      }
    }
  }
  for (int c = 0; c < N * N; ++c) {
    const CellMask<N>& peers = masks.peers[static_cast<std::size_t>(c)];
    std::set<int> found;
    for (int p = 0; p < N * N; ++p) {
      if ((peers[static_cast<std::size_t>(wordOf<N>(p))] & bitOf<N>(p)) != 0) found.insert(p);
    }
    int bits = 0;
    for (auto word : peers) bits += std::popcount(word);
    EXPECT_EQ(found, expected[static_cast<std::size_t>(c)]) << "cell " << c;
    EXPECT_EQ(bits, static_cast<int>(found.size())) << "cell " << c;
  }
}

TEST(SolverLayout, PeersAreTheCellsSharingALine) {
  for (bool diagonal : {false, true}) {
    expectPeersOfEveryCell<4>(diagonal);
    expectPeersOfEveryCell<6>(diagonal);
    expectPeersOfEveryCell<8>(diagonal);
    expectPeersOfEveryCell<9>(diagonal);
    expectPeersOfEveryCell<12>(diagonal);
    expectPeersOfEveryCell<15>(diagonal);
    expectPeersOfEveryCell<16>(diagonal);
  }
}

// The search finds a block's cells as one stack of one word: the geometry's block of band b
// and stack k must be exactly that rectangle, the word of band b, the columns of stack k.
template <int N>
void expectBlocksAreStacksOfAWord() {
  SCOPED_TRACE(std::to_string(N));
  constexpr BlockShape shape = BoardShape<N>::kBlock;
  const auto blocks = geometryOf(N, false).blocks();
  ASSERT_EQ(static_cast<int>(blocks.size()), N);
  for (const Unit& block : blocks) {
    const UnitMask<N> mask = unitMaskOf<N>(block);
    const auto w = static_cast<std::size_t>(block.band - 1);
    EXPECT_EQ(mask.firstWord, w);
    EXPECT_EQ(mask.lastWord, w);
    std::uint64_t rectangle = 0;
    for (int i = 0; i < shape.height; ++i) {
      rectangle |= ((std::uint64_t{1} << shape.width) - 1) << (i * N + (block.stack - 1) * shape.width);
    }
    for (std::size_t o = 0; o < mask.cells.size(); ++o) {
      EXPECT_EQ(mask.cells[o], o == w ? rectangle : 0) << "band " << block.band << " stack " << block.stack;
    }
  }
}

TEST(SolverLayout, GeometryBlocksAreTheWordsStacks) {
  expectBlocksAreStacksOfAWord<4>();
  expectBlocksAreStacksOfAWord<6>();
  expectBlocksAreStacksOfAWord<8>();
  expectBlocksAreStacksOfAWord<9>();
  expectBlocksAreStacksOfAWord<12>();
  expectBlocksAreStacksOfAWord<15>();
  expectBlocksAreStacksOfAWord<16>();
}

// Solutions of every size and rule with cells blanked, a third of them with a number changed;
// as many blanks as backtracking can still count quickly. Every size and rule sees 0 and 1,
// and some see 2: thirty boards each up to 9 rows, where 2 turns up, and twelve above, where
// the backtracking is slow; 312 boards in all.
TEST(SolverLayout, AgreesWithBacktrackingOnEverySize) {
  std::mt19937 random(20261218);
  int twos = 0;
  for (const auto& row : kBlockShapes) {
    const int n = row.size;
    for (bool diagonal : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (diagonal ? " diagonal" : ""));
      int seen[3] = {0, 0, 0};
      const int rounds = n <= 9 ? 30 : 12;
      for (int round = 0; round < rounds; ++round) {
        Grid board{};
        ASSERT_EQ(countSolutions(Grid{}, n, diagonal, 1, &board), 1);
        testing::scrambleSolution(board, n, n, n <= 9 ? n * n / 2 : 3 * n, round % 3 == 0, random);
        const int expected = bruteForceCount(board, n, diagonal, 2);
        ASSERT_EQ(countSolutions(board, n, diagonal), expected) << writeBoardText(board, n);
        ++seen[expected];
      }
      EXPECT_GT(seen[0], 0);
      EXPECT_GT(seen[1], 0);
      twos += seen[2];
    }
  }
  EXPECT_GT(twos, 0);
}

}  // namespace
}  // namespace qubrix
