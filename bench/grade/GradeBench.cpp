// gradeBoard, the whole grade of qubrix-levels grade (the exact solver's count and the logical
// solve), on top1465 (81 characters a line, "." for an empty cell) and on the delivered 16-row
// levels. One iteration grades the whole set, timing every board alone; the counters give the
// per-board mean, median and maximum of the iteration with the lowest mean, in microseconds,
// and how many boards the techniques could not finish.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/Grader.h"

namespace {

using qubrix::Grid;

struct BoardSet {
  int size = 9;
  bool diagonal = false;
  std::vector<Grid> boards;
};

BoardSet readPuzzleLines(const std::string& name) {
  BoardSet set;
  std::ifstream in(std::string(QUBRIX_BENCH_DATA) + "/" + name);
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    Grid grid{};
    for (int i = 0; i < 81; ++i) {
      const char ch = line[static_cast<std::size_t>(i)];
      grid[static_cast<std::size_t>(i / 9 + 1)][static_cast<std::size_t>(i % 9 + 1)] =
          static_cast<std::int16_t>(ch >= '1' && ch <= '9' ? ch - '0' : 0);
    }
    set.boards.push_back(grid);
  }
  return set;
}

// The givens of the delivered levels of one size: the sixth tab-separated field of the level text.
BoardSet readDeliveredLevels(int size) {
  BoardSet set{size, false, {}};
  std::ifstream in(QUBRIX_LEVELS_FILE);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string number, rows, difficulty, diagonal, solution, givens;
    std::getline(fields, number, '\t');
    std::getline(fields, rows, '\t');
    std::getline(fields, difficulty, '\t');
    std::getline(fields, diagonal, '\t');
    std::getline(fields, solution, '\t');
    std::getline(fields, givens, '\t');
    if (rows != std::to_string(size)) continue;
    set.diagonal = diagonal == "1";
    Grid grid{};
    if (qubrix::parseBoardText(givens, grid, size)) set.boards.push_back(grid);
  }
  return set;
}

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
  static const BoardSet set = readPuzzleLines("top1465.txt");
  gradeSet(state, set);
}

void gradeSixteenRowLevels(benchmark::State& state) {
  static const BoardSet set = readDeliveredLevels(16);
  gradeSet(state, set);
}

}  // namespace

BENCHMARK(gradeTop1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(gradeSixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
