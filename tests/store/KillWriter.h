// What the writer of the kill test writes, shared by the writer and the test that kills it.
// Words: a version is one of the two boards the writer saves over level 2 in turn; a clear's
// note names its time ("clear 17"), so a row's time and note show whether they were written
// together.
#pragma once

#include <array>

#include "tests/store/TestDatabase.h"

namespace qubrix::testing::kill {

struct BoardVersion {
  const char* difficulty;
  bool diagonal;
  const char* solution;
  const char* givens;
};

inline constexpr std::array<BoardVersion, 2> kVersions{{
    {" 1 级", false, kLevel1Solution, kLevel1Givens},
    {" 3 级", true, kDiagonalSolution, "0,2,3,4;3,4,1,0;4,3,0,1;2,0,4,3"},
}};

inline constexpr int kSavedLevel = 2;
inline constexpr std::array<int, 3> kClearedLevels{1, 3, 10};
inline constexpr const char* kClearNotePrefix = "clear ";

}  // namespace qubrix::testing::kill
