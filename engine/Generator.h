// The solution generator: candidate pools with random draws, and the randomised completion of
// a board from the author's initial numbers, line by line without backtracking.
// Words: an attempt draws every empty cell of one line; a failed attempt is thrown away.
#pragma once

#include <cstdint>

#include "engine/Board.h"
#include "engine/Cells.h"
#include "engine/Notices.h"
#include "engine/Random.h"
#include "engine/Rules.h"

namespace qubrix {

// Attempts allowed for each line, by size: 800 for 4, 3000 for 6, 10000 from 8 on.
std::int32_t attemptLimitFor(int rowCount);

class Generator {
 public:
  Generator(Rules& rules, Cells& cells, RandomSource& random);

  std::int16_t collectCandidates(std::int16_t r, std::int16_t c);
  std::int16_t drawCandidate();
  bool generateSolution();

 private:
  bool fillLine(const int (&rows)[kGridSide], const int (&cols)[kGridSide], const char* phaseText);

  Rules& rules_;
  Board& board_;
  Cells& cells_;
  RandomSource& random_;
};

}  // namespace qubrix
