// The store module's entry point: the commands of qubrix-levels that work on a level database.
#include "tools/Commands.h"
#include "tools/StoreModule.h"

extern "C" __attribute__((visibility("default"))) int qubrix_levels_store_command(const char* command, int argc,
                                                                                  const char* const* argv) {
  using namespace qubrix::tools;
  const Args args(argv, argv + argc);
  const std::string_view name = command;
  if (name == "check") return runCheck(args);
  if (name == "init") return runInit(args);
  if (name == "build-db") return runBuildDb(args);
  if (name == "import") return runImport(args);
  if (name == "export") return runExport(args);
  if (name == "stats") return runStats(args);
  return 2;
}
