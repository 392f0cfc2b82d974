// The exact solver: one cell mask per number, singles found by bit operations over whole
// boards, locked candidates by bit operations or small tables, and a depth-first search that
// branches on a cell with two candidates, the one with the most open peers, trying its numbers
// from the lowest; a search that makes more guesses than its run allows starts again with
// shuffled choices and twice the allowance, until the count is known or the budget is spent.
// Words: a number's board holds the cells that may still take it, its own placed cells among
// them; a cell is fixed once its number is placed and its peers have lost that number; an open
// peer is a peer not yet fixed; the reduction is what singles and locked candidates leave of the
// candidates, whatever order they are found in, and the search guesses only on a reduced state;
// a run is one search from the givens; a build is the search compiled for one level of x86-64
// processors (the baseline, x86-64-v2 with POPCNT, x86-64-v3 with AVX2 and BMI), the best one the
// processor runs chosen once, at the first count.
#include "engine/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/SolverLayout.h"

// The builds for x86-64 processor levels need GCC or Clang on x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#define QUBRIX_SOLVER_BUILDS 1
#else
#define QUBRIX_SOLVER_BUILDS 0
#endif

namespace qubrix {
namespace {

// The masks of a size, without and with the diagonal rule, built on first use.
template <int N, bool kDiagonal>
const SolverMasks<N>& masksOf() {
  static const SolverMasks<N> masks = buildSolverMasks<N>(geometryOf(N, kDiagonal).units());
  return masks;
}

template <int N>
const SolverMasks<N>& masksFor(bool diagonal) {
  return diagonal ? masksOf<N, true>() : masksOf<N, false>();
}


}  // namespace

namespace baseline {
inline constexpr bool kWideVectors = false;
#include "engine/SolverSearch.inc"
}  // namespace baseline

#if QUBRIX_SOLVER_BUILDS
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("popcnt,sse3,ssse3,sse4.1,sse4.2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("popcnt,sse3,ssse3,sse4.1,sse4.2")
#endif
namespace v2 {
inline constexpr bool kWideVectors = false;
#include "engine/SolverSearch.inc"
}  // namespace v2
#if defined(__clang__)
#pragma clang attribute pop
#pragma clang attribute push(__attribute__((target("popcnt,sse3,ssse3,sse4.1,sse4.2,avx,avx2,bmi,bmi2,fma"))), apply_to = function)
#else
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("popcnt,sse3,ssse3,sse4.1,sse4.2,avx,avx2,bmi,bmi2,fma")
#endif
namespace v3 {
inline constexpr bool kWideVectors = true;  // AVX2
#include "engine/SolverSearch.inc"
}  // namespace v3
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

namespace {

using CountFunction = CountOutcome (*)(const Grid&, int, bool, const CountRequest&);

CountFunction countOf(SolverBuild build) {
  switch (build) {
#if QUBRIX_SOLVER_BUILDS
    case SolverBuild::v3: return v3::countAnySize;
    case SolverBuild::v2: return v2::countAnySize;
#endif
    default: return baseline::countAnySize;
  }
}

}  // namespace

bool processorRuns(SolverBuild build) {
  switch (build) {
    case SolverBuild::baseline: return true;
#if QUBRIX_SOLVER_BUILDS
    case SolverBuild::v2:
      return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("ssse3");
    case SolverBuild::v3:
      return processorRuns(SolverBuild::v2) && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
             __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma");
#endif
    default: return false;
  }
}

SolverBuild chosenBuild() {
  static const SolverBuild chosen = [] {
    for (SolverBuild build : {SolverBuild::v3, SolverBuild::v2}) {
      if (processorRuns(build)) return build;
    }
    return SolverBuild::baseline;
  }();
  return chosen;
}

CountOutcome countWithBuild(SolverBuild build, const Grid& givens, int rowCount, bool diagonal, const CountRequest& request) {
  if (request.limit < 1 || !processorRuns(build)) return {};
  return countOf(build)(givens, rowCount, diagonal, request);
}

CountOutcome countWithin(const Grid& givens, int rowCount, bool diagonal, const CountRequest& request) {
  static const CountFunction count = countOf(chosenBuild());
  if (request.limit < 1) return {};
  return count(givens, rowCount, diagonal, request);
}

int countSolutions(const Grid& givens, int rowCount, bool diagonal, int limit, Grid* firstSolution) {
  return countWithin(givens, rowCount, diagonal, {.limit = limit, .firstSolution = firstSolution}).solutions;
}

}  // namespace qubrix
