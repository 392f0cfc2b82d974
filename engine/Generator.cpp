// The generator fills one line at a time: a line is drawn cell by cell from the candidates
// each cell still has, and drawn again from scratch when a cell has none. Nothing looks ahead,
// so a line can become impossible; the run then gives up and asks for a new run.
// Words: n is rowCount bounded to 16; the pool is pool_[1..poolCount_], the generator's own.
#include "engine/Generator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/BitCount.h"
#include "engine/Geometry.h"
#include "engine/LineCompletion.h"
#include "engine/Messages.h"
#include "engine/Transfer.h"

namespace qubrix {
namespace {

struct AttemptLimitRow {
  int size;
  std::int32_t limit;
};

inline constexpr std::array<AttemptLimitRow, 7> kAttemptLimits{{
    {4, 800}, {6, 3000}, {8, 10000}, {9, 10000}, {12, 10000}, {15, 10000}, {16, 10000},
}};
inline constexpr std::int32_t kDefaultAttemptLimit = 10000;

// One flag for each value 0..16, and a spare one that every other value lands on: grid
// values stay in 0..16, but nothing outside the table is ever written. An empty cell (0) sets
// flag 0, which is never a candidate.
using Flags = std::array<std::uint8_t, kGridSide + 1>;

inline void flagValue(Flags& flags, int v) {
  flags[std::min(static_cast<unsigned>(v), static_cast<unsigned>(kGridSide))] = 1;
}

// The numbers 1..n as bits.
std::uint32_t numbersUpTo(int n) { return ((std::uint32_t{1} << (n + 1)) - 1) & ~std::uint32_t{1}; }

// The pool position of the draw x among count numbers (at most 16): floor(x * count) + 1, kept
// in 1..count. x is below 1, but x * count may round up to count; the last position takes that
// case. A product below 1 (or not a number) takes position 1. The product is held to 0..16,
// which only a stray x leaves, then truncated and held to count - 1 without a branch, since the
// random x decides that one.
int poolPosition(double x, int count) {
  const double scaled = x * count;
  const double atLeastZero = scaled > 0.0 ? scaled : 0.0;  // not a number gives 0 too
  const double bounded = atLeastZero < kMaxSize ? atLeastZero : kMaxSize;
  return std::min(static_cast<int>(bounded), count - 1) + 1;
}

// For each byte value: how many bits it sets, and where its 1st to 8th lowest set bits stand.
struct ByteBits {
  std::uint8_t count = 0;
  std::array<std::uint8_t, 8> places{};
};

inline constexpr std::array<ByteBits, 256> kByteBits = [] {
  std::array<ByteBits, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    ByteBits& bits = table[byte];
    for (std::uint8_t place = 0; place < 8; ++place) {
      if ((byte >> place) & 1U) bits.places[bits.count++] = place;
    }
  }
  return table;
}();

// The (i + 1)-th lowest of a set of numbers 1..16, i from 0 to the set's count less one. A loop
// that clears i bits would branch on the random i at every draw; here the tables and arithmetic
// on the comparison pick the byte that holds it.
int numberAtRank(std::uint32_t numbers, int i) {
  const std::uint32_t bits = numbers >> 1;  // number v at bit v - 1: two bytes
  const int lowCount = kByteBits[bits & 0xFFU].count;
  const int high = static_cast<int>(static_cast<unsigned>(lowCount - 1 - i) >> 31);  // 1 when i >= lowCount
  const std::uint32_t byte = (bits >> (8 * high)) & 0xFFU;
  const int rank = i - (lowCount & -high);
  return kByteBits[byte].places[static_cast<std::size_t>(rank) & 7U] + 8 * high + 1;
}

std::string attemptsFault(std::int32_t limit, std::string_view phaseText) {
  std::string text{messages::kAttemptsBefore};
  text += std::to_string(limit);
  text += messages::kAttemptsAfter;
  text += messages::kLineBreak;
  text += phaseText;
  text += messages::kLineBreak;
  text += messages::kRunAgain;
  return text;
}

}  // namespace

