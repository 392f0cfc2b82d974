// qubrix-levels grade --size N [--diagonal]: the grade of each board text read from standard
// input, one a line, one answer a line in input order:
//   "SCORE TECHNIQUE"  the score and the hardest technique of a logical solve ("0 none" when full)
//   "guessing G"       the techniques stall; the exact solver made G guesses
//   "count C"          the board has C solutions (0, or 2 for more than one), so no grade
//   "-1"               the line is empty or not board text of the size (exit 2 at the end)
#include <cstdio>
#include <string>

#include "engine/BoardText.h"
#include "engine/Grader.h"
#include "tools/Commands.h"
#include "tools/GradeText.h"
#include "tools/InputLines.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

int runGrade(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {}, options)) return refuse(*error);
  if (!options.positionals.empty()) {
    return refuse("grade reads board texts from standard input and takes no argument \"" +
                  options.positionals.front() + "\"");
  }
  const std::string input = readAllInput(stdin);
  std::string answers;
  bool anyUnreadable = false;
  std::size_t start = 0;
  for (int lineNumber = 1; start < input.size(); ++lineNumber) {
    const std::string_view line = nextLine(input, start);
    Grid givens{};
    if (line.empty() || !parseBoardText(line, givens, options.size)) {
      anyUnreadable = true;
      answers += "-1\n";
      refuse("line " + std::to_string(lineNumber) + ": " +
             (line.empty() ? std::string("the line is empty") : unreadableBoardText(options.size)));
      continue;
    }
    answers += gradeText(gradeBoard(givens, options.size, options.diagonal)) + '\n';
  }
  std::fwrite(answers.data(), 1, answers.size(), stdout);
  std::fflush(stdout);
  return anyUnreadable ? kExitUnusable : 0;
}

}  // namespace qubrix::tools
