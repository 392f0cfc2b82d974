// Reading standard input whole and answering its boards one by one, in the format of its first board.
#include "tools/InputLines.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/BoardText.h"
#include "tools/PuzzleFile.h"

namespace qubrix::tools {

std::string readAllInput(std::FILE* in) {
  // Appended block by block rather than read into a string made large first: a string made
  // large is written with zeros first, a megabyte of them even for an empty input.
  std::string text;
  struct stat file {};
  // The size only saves regrowth of the string. A pipe, or a failed fstat, goes without it, and
  // the read loop runs to the end of the stream either way.
  if (fstat(fileno(in), &file) == 0 && S_ISREG(file.st_mode) && file.st_size > 0) {
    text.reserve(static_cast<std::size_t>(file.st_size));
  }
  std::array<char, 1 << 16> block;
  for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), in)) > 0;) text.append(block.data(), got);
  return text;
}

// start must not lie beyond the text, or substr throws. With "ab\ncd" it goes 0, 3, 6: a last line
// without "\n" leaves it one past the size of 5, so callers test start < size before each call.
std::string_view nextLine(std::string_view text, std::size_t& start) {
  const std::size_t end = std::min(text.find('\n', start), text.size());
  std::string_view line = text.substr(start, end - start);
  start = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

namespace {

bool isComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// An empty line counts as blank too, since the search finds nothing in it.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The first line that may hold a board: not blank, not a comment.
std::string_view firstBoardLine(std::string_view input) {
  std::size_t start = 0;
  while (start < input.size()) {
    const std::string_view line = nextLine(input, start);
    if (!isBlank(line) && !isComment(line)) return line;
  }
  return {};
}

struct Answers {
  std::string text;
  bool anyUnreadable = false;
  bool anyUndecided = false;

  // The "-1" keeps the output in step with the input, one line a board, while the reason goes to
  // refuse. The exit code is settled later from anyUnreadable.
  void unreadable(int lineNumber, const std::string& why) {
    anyUnreadable = true;
    text += "-1\n";
    refuse("line " + std::to_string(lineNumber) + ": " + why);
  }
};

}  // namespace

int answerBoardLines(int rowCount, const BoardAnswer& answer) {
  const std::string input = readAllInput(stdin);
  // No file name is given, so the first line that may hold a board decides the format for the
  // whole input.
  const PuzzleFormat format = formatOf(firstBoardLine(input), {}, rowCount);
  Answers answers;
  answers.text.reserve(input.size() / 64 + 16);
  Grid grid{};
  int gridRows = 0;
  int gridLine = 0;
  std::optional<std::string> gridError;
  std::size_t start = 0;
  // The count goes up on skipped lines too, so a refusal names the line as an editor numbers it.
  for (int lineNumber = 1; start < input.size(); ++lineNumber) {
    const std::string_view line = nextLine(input, start);
    if (isComment(line)) continue;
    if (format == PuzzleFormat::Grid) {
      if (isBlank(line) || isGridSeparator(line)) continue;
      if (gridRows == 0) {
        grid = Grid{};
        gridLine = lineNumber;
        gridError.reset();
      }
      // A bad row still counts as a row and the rows after it are still read, so the next grid
      // starts at its own first row. If row 3 of 9 is bad, rows 4 to 9 are used up and the grid
      // gets a single "-1". The first error is the one reported.
      if (auto error = readGridRow(line, rowCount, grid, gridRows); error && !gridError) {
        gridError = "row " + std::to_string(gridRows + 1) + " of the grid: " + *error;
      }
      if (++gridRows < rowCount) continue;
      gridRows = 0;
      if (gridError) {
        answers.unreadable(gridLine, *gridError);
        continue;
      }
      // answer appends its text without a line end, which is added here. The |= keeps an earlier
      // undecided board on record and still calls answer for this one.
      answers.anyUndecided |= !answer(grid, format, answers.text);
      answers.text += '\n';
      continue;
    }
    Grid givens{};
    // Outside grids an empty line is answered with "-1", not skipped. A line of blanks goes on to
    // the parser of the format.
    if (line.empty()) {
      answers.unreadable(lineNumber, "the line is empty");
      continue;
    }
    if (format == PuzzleFormat::BoardText) {
      if (!parseBoardText(line, givens, rowCount)) {
        answers.unreadable(lineNumber, unreadableBoardText(rowCount));
        continue;
      }
    } else if (auto error = readPuzzleLine(line, rowCount, givens)) {
      answers.unreadable(lineNumber, *error);
      continue;
    }
    answers.anyUndecided |= !answer(givens, format, answers.text);
    answers.text += '\n';
  }
  // Input that ends inside a grid gets one "-1" for it, and this message takes the place of any
  // row error found in its rows.
  if (gridRows != 0) {
    answers.unreadable(gridLine, "the grid starting here ends after " + std::to_string(gridRows) + " of " +
                                     std::to_string(rowCount) + " rows");
  }
  std::fwrite(answers.text.data(), 1, answers.text.size(), stdout);
  std::fflush(stdout);
  // An unreadable board outranks an undecided one when both occurred.
  return answers.anyUnreadable ? kExitUnusable : answers.anyUndecided ? 1 : 0;
}

int runBoardLineCommand(const Args& args, std::string_view command, const OptionsBoardAnswer& answer,
                        std::initializer_list<std::string_view> flagOptions) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kBudgetOption}, flagOptions, options)) return refuse(*error);
  if (const auto error = readBudget(options)) return refuse(*error);
  if (!options.positionals.empty()) {
    return refuse(std::string(command) + " reads board texts from standard input and takes no argument \"" +
                  options.positionals.front() + "\"");
  }
  // The lambda holds options and answer by reference, which works because answerBoardLines calls
  // it only before returning.
  return answerBoardLines(options.size, [&](const Grid& givens, PuzzleFormat format, std::string& answers) {
    return answer(options, givens, format, answers);
  });
}

}  // namespace qubrix::tools
