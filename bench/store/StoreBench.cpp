// Each store operation, connection included, on copies of the delivered database in a
// temporary folder; and the check of all its levels. Figures are per operation.
// Words: "played" is a copy on which 21 levels were cleared, so the level list has entries; the
// scaled copies hold 89, 10 000 and 32 767 levels with levels 1 to 10 cleared.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Solver.h"
#include "store/LevelCheck.h"
#include "store/LevelStore.h"
#include "bench/support/LevelDatabases.h"

namespace {

using qubrix::store::LevelStore;

// This copy stays as delivered: prepareCopies clears levels only on gPlayed and makes the scaled
// copies from this one.
QString gFresh;
QString gPlayed;
// In the order nextLevelNumber returns them. main stops unless there are 89, so the modulo by its
// size in the benchmarks never divides by zero.
std::vector<std::int16_t> gLevels;  // every stored level number
// Entry i belongs to kLevelDatabaseSizes[i]; the benchmarks receive i as their first argument, so
// the order of filling matters.
std::vector<QString> gScaled;        // one copy for each of kLevelDatabaseSizes
std::vector<QString> gScaledPlain;   // the same without the index of the cleared levels

bool answerYes() { return true; }

const QDateTime kNow(QDate(2024, 5, 6), QTime(9, 15, 0));

void BM_loadLevel(benchmark::State& state) {
  const LevelStore store(gFresh);
  std::size_t i = 0;
  // The index wraps round, so a run spreads its calls over all the levels instead of timing a
  // single one; DoNotOptimize keeps the unused result from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(store.loadLevel(gLevels[i++ % gLevels.size()]));
}

void BM_nextLevelNumber(benchmark::State& state) {
  const LevelStore store(gFresh);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.nextLevelNumber(gLevels[i++ % gLevels.size()]));
}

void BM_levelListNumbers(benchmark::State& state) {
  const LevelStore store(gPlayed);
  for (auto _ : state) benchmark::DoNotOptimize(store.levelListNumbers());
}

void BM_recordClear(benchmark::State& state) {
  const LevelStore store(gPlayed);
  std::int32_t seconds = 1000;
  // The seconds fall with each call (1000, 999, 998), so no iteration repeats the time recorded by
  // the one before it.
  for (auto _ : state) store.recordClear(5000, seconds--, QStringLiteral("2024-5-6 9:15:00"), kNow);
}

void BM_saveLevelRecord(benchmark::State& state) {
  const LevelStore store(gPlayed);
  // Loaded once, outside the timed loop, which then saves the level's own values back under its
  // own number.
  const auto level = store.loadLevel(9000);  // the longest board texts
  if (!level) {
    state.SkipWithError("level 9000 does not load");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.saveLevelRecord(level->levelNumber, level->rowCount, level->difficulty, level->diagonal, level->solutionText,
                                                   level->givensText, QString(), QString(), answerYes));
  }
}

void BM_resetProgress(benchmark::State& state) {
  const LevelStore store(gPlayed);
  for (auto _ : state) store.resetProgress();
}

void BM_checkLevelDatabase(benchmark::State& state) {
  for (auto _ : state) {
    const auto report = qubrix::store::checkLevelDatabase(QFile::encodeName(gFresh), qubrix::kToolBudget);
    if (!report.allSound()) state.SkipWithError("the delivered database does not pass the check");
    benchmark::DoNotOptimize(report);
  }
}

// Argument: the index of the scaled copy.
// Second argument: 0 for the copy without the index of the cleared levels.
void BM_levelListNumbersScaled(benchmark::State& state) {
  const auto& copies = state.range(1) != 0 ? gScaled : gScaledPlain;
  const LevelStore store(copies[static_cast<std::size_t>(state.range(0))]);
  for (auto _ : state) benchmark::DoNotOptimize(store.levelListNumbers());
}

// Numbers spread over the whole range, most of them stored in the larger copies.
void BM_nextLevelNumberScaled(benchmark::State& state) {
  const LevelStore store(gScaled[static_cast<std::size_t>(state.range(0))]);
  std::int16_t n = 0;
  for (auto _ : state) {
    // 7919 shares no factor with 32 767, so n visits each number from 0 to 32 766 once before
    // repeating: 7919, 15 838, 23 757, 31 676, then 39 595 - 32 767 = 6828. The sum is formed in
    // int, so it cannot overflow 16 bits.
    n = static_cast<std::int16_t>((n + 7919) % 32767);
    benchmark::DoNotOptimize(store.nextLevelNumber(n));
  }
}