std::int32_t attemptLimitFor(int rowCount) {
  for (const auto& row : kAttemptLimits) {
    if (row.size == rowCount) return row.limit;
  }
  return kDefaultAttemptLimit;
}

Generator::Generator(Rules& rules, Cells& cells, RandomSource& random)
    : rules_(rules), board_(rules.board()), cells_(cells), random_(random) {}

std::int16_t Generator::collectCandidates(std::int16_t r, std::int16_t c) {
  const int n = boundedSize(board_.rowCount);
  const Grid& grid = board_.boardGrid;
  Flags flags{};
  // A cell off the board has no candidates.
  const bool onBoard = r >= 1 && r <= n && c >= 1 && c <= n;
  if (onBoard) {
    flagValue(flags, grid[r][c]);
    for (auto peer : rules_.geometry().peers(*slotOf(r, c))) flagValue(flags, grid[rowOfSlot(peer)][columnOfSlot(peer)]);
  }

  int count = 0;
  if (onBoard) {
    for (int v = 1; v <= n; ++v) {
      // Written always, kept only when v is free: no branch on the flags.
      pool_[static_cast<std::size_t>(count + 1)] = static_cast<std::int16_t>(v);
      count += flags[static_cast<std::size_t>(v)] ^ 1;
    }
  }
  poolCount_ = static_cast<std::int16_t>(count);
  return poolCount_;
}

std::int16_t Generator::drawCandidate() {
  const int count = std::min<int>(poolCount_, kMaxSize);
  if (count < 1) return 0;
  const int k = poolPosition(random_.next(), count);
  const std::int16_t v = pool_[static_cast<std::size_t>(k)];
  pool_[static_cast<std::size_t>(k)] = pool_[static_cast<std::size_t>(count)];
  poolCount_ = static_cast<std::int16_t>(count - 1);
  return v;
}

int Generator::blockOf(int r, int c) const {
  return bandStart_[static_cast<std::size_t>(r)] + stackOf_[static_cast<std::size_t>(c)];
}

inline bool Generator::maskNumber(UnitMasks& masks, int r, int c, int v, bool diagonal, int n) const {
  if (v < 1 || v > kMaxSize) return false;
  const std::uint32_t bit = std::uint32_t{1} << v;
  std::uint32_t& row = masks.rows[static_cast<std::size_t>(r)];
  std::uint32_t& column = masks.columns[static_cast<std::size_t>(c)];
  std::uint32_t& block = masks.blocks[static_cast<std::size_t>(blockOf(r, c))];
  std::uint32_t held = row | column | block;
  row |= bit;
  column |= bit;
  block |= bit;
  if (diagonal && r == c) held |= std::exchange(masks.diagonals[0], masks.diagonals[0] | bit);
  if (diagonal && r + c == n + 1) held |= std::exchange(masks.diagonals[1], masks.diagonals[1] | bit);
  return (held & bit) != 0;
}

bool Generator::buildCommittedMasks() {
  const auto shape = blockShapeOf(board_.rowCount);
  unitMasks_ = unitMasksWanted_ && shape.has_value();
  if (!unitMasks_) return false;
  const int n = boundedSize(board_.rowCount);
  // Blocks are numbered band by band, h of them to a band of h rows, w columns to a stack.
  for (int i = 1; i <= n; ++i) {
    bandStart_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i - 1) / shape->height * shape->height);
    stackOf_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i - 1) / shape->width);
  }
  committed_ = UnitMasks{};
  numbers_ = numbersUpTo(n);
  const bool diagonal = rules_.diagonalRuleOn();
  bool repeats = false;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) repeats |= maskNumber(committed_, r, c, board_.puzzleGrid[r][c], diagonal, n);
  }
  return repeats;
}

