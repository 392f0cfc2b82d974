// Running the authors' tool as its own process for the tests: its arguments as raw bytes, its
// standard input given, its output and errors caught in temporary files, in a chosen working
// folder and under a time limit.
// Words: a run that outlives its limit is killed and counts as not finished.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace qubrix::testing {

struct ToolRun {
  bool finished = false;
  int exitCode = -1;
  std::string out;
  std::string err;
  long peakKilobytes = 0;  // the largest resident set the run reached
};

struct ToolCall {
  std::string input;   // standard input
  std::string folder;  // the working folder; empty: the test's own
  // Far above any run's time; a sanitizer build on a machine whose cores are all busy takes
  // minutes over an import of a few thousand puzzles. A hung tool still fails the test.
  std::chrono::seconds limit{600};
};

inline std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline ToolRun runProgram(const std::string& program, const std::vector<std::string>& args, const ToolCall& call = {}) {
  char inPath[] = "/tmp/qubrix-tool-in-XXXXXX";
  char outPath[] = "/tmp/qubrix-tool-out-XXXXXX";
  char errPath[] = "/tmp/qubrix-tool-err-XXXXXX";
  const int in = mkstemp(inPath);
  const int out = mkstemp(outPath);
  const int err = mkstemp(errPath);
  ToolRun run;
  const bool ready = in >= 0 && out >= 0 && err >= 0 &&
                     write(in, call.input.data(), call.input.size()) == static_cast<ssize_t>(call.input.size()) &&
                     lseek(in, 0, SEEK_SET) == 0;
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child only moves descriptors, changes folder and runs the tool: nothing that allocates.
  const pid_t pid = ready ? fork() : -1;
  if (pid == 0) {
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (!call.folder.empty() && chdir(call.folder.c_str()) != 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + call.limit;
    pid_t done = 0;
    struct rusage usage {};
    while ((done = wait4(pid, &status, WNOHANG, &usage)) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (done == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    } else {
      run.finished = true;
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakKilobytes = usage.ru_maxrss;
    }
  }
  for (const int fd : {in, out, err}) {
    if (fd >= 0) close(fd);
  }
  run.out = readWhole(outPath);
  run.err = readWhole(errPath);
  unlink(inPath);
  unlink(outPath);
  unlink(errPath);
  return run;
}

}  // namespace qubrix::testing
