// The searches that keep what they found from one call to the next, one store per thread: a
// number's conjugate pairs, a short chain's fruitless search for a number (after which it looks
// only at what is new), the unique rectangles of the candidates, the forcing chains' tries. At
// every step of the solves of the delivered levels and of the public set top1465 (every eighth
// board in a release build, every 64th where assertions are on, as in the sanitizer build), each
// of those techniques does on the grid exactly what it does in a new thread, which has kept
// nothing from the steps before.
// Words: a warm search runs in the thread that took the solve's steps, after the searches of all
// of them; a cold one in a thread of its own, made for the grid as it stands.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "tests/grader/GradingChecks.h"
#include "tests/grader/SampleBoards.h"

namespace qubrix::testing {
namespace {

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 8;
#else
constexpr std::size_t kPublicSetStride = 64;
#endif

// In the solve's order, so that each warm search finds what the easier ones before it kept.
constexpr std::array kRemembering{Technique::Skyscraper,       Technique::TwoStringKite,    Technique::TurbotFish,
                                  Technique::EmptyRectangle,   Technique::WWing,            Technique::UniqueRectangle1,
                                  Technique::UniqueRectangle2, Technique::UniqueRectangle4, Technique::ForcingChain};

// What one step of the technique did to a copy of the grid, as a line to compare and to show.
std::string stepText(const CandidateGrid& start, Technique technique) {
  CandidateGrid grid = start;
  grading::Changes changes;
  grid.recordInto(&changes);
  std::string text = grading::applyStep(technique, grid) ? "found:" : "none:";
  for (const auto& p : changes.placements) text += " " + std::to_string(p.cell) + "=" + std::to_string(p.number);
  for (const auto& e : changes.eliminations) text += " " + std::to_string(e.cell) + "-" + std::to_string(e.number);
  return text;
}

using StepTexts = std::array<std::string, kRemembering.size()>;

StepTexts stepTexts(const CandidateGrid& grid) {
  StepTexts texts;
  for (std::size_t t = 0; t < kRemembering.size(); ++t) texts[t] = stepText(grid, kRemembering[t]);
  return texts;
}

StepTexts coldStepTexts(const CandidateGrid& grid) {
  StepTexts texts;
  std::thread alone([&] { texts = stepTexts(grid); });
  alone.join();
  return texts;
}

void expectWarmAsCold(const Grid& givens, int size, bool diagonal, const std::string& name) {
  CandidateGrid grid(grading::layoutOf(size, diagonal), givens);
  for (int step = 1; grid.emptyCount() > 0; ++step) {
    const StepTexts warm = stepTexts(grid);
    const StepTexts cold = coldStepTexts(grid);
    for (std::size_t t = 0; t < kRemembering.size(); ++t) {
      ASSERT_EQ(warm[t], cold[t]) << name << ", before step " << step << ", " << grading::infoOf(kRemembering[t]).name;
    }
    if (!grading::nextStep(grid)) break;
  }
}

TEST(RememberedSearch, TheDeliveredLevelsFindWhatAFreshSearchFinds) { checkDeliveredLevels(expectWarmAsCold); }

TEST(RememberedSearch, ThePublicBoardsFindWhatAFreshSearchFinds) { checkPublicBoards(kPublicSetStride, expectWarmAsCold); }

}  // namespace
}  // namespace qubrix::testing
