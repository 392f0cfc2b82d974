// The hint's search: the board is compared with the solution cell by cell, then the techniques
// run from the board's numbers until one of them places a number.
#include "engine/HintFinder.h"

#include <algorithm>
#include <bit>

#include "engine/BitCount.h"
#include "engine/CandidateChanges.h"
#include "engine/CandidateGrid.h"

namespace qubrix {
namespace {

int numberAt(const Grid& grid, int r, int c) {
  return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

int boardNumber(const Grid& board, int r, int c, int n) {
  const int v = numberAt(board, r, c);
  return v >= 1 && v <= n ? v : 0;
}

std::optional<HintFinding> firstWrongNumber(const Grid& board, const Grid& solution, int n) {
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = boardNumber(board, r, c, n);
      if (v != 0 && v != numberAt(solution, r, c)) {
        HintFinding wrong{HintKind::WrongNumber, r, c, numberAt(solution, r, c), v, {}, std::nullopt};
        return wrong;
      }
    }
  }
  return std::nullopt;
}

Grid numbersOf(const Grid& board, int n) {
  Grid numbers{};
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) numbers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(boardNumber(board, r, c, n));
  }
  return numbers;
}

// Where the techniques stall: the open cell with the fewest candidates, the first in reading order.
int fewestCandidates(const grading::CandidateGrid& grid) {
  int best = -1;
  int bestCount = 0;
  for (int cell = 0; cell < grid.layout().cellCount; ++cell) {
    if (grid.value(cell) != 0) continue;
    const int count = countBits(grid.candidates(cell));
    if (best < 0 || count < bestCount) {
      best = cell;
      bestCount = count;
    }
  }
  return best;
}

void addTechnique(std::vector<grading::Technique>& used, grading::Technique t) {
  if (std::find(used.begin(), used.end(), t) == used.end()) used.push_back(t);
}

}  // namespace

HintFinding findHint(const Grid& board, const Grid& solution, int rowCount, bool diagonal) {
  const int n = boundedSize(rowCount);
  if (auto wrong = firstWrongNumber(board, solution, n)) return *wrong;

  const Grid numbers = numbersOf(board, n);
  grading::CandidateGrid grid(grading::layoutOf(n, diagonal), numbers);
  if (grid.emptyCount() == 0) return {};

  HintFinding hint;
  hint.kind = HintKind::Placement;
  std::vector<grading::Technique> used;
  grading::CandidateChanges changes;
  while (auto step = grading::nextStep(grid, changes)) {
    addTechnique(used, step->technique);
    if (step->placements.empty()) continue;
    const grading::CellNumber placed = step->placements.front();
    hint.row = placed.cell / n + 1;
    hint.column = placed.cell % n + 1;
    hint.number = numberAt(solution, hint.row, hint.column);
    // A technique that trusts the board to have one solution may go wrong on one that has more:
    // the number then comes from the solution alone.
    if (placed.number != hint.number) break;
    std::sort(used.begin(), used.end(), [](auto a, auto b) { return b < a; });
    hint.techniques = std::move(used);
    hint.placing = std::move(*step);
    return hint;
  }
  const int cell = fewestCandidates(grid);
  hint.row = cell / n + 1;
  hint.column = cell % n + 1;
  hint.number = numberAt(solution, hint.row, hint.column);
  return hint;
}

bool solutionFits(const Grid& solution, const Grid& givens, int rowCount, bool diagonal) {
  const int n = boundedSize(rowCount);
  if (!isBoardSize(n)) return false;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int v = numberAt(solution, r, c);
      const int given = numberAt(givens, r, c);
      if (v < 1 || v > n || (given != 0 && given != v)) return false;
    }
  }
  const grading::Layout& layout = grading::layoutOf(n, diagonal);
  for (const auto& cells : layout.unitCells) {
    grading::Mask seen = 0;
    for (const int cell : cells) seen = static_cast<grading::Mask>(seen | grading::bitOf(numberAt(solution, cell / n + 1, cell % n + 1)));
    if (seen != layout.full) return false;
  }
  return true;
}

}  // namespace qubrix
