// What the program and the store module of qubrix-levels agree on: the module's file, its one
// entry point and the commands it runs (those on a level database, which need Qt Sql).
#pragma once

#include <string_view>

namespace qubrix::tools {

inline constexpr const char* kStoreModuleFile = "qubrix-levels-store.so";
inline constexpr const char* kStoreCommandEntry = "qubrix_levels_store_command";

// Runs the named store command with its arguments; returns its exit code.
using StoreCommandEntry = int (*)(const char* command, int argc, const char* const* argv);

inline bool isStoreCommand(std::string_view command) {
  return command == "check" || command == "init" || command == "build-db" || command == "import" || command == "export" ||
         command == "stats";
}

}  // namespace qubrix::tools
