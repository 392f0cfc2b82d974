// The grader's view of a board: the geometry of one size and rule (units, peers, the
// intersections of blocks with lines) and the candidates still open in every cell.
// Words: a cell is r × size + c, from 0; a unit is a row, column, block or, under the rule, a
// diagonal; a line is a row, column or diagonal; a family is all rows, all columns or all
// blocks (the units of a family never overlap); a cell set is a bitset over the cells; a mask
// has bit v-1 for the number v; a step's changes are the numbers it placed and the candidates it
// took away, in the order it made them; a unit's places for v are the unit's cells where v is a
// candidate, as a mask with bit i for the unit's cell i (its place in the unit's cell list); a
// broken grid has an open cell without a candidate, or a unit without a place for a number it lacks.
#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/BitCount.h"
#include "engine/Board.h"

namespace qubrix::grading {

using Mask = std::uint16_t;
using CellSet = std::bitset<kMaxSize * kMaxSize>;

inline constexpr int kMaxCells = kMaxSize * kMaxSize;

// The cells of a set, counted word by word through the processor's instruction: a cell set's
// own count() calls the library's routine in a build for baseline x86-64. The set is its words
// and nothing else, every bit of them a cell.
inline int countCells(const CellSet& cells) {
  using Word = std::uint64_t;
  static_assert(std::is_trivially_copyable_v<CellSet> && sizeof(CellSet) * 8 == kMaxCells);
  std::array<Word, sizeof(CellSet) / sizeof(Word)> words;
  std::memcpy(words.data(), &cells, sizeof cells);
  int count = 0;
  for (const Word word : words) count += countBits64(word);
  return count;
}
// The cells of a set in order, word by word, until visit answers true; whether it did. The set is
// read once, before the first visit. A cell set's own _Find_next is a call for every cell.
template <typename Visit>
bool forEachCellUntil(const CellSet& cells, const Visit& visit) {
  using Word = std::uint64_t;
  std::array<Word, sizeof(CellSet) / sizeof(Word)> words;
  std::memcpy(words.data(), &cells, sizeof cells);
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (Word word = words[w]; word != 0; word &= word - 1) {
      if (visit(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))))) return true;
    }
  }
  return false;
}

// The cells of a set in order.
template <typename Visit>
void forEachCell(const CellSet& cells, const Visit& visit) {
  forEachCellUntil(cells, [&](int cell) {
    visit(cell);
    return false;
  });
}

inline constexpr int kFamilyCount = 3;  // rows, columns, blocks
inline constexpr int kMaxUnits = 3 * kMaxSize + 2;  // rows, columns, blocks and two diagonals
// A cell lies in its row, its column, its block and at most two diagonals.
inline constexpr std::size_t kMaxUnitsOfCell = 5;

enum class UnitKind : std::uint8_t { Row, Column, Block, Diagonal };

struct Intersection {
  int block;    // unit index of the block
  int line;     // unit index of the line
  CellSet cells;  // at least two cells
  Mask inBlock = 0;  // the cells as places of the block (bit i for the block's cell i)
  Mask inLine = 0;   // the cells as places of the line
};

// A unit holding a cell, and the cell's place in the unit's cell list.
struct UnitSlot {
  std::uint8_t unit;
  std::uint8_t index;
};

struct Layout {
  int size = 0;
  int cellCount = 0;
  Mask full = 0;
  std::vector<std::vector<int>> unitCells;  // the cells of each unit, in order
  std::vector<CellSet> unitSets;
  std::vector<UnitKind> unitKinds;
  std::vector<std::array<int, kFamilyCount>> familyIndex;  // per cell: its row, column and block, from 0
  std::vector<CellSet> peers;                               // per cell: the cells sharing a unit with it
  std::vector<std::vector<int>> peerLists;
  std::vector<Intersection> intersections;
  std::vector<std::vector<int>> unitMeets;  // per unit: the intersections it takes part in
  std::vector<std::array<UnitSlot, kMaxUnitsOfCell>> cellUnits;  // per cell: the units holding it, in unit order
  std::vector<std::uint8_t> cellUnitCount;
  CellSet diagonalCells;  // the cells on a diagonal unit
  // per cell: the intersection of its block with its row, then with its column; -1 for the cell alone
  std::vector<std::array<int, 2>> lineMeets;
  // whether each row's place i lies in column i and each column's place i in row i
  bool linesInOrder = false;
  // the rows and the columns a block spans (every block alike); 0 for a size without blocks
  int blockRows = 0;
  int blockColumns = 0;

  // The unit index of member i of a family: rows come first, then columns, then blocks.
  int familyUnit(int family, int i) const { return family * size + i; }
};

// The layout of a board size and rule, built once; size must be one of the seven.
const Layout& layoutOf(int rowCount, bool diagonal);

inline Mask bitOf(int v) { return static_cast<Mask>(1u << (v - 1)); }

// A number in a cell: one placed there, or one taken from its candidates.
struct CellNumber {
  int cell;
  int number;
  friend bool operator==(const CellNumber&, const CellNumber&) = default;
};

