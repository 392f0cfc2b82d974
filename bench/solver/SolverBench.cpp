// The exact solver counting to two: on the public 9-row sets (81 characters a line, "." for
// an empty cell, turned into board text and read as the game reads it) and on the delivered
// 16-row levels. One benchmark iteration solves the whole set, timing every puzzle alone;
// the counters give the per-puzzle median, mean and maximum of the iteration with the
// lowest median, in microseconds. On the 9-row sets QQWing (Debian's libqqwing) counts the
// same puzzles in the same iterations, each puzzle right after ours, as a yardstick only:
// its figures carry the prefix qqwing_, and qqwing_ratio is its mean over ours. guesses is our
// mean of guesses a puzzle. The same sets again in each build of the search the processor runs
// (baseline, v2, v3), without QQWing, show what each processor level gains.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <qqwing.hpp>
#include <vector>

#include "bench/support/BoardSets.h"
#include "engine/Solver.h"

namespace {

using qubrix::Grid;
using qubrix::bench::BoardSet;

// QQWing's count to two of a 9-row grid.
int qqwingCount(const Grid& grid) {
  int cells[81];
  for (int i = 0; i < 81; ++i) cells[i] = grid[static_cast<std::size_t>(i / 9 + 1)][static_cast<std::size_t>(i % 9 + 1)];
  qqwing::SudokuBoard board;
  board.setRecordHistory(false);
  if (!board.setPuzzle(cells)) return 0;
  return board.countSolutionsLimited();
}

// The per-puzzle times of one solver over a set.
struct Times {
  std::vector<double> micros;
  double bestMedian = 1e300;
  double bestMean = 0;
  double bestMax = 0;
  std::int64_t unexpected = 0;

  void keepIfBest() {
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    if (median >= bestMedian) return;
    bestMedian = median;
    double total = 0;
    for (double m : sorted) total += m;
    bestMean = total / static_cast<double>(sorted.size());
    bestMax = sorted.back();
  }
};

template <typename Count>
void timeOne(Times& times, std::size_t i, Count count) {
  const auto start = std::chrono::steady_clock::now();
  const int found = count();
  const auto stop = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(found);
  times.unexpected += found != 1;
  times.micros[i] = std::chrono::duration<double, std::micro>(stop - start).count();
}

void solveSet(benchmark::State& state, const BoardSet& set, bool withQQWing,
              qubrix::SolverBuild build = qubrix::chosenBuild()) {
  if (!qubrix::processorRuns(build)) {
    state.SkipWithError("this processor does not run the build");
    return;
  }
  if (set.boards.empty()) {
    state.SkipWithError("no puzzles read");
    return;
  }
  Times ours{std::vector<double>(set.boards.size())};
  Times qqwing{std::vector<double>(set.boards.size())};
  std::int64_t guesses = 0;
  for (auto _ : state) {
    guesses = 0;
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
      const Grid& puzzle = set.boards[i];
      const bool diagonal = set.diagonal[i];
      timeOne(ours, i, [&] {
        const auto outcome = qubrix::countWithBuild(build, puzzle, set.size, diagonal, {.limit = 2});
        guesses += outcome.effort.guesses;
        return outcome.solutions;
      });
      if (withQQWing) timeOne(qqwing, i, [&] { return qqwingCount(puzzle); });
    }
    ours.keepIfBest();
    if (withQQWing) qqwing.keepIfBest();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.boards.size()));
  state.counters["puzzles"] = static_cast<double>(set.boards.size());
  state.counters["median_us"] = ours.bestMedian;
  state.counters["mean_us"] = ours.bestMean;
  state.counters["max_us"] = ours.bestMax;
  state.counters["not_unique"] = static_cast<double>(ours.unexpected);
  state.counters["guesses"] = static_cast<double>(guesses) / static_cast<double>(set.boards.size());
  if (!withQQWing) return;
  state.counters["qqwing_median_us"] = qqwing.bestMedian;
  state.counters["qqwing_mean_us"] = qqwing.bestMean;
  state.counters["qqwing_not_unique"] = static_cast<double>(qqwing.unexpected);
  state.counters["qqwing_ratio"] = qqwing.bestMean / ours.bestMean;
}

const BoardSet& top1465Set() {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/top1465.txt");
  return set;
}

const BoardSet& hardestSet() {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/forum_hardest_1106.txt");
  return set;
}

const BoardSet& seventeenClueSet() {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/17_clue_first5000.txt");
  return set;
}

void top1465(benchmark::State& state) { solveSet(state, top1465Set(), true); }

void forumHardest(benchmark::State& state) { solveSet(state, hardestSet(), true); }

void seventeenClue(benchmark::State& state) { solveSet(state, seventeenClueSet(), true); }

// The sets in one build: the argument is the SolverBuild.
void top1465InBuild(benchmark::State& state) {
  solveSet(state, top1465Set(), false, static_cast<qubrix::SolverBuild>(state.range(0)));
}

void forumHardestInBuild(benchmark::State& state) {
  solveSet(state, hardestSet(), false, static_cast<qubrix::SolverBuild>(state.range(0)));
}

void seventeenClueInBuild(benchmark::State& state) {
  solveSet(state, seventeenClueSet(), false, static_cast<qubrix::SolverBuild>(state.range(0)));
}

void sixteenRowLevels(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readDeliveredLevels(QUBRIX_LEVELS_FILE, 16);
  solveSet(state, set, false);
}

}  // namespace

BENCHMARK(top1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(forumHardest)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(seventeenClue)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(top1465InBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(forumHardestInBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(seventeenClueInBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
