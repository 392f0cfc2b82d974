// Running qubrix-levels as a separate process from a test: its exit code and what it printed.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/tools/ToolProcess.h"

namespace qubrix::testing {

// Runs the tool with these arguments and this standard input, in the test's own folder.
inline ToolRun runTool(const std::vector<std::string>& args, const std::string& input = {}) {
  return runProgram(QUBRIX_LEVELS_PATH, args, {input, {}, ToolCall{}.limit});
}

}  // namespace qubrix::testing