// The masks hold every row, column, diagonal and block of the rules' walk: when none of them
// repeats a number, neither can the walk find a fault, and it is left out.
std::optional<Fault> Generator::initialFault(bool repeats) const {
  if (unitMasks_ && !repeats) return std::nullopt;
  return rules_.firstFault();
}

// Each open cell's free numbers: 1..n less what its row, column, block and (under the rule) the
// diagonals through it hold.
void Generator::gatherOpenCells(const LineCells& line) {
  const UnitMasks& masks = committed_;
  const bool diagonal = rules_.diagonalRuleOn();
  const int n = boundedSize(board_.rowCount);
  int count = 0;
  for (int i = 1; i <= line.length; ++i) {
    const std::int16_t r = line.rows[static_cast<std::size_t>(i)];
    const std::int16_t c = line.cols[static_cast<std::size_t>(i)];
    if (board_.puzzleGrid[r][c] != 0) continue;
    const auto at = static_cast<std::size_t>(count++);
    open_.rows[at] = r;
    open_.cols[at] = c;
    if (!unitMasks_) continue;
    std::uint32_t used = masks.rows[static_cast<std::size_t>(r)] | masks.columns[static_cast<std::size_t>(c)] |
                         masks.blocks[static_cast<std::size_t>(blockOf(r, c))];
    if (diagonal && r == c) used |= masks.diagonals[0];
    if (diagonal && r + c == n + 1) used |= masks.diagonals[1];
    open_.free[at] = numbers_ & ~used;
  }
  open_.count = count;
}

bool Generator::openCellsCanBeCompleted() const {
  return hasDistinctNumbers(std::span<const CandidateSet>(open_.free.data(), static_cast<std::size_t>(open_.count)));
}

// The pool lists the free numbers in ascending order: position k is the k-th lowest of them.
inline std::int16_t Generator::drawFrom(std::uint32_t free) {
  return static_cast<std::int16_t>(numberAtRank(free, poolPosition(random_.next(), countBits(free)) - 1));
}

Faults Generator::generateSolution() {
  attempts_ = 0;
  endedEarly_ = false;
  readPuzzleFromCells(board_, cells_);
  copyPuzzleToBoard();
  if (auto fault = initialFault(buildCommittedMasks())) {
    return {std::move(*fault),
            {std::string{messages::kInitialDataFault}, std::string{messages::kInitialDataFaultTitle}}};
  }

  const int n = boundedSize(board_.rowCount);
  LineCells line;
  line.length = n;
  if (rules_.diagonalRuleOn()) {
    for (int i = 1; i <= n; ++i) line.rows[i] = line.cols[i] = static_cast<std::int16_t>(i);
    if (auto fault = fillLine(line, messages::kFirstDiagonalPhase)) return {std::move(*fault)};
    for (int i = 1; i <= n; ++i) line.cols[i] = static_cast<std::int16_t>(n + 1 - i);
    if (auto fault = fillLine(line, messages::kSecondDiagonalPhase)) return {std::move(*fault)};
  }
  for (int c = 1; c <= n; ++c) {
    for (int i = 1; i <= n; ++i) {
      line.rows[i] = static_cast<std::int16_t>(i);
      line.cols[i] = static_cast<std::int16_t>(c);
    }
    if (auto fault = fillLine(line, messages::kColumnPhase)) return {std::move(*fault)};
  }
  return {};
}