void registerAll() {
  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } operations[] = {
      {"loadLevel", BM_loadLevel},         {"nextLevelNumber", BM_nextLevelNumber},
      {"levelListNumbers", BM_levelListNumbers}, {"recordClear", BM_recordClear},
      {"saveLevelRecord", BM_saveLevelRecord}, {"resetProgress", BM_resetProgress},
  };
  // By default the benchmarks run in the order they are registered. Those on gPlayed share one
  // file, so levelListNumbers stands before the operations that write to it; moved after
  // resetProgress, it would no longer time the list of a played copy.
  for (const auto& op : operations) {
    benchmark::RegisterBenchmark(op.name, op.run)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
  }
  for (std::size_t i = 0; i < std::size(qubrix::bench::kLevelDatabaseSizes); ++i) {
    const std::string levels = std::to_string(qubrix::bench::kLevelDatabaseSizes[i]);
    // The pair with and without the index is registered side by side for each size, so the two
    // results can be compared directly; index also becomes the second argument, which selects the
    // copy.
    for (const int index : {1, 0}) {
      const std::string name = "levelListNumbers/levels:" + levels + (index ? "" : "/without index");
      benchmark::RegisterBenchmark(name.c_str(), BM_levelListNumbersScaled)
          ->Args({static_cast<int>(i), index})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark(("nextLevelNumber/levels:" + levels).c_str(), BM_nextLevelNumberScaled)
        ->Arg(static_cast<int>(i))->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
  }
  benchmark::RegisterBenchmark("check/89 levels", BM_checkLevelDatabase)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

bool prepareCopies(const QTemporaryDir& dir) {
  gFresh = dir.filePath(QStringLiteral("fresh.db"));
  gPlayed = dir.filePath(QStringLiteral("played.db"));
  // The order matters: the second copy is made from the first, and is not tried when the first
  // fails.
  if (!QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), gFresh) || !QFile::copy(gFresh, gPlayed)) return false;
  const LevelStore played(gPlayed);
  // Starts from the lowest 16-bit value and passes each number found back in to get the one after
  // it. The result is optional twice over, so both layers are tested before the number is read; an
  // empty layer or a number not above 0 ends the walk.
  for (auto next = played.nextLevelNumber(-32768); next && *next && **next > 0; next = played.nextLevelNumber(**next)) {
    gLevels.push_back(**next);
  }
  // Must follow the walk, which supplies the numbers: the first 21 found are cleared, each with 60
  // seconds.
  for (std::size_t i = 0; i < gLevels.size() && i < 21; ++i) played.recordClear(gLevels[i], 60, QString(), kNow);
  for (const int levels : qubrix::bench::kLevelDatabaseSizes) {
    gScaled.push_back(dir.filePath(QStringLiteral("levels-%1.db").arg(levels)));
    gScaledPlain.push_back(dir.filePath(QStringLiteral("levels-%1-plain.db").arg(levels)));
    // makeLevelDatabase adds the given size less 89 levels to what the file holds: none for 89,
    // 9911 for 10 000.
    if (!qubrix::bench::makeLevelDatabase(gFresh, gScaled.back(), levels) ||
        !qubrix::bench::makeLevelDatabase(gFresh, gScaledPlain.back(), levels, false)) {
      return false;
    }
  }
  // Any other count would also give the scaled copies the wrong sizes, as their filling assumes 89
  // levels to begin with.
  return gLevels.size() == 89;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt finds its SQL drivers as plugins with the help of the application object, so this must
  // exist before prepareCopies opens a database.
  QCoreApplication application(argc, argv);
  QTemporaryDir dir;
  // Has to succeed before any benchmark runs, as they index the copies and level numbers it fills
  // in without checking them.
  if (!prepareCopies(dir)) {
    std::fprintf(stderr, "store_bench: cannot copy %s (build the target delivered_db first)\n", QUBRIX_DELIVERED_DB);
    return 1;
  }
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
