// The long chains' quick search against the plain one that searches from each start in turn: at
// every step of the solves of the delivered levels and of the public set top1465 (every eighth
// board in a release build, every 64th where assertions are on, as in the sanitizer build), each
// kind of long chain takes away the same candidates, or places the same number, with both, and
// says the same of its budget. The chains read a unit's places in the order of the cell numbers,
// which must be the order of the unit's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/Chains.h"
#include "tests/grader/GradingChecks.h"
#include "tests/grader/SampleBoards.h"

namespace qubrix::testing {
namespace {

using grading::ChainSearch;
using grading::LongChain;

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 8;
#else
constexpr std::size_t kPublicSetStride = 64;
#endif

constexpr std::array kLongChains{LongChain::XChain, LongChain::XYChain, LongChain::Alternating, LongChain::GroupedAlternating};

// What one search did to the grid, as a line to compare and to show.
std::string searchText(const CandidateGrid& start, LongChain kind, ChainSearch search) {
  CandidateGrid grid = start;
  grading::Changes changes;
  grid.recordInto(&changes);
  bool outOfBudget = false;
  const bool found = grading::longChainStep(grid, kind, outOfBudget, search);
  std::string text = std::string(found ? "found" : "none") + (outOfBudget ? ", out of budget:" : ":");
  for (const auto& p : changes.placements) text += " " + std::to_string(p.cell) + "=" + std::to_string(p.number);
  for (const auto& e : changes.eliminations) text += " " + std::to_string(e.cell) + "-" + std::to_string(e.number);
  return text;
}

void expectSameChains(const Grid& givens, int size, bool diagonal, const std::string& name) {
  CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  for (int step = 1; grid.emptyCount() > 0; ++step) {
    for (const LongChain kind : kLongChains) {
      ASSERT_EQ(searchText(grid, kind, ChainSearch::Quickest), searchText(grid, kind, ChainSearch::EachStartInTurn))
          << name << ", before step " << step << ", chain kind " << static_cast<int>(kind);
    }
    if (!grading::nextStep(grid)) break;
  }
}

TEST(ChainSearch, EveryUnitListsItsCellsInTheOrderOfTheirNumbers) {
  for (const int size : {4, 6, 8, 9, 12, 15, 16}) {
    for (const bool diagonal : {false, true}) {
      const grading::Layout& layout = grading::layoutOf(size, diagonal);
      for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
        EXPECT_TRUE(std::is_sorted(layout.unitCells[u].begin(), layout.unitCells[u].end()))
            << size << " rows" << (diagonal ? ", diagonal" : "") << ", unit " << u;
      }
    }
  }
}

TEST(ChainSearch, TheDeliveredLevelsFindThePlainSearchsChains) { checkDeliveredLevels(expectSameChains); }

TEST(ChainSearch, ThePublicBoardsFindThePlainSearchsChains) { checkPublicBoards(kPublicSetStride, expectSameChains); }

}  // namespace
}  // namespace qubrix::testing
