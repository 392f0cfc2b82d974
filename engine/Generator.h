// The solution generator: candidate pools with random draws, and the randomised completion of
// a board from the author's initial numbers, line by line without backtracking.
// Words: an attempt draws every empty cell of one line; a failed attempt is thrown away.
// A line is a list of cells in fill order: a diagonal or a column. The unit masks hold, for each
// row, column, block and diagonal, the numbers committed to it. The open cells are the line's
// empty cells, each with the numbers its units leave free when the line starts.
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
  // On by default; off, each draw gathers its pool from the cell's peers with
  // collectCandidates (for comparisons with that loop). Either way the pools are the same.
  void setUnitMasks(bool on) { unitMasksWanted_ = on; }

 private:
  struct LineCells {
    std::array<std::int16_t, kGridSide> rows{};
    std::array<std::int16_t, kGridSide> cols{};
    int length = 0;
  };

  // Attempts the line up to the size's limit; commits it, or returns the failure with the
  // line's phase text.
  std::optional<Fault> fillLine(const LineCells& line, std::string_view phaseText);
  void copyPuzzleToBoard();
  void restartFromPuzzle();
  bool attemptLine(const LineCells& line);
  // Draws the open cells in order; how many drew before one had no number left (all of them
  // when the attempt succeeds).
  int attemptOpenCells();
  // The first count draws of the last attempt, into boardGrid.
  void writeDrawn(int count);
  void commitLine(const LineCells& line);

  // Numbers as bits: bit v for the number v.
  struct UnitMasks {
    std::array<std::uint32_t, kGridSide> rows{};
    std::array<std::uint32_t, kGridSide> columns{};
    std::array<std::uint32_t, kGridSide> blocks{};
    std::array<std::uint32_t, 2> diagonals{};
  };
  int blockOf(int r, int c) const;
  // Adds v to the masks of (r, c)'s units, the diagonals' when the rule is on for size n;
  // whether one of them held it already.
  bool maskNumber(UnitMasks& masks, int r, int c, int v, bool diagonal, int n) const;
  // The masks of the initial numbers; whether a unit repeats one of them.
  bool buildCommittedMasks();
  // firstFault of the initial numbers, asked only when the masks are off or found a repeat.
  std::optional<Fault> initialFault(bool repeats) const;
  void gatherOpenCells(const LineCells& line);
  // lineCanBeCompleted on the committed board, its candidate sets from the masks.
  bool openCellsCanBeCompleted() const;
  // drawCandidate from the pool of the numbers in free: the same draw, without the pool.
  std::int16_t drawFrom(std::uint32_t free);

  // The open cells of the line, in its order: where they stand, the numbers their units left
  // free when the line started (with the masks in use), and the draws of the current attempt.
  struct OpenCells {
    std::array<std::int16_t, kMaxSize> rows{};
    std::array<std::int16_t, kMaxSize> cols{};
    std::array<std::uint32_t, kMaxSize> free{};
    std::array<std::int16_t, kMaxSize> drawn{};
    int count = 0;
  };

  Rules& rules_;
  Board& board_;
  Cells& cells_;
  RandomSource& random_;
  std::array<std::int16_t, kGridSide> pool_{};  // pool_[1..poolCount_]
  std::int16_t poolCount_ = 0;
  std::int64_t attempts_ = 0;
  bool lineCheck_ = true;
  bool endedEarly_ = false;
  bool unitMasksWanted_ = true;
  bool unitMasks_ = false;  // in use for this run: wanted, and the size has blocks
  // The first block of each row's band and the stack of each column: blockOf without dividing.
  std::array<std::uint8_t, kGridSide> bandStart_{};
  std::array<std::uint8_t, kGridSide> stackOf_{};
  std::uint32_t numbers_ = 0;  // 1..n as bits
  UnitMasks committed_;
  OpenCells open_;
};

}  // namespace qubrix
