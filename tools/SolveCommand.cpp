// qubrix-levels solve --size N [--diagonal] [--budget G]: the solution of each board read from standard
// input, in the board's own format, one answer a board in input order:
//   the solution    board text, a puzzle line, or a grid of N rows followed by an empty line
//   "count C"       the board has C solutions (0, or 2 for more than one), so none is printed
//   "undecided"     the exact solver's budget ran out before it knew the solutions (exit 1)
//   "-1"            the line or grid is no board of the size (exit 2 at the end)
#include <string>

#include "engine/BoardText.h"
#include "engine/Solver.h"
#include "tools/Commands.h"
#include "tools/InputLines.h"
#include "tools/PuzzleFile.h"

namespace qubrix::tools {
namespace {

std::string solutionText(const Grid& solution, int n, PuzzleFormat format) {
  if (format == PuzzleFormat::BoardText) return writeBoardText(solution, n);
  std::string text;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) text += puzzleCharacter(solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    if (format == PuzzleFormat::Grid) text += '\n';
  }
  return text;
}

}  // namespace

int runSolve(const Args& args) {
  return runBoardLineCommand(args, "solve", [](const ToolOptions& options, const Grid& givens, PuzzleFormat format, std::string& answers) {
    Grid solution{};
    const CountOutcome count =
        countWithin(givens, options.size, options.diagonal, {.limit = 2, .firstSolution = &solution, .budget = options.budget});
    if (!count.decided) {
      answers += "undecided";
      return false;
    }
    answers += count.solutions == 1 ? solutionText(solution, options.size, format) : "count " + std::to_string(count.solutions);
    return true;
  });
}

}  // namespace qubrix::tools
