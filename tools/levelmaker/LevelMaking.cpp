// Making the delivered levels series by series.
#include "tools/levelmaker/LevelMaking.h"

#include <algorithm>

#include "engine/BoardText.h"
#include "engine/Solver.h"

namespace qubrix::levelmaker {
namespace {

// Makes the levels one series at a time: a full random solution, givens carved from it, a grade,
// then a sort by grade, and only after that the final numbers and difficulties. One random
// generator runs through all series, so the order of the series table and of the draws decides the
// result, and an extra draw early on can change the levels after it. Grids are indexed from 1.
struct Cell {
  int r;
  int c;
};

std::vector<Cell> cellsOfRows(int firstRow, int rowCount) {
  std::vector<Cell> cells;
  for (int r = firstRow; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) cells.push_back({r, c});
  }
  return cells;
}

std::int16_t& at(Grid& grid, Cell cell) {
  return grid[static_cast<std::size_t>(cell.r)][static_cast<std::size_t>(cell.c)];
}

// A solution is the first the solver finds of a partly filled board: in the fixed order, so that
// a seed makes the same levels whatever order the quickest search takes.
constexpr CountRequest kFixedOrder{.limit = 1, .order = SearchOrder::fixed};

int givenCount(const Grid& givens, int rowCount) {
  int count = 0;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) count += givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 0;
  }
  return count;
}

Level levelFrom(int number, int rowCount, bool diagonal, const Grid& solution, const Grid& givens) {
  Level level;
  level.number = number;
  level.rowCount = rowCount;
  level.difficulty = difficultyOf(number);
  level.diagonal = diagonal;
  level.solution = solution;
  level.givens = givens;
  // Grading needs only the givens and the rule, so it can happen before the level has its final
  // number.
  level.grade = gradeLevel(givens, rowCount, diagonal);
  return level;
}

// The example level, checked: it must be a sound puzzle and no harder than what follows.
bool exampleLevel(Level& level, std::string& error) {
  Grid solution{};
  Grid givens{};
  if (!parseBoardText(kExampleSolution, solution, 4) || !parseBoardText(kExampleGivens, givens, 4)) {
    error = "the example level is not board text";
    return false;
  }
  Grid solved{};
  // A limit of 2 is enough to tell a single solution from several.
  if (countSolutions(givens, 4, false, 2, &solved) != 1 || solved != solution) {
    error = "the example level does not have exactly the one solution given";
    return false;
  }
  level = levelFrom(1, 4, false, solution, givens);
  return true;
}

// The levels of one series, easiest first; nothing when no solution could be made.
std::optional<std::vector<Level>> makeSeries(MakerRandom& random, const Series& series, int count) {
  std::vector<Level> made;
  for (int i = 0; i < count; ++i) {
    const int spread = series.mostGivens - series.fewestGivens;
    // Spaces the targets evenly in whole numbers: 7 down to 4 givens over 4 levels gives 7, 6, 5,
    // 4. A single level takes mostGivens, which also avoids dividing by zero.
    const int target = series.mostGivens - (count > 1 ? spread * i / (count - 1) : 0);
    const auto solution = makeSolution(random, series.rowCount, series.diagonal);
    if (!solution) return std::nullopt;
    const Grid givens = carveGivens(random, *solution, series.rowCount, series.diagonal, target);
    // Number 0 lies in no band, so the difficulty stays empty until the sorted level gets its real
    // number.
    made.push_back(levelFrom(0, series.rowCount, series.diagonal, *solution, givens));
  }
  // Stable, so levels of equal grade keep the order they were made in and a seed gives the same
  // series.
  std::stable_sort(made.begin(), made.end(),
                   [](const Level& a, const Level& b) { return easierThan(a.grade, b.grade); });
  return made;
}

}  // namespace

std::optional<Grid> makeSolution(MakerRandom& random, int rowCount, bool diagonal) {
  for (int attempt = 0; attempt < kSolutionAttempts; ++attempt) {
    Grid board{};
    std::vector<int> numbers;
    for (int v = 1; v <= rowCount; ++v) numbers.push_back(v);
    random.shuffle(numbers);
    for (int c = 1; c <= rowCount; ++c) board[1][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(numbers[static_cast<std::size_t>(c - 1)]);
    // Starts at row 2 so that the shuffled first row is never overwritten.
    std::vector<Cell> cells = cellsOfRows(2, rowCount);
    random.shuffle(cells);
    for (int k = 0; k < rowCount && k < static_cast<int>(cells.size()); ++k) {
      random.shuffle(numbers);
      for (int v : numbers) {
        at(board, cells[static_cast<std::size_t>(k)]) = static_cast<std::int16_t>(v);
        // With a limit of 1 the count says only whether the board can still be completed, not that
        // its solution is unique.
        if (countWithin(board, rowCount, diagonal, kFixedOrder).solutions == 1) break;
        at(board, cells[static_cast<std::size_t>(k)]) = 0;
      }
    }
    Grid solution{};
    CountRequest request = kFixedOrder;
    request.firstSolution = &solution;
    if (countWithin(board, rowCount, diagonal, request).solutions == 1) return solution;
  }
  return std::nullopt;
}

Grid carveGivens(MakerRandom& random, const Grid& solution, int rowCount, bool diagonal, int targetGivens) {
  Grid givens = solution;
  int left = givenCount(givens, rowCount);
  std::vector<Cell> cells = cellsOfRows(1, rowCount);
  random.shuffle(cells);
  for (const Cell cell : cells) {
    // Tested before each removal, so a target at or above the full cell count returns the whole
    // solution.
    if (left <= targetGivens) break;
    const std::int16_t kept = at(givens, cell);
    at(givens, cell) = 0;
    if (countSolutions(givens, rowCount, diagonal, 2) == 1) {
      --left;
    } else {
      // One pass is enough: a given that cannot go now cannot go later either, since fewer givens
      // never rule out a second solution.
      at(givens, cell) = kept;
    }
  }
  return givens;
}

std::string difficultyOf(int levelNumber) {
  for (const Band& band : kDeliveredBands) {
    if (levelNumber >= band.firstLevel && levelNumber <= band.lastLevel) return band.difficulty;
  }
  return {};
}

MadeLevels makeDeliveredLevels(std::uint64_t seed) {
  MadeLevels result;
  MakerRandom random(seed);
  for (const Series& series : kDeliveredSeries) {
    const bool withExample = series.firstLevel == 1;
    // The example takes one place in the first series: levels 1 to 5 leave 4 to make.
    const int count = series.lastLevel - series.firstLevel + 1 - (withExample ? 1 : 0);
    auto madeSeries = makeSeries(random, series, count);
    if (!madeSeries) {
      result.error = "no solution of " + std::to_string(series.rowCount) + " rows could be made";
      // Levels of earlier series stay in the result, so callers must look at error before using
      // them.
      return result;
    }
    std::vector<Level>& made = *madeSeries;
    if (withExample) {
      Level example;
      if (!exampleLevel(example, result.error)) return result;
      // The series is sorted, so comparing its first level covers the rest.
      if (!made.empty() && easierThan(made.front().grade, example.grade)) {
        result.error = "a level of the first band grades easier than the example level";
        return result;
      }
      made.insert(made.begin(), example);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      made[i].number = series.firstLevel + static_cast<int>(i);
      // A series can span two bands: in the one from 5000, index 26 becomes level 5026 and moves
      // from " 5 级" to " 6 级".
      made[i].difficulty = difficultyOf(made[i].number);
      result.levels.push_back(made[i]);
    }
  }
  return result;
}

}  // namespace qubrix::levelmaker
