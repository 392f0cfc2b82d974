// gradeBoard, the whole grade of qubrix-levels grade (the exact solver's count and the logical
// solve), on the SE-rated public puzzles (how well it follows their ratings), on top1465 (81 characters a line, "." for an empty cell) and on the delivered 16-row
// levels. One iteration grades the whole set, timing every board alone; the counters give the
// per-board mean, median and maximum of the iteration with the lowest mean, in microseconds,
// and how many boards the techniques could not finish. On top1465 QQWing (Debian's libqqwing)
// solves each board right after ours with its statistics recorded, as its --solve --stats does,
// as a yardstick only: its figures carry the prefix qqwing_, and qqwing_ratio is our mean over
// its mean (below 1: we grade faster than it solves).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <qqwing.hpp>
#include <vector>

#include "bench/support/BoardSets.h"
#include "engine/Grader.h"

namespace {

using qubrix::bench::BoardSet;

// QQWing's solve of a 9-row grid with its statistics, as qqwing --solve --stats; whether it solved.
bool qqwingSolve(const qubrix::Grid& grid) {
  int cells[81];
  for (int i = 0; i < 81; ++i) cells[i] = grid[static_cast<std::size_t>(i / 9 + 1)][static_cast<std::size_t>(i % 9 + 1)];
  qqwing::SudokuBoard board;
  board.setRecordHistory(true);
  if (!board.setPuzzle(cells)) return false;
  const bool solved = board.solve();
  benchmark::DoNotOptimize(board.getDifficulty());
  return solved;
}

void gradeSet(benchmark::State& state, const BoardSet& set, bool withQQWing) {
  if (set.boards.empty()) {
    state.SkipWithError("no boards read");
    return;
  }
  std::vector<double> micros(set.boards.size());
  double bestMean = 1e300;
  double bestMedian = 0;
  double bestMax = 0;
  std::int64_t guessing = 0;
  double qqwingBestMean = 1e300;
  std::vector<double> qqwingMicros(set.boards.size());
  for (auto _ : state) {
    guessing = 0;
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
      const bool diagonal = set.diagonal[i];
      const auto start = std::chrono::steady_clock::now();
      const qubrix::GradeResult grade = qubrix::gradeBoard(set.boards[i], set.size, diagonal);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(grade.score);
      guessing += grade.needsGuessing ? 1 : 0;
      micros[i] = std::chrono::duration<double, std::micro>(stop - start).count();
      if (!withQQWing) continue;
      const auto qqStart = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(qqwingSolve(set.boards[i]));
      const auto qqStop = std::chrono::steady_clock::now();
      qqwingMicros[i] = std::chrono::duration<double, std::micro>(qqStop - qqStart).count();
    }
    double qqTotal = 0;
    for (const double m : qqwingMicros) qqTotal += m;
    qqwingBestMean = std::min(qqwingBestMean, qqTotal / static_cast<double>(qqwingMicros.size()));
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
  if (!withQQWing) return;
  state.counters["qqwing_mean_us"] = qqwingBestMean;
  state.counters["qqwing_ratio"] = bestMean / qqwingBestMean;
}

void gradeTop1465(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/top1465.txt");
  gradeSet(state, set, true);
}

void gradeSixteenRowLevels(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readDeliveredLevels(QUBRIX_LEVELS_FILE, 16);
  gradeSet(state, set, false);
}

// Ranks from 1, ties at their mean rank.
std::vector<double> ranksOf(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = static_cast<double>(i + j) / 2 + 1;
    i = j + 1;
  }
  return ranks;
}

// Spearman's rank correlation: Pearson's of the ranks.
double spearman(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = ranksOf(a);
  const std::vector<double> rb = ranksOf(b);
  const double n = static_cast<double>(ra.size());
  double ma = 0, mb = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    ma += ra[i] / n;
    mb += rb[i] / n;
  }
  double cov = 0, va = 0, vb = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    cov += (ra[i] - ma) * (rb[i] - mb);
    va += (ra[i] - ma) * (ra[i] - ma);
    vb += (rb[i] - mb) * (rb[i] - mb);
  }
  return cov / std::sqrt(va * vb);
}

// The public puzzles rated by a human-style rater (SE 2.5 to 9.x, a tab after each puzzle line):
// how well the level and the score follow the rating (Spearman), and the share of boards the
// techniques cannot finish.
void gradeSeRated(benchmark::State& state) {
  static const BoardSet set = qubrix::bench::readPuzzleLines(QUBRIX_BENCH_DATA "/se-rated-dev.tsv");
  std::vector<double> ratings;
  std::ifstream in(QUBRIX_BENCH_DATA "/se-rated-dev.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 82 && line[81] == '\t') ratings.push_back(std::stod(line.substr(82)));
  }
  if (set.boards.empty() || ratings.size() != set.boards.size()) {
    state.SkipWithError("no rated puzzles read");
    return;
  }
  std::vector<double> levels(set.boards.size());
  std::vector<double> scores(set.boards.size());
  double stalled = 0;
  for (auto _ : state) {
    stalled = 0;
    for (std::size_t i = 0; i < set.boards.size(); ++i) {
      const qubrix::GradeResult grade = qubrix::gradeBoard(set.boards[i], 9, false);
      levels[i] = qubrix::difficultyOf(grade);
      scores[i] = static_cast<double>(grade.score);
      stalled += grade.needsGuessing ? 1 : 0;
    }
  }
  state.counters["boards"] = static_cast<double>(set.boards.size());
  state.counters["spearman_level"] = spearman(ratings, levels);
  state.counters["spearman_score"] = spearman(ratings, scores);
  state.counters["stalled_share"] = stalled / static_cast<double>(set.boards.size());
}

}  // namespace

BENCHMARK(gradeSeRated)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(gradeTop1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(gradeSixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
