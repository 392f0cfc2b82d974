// Running qubrix-levels as a separate process from a test: its exit code and what it printed.
#pragma once

#include <string>
#include <vector>

namespace qubrix::testing {

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The whole content of a file; empty when it cannot be read.
std::string readWhole(const std::string& path);

// Runs the tool with these arguments and this standard input, its output and errors going to
// temporary files.
ToolRun runTool(const std::vector<std::string>& args, const std::string& input = {});

}  // namespace qubrix::testing
