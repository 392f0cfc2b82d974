// The exact solver counting to two: on the public 9-row sets (81 characters a line, "." for
// an empty cell, turned into board text and read as the game reads it) and on the delivered
// 16-row levels. One benchmark iteration solves the whole set, timing every puzzle alone;
// the counters give the per-puzzle median, mean and maximum of the iteration with the
// lowest median, in microseconds. On the 9-row sets QQWing (Debian's libqqwing) counts the
// same puzzles in the same iterations, each puzzle right after ours, as a yardstick only:
// its figures carry the prefix qqwing_, and qqwing_ratio is its mean over ours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <qqwing.hpp>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/Solver.h"

namespace {

using qubrix::Grid;

struct PuzzleSet {
  int size;
  bool diagonal;
  std::vector<Grid> puzzles;
};

std::string boardTextOfLine(const std::string& line) {
  std::string text;
  for (int i = 0; i < 81; ++i) {
    const char ch = line[static_cast<std::size_t>(i)];
    text += (ch >= '1' && ch <= '9') ? ch : '0';
    if (i == 80) break;
    text += (i % 9 == 8) ? ';' : ',';
  }
  return text;
}

PuzzleSet readNineRowSet(const std::string& name) {
  PuzzleSet set{9, false, {}};
  std::ifstream in(std::string(QUBRIX_BENCH_DATA) + "/" + name);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 81) continue;
    Grid grid{};
    if (qubrix::parseBoardText(boardTextOfLine(line), grid, 9)) set.puzzles.push_back(grid);
  }
  return set;
}

// The givens of the delivered levels of one size, from the level text.
PuzzleSet readLevels(int size) {
  PuzzleSet set{size, false, {}};
  std::ifstream in(QUBRIX_LEVELS_FILE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    if (fields.size() != 6 || std::stoi(fields[1]) != size) continue;
    set.diagonal = fields[3] == "1";
    Grid grid{};
    if (qubrix::parseBoardText(fields[5], grid, size)) set.puzzles.push_back(grid);
  }
  return set;
}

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

void solveSet(benchmark::State& state, const PuzzleSet& set, bool withQQWing) {
  if (set.puzzles.empty()) {
    state.SkipWithError("no puzzles read");
    return;
  }
  Times ours{std::vector<double>(set.puzzles.size())};
  Times qqwing{std::vector<double>(set.puzzles.size())};
  for (auto _ : state) {
    for (std::size_t i = 0; i < set.puzzles.size(); ++i) {
      const Grid& puzzle = set.puzzles[i];
      timeOne(ours, i, [&] { return qubrix::countSolutions(puzzle, set.size, set.diagonal, 2); });
      if (withQQWing) timeOne(qqwing, i, [&] { return qqwingCount(puzzle); });
    }
    ours.keepIfBest();
    if (withQQWing) qqwing.keepIfBest();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.puzzles.size()));
  state.counters["puzzles"] = static_cast<double>(set.puzzles.size());
  state.counters["median_us"] = ours.bestMedian;
  state.counters["mean_us"] = ours.bestMean;
  state.counters["max_us"] = ours.bestMax;
  state.counters["not_unique"] = static_cast<double>(ours.unexpected);
  if (!withQQWing) return;
  state.counters["qqwing_median_us"] = qqwing.bestMedian;
  state.counters["qqwing_mean_us"] = qqwing.bestMean;
  state.counters["qqwing_not_unique"] = static_cast<double>(qqwing.unexpected);
  state.counters["qqwing_ratio"] = qqwing.bestMean / ours.bestMean;
}

void top1465(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("top1465.txt");
  solveSet(state, set, true);
}

void forumHardest(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("forum_hardest_1106.txt");
  solveSet(state, set, true);
}

void seventeenClue(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("17_clue_first5000.txt");
  solveSet(state, set, true);
}

void sixteenRowLevels(benchmark::State& state) {
  static const PuzzleSet set = readLevels(16);
  solveSet(state, set, false);
}

}  // namespace

BENCHMARK(top1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(forumHardest)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(seventeenClue)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
