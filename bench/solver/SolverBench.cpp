// The exact solver counting to two: on the public 9-row sets (81 characters a line, "." for
// an empty cell, turned into board text and read as the game reads it) and on the delivered
// 16-row levels. One benchmark iteration solves the whole set, timing every puzzle alone;
// the counters give the per-puzzle median, mean and maximum of the iteration with the
// lowest median, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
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

void solveSet(benchmark::State& state, const PuzzleSet& set) {
  if (set.puzzles.empty()) {
    state.SkipWithError("no puzzles read");
    return;
  }
  std::vector<double> micros(set.puzzles.size());
  double bestMedian = 1e300;
  double bestMean = 0;
  double bestMax = 0;
  std::int64_t unexpected = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < set.puzzles.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const int count = qubrix::countSolutions(set.puzzles[i], set.size, set.diagonal, 2);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(count);
      unexpected += count != 1;
      micros[i] = std::chrono::duration<double, std::micro>(stop - start).count();
    }
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    if (median < bestMedian) {
      bestMedian = median;
      double total = 0;
      for (double m : sorted) total += m;
      bestMean = total / static_cast<double>(sorted.size());
      bestMax = sorted.back();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.puzzles.size()));
  state.counters["puzzles"] = static_cast<double>(set.puzzles.size());
  state.counters["median_us"] = bestMedian;
  state.counters["mean_us"] = bestMean;
  state.counters["max_us"] = bestMax;
  state.counters["not_unique"] = static_cast<double>(unexpected);
}

void top1465(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("top1465.txt");
  solveSet(state, set);
}

void forumHardest(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("forum_hardest_1106.txt");
  solveSet(state, set);
}

void seventeenClue(benchmark::State& state) {
  static const PuzzleSet set = readNineRowSet("17_clue_first5000.txt");
  solveSet(state, set);
}

void sixteenRowLevels(benchmark::State& state) {
  static const PuzzleSet set = readLevels(16);
  solveSet(state, set);
}

}  // namespace

BENCHMARK(top1465)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(forumHardest)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(seventeenClue)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sixteenRowLevels)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