// What a step changed on the grid. The peers losing a placed number are the placement's own
// consequence and are not listed.
struct Changes {
  int unit = -1;  // the unit a hidden single rests on, as the layout numbers units; -1 for none
  std::vector<CellNumber> placements;
  std::vector<CellNumber> eliminations;
};

// The candidates of a board being solved: a placed cell has none. positions[v] is the set of
// cells where v is still a candidate. Besides, the grid keeps each unit's places for every number,
// the numbers placed in each unit, the singles waiting (a unit with one place for a number, a cell
// with one candidate), the cells with two candidates and whether it is broken, all updated as candidates go. A cell is placed
// once, with one of its candidates or, while the givens are placed, with its given.
class CandidateGrid {
 public:
  CandidateGrid(const Layout& layout, const Grid& givens);
  // A copy takes only the parts of the arrays the layout uses: the forcing chains make many.
  CandidateGrid(const CandidateGrid& other);
  CandidateGrid& operator=(const CandidateGrid&) = delete;

  const Layout& layout() const { return layout_; }
  Mask candidates(int cell) const { return candidates_[static_cast<std::size_t>(cell)]; }
  const CellSet& positions(int v) const { return positions_[static_cast<std::size_t>(v)]; }
  int value(int cell) const { return values_[static_cast<std::size_t>(cell)]; }
  int emptyCount() const { return emptyCount_; }
  // The unit's places for v.
  Mask places(int unit, int v) const { return places_[placeIndex(unit, v)]; }
  // The numbers placed in the unit.
  Mask placedIn(int unit) const { return placed_[static_cast<std::size_t>(unit)]; }
  // The first unit, in the layout's order, with a number that has one place there; -1 for none.
  int firstUnitWithSingle() const { return unitsWithSingle_ == 0 ? -1 : std::countr_zero(unitsWithSingle_); }
  // The numbers with one place in the unit.
  Mask singlesIn(int unit) const { return singles_[static_cast<std::size_t>(unit)]; }
  // The first cell with exactly one candidate; kMaxCells for none.
  int firstSingleCell() const { return static_cast<int>(singleCells_._Find_first()); }
  // The cells with exactly two candidates.
  const CellSet& bivalueCells() const { return pairCells_; }
  bool broken() const { return brokenCount_ > 0; }
  // How many numbers were placed and candidates taken away so far: equal counts on one grid mean
  // the same candidates.
  std::uint64_t edits() const { return edits_; }

  // Puts v in the open cell; its peers lose v.
  void place(int cell, int v);
  // Takes v from the cell's candidates; true when it was one.
  bool eliminate(int cell, int v);
  // Takes v from every cell of the set; true when any lost it.
  bool eliminateAll(const CellSet& cells, int v);

  // The solved cells as a grid, rows and columns from 1.
  Grid grid() const;

  // While changes is set, every placement and elimination is written into it; nullptr stops.
  void recordInto(Changes* changes) { changes_ = changes; }
  // The unit the next placement rests on, for a technique that places by a unit.
  void noteUnit(int unit) {
    if (changes_ != nullptr) changes_->unit = unit;
  }

 private:
  // A number's places in all units lie side by side: a placement's peers and an elimination's
  // units all change the places of one number.
  static std::size_t placeIndex(int unit, int v) { return static_cast<std::size_t>((v - 1) * kMaxUnits + unit); }
  // The rest of the grid from the givens, the numbers placed in each unit and the singles waiting
  // starting empty: by placing each given in turn, or worked out at once.
  void placeOneByOne(const Grid& givens);
  void buildFrom(const Grid& givens);
  // The cell is no longer a place of v in its units, but for the settled ones (bit u for unit u).
  [[gnu::always_inline]] void dropPlace(int cell, int v, std::uint64_t settled = 0);
  // The cell at the slot is no longer a place of v in the slot's unit.
  [[gnu::always_inline]] void dropPlaceIn(UnitSlot slot, int v);
  // The cell's candidates just lost one and became mask.
  [[gnu::always_inline]] void noteCandidates(int cell, Mask mask);

  const Layout& layout_;
  // Only the first cellCount cells, size numbers and units of the layout are kept up to date.
  std::array<Mask, kMaxCells> candidates_;
  std::array<std::int8_t, kMaxCells> values_;
  std::array<CellSet, kMaxSize + 1> positions_{};
  std::array<Mask, kMaxUnits * kMaxSize> places_;  // per number and unit, at placeIndex
  std::array<Mask, kMaxUnits> placed_;
  std::array<Mask, kMaxUnits> singles_;
  std::uint64_t unitsWithSingle_ = 0;  // bit u for a unit with a number of one place
  CellSet singleCells_;
  CellSet pairCells_;
  // The open cells without a candidate, and the units and numbers they lack, one each.
  int brokenCount_ = 0;
  int emptyCount_ = 0;
  std::uint64_t edits_ = 0;
  Changes* changes_ = nullptr;
};

}  // namespace qubrix::grading