std::optional<Fault> Generator::fillLine(const LineCells& line, std::string_view phaseText) {
  const std::int32_t limit = attemptLimitFor(board_.rowCount);
  gatherOpenCells(line);
  // A line no attempt can complete is tried once, not limit times: its notice is the same, and
  // boardGrid keeps the numbers of a failed attempt as after the last of them.
  endedEarly_ = lineCheck_ && !(unitMasks_ ? openCellsCanBeCompleted()
                                           : lineCanBeCompleted(board_.puzzleGrid, board_.rowCount, rules_.diagonalRuleOn(),
                                                                line.rows, line.cols, line.length));
  const std::int32_t tries = endedEarly_ ? 1 : limit;
  for (std::int32_t attempt = 1; attempt <= tries; ++attempt) {
    ++attempts_;
    if (unitMasks_) {
      const int drawn = attemptOpenCells();
      // boardGrid takes the draws of the attempt that succeeds, or of the last one.
      if (drawn == open_.count || attempt == tries) writeDrawn(drawn);
      if (drawn < open_.count) continue;
    } else {
      restartFromPuzzle();
      if (!attemptLine(line)) continue;
    }
    commitLine(line);
    return std::nullopt;
  }
  return Fault{attemptsFault(limit, phaseText), {}};
}

// Showing puzzleGrid after the read would write each cell the canonical text the read has just
// written: only its copy into boardGrid is left to do.
void Generator::copyPuzzleToBoard() {
  const int n = boundedSize(board_.rowCount);
  for (int r = 1; r <= n; ++r) {
    std::copy_n(board_.puzzleGrid[r].begin() + 1, n, board_.boardGrid[r].begin() + 1);
  }
}

// Every attempt from the peers starts again from the committed state. The board is shown once,
// after the read; from then on a commit writes its line to puzzleGrid, boardGrid and the cells
// alike, so the cells show puzzleGrid throughout and a re-show would write only texts they
// already hold. boardGrid differs from puzzleGrid only in the line's open cells, which an
// attempt draws: emptying them is the copy.
void Generator::restartFromPuzzle() {
  for (int i = 0; i < open_.count; ++i) {
    board_.boardGrid[open_.rows[static_cast<std::size_t>(i)]][open_.cols[static_cast<std::size_t>(i)]] = 0;
  }
}

bool Generator::attemptLine(const LineCells& line) {
  for (int i = 1; i <= line.length; ++i) {
    const std::int16_t r = line.rows[i];
    const std::int16_t c = line.cols[i];
    if (board_.boardGrid[r][c] != 0) continue;
    if (collectCandidates(r, c) <= 0) return false;
    board_.boardGrid[r][c] = drawCandidate();
  }
  return true;
}

// The pools of the peers, from the masks: the numbers the open cell's units held when the line
// started, and those this attempt drew before it. Those all stand in the line's own unit (a
// column or a diagonal), which every open cell shares, so no other unit adds to them. The draws
// stay with the open cells: boardGrid keeps the committed state, which every attempt starts from.
int Generator::attemptOpenCells() {
  const int count = open_.count;  // read once: the compiler cannot see into the draws
  std::uint32_t drawn = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t free = open_.free[static_cast<std::size_t>(i)] & ~drawn;
    if (free == 0) return i;
    const std::int16_t v = drawFrom(free);
    open_.drawn[static_cast<std::size_t>(i)] = v;
    drawn |= std::uint32_t{1} << v;
  }
  return count;
}

void Generator::writeDrawn(int count) {
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    board_.boardGrid[open_.rows[at]][open_.cols[at]] = open_.drawn[at];
  }
}

void Generator::commitLine(const LineCells& line) {
  // Read once: the compiler cannot see into the cells' calls and would read them again after each.
  Board& board = board_;
  const int n = boundedSize(board.rowCount);
  const auto& texts = cellTexts();
  for (int i = 1; i <= line.length; ++i) {
    const std::int16_t r = line.rows[i];
    const std::int16_t c = line.cols[i];
    const std::int16_t v = board.boardGrid[r][c];
    cells_.setText(r, c, texts[v >= 1 && v <= n ? static_cast<std::size_t>(v) : 0]);  // cellText(v, n)
    board.puzzleGrid[r][c] = v;
  }
  if (!unitMasks_) return;
  const bool diagonal = rules_.diagonalRuleOn();
  for (int i = 0; i < open_.count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    maskNumber(committed_, open_.rows[at], open_.cols[at], open_.drawn[at], diagonal, n);
  }
}

}  // namespace qubrix
