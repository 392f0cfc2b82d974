// Reading standard input whole and splitting it into lines.
#include "tools/InputLines.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "engine/BoardText.h"

namespace qubrix::tools {

std::string readAllInput(std::FILE* in) {
  // Appended block by block rather than read into a string made large first: a string made
  // large is written with zeros first, a megabyte of them even for an empty input.
  std::string text;
  struct stat file {};
  if (fstat(fileno(in), &file) == 0 && S_ISREG(file.st_mode) && file.st_size > 0) {
    text.reserve(static_cast<std::size_t>(file.st_size));
  }
  std::array<char, 1 << 16> block;
  for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;) text.append(block.data(), got);
  return text;
}

std::string_view nextLine(std::string_view text, std::size_t& start) {
  const std::size_t end = std::min(text.find('\n', start), text.size());
  std::string_view line = text.substr(start, end - start);
  start = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

int answerBoardLines(int rowCount, const BoardAnswer& answer) {
  const std::string input = readAllInput(stdin);
  std::string answers;
  answers.reserve(input.size() / 64 + 16);
  bool anyUnreadable = false;
  bool anyUndecided = false;
  std::size_t start = 0;
  for (int lineNumber = 1; start < input.size(); ++lineNumber) {
    const std::string_view line = nextLine(input, start);
    Grid givens{};
    if (line.empty() || !parseBoardText(line, givens, rowCount)) {
      anyUnreadable = true;
      answers += "-1\n";
      refuse("line " + std::to_string(lineNumber) + ": " +
             (line.empty() ? std::string("the line is empty") : unreadableBoardText(rowCount)));
      continue;
    }
    anyUndecided |= !answer(givens, answers);
    answers += '\n';
  }
  std::fwrite(answers.data(), 1, answers.size(), stdout);
  std::fflush(stdout);
  return anyUnreadable ? kExitUnusable : anyUndecided ? 1 : 0;
}

int runBoardLineCommand(const Args& args, std::string_view command,
                        const std::function<bool(const ToolOptions& options, const Grid& givens, std::string& answers)>& answer) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kBudgetOption}, options)) return refuse(*error);
  if (const auto error = readBudget(options)) return refuse(*error);
  if (!options.positionals.empty()) {
    return refuse(std::string(command) + " reads board texts from standard input and takes no argument \"" +
                  options.positionals.front() + "\"");
  }
  return answerBoardLines(options.size,
                          [&](const Grid& givens, std::string& answers) { return answer(options, givens, answers); });
}

}  // namespace qubrix::tools
