// gradeBoard, the whole grade of qubrix-levels grade (the exact solver's count and the logical
// solve), on top1465 (81 characters a line, "." for an empty cell) and on the delivered 16-row
// levels. One iteration grades the whole set, timing every board alone; the counters give the
// per-board mean, median and maximum of the iteration with the lowest mean, in microseconds,
// and how many boards the techniques could not finish.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/BoardSets.h"
#include "engine/Grader.h"

namespace {

using qubrix::bench::BoardSet;

void gradeSet(benchmark::State& state, const BoardSet& set) {
  if (set.boards.empty()) {
    state.SkipWithError("no boards read");
    return;
  }
  std::vector<double> micros(set.boards.size());
  double bestMean = 1e300;
  double bestMedian = 0;
  double bestMax = 0;
  std::int64_t guessing = 0;
  for (auto _ : state) {
    guessing = 0;
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const qubrix::GradeResult grade = qubrix::gradeBoard(set.boards[i], set.size, set.diagonal);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(grade.score);
      guessing += grade.needsGuessing ? 1 : 0;
      micros[i] = std::chrono::duration<double, std::micro>(stop - start).count();
    }
    double total = 0;
    for (const double m : micros) total += m;
    const double mean = total / static_cast<double>(micros.size());
    if (mean < bestMean) {
      bestMean = mean;
      std::vector<double> sorted = micros;
      std::sort(sorted.begin(), sorted.end());
      bestMedian = sorted[sorted.size() / 2];
      bestMax = sorted.back();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.boards.size()));
  state.counters["boards"] = static_cast<double>(set.boards.size());
  state.counters["mean_us"] = bestMean;
  state.counters["median_us"] = bestMedian;
  state.counters["max_us"] = bestMax;
  state.counters["guessing"] = static_cast<double>(guessing);
}

void gradeTop1465(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/top1465.txt");
  gradeSet(state, set);
}

void gradeSixteenRowLevels(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readDeliveredLevels(QUBRIX_LEVELS_FILE, 16);
  gradeSet(state, set);
}

}  // namespace

BENCHMARK(gradeTop1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(gradeSixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
