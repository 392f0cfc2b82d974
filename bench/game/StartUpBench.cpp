// Start-up: from the fork of the process until its window is mapped on a private Xvfb, and until
// that window's first paint reaches the server, for the game (which opens the first level before
// it shows the window) and for the bare Chinese Qt window, side by side in one run; with the peak
// memory (ru_maxrss) and the processor time of each process. The game starts on level databases
// of 89, 10 000 and 32 767 levels, the largest also as a file made before the index of the
// cleared levels.
// Words: a run is one start of one program; its window counts as shown once the X server maps
// it, as painted at the first damage the X server reports on it after that.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include "bench/support/LevelDatabases.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string gameProgram = QUBRIX_GAME_PROGRAM;
std::string bareProgram = QUBRIX_BARE_WINDOW_PROGRAM;

// A damage record asked for a window that is input-only, or already gone, is refused by the
// server; such a window never paints, and the refusal is no failure of the run.
int ignoreRefusedDamage(Display*, XErrorEvent*) { return 0; }

struct Xvfb {
  pid_t pid = -1;
  Display* display = nullptr;
  int damageEvent = 0;

  bool start() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const std::string fd = std::to_string(ready[1]);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    char buffer[32] = {};
    pollfd p{ready[0], POLLIN, 0};
    if (poll(&p, 1, 20000) <= 0 || read(ready[0], buffer, sizeof buffer - 1) <= 0) return false;
    close(ready[0]);
    const std::string name = ":" + std::to_string(std::atoi(buffer));
    setenv("DISPLAY", name.c_str(), 1);
    display = XOpenDisplay(name.c_str());
    if (!display) return false;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) return false;
    XSetErrorHandler(ignoreRefusedDamage);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    return true;
  }
  ~Xvfb() {
    if (display) XCloseDisplay(display);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

Xvfb* xvfb = nullptr;


struct Run {
  double seconds = 0;       // until the window is mapped
  double paintSeconds = 0;  // until its first paint
  long peakKilobytes = 0;
  double peakMegabytes = 0;  // the same, for the ratios
  double cpuSeconds = 0;     // user and system time of the whole run, which a busy machine
                             // stretches far less than the wall-clock figures
};

// Starts the program in the folder, waits for its first mapped top-level window and that
// window's first paint, lets it settle, ends it.
Run startOnce(const std::string& program, const QString& folder) {
  Display* display = xvfb->display;
  XSync(display, True);  // forget the events of earlier runs
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(QFile::encodeName(folder).constData()) != 0) _exit(127);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  const auto deadline = started + std::chrono::seconds(30);
  bool mapped = false;
  bool painted = false;
  Window shown = 0;
  // Every top-level window gets a damage record as it is created, before anything can paint it.
  std::vector<Damage> damages;
  while (!painted && Clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
        damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
      } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) && !mapped) {
        mapped = true;
        shown = event.xmap.window;
        run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
      } else if (event.type == xvfb->damageEvent + XDamageNotify && mapped &&
                 reinterpret_cast<XDamageNotifyEvent&>(event).drawable == shown) {
        painted = true;
        run.paintSeconds = std::chrono::duration<double>(Clock::now() - started).count();
      }
    }
    if (painted) break;
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, 5);
  }
  for (const Damage damage : damages) XDamageDestroy(display, damage);
  XSync(display, False);
  usleep(300 * 1000);  // the first paint belongs to the window's peak
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakKilobytes = usage.ru_maxrss;
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (!painted) run.seconds = -1;
  return run;
}

std::map<std::string, std::vector<Run>> runs;

