// The hint's answer, as F2 computes it (the solution checked, then findHint), on every board a
// player meets on the way through the delivered levels by hints alone (from the givens to the
// last cell), and on 16-row boards half filled (each delivered 16-row solution with half its
// cells emptied at random, 20 boards each). Every board is timed alone; the counters give the
// worst and the mean of the iteration with the lowest worst, in microseconds, and the board count.
// A frame at 60 Hz is 16 667 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/HintFinder.h"

namespace {

using qubrix::Grid;

struct Level {
  int size = 0;
  bool diagonal = false;
  Grid solution{};
  Grid givens{};
};

std::vector<Level> readLevels() {
  std::vector<Level> levels;
  std::ifstream in(QUBRIX_LEVELS_FILE);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    if (fields.size() != 6) continue;
    Level level;
    level.size = std::stoi(fields[1]);
    level.diagonal = fields[3] == "1";
    if (qubrix::parseBoardText(fields[4], level.solution, level.size) && qubrix::parseBoardText(fields[5], level.givens, level.size)) {
      levels.push_back(level);
    }
  }
  return levels;
}

struct HintBoard {
  const Level* level;
  Grid board;
};

// Every board on the way from the givens to the solution, one hint filled at a time.
std::vector<HintBoard> boardsOnTheWay(const std::vector<Level>& levels) {
  std::vector<HintBoard> boards;
  for (const Level& level : levels) {
    Grid board = level.givens;
    while (true) {
      const qubrix::HintFinding hint = qubrix::findHint(board, level.solution, level.size, level.diagonal);
      if (hint.kind != qubrix::HintKind::Placement) break;
      boards.push_back({&level, board});
      board[hint.row][hint.column] = static_cast<std::int16_t>(hint.number);
    }
  }
  return boards;
}

std::vector<HintBoard> halfFilledSixteens(const std::vector<Level>& levels) {
  std::vector<HintBoard> boards;
  std::mt19937 random(20261219);
  for (const Level& level : levels) {
    if (level.size != 16) continue;
    for (int i = 0; i < 20; ++i) {
      std::vector<int> cells(256);
      for (int c = 0; c < 256; ++c) cells[static_cast<std::size_t>(c)] = c;
      std::shuffle(cells.begin(), cells.end(), random);
      Grid board = level.solution;
      for (std::size_t k = 0; k < 128; ++k) board[cells[k] / 16 + 1][cells[k] % 16 + 1] = 0;
      boards.push_back({&level, board});
    }
  }
  return boards;
}

void timeHints(benchmark::State& state, const std::vector<HintBoard>& boards) {
  if (boards.empty()) {
    state.SkipWithError("no boards");
    return;
  }
  double bestWorst = 1e300;
  double bestMean = 0;
  for (auto _ : state) {
    double worst = 0;
    double total = 0;
    for (const HintBoard& b : boards) {
      const auto start = std::chrono::steady_clock::now();
      const bool fits = qubrix::solutionFits(b.level->solution, b.level->givens, b.level->size, b.level->diagonal);
      const qubrix::HintFinding hint = qubrix::findHint(b.board, b.level->solution, b.level->size, b.level->diagonal);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(fits);
      benchmark::DoNotOptimize(hint.number);
      const double us = std::chrono::duration<double, std::micro>(stop - start).count();
      worst = std::max(worst, us);
      total += us;
    }
    if (worst < bestWorst) {
      bestWorst = worst;
      bestMean = total / static_cast<double>(boards.size());
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["worst_us"] = bestWorst;
  state.counters["mean_us"] = bestMean;
}

const std::vector<Level>& levels() {
  static const std::vector<Level> all = readLevels();
  return all;
}

void hintOnTheWayThroughEveryDeliveredLevel(benchmark::State& state) {
  static const std::vector<HintBoard> boards = boardsOnTheWay(levels());
  timeHints(state, boards);
}

void hintOnSixteenRowBoardsHalfFilled(benchmark::State& state) {
  static const std::vector<HintBoard> boards = halfFilledSixteens(levels());
  timeHints(state, boards);
}

}  // namespace

BENCHMARK(hintOnTheWayThroughEveryDeliveredLevel)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(hintOnSixteenRowBoardsHalfFilled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
