// The grade's solve, whose techniques skip what has not changed since they last found nothing,
// against the plain solve that searches everything after every step: the same steps on the
// delivered levels of every size and rule and on the public set top1465 (every board in a release
// build, every eighth where assertions are on, as in the sanitizer build). The technique tables
// make the same check through expectNeedsExactly.
#include <gtest/gtest.h>

#include <string>

#include "tests/grader/GradingChecks.h"
#include "tests/grader/SampleBoards.h"

namespace qubrix::testing {
namespace {

#ifdef NDEBUG
constexpr std::size_t kPublicSetStride = 1;
#else
constexpr std::size_t kPublicSetStride = 8;
#endif

TEST(IncrementalSolve, TheDeliveredLevelsTakeThePlainSolvesSteps) { checkDeliveredLevels(expectPlainSolveSteps); }

TEST(IncrementalSolve, ThePublicBoardsTakeThePlainSolvesSteps) { checkPublicBoards(kPublicSetStride, expectPlainSolveSteps); }

}  // namespace
}  // namespace qubrix::testing
