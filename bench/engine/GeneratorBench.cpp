// Benchmarks of generateSolution through the in-memory cells.
// Words: a run is one generateSolution on a fresh board; an attempt is one try at one line.
// Each run does what a fill does and more: it makes the board, the rules, the cells with the
// givens typed in, the random source and the generator, then fills.
// Counters: mean_ms, median_ms and max_ms are the mean, median and longest processor time of one run,
// attempts_per_s the attempts made over the time of all runs, complete the share of runs that
// completed the board, early the share that gave up at once on a line no attempt could complete.
// How the runs are timed: the thread's processor-time clock is a system call here, costing
// about as much as a tenth of a 9-row run, so the runs are made twice with the same seeds. The
// first pass reads the clock once before and once after all of them: mean_ms, attempts_per_s,
// the shares and the table's time columns come from it. The second pass reads it around each
// run for median_ms and max_ms, which so include one clock read each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Generator.h"
#include "engine/MemoryCells.h"
#include "engine/Random.h"
#include "engine/Transfer.h"

namespace {

using namespace qubrix;

constexpr int kRuns = 200;

struct Given {
  int r, c, v;
};

// A 16 board whose first column can never be completed: (16, 1) has no candidate, because row
// 16 holds 1..15 and its block holds 16, while the twelve empty cells above always draw. Every
// attempt draws the whole column up to its last cell and fails there.
std::vector<Given> hopelessSixteenColumn() {
  std::vector<Given> givens{{13, 1, 4}, {14, 1, 5}, {15, 1, 6}, {13, 2, 16}};
  for (int c = 2; c <= 16; ++c) givens.push_back({16, c, c - 1});
  return givens;
}

struct RunResult {
  bool complete;
  std::int64_t attempts;
  bool endedEarly;
};

template <typename Source>
Source makeSource(std::uint64_t seed) {
  if constexpr (std::is_same_v<Source, SeededRandom>) {
    return SeededRandom{seed};
  } else {
    return Source{};
  }
}

template <typename Source>
RunResult runOnce(int size, bool diagonal, const std::vector<Given>& givens, std::uint64_t seed, bool lineCheck = true) {
  Board board;
  board.rowCount = static_cast<std::int16_t>(size);
  board.diagonal = diagonal;
  Rules rules{board};
  MemoryCells cells;
  for (const auto& g : givens) cells.setText(g.r, g.c, std::to_string(g.v));
  Source random = makeSource<Source>(seed);
  Generator generator{rules, cells, random};
  generator.setLineCheck(lineCheck);
  const bool complete = generator.generateSolution().empty();
  benchmark::DoNotOptimize(board.puzzleGrid);
  return {complete, generator.attempts(), generator.endedEarly()};
}

// The processor time of this thread: the machine is shared, and a run's wall time would count
// the moments another job held the core.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Source>
void measureRuns(benchmark::State& state, int size, bool diagonal, const std::vector<Given>& givens,
                 bool lineCheck = true) {
  std::int64_t attempts = 0;
  int complete = 0;
  int early = 0;
  std::uint64_t seed = 0;
  const double start = threadSeconds();
  for (auto _ : state) {
    const RunResult result = runOnce<Source>(size, diagonal, givens, ++seed, lineCheck);
    attempts += result.attempts;
    complete += result.complete ? 1 : 0;
    early += result.endedEarly ? 1 : 0;
  }
  const double total = threadSeconds() - start;
  const auto runs = static_cast<std::size_t>(seed);

  std::vector<double> seconds;
  seconds.reserve(runs);
  for (std::uint64_t again = 1; again <= runs; ++again) {
    const double runStart = threadSeconds();
    runOnce<Source>(size, diagonal, givens, again, lineCheck);
    seconds.push_back(threadSeconds() - runStart);
  }
  std::sort(seconds.begin(), seconds.end());
  const std::size_t n = seconds.size();
  const double median = n == 0 ? 0 : n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  state.counters["runs"] = static_cast<double>(n);
  state.counters["mean_ms"] = n > 0 ? total / static_cast<double>(n) * 1e3 : 0;
  state.counters["median_ms"] = median * 1e3;
  state.counters["max_ms"] = n > 0 ? seconds.back() * 1e3 : 0;
  state.counters["attempts_per_s"] = total > 0 ? static_cast<double>(attempts) / total : 0;
  state.counters["complete"] = n > 0 ? static_cast<double>(complete) / static_cast<double>(n) : 0;
  state.counters["early"] = n > 0 ? static_cast<double>(early) / static_cast<double>(n) : 0;
}

// Arguments: size, diagonal rule (0 or 1).
template <typename Source>
void BM_GenerateEmptyBoard(benchmark::State& state) {
  measureRuns<Source>(state, static_cast<int>(state.range(0)), state.range(1) != 0, {});
}

// The same runs with every line taking all its attempts, as before the line check: the seeds
// and so the outcomes are those of BM_GenerateEmptyBoard<SeededRandom>.
void BM_GenerateEmptyBoardPlainLoop(benchmark::State& state) {
  measureRuns<SeededRandom>(state, static_cast<int>(state.range(0)), state.range(1) != 0, {}, false);
}

template <typename Source>
void BM_HopelessSixteenColumn(benchmark::State& state) {
  measureRuns<Source>(state, 16, false, hopelessSixteenColumn());
}

template <typename Source>
void BM_Draw(benchmark::State& state) {
  Source random = makeSource<Source>(1);
  for (auto _ : state) benchmark::DoNotOptimize(random.next());
}

// Showing a 16 board whose 256 cells already hold their texts, as the generator does after
// reading them; and the candidates of one cell gathered from its peers.
void BM_ShowPuzzleUnchanged(benchmark::State& state) {
  Board board;
  board.rowCount = 16;
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) board.puzzleGrid[r][c] = static_cast<std::int16_t>((r * 4 + r / 4 + c) % 16 + 1);
  }
  MemoryCells cells;
  showPuzzle(board, cells);
  for (auto _ : state) {
    showPuzzle(board, cells);
    benchmark::DoNotOptimize(board.boardGrid);
  }
}

