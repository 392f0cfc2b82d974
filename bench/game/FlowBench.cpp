// The game flow inside the real window (offscreen platform, real SQLite copy of the delivered
// levels), with notices that answer at once:
//  - Advance: from pressing submit on a solved level 1 until level 2 is on the board and the
//    window has handled its pending events; one advance per repetition, median reported.
//  - Generate: the editor's generate on an empty 16-row board in the window, against the
//    engine alone on in-memory cells, both from the same seed, so both draw the same numbers.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/BoardText.h"
#include "engine/Generator.h"
#include "engine/MemoryCells.h"
#include "engine/Random.h"
#include "engine/Rules.h"
#include "engine/Transfer.h"
#include "game/GameFlow.h"
#include "game/Settings.h"
#include "store/LevelStore.h"
#include "ui/AppSetup.h"
#include "ui/SongFace.h"
#include "ui/BrowserOpener.h"
#include "ui/GameWindow.h"

namespace {

using namespace qubrix;

// Counts notify calls only; a confirm gets its yes at once and leaves count alone. Neither waits
// for a person, so a timed click runs straight through.
class AnsweringNotices final : public game::Notices {
 public:
  void notify(const std::string&, const std::string&) override { ++count; }
  bool confirm(const std::string&, const std::string&, game::Stakes) override { return true; }
  long count = 0;
};

// A control of the window by its design name, its objectName.
template <class Control>
Control* control(const ui::GameWindow& form, const char* designName) {
  // Type and objectName must both match, otherwise findChild gives null. The names hold Chinese
  // characters, hence fromUtf8.
  return form.findChild<Control*>(QString::fromUtf8(designName));
}

class NoBrowser final : public ui::BrowserOpener {
 public:
  void open(const QUrl&) override {}
};

constexpr std::uint64_t kSeed = 20240611;

// The game as main builds it, on a copy of the delivered database.
struct Game {
  // Members are destroyed in reverse order: the flow goes before the window, session and store it
  // was built on, and the folder with the database file goes last.
  QTemporaryDir folder;
  AnsweringNotices notices;
  NoBrowser browser;
  SeededRandom random{kSeed};
  std::unique_ptr<store::LevelStore> store;
  game::Session session{notices};
  std::unique_ptr<ui::GameWindow> form;
  std::unique_ptr<game::GameFlow> flow;

  // On false the store, form and flow are still null, so the caller must stop there.
  bool open() {
    const QString path = folder.filePath(QStringLiteral("Tamrix82.db"));
    if (!QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), path)) return false;
    // QFile::copy carries the source's permissions over, so a read-only original would give a
    // read-only copy.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    store = std::make_unique<store::LevelStore>(path);
    form = std::make_unique<ui::GameWindow>(browser);
    control<QTimer>(*form, "TimerSD")->stop();
    flow = std::make_unique<game::GameFlow>(session, *form, *store, random);
    flow->startUp();
    form->show();
    // Handles the events of the first showing here, so that they do not fall into a timed span.
    QApplication::processEvents();
    return true;
  }
  void selectLevel(const QString& entry) {
    control<ui::PickList>(*form, "Combo选关")->selectEntry(control<ui::PickList>(*form, "Combo选关")->findText(entry));
  }
  // The code may hold only the digits 1 to 3, since each one indexes the array: '1' gives
  // labels[0], '3' gives labels[2].
  void clickTitleCode(const std::string_view code) {
    emit control<ui::ClickLabel>(*form, "Label程序")->clicked();
    for (const char digit : code) {
      ui::ClickLabel* labels[] = {control<ui::ClickLabel>(*form, "Label1"), control<ui::ClickLabel>(*form, "Label2"), control<ui::ClickLabel>(*form, "Label3")};
      emit labels[digit - '1']->clicked();
    }
    emit control<ui::ClickLabel>(*form, "Label版本")->doubleClicked();
  }
};

void BM_Advance(benchmark::State& state) {
  // Static, because the function is entered again for every repetition: all of them share one
  // window, and open runs once.
  static Game game;
  static const bool opened = game.open();
  if (!opened) {
    state.SkipWithError("no delivered database");
    return;
  }
  for (auto _ : state) {
    // The repetition before ended on level 2, so each one first goes back to level 1.
    game.selectLevel(QStringLiteral("0001 关"));
    showSolution(game.session.board(), game.session.cells());  // the player's solved board
    QApplication::processEvents();

    const auto start = std::chrono::steady_clock::now();
    // click() runs the directly connected slots before it returns; processEvents then handles what
    // they left pending, repaints included.
    control<QPushButton>(*game.form, "Command结束")->click();
    QApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();

    if (game.flow->state().currentLevel != 2) state.SkipWithError("level 2 did not open");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
// With one iteration per repetition, the reported median is that of 60 single advances, not of
// averages.
BENCHMARK(BM_Advance)->Iterations(1)->Repetitions(60)->UseManualTime()->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

constexpr int kGenerateRows = 16;

void BM_GenerateInWindow(benchmark::State& state) {
  static Game game;
  static const bool opened = game.open();
  if (!opened) {
    state.SkipWithError("no delivered database");
    return;
  }
  // Done once: the library may call this function several times while it looks for an iteration
  // count, and later calls find the window already in editor mode with 16 rows.
  static const bool editing = [] {
    game.clickTitleCode(game::settings::kEditorCode);
    control<ui::PickList>(*game.form, "Combo行数")->selectEntry(control<ui::PickList>(*game.form, "Combo行数")->findText(QStringLiteral(" 16 行")));
    return game.form->editorMode() && game.session.board().rowCount == kGenerateRows;
  }();
  if (!editing) {
    state.SkipWithError("editor mode or the 16-row board did not come");
    return;
  }
  long notices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    emit control<ui::ClickLabel>(*game.form, "Label程序")->clicked();  // blank the board
    // Starts the draws over, so every iteration does the same fill.
    game.random = SeededRandom(kSeed);
    const long before = game.notices.count;
    state.ResumeTiming();
    // No processEvents follows inside the timing, unlike in BM_Advance.
    control<QPushButton>(*game.form, "Command结束")->click();
    state.PauseTiming();
    notices += game.notices.count - before;
    state.ResumeTiming();
  }
  // Notices per iteration: 30 over 10 iterations give 3.
  state.counters["failure_notices"] = static_cast<double>(notices) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GenerateInWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GenerateEngineAlone(benchmark::State& state) {
  Board board;
  board.rowCount = kGenerateRows;
  MemoryCells cells;
  Rules rules(board);
  long notices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The last fill left its numbers in the cells; without clearing, the next would not start from
    // an empty board.
    clearBoardCells(board, cells);
    SeededRandom random(kSeed);
    state.ResumeTiming();
    // Making the Generator is timed along with the fill.
    const Faults faults = Generator(rules, cells, random).generateSolution();
    state.PauseTiming();
    notices += static_cast<long>(faults.size());
    state.ResumeTiming();
  }
  state.counters["failure_notices"] = static_cast<double>(notices) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GenerateEngineAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char* argv[]) {
  // Must come before the QApplication, which picks its platform when constructed; a value already
  // set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::keepInstalledSongFace();
  QApplication application(argc, argv);
  ui::prepareApplication(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
