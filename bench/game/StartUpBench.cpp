// Start-up: from the fork of the process until its window is mapped on a private Xvfb, for the
// game (which opens the first level before it shows the window) and for the bare Chinese Qt
// window, side by side in one run; with the peak memory (ru_maxrss) of each process.
// Words: a run is one start of one program; its window counts once the X server maps it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

using Clock = std::chrono::steady_clock;

std::string gameProgram = QUBRIX_GAME_PROGRAM;
std::string bareProgram = QUBRIX_BARE_WINDOW_PROGRAM;

struct Xvfb {
  pid_t pid = -1;
  Display* display = nullptr;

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
QTemporaryDir* gameFolder = nullptr;

struct Run {
  double seconds = 0;
  long peakKilobytes = 0;
};

// Starts the program, waits for its first mapped top-level window, lets it paint, ends it.
Run startOnce(const std::string& program) {
  Display* display = xvfb->display;
  XSync(display, True);  // forget the events of earlier runs
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(QFile::encodeName(gameFolder->path()).constData()) != 0) _exit(127);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  const auto deadline = started + std::chrono::seconds(30);
  bool mapped = false;
  while (!mapped && Clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) mapped = true;
    }
    if (mapped) break;
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, 5);
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  usleep(300 * 1000);  // the first paint belongs to the window's peak
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakKilobytes = usage.ru_maxrss;
  if (!mapped) run.seconds = -1;
  return run;
}

std::map<std::string, std::vector<Run>> runs;

void BM_StartUp(benchmark::State& state, const std::string& name, const std::string& program) {
  for (auto _ : state) {
    const Run run = startOnce(program);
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

void printComparison() {
  std::vector<double> gameTimes, bareTimes, gamePeaks, barePeaks;
  for (const Run& r : runs["game"]) gameTimes.push_back(r.seconds), gamePeaks.push_back(static_cast<double>(r.peakKilobytes));
  for (const Run& r : runs["bare"]) bareTimes.push_back(r.seconds), barePeaks.push_back(static_cast<double>(r.peakKilobytes));
  if (gameTimes.empty() || bareTimes.empty()) return;
  const double gameTime = median(gameTimes), bareTime = median(bareTimes);
  const double gamePeak = median(gamePeaks), barePeak = median(barePeaks);
  std::printf("\nstart-up until the window shows, median of %zu runs each\n", gameTimes.size());
  std::printf("  game  %8.1f ms   peak %7.1f MiB\n", gameTime * 1e3, gamePeak / 1024);
  std::printf("  bare  %8.1f ms   peak %7.1f MiB\n", bareTime * 1e3, barePeak / 1024);
  std::printf("  ratio %8.2f x (goal <= 1.3)   %5.2f x (goal <= 1.5)\n", gameTime / bareTime, gamePeak / barePeak);
}

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  Xvfb server;
  if (!server.start()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  xvfb = &server;
  QTemporaryDir folder;
  gameFolder = &folder;
  if (!QFile::copy(QStringLiteral(QUBRIX_DELIVERED_DB), folder.filePath(QStringLiteral("Tamrix82.db")))) {
    std::fprintf(stderr, "no delivered database\n");
    return 1;
  }
  // One start of each first, outside the figures: it warms the disk cache for both.
  startOnce(bareProgram);
  startOnce(gameProgram);
  // Interleaved, so that both programs meet the same machine: bare, game, bare, game, …
  constexpr int kRuns = 15;
  for (int i = 0; i < kRuns; ++i) {
    benchmark::RegisterBenchmark("StartUp/bare", BM_StartUp, std::string("bare"), bareProgram)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/game", BM_StartUp, std::string("game"), gameProgram)
        ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  printComparison();
  benchmark::Shutdown();
  return 0;
}