void BM_CollectCandidates(benchmark::State& state) {
  Board board;
  board.rowCount = 16;
  Rules rules{board};
  MemoryCells cells;
  SeededRandom random{1};
  Generator generator{rules, cells, random};
  for (const auto& g : hopelessSixteenColumn()) board.boardGrid[g.r][g.c] = static_cast<std::int16_t>(g.v);
  for (auto _ : state) benchmark::DoNotOptimize(generator.collectCandidates(14, 1));
}

// The price of reseeding before every draw: the same work with the game's clock source and
// with a seeded one, interleaved run by run so that both meet the same machine load.
// Arguments: size, diagonal rule, 1 for the hopeless 16-row column instead of an empty board.
// Counters: added_percent is the extra time per attempt of the clock source.
void BM_ReseedCost(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const bool diagonal = state.range(1) != 0;
  const auto givens = state.range(2) != 0 ? hopelessSixteenColumn() : std::vector<Given>{};
  double seededSeconds = 0, clockSeconds = 0;
  std::int64_t seededAttempts = 0, clockAttempts = 0;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    seededAttempts += runOnce<SeededRandom>(size, diagonal, givens, ++seed).attempts;
    auto middle = std::chrono::steady_clock::now();
    clockAttempts += runOnce<ClockRandom>(size, diagonal, givens, seed).attempts;
    auto end = std::chrono::steady_clock::now();
    seededSeconds += std::chrono::duration<double>(middle - start).count();
    clockSeconds += std::chrono::duration<double>(end - middle).count();
  }
  const double seededPerAttempt = seededSeconds / static_cast<double>(std::max<std::int64_t>(seededAttempts, 1));
  const double clockPerAttempt = clockSeconds / static_cast<double>(std::max<std::int64_t>(clockAttempts, 1));
  state.counters["seeded_us_per_attempt"] = seededPerAttempt * 1e6;
  state.counters["clock_us_per_attempt"] = clockPerAttempt * 1e6;
  state.counters["added_percent"] = (clockPerAttempt / seededPerAttempt - 1) * 100;
}

void emptyBoardCases(benchmark::internal::Benchmark* b) {
  for (int size : kBoardSizes) b->Args({size, 0});
  for (int size : {4, 6, 8, 9}) b->Args({size, 1});
}

BENCHMARK(BM_GenerateEmptyBoard<SeededRandom>)->Apply(emptyBoardCases)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateEmptyBoard<ClockRandom>)->Apply(emptyBoardCases)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateEmptyBoardPlainLoop)->Apply(emptyBoardCases)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HopelessSixteenColumn<SeededRandom>)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HopelessSixteenColumn<ClockRandom>)->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReseedCost)->Args({16, 0, 1})->Args({16, 0, 0})->Args({9, 1, 0})->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowPuzzleUnchanged);
BENCHMARK(BM_CollectCandidates);
BENCHMARK(BM_Draw<SeededRandom>);
BENCHMARK(BM_Draw<ClockRandom>);

}  // namespace

BENCHMARK_MAIN();
