// qubrix-levels: the level authors' command-line front on the game's own rules and store.
// The first argument names the command; what follows it is the command's own to read. The
// commands on a level database live in the store module, loaded only when one of them is asked
// for, so that validate, generate, count and grade start without Qt.
// Words: the store module is qubrix-levels-store.so, beside the program in the build tree or
// <libdir>/qubrix-sudoku/tool when installed.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "qubrix_version.h"
#include "tools/Commands.h"
#include "tools/StoreModule.h"
#include "tools/ToolOptions.h"
#include "tools/Usage.h"

namespace {

using namespace qubrix::tools;

// The folder of the running program, with a final "/"; empty when it cannot be read.
std::string programFolder() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  const std::string program(path.data(), static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

int runStoreCommand(const std::string& command, const Args& args) {
  const std::string folder = programFolder();
  // Never a module found by a bare or relative name: that would load code from the working
  // directory or the library path.
  std::string failure = folder.empty() ? "the program's own folder cannot be read" : "";
  const std::vector<std::string> paths =
      folder.empty() ? std::vector<std::string>{}
                     : std::vector<std::string>{folder + kStoreModuleFile, folder + QUBRIX_STORE_MODULE_FOLDER "/" + kStoreModuleFile};
  for (const std::string& path : paths) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      if (failure.empty()) failure = dlerror();
      continue;
    }
    const auto run = reinterpret_cast<StoreCommandEntry>(dlsym(module, kStoreCommandEntry));
    if (run == nullptr) return refuse(path + " holds no store commands");
    std::vector<const char*> arguments;
    for (const auto& arg : args) arguments.push_back(arg.c_str());
    return run(command.c_str(), static_cast<int>(arguments.size()), arguments.data());
  }
  std::cerr << "qubrix-levels: " << command << " needs the store module " << kStoreModuleFile
            << ", which cannot be loaded: " << failure << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Options come before the command; everything after the command is the command's own.
  bool help = false;
  bool version = false;
  int at = 1;
  for (; at < argc; ++at) {
    const std::string_view arg = argv[at];
    if (arg == "--") {
      ++at;
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') break;
    if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else {
      std::cerr << "qubrix-levels: unknown option \"" << arg << "\"\n" << usageText();
      return 2;
    }
  }
  if (version) {
    std::cout << "qubrix-levels " << qubrix::kVersion << "\n";
    return 0;
  }
  if (help) {
    std::cout << usageText();
    return 0;
  }
  if (at >= argc) {
    std::cerr << usageText();
    return 2;
  }
  const std::string command = argv[at];
  const Args args(argv + at + 1, argv + argc);
  if (command == "help") {
    std::cout << usageText();
    return 0;
  }
  // "--help" anywhere after a command shows the usage too; check, build-db and init read only positionals.
  for (const auto& a : args) {
    if (a == "--help") {
      std::cout << usageText();
      return 0;
    }
  }
  if (command == "validate") return runValidate(args);
  if (command == "generate") return runGenerate(args);
  if (command == "count") return runCount(args);
  if (command == "grade") return runGrade(args);
  if (command == "solve") return runSolve(args);
  if (isStoreCommand(command)) return runStoreCommand(command, args);
  std::cerr << "qubrix-levels: unknown command \"" << command << "\"\n";
  return 2;
}
