// The solution generator: candidate pools with random draws, and the randomised completion of
// a board from the author's initial numbers, line by line without backtracking.
// Words: an attempt draws every empty cell of one line; a failed attempt is thrown away.
// A line is a list of cells in fill order: a diagonal or a column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Board.h"
#include "engine/Cells.h"
#include "engine/Fault.h"
#include "engine/Random.h"
#include "engine/Rules.h"

namespace qubrix {

// Attempts allowed for each line, by size: 800 for 4, 3000 for 6, 10000 from 8 on (and for
// any size that is not one of the seven).
std::int32_t attemptLimitFor(int rowCount);

class Generator {
 public:
  Generator(Rules& rules, Cells& cells, RandomSource& random);

  // Pools the numbers cell (r, c) may still take, in ascending order; their count.
  std::int16_t collectCandidates(std::int16_t r, std::int16_t c);
  // Draws one number of the pool at random and takes it out; 0 from an empty pool.
  std::int16_t drawCandidate();
  // The pool as it stands.
  std::span<const std::int16_t> candidates() const { return {pool_.data() + 1, static_cast<std::size_t>(poolCount_)}; }
  // Completes puzzleGrid and the cells from the numbers typed in them; the faults of a failed
  // run in the order the author reads them, nothing when the board is complete.
  Faults generateSolution();

  // The line attempts of the last generateSolution, failed ones included; for measurements.
  std::int64_t attempts() const { return attempts_; }
  // Whether the last generateSolution gave up on a line that no attempt could complete.
  bool endedEarly() const { return endedEarly_; }
  // On by default; off, every line takes all its attempts (for comparisons with that loop).
  void setLineCheck(bool on) { lineCheck_ = on; }

 private:
  struct LineCells {
    std::array<std::int16_t, kGridSide> rows{};
    std::array<std::int16_t, kGridSide> cols{};
    int length = 0;
  };

  // Attempts the line up to the size's limit; commits it, or returns the failure with the
  // line's phase text.
  std::optional<Fault> fillLine(const LineCells& line, std::string_view phaseText);
  void restartFromPuzzle();
  bool attemptLine(const LineCells& line);
  void commitLine(const LineCells& line);

  Rules& rules_;
  Board& board_;
  Cells& cells_;
  RandomSource& random_;
  std::array<std::int16_t, kGridSide> pool_{};  // pool_[1..poolCount_]
  std::int16_t poolCount_ = 0;
  std::int64_t attempts_ = 0;
  bool lineCheck_ = true;
  bool endedEarly_ = false;
};

}  // namespace qubrix
