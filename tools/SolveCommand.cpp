// qubrix-levels solve --size N [--diagonal]: the solution of each board read from standard
// input, in the board's own format, one answer a board in input order:
//   the solution    board text, a puzzle line, or a grid of N rows followed by an empty line
//   "count C"       the board has C solutions (0, or 2 for more than one), so none is printed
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
    const int solutions = countSolutions(givens, options.size, options.diagonal, 2, &solution);
    answers += solutions == 1 ? solutionText(solution, options.size, format) : "count " + std::to_string(solutions);
  });
}

}  // namespace qubrix::tools
