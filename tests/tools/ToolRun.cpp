// The tool run through posix_spawn, its standard streams redirected to temporary files.
#include "tests/tools/ToolRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// Starts the qubrix-levels binary with the given arguments and input, waits for it to end, and
// collects its exit code and both output streams. Temporary files stand behind the child's
// descriptors 0, 1 and 2; they are read back by path after the wait and then unlinked.
extern char** environ;

namespace qubrix::testing {

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ToolRun runTool(const std::vector<std::string>& args, const std::string& input) {
  char inPath[] = "/tmp/qubrix-tool-in-XXXXXX";
  char outPath[] = "/tmp/qubrix-tool-out-XXXXXX";
  char errPath[] = "/tmp/qubrix-tool-err-XXXXXX";
  const int inFd = mkstemp(inPath);
  const int outFd = mkstemp(outPath);
  const int errFd = mkstemp(errPath);
  if (write(inFd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
  // The write left the offset at the end of the input, and the child shares that offset, so
  // without the rewind it would read end of file at once.
  lseek(inFd, 0, SEEK_SET);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inFd, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);

  std::vector<std::string> all{QUBRIX_LEVELS_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of all, which must stay unchanged until the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  ToolRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, QUBRIX_LEVELS_PATH, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  close(inFd);
  close(outFd);
  close(errFd);
  run.out = readWhole(outPath);
  run.err = readWhole(errPath);
  unlink(inPath);
  unlink(outPath);
  unlink(errPath);
  return run;
}

}  // namespace qubrix::testing
