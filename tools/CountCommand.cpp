// qubrix-levels count --size N [--diagonal]: the number of solutions of each board text read
// from standard input, one a line, counting stops at 2. It is how the solver is measured
// against other solvers, so it reads the input in large blocks and writes its answers once.
// Words: an unreadable line is empty or not board text of the size; it is answered -1.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/BoardText.h"
#include "engine/Solver.h"
#include "tools/Commands.h"
#include "tools/InputLines.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

int runCount(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {}, options)) return refuse(*error);
  if (!options.positionals.empty()) {
    return refuse("count reads board texts from standard input and takes no argument \"" +
                  options.positionals.front() + "\"");
  }
  const std::string input = readAllInput(stdin);
  std::string answers;
  answers.reserve(input.size() / 64 + 16);
  bool anyUnreadable = false;
  Grid givens{};
  std::size_t start = 0;
  for (int lineNumber = 1; start < input.size(); ++lineNumber) {
    const std::string_view line = nextLine(input, start);
    if (line.empty() || !parseBoardText(line, givens, options.size)) {
      anyUnreadable = true;
      answers += "-1\n";
      refuse("line " + std::to_string(lineNumber) + ": " +
             (line.empty() ? std::string("the line is empty") : unreadableBoardText(options.size)));
      continue;
    }
    answers += static_cast<char>('0' + countSolutions(givens, options.size, options.diagonal, 2));
    answers += '\n';
  }
  std::fwrite(answers.data(), 1, answers.size(), stdout);
  std::fflush(stdout);
  return anyUnreadable ? kExitUnusable : 0;
}

}  // namespace qubrix::tools
