// The store's bulk writes: building the delivered database from its level text (one
// transaction) and importing 10 000 levels into a copy of it (one prepared insert, one
// transaction). Each iteration starts from a fresh file; figures are per build or import.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <algorithm>

#include "store/LevelDatabaseBuild.h"
#include "store/LevelExchange.h"
#include "store/LevelText.h"
#include "store/NativePath.h"

namespace {

// Set in main before any benchmark runs; it points at a directory object on main's stack, so it is
// valid only until main returns.
QTemporaryDir* gDir = nullptr;

void BM_buildDeliveredDatabase(benchmark::State& state) {
  const auto text = qubrix::store::readLevelTextFile(QByteArrayLiteral(QUBRIX_LEVELS_TEXT));
  const QByteArray target = QFile::encodeName(gDir->filePath(QStringLiteral("built.db")));
  for (auto _ : state) {
    if (const auto error = qubrix::store::buildLevelDatabase(text.levels, target)) state.SkipWithError(error->c_str());
  }
  state.counters["levels"] = static_cast<double>(text.levels.size());
}

// 10 000 distinct 9-row levels: one board with its digits relabelled.
std::vector<qubrix::store::ImportLevel> relabelledLevels(int count) {
  const std::string solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  // Numeric values 1 to 9, not the characters '1' to '9'. The solution's first character '5' picks
  // index 4, so the first level stores the byte 5 there.
  std::array<char, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<qubrix::store::ImportLevel> levels;
  // Starting from sorted digits, the permutations come in ascending order and repeat only after 9!
  // = 362 880 steps, so 10 000 boards are all distinct. The second board merely swaps 8 and 9.
  for (int i = 0; i < count; ++i, std::next_permutation(digits.begin(), digits.end())) {
    qubrix::store::ImportLevel level{i + 1, 9, false, 5, {}, {}};
    for (std::size_t cell = 0; cell < solution.size(); ++cell) {
      const char value = digits[static_cast<std::size_t>(solution[cell] - '1')];
      level.solution += value;
      // Cells 0, 3, 6 and so on keep their value, 27 of the 81; the others get a zero byte, so
      // both strings stay 81 long.
      level.givens += cell % 3 == 0 ? value : '\0';
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

void BM_importLevels(benchmark::State& state) {
  const auto levels = relabelledLevels(static_cast<int>(state.range(0)));
  const QString copy = gDir->filePath(QStringLiteral("import.db"));
  for (auto _ : state) {
    state.PauseTiming();
    // QFile::copy does not overwrite an existing file, so without the removal the second iteration
    // would import into the copy already filled by the first. The clock is stopped meanwhile.
    QFile::remove(copy);
    QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), copy);
    state.ResumeTiming();
    const auto outcome = qubrix::store::importLevels(QFile::encodeName(copy), levels);
    if (outcome.error) state.SkipWithError(outcome.error->c_str());
  }
  // Counts levels, not imports: 3 iterations of 10 000 give 30 000 items, so the reported rate is
  // levels per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  gDir = &dir;
  benchmark::RegisterBenchmark("buildLevelDatabase/delivered", BM_buildDeliveredDatabase)
      ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("importLevels", BM_importLevels)
      ->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