void BM_StartUp(benchmark::State& state, const std::string& name, const std::string& program, const QString& folder) {
  for (auto _ : state) {
    const Run run = startOnce(program, folder);
    if (run.seconds < 0) {
      state.SkipWithError("the window never showed");
      return;
    }
    state.SetIterationTime(run.seconds);
    runs[name].push_back(run);
  }
  long peak = 0;
  for (const Run& r : runs[name]) peak = std::max(peak, r.peakKilobytes);
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Medians {
  double shown = 0, painted = 0, peak = 0;
};

Medians mediansOf(const std::string& name) {
  std::vector<double> shown, painted, peaks;
  for (const Run& r : runs[name]) {
    shown.push_back(r.seconds);
    painted.push_back(r.paintSeconds);
    peaks.push_back(static_cast<double>(r.peakKilobytes));
  }
  return {median(shown), median(painted), median(peaks)};
}

// A ratio of two programs in each round (one start of each, side by side): min, median, max.
struct Spread {
  double least = 0, middle = 0, most = 0;
};

Spread pairedRatios(const std::string& name, const std::string& base, double Run::*figure) {
  std::vector<double> ratios;
  const std::vector<Run>& over = runs[name];
  const std::vector<Run>& under = runs[base];
  for (std::size_t i = 0; i < over.size() && i < under.size(); ++i) ratios.push_back(over[i].*figure / under[i].*figure);
  if (ratios.empty()) return {};
  std::sort(ratios.begin(), ratios.end());
  return {ratios.front(), ratios[ratios.size() / 2], ratios.back()};
}

void printSpread(const char* what, const Spread& s) { std::printf("  %s %4.2f-%4.2f-%4.2f", what, s.least, s.middle, s.most); }

void printPaired(const std::string& name, const std::string& base) {
  std::printf("  %-22s / %-16s", name.c_str(), base.c_str());
  printSpread("shown", pairedRatios(name, base, &Run::seconds));
  printSpread("painted", pairedRatios(name, base, &Run::paintSeconds));
  printSpread("peak", pairedRatios(name, base, &Run::peakMegabytes));
  printSpread("cpu", pairedRatios(name, base, &Run::cpuSeconds));
  std::printf("\n");
}

void printComparison(const std::vector<std::string>& games) {
  if (runs["bare"].empty() || runs[games.front()].empty()) return;
  const Medians bare = mediansOf("bare");
  std::printf("\nstart-up, median of %zu runs each: until the window shows, until its first paint; peak memory\n",
              runs["bare"].size());
  std::printf("  %-22s %8.1f ms %8.1f ms   %7.1f MiB\n", "bare", bare.shown * 1e3, bare.painted * 1e3, bare.peak / 1024);
  for (const std::string& name : games) {
    const Medians game = mediansOf(name);
    std::printf("  %-22s %8.1f ms %8.1f ms   %7.1f MiB   x bare %5.2f / %5.2f / %5.2f\n", name.c_str(), game.shown * 1e3,
                game.painted * 1e3, game.peak / 1024, game.shown / bare.shown, game.painted / bare.painted,
                game.peak / bare.peak);
  }
  // Each start against the bare window's start of the same round, and the game against the other
  // build on the same file: min-median-max of the ratios.
  std::printf("\npaired ratios, min-median-max over the rounds\n");
  for (const std::string& name : games) printPaired(name, "bare");
  for (const std::string& name : games) {
    if (name.rfind("game ", 0) != 0) continue;
    const std::string other = "other " + name.substr(5);
    if (!runs[other].empty()) printPaired(name, other);
  }
  std::printf("  goals: shown <= 1.25 x bare, first paint <= 1.35 x bare, peak <= 1.2 x bare\n");
  // Each program against its own start on the delivered 89 levels.
  for (const std::string& name : games) {
    const std::string program = name.substr(0, name.find(' '));
    const std::string base = program + " 89";
    if (name == base || runs[base].empty()) continue;
    const Medians game = mediansOf(name);
    const Medians first = mediansOf(base);
    std::printf("  %-22s shown %5.2f x, painted %5.2f x %s (goal for 32767 levels <= 1.1)\n", name.c_str(),
                game.shown / first.shown, game.painted / first.painted, base.c_str());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);  // for the SQL driver that makes the databases
  benchmark::Initialize(&argc, argv);
  // Another build of the game, e.g. an older one, may be timed in the same runs on each file.
  const std::string otherProgram = argc > 1 ? argv[1] : "";
  Xvfb server;
  if (!server.start()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  xvfb = &server;
  QTemporaryDir folder;
  // One folder for each level database; the bare window starts in the first.
  struct Game {
    std::string name;
    QString folder;
    std::string program;
  };
  std::vector<Game> games;
  auto addGame = [&](int levels, bool clearedIndex) {
    const QString path = folder.filePath(QStringLiteral("%1%2").arg(levels).arg(clearedIndex ? "" : "-plain"));
    if (!QDir().mkpath(path)) return false;
    const std::string name = std::to_string(levels) + (clearedIndex ? "" : " no index");
    games.push_back({"game " + name, path, gameProgram});
    if (!otherProgram.empty()) games.push_back({"other " + name, path, otherProgram});
    return qubrix::bench::makeLevelDatabase(QStringLiteral(QUBRIX_DELIVERED_DB), path + QStringLiteral("/Tamrix82.db"),
                                            levels, clearedIndex);
  };
  for (const int levels : qubrix::bench::kLevelDatabaseSizes) {
    if (!addGame(levels, true)) {
      std::fprintf(stderr, "no delivered database\n");
      return 1;
    }
  }
  if (!addGame(qubrix::bench::kLevelDatabaseSizes[2], false)) return 1;
  // One start of each first, outside the figures: it warms the disk cache for all.
  startOnce(bareProgram, games.front().folder);
  for (const Game& game : games) startOnce(game.program, game.folder);
  // Interleaved, so that all meet the same machine: bare, game, game 10000, …, bare, game, …
  constexpr int kRuns = 15;
  for (int i = 0; i < kRuns; ++i) {
    benchmark::RegisterBenchmark("StartUp/bare", BM_StartUp, std::string("bare"), bareProgram, games.front().folder)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const Game& game : games) {
      benchmark::RegisterBenchmark(("StartUp/" + game.name).c_str(), BM_StartUp, game.name, game.program, game.folder)
          ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  std::vector<std::string> names;
  for (const Game& game : games) names.push_back(game.name);
  printComparison(names);
  benchmark::Shutdown();
  return 0;
}
