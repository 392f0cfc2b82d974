// Making the delivered levels: random solutions, givens taken away at random while the
// solution stays unique, and each series of levels put in order of its grade.
// Words: a band is a run of level numbers sharing size, difficulty and diagonal rule; a series
// is a run of bands made together and graded as one, so that difficulty only grows along it;
// the example level is level 1, fixed by hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "tools/levelmaker/Grading.h"
#include "tools/levelmaker/MakerRandom.h"

namespace qubrix::levelmaker {

struct Band {
  int firstLevel;
  int lastLevel;
  int rowCount;
  const char* difficulty;
  bool diagonal;
};

inline constexpr std::array<Band, 8> kDeliveredBands{{
    {1, 5, 4, " 1 级", false},
    {6, 10, 4, " 2 级", true},
    {2000, 2010, 6, " 2 级", false},
    {2600, 2605, 6, " 3 级", true},
    {5000, 5025, 9, " 5 级", false},
    {5026, 5035, 9, " 6 级", false},
    {5600, 5615, 9, " 6 级", true},
    {9000, 9009, 16, " 9 级", false},
}};

// The givens of a series run from mostGivens at its first level down to fewestGivens at its
// last (a level keeps more when no further given can go without losing uniqueness).
struct Series {
  int firstLevel;
  int lastLevel;
  int rowCount;
  bool diagonal;
  int mostGivens;
  int fewestGivens;
};

inline constexpr std::array<Series, 7> kDeliveredSeries{{
    {1, 5, 4, false, 7, 4},
    {6, 10, 4, true, 8, 4},
    {2000, 2010, 6, false, 20, 9},
    {2600, 2605, 6, true, 18, 8},
    {5000, 5035, 9, false, 40, 22},
    {5600, 5615, 9, true, 36, 18},
    {9000, 9009, 16, false, 141, 115},
}};

inline constexpr const char* kExampleSolution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
inline constexpr const char* kExampleGivens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

struct Level {
  int number = 0;
  int rowCount = 0;
  std::string difficulty;
  bool diagonal = false;
  Grid solution{};
  Grid givens{};
  Grade grade;
};

// A complete solution: a random first row, a few more random numbers elsewhere, each kept
// only while the board stays solvable, then the solver's first solution. A sound solver
// always succeeds at the first attempt; the bound only stops a broken one from spinning.
inline constexpr int kSolutionAttempts = 100;
std::optional<Grid> makeSolution(MakerRandom& random, int rowCount, bool diagonal);

// Takes givens away from the solution in random order, keeping each removal only while the
// solution stays unique, until targetGivens are left or no more can go.
Grid carveGivens(MakerRandom& random, const Grid& solution, int rowCount, bool diagonal, int targetGivens);

// The difficulty text of a level number, from the band table; empty outside every band.
std::string difficultyOf(int levelNumber);

struct MadeLevels {
  std::vector<Level> levels;
  std::string error;  // empty when every level was made
};

// All delivered levels, in level order, from the seed.
MadeLevels makeDeliveredLevels(std::uint64_t seed);

}  // namespace qubrix::levelmaker
