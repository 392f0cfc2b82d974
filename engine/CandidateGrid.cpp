// The grader's layouts, built once per size and rule, and the candidate bookkeeping.
#include "engine/CandidateGrid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <mutex>

#include "engine/Geometry.h"

namespace qubrix::grading {
namespace {

// Builds the fixed geometry of a board once per size and rule, then keeps the open candidates over
// it in several views that must agree: per cell, per number and per unit. Every index in a
// CandidateGrid, be it a cell, a unit or a place in a unit, is one its Layout handed out. The
// constructor fills the views from the givens, either through place or in one sweep. After that
// they change through place, eliminate and eliminateAll, which pass each lost candidate to
// dropPlace for the units and noteCandidates for the cell, so that singles, pairs and the broken
// count follow without a rescan.
void addUnit(Layout& layout, UnitKind kind, std::vector<int> cells) {
  CellSet set;
  for (const int cell : cells) set.set(static_cast<std::size_t>(cell));
  layout.unitSets.push_back(set);
  layout.unitKinds.push_back(kind);
  layout.unitCells.push_back(std::move(cells));
}

// The units come from the board's geometry, in the grader's order: rows, columns, blocks,
// then the diagonals; a cell is numbered r × n + c from 0.
Layout buildLayout(int n, bool diagonal) {
  Layout layout;
  layout.size = n;
  layout.cellCount = n * n;
  // One bit per number: n = 9 gives 511. The shift is done in unsigned int, so n = 16 gives 65535
  // before the narrowing to 16 bits.
  layout.full = static_cast<Mask>((1u << n) - 1);
  const Geometry& geometry = geometryOf(n, diagonal);
  // The geometry counts rows and columns from 1, the layout from 0.
  const auto cellOf = [n](int slot) { return (rowOfSlot(slot) - 1) * n + (columnOfSlot(slot) - 1); };
  // A block's number is its distance from the first block in the geometry's array.
  const auto blockOf = [&](int r, int c) {
    return static_cast<int>(geometry.blockOf(r + 1, c + 1) - geometry.blocks().data());
  };

  layout.familyIndex.resize(static_cast<std::size_t>(n * n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) layout.familyIndex[static_cast<std::size_t>(r * n + c)] = {r, c, blockOf(r, c)};
  }
  // A unit's index is the order in which it is added, and familyUnit computes indices from that
  // order, so the calls below must not be swapped. With nine rows and nine blocks, rows are 0 to
  // 8, columns 9 to 17, blocks 18 to 26, and diagonals follow from 27.
  const auto addUnits = [&](std::initializer_list<qubrix::UnitKind> kinds, UnitKind as) {
    for (const Unit& unit : geometry.units()) {
      if (std::find(kinds.begin(), kinds.end(), unit.kind) == kinds.end()) continue;
      std::vector<int> cells;
      for (const int slot : unit.cells()) cells.push_back(cellOf(slot));
      addUnit(layout, as, std::move(cells));
    }
  };
  addUnits({qubrix::UnitKind::Row}, UnitKind::Row);
  addUnits({qubrix::UnitKind::Column}, UnitKind::Column);
  addUnits({qubrix::UnitKind::Block}, UnitKind::Block);
  addUnits({qubrix::UnitKind::FirstDiagonal, qubrix::UnitKind::SecondDiagonal}, UnitKind::Diagonal);

  layout.peers.resize(static_cast<std::size_t>(n * n));
  layout.peerLists.resize(static_cast<std::size_t>(n * n));
  // Each cell gathers the union of the sets of its units. That union holds the cell itself, which
  // is taken out below before the lists are made.
  for (const auto& set : layout.unitSets) {
    for (int cell = 0; cell < n * n; ++cell) {
      if (set.test(static_cast<std::size_t>(cell))) layout.peers[static_cast<std::size_t>(cell)] |= set;
    }
  }
  for (int cell = 0; cell < n * n; ++cell) {
    auto& peers = layout.peers[static_cast<std::size_t>(cell)];
    peers.reset(static_cast<std::size_t>(cell));
    for (int other = 0; other < n * n; ++other) {
      if (peers.test(static_cast<std::size_t>(other))) layout.peerLists[static_cast<std::size_t>(cell)].push_back(other);
    }
  }
  // Blocks are paired with rows, columns and diagonals alike. A meeting of one cell is left out,
  // so users of the intersections have to treat such a cell on its own.
  for (int u = 0; u < static_cast<int>(layout.unitSets.size()); ++u) {
    if (layout.unitKinds[static_cast<std::size_t>(u)] != UnitKind::Block) continue;
    for (int l = 0; l < static_cast<int>(layout.unitSets.size()); ++l) {
      if (layout.unitKinds[static_cast<std::size_t>(l)] == UnitKind::Block) continue;
      const CellSet common = layout.unitSets[static_cast<std::size_t>(u)] & layout.unitSets[static_cast<std::size_t>(l)];
      if (common.count() >= 2) layout.intersections.push_back({u, l, common});
    }
  }
  layout.cellUnits.resize(static_cast<std::size_t>(n * n));
  layout.cellUnitCount.assign(static_cast<std::size_t>(n * n), 0);
  // Units are visited by index, so a cell's slots come as row, column, block, then diagonals;
  // dropPlace reads the first three by position. The index stored with each slot is the bit that
  // stands for the cell in that unit's places.
  for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
    const auto& cells = layout.unitCells[u];
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto cell = static_cast<std::size_t>(cells[i]);
      layout.cellUnits[cell][layout.cellUnitCount[cell]++] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(i)};
    }
    if (layout.unitKinds[u] == UnitKind::Diagonal) layout.diagonalCells |= layout.unitSets[u];
  }
  // Index 2n is a block only where the size has blocks. Otherwise it lies past the end or names
  // another kind of unit, and the spans stay 0.
  const auto firstBlock = static_cast<std::size_t>(layout.familyUnit(2, 0));
  if (firstBlock < layout.unitKinds.size() && layout.unitKinds[firstBlock] == UnitKind::Block) {
    Mask rows = 0;
    Mask columns = 0;
    // Each distinct row and column sets one bit, so the popcounts are the spans: a block over rows
    // 0 and 1 and columns 0 to 2 gives masks 3 and 7, hence 2 and 3.
    for (const int cell : layout.unitCells[firstBlock]) {
      rows = static_cast<Mask>(rows | (1u << layout.familyIndex[static_cast<std::size_t>(cell)][0]));
      columns = static_cast<Mask>(columns | (1u << layout.familyIndex[static_cast<std::size_t>(cell)][1]));
    }
    layout.blockRows = std::popcount(static_cast<unsigned>(rows));
    layout.blockColumns = std::popcount(static_cast<unsigned>(columns));
  }
  // A single cell out of step makes this false for good.
  layout.linesInOrder = true;
  for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
    const UnitKind kind = layout.unitKinds[u];
    if (kind != UnitKind::Row && kind != UnitKind::Column) continue;
    // Along a row the place is compared with the cell's column, along a column with its row.
    const std::size_t other = kind == UnitKind::Row ? 1 : 0;
    for (std::size_t i = 0; i < layout.unitCells[u].size(); ++i) {
      layout.linesInOrder = layout.linesInOrder && layout.familyIndex[static_cast<std::size_t>(layout.unitCells[u][i])][other] == static_cast<int>(i);
    }
  }
  // Turns a set of cells into places of one unit: cells 3, 4 and 5 of the first row on a 9-row
  // board become bits 3 to 5, which is 56.
  const auto placesOf = [&](int unit, const CellSet& cells) {
    Mask mask = 0;
    const auto& unitCells = layout.unitCells[static_cast<std::size_t>(unit)];
    for (std::size_t i = 0; i < unitCells.size(); ++i) {
      if (cells.test(static_cast<std::size_t>(unitCells[i]))) mask = static_cast<Mask>(mask | (1u << i));
    }
    return mask;
  };
  layout.unitMeets.resize(layout.unitSets.size());
  layout.lineMeets.assign(static_cast<std::size_t>(n * n), {-1, -1});
  // The meets are referred to by index, so the order of the intersections is fixed from here on.
  for (std::size_t i = 0; i < layout.intersections.size(); ++i) {
    Intersection& meet = layout.intersections[i];
    meet.inBlock = placesOf(meet.block, meet.cells);
    meet.inLine = placesOf(meet.line, meet.cells);
    const UnitKind kind = layout.unitKinds[static_cast<std::size_t>(meet.line)];
    // Diagonals have no entry in lineMeets. A cell has one block, one row and one column, so no
    // entry is written twice.
    if (kind != UnitKind::Diagonal) {
      for (int cell = 0; cell < n * n; ++cell) {
        if (meet.cells.test(static_cast<std::size_t>(cell))) layout.lineMeets[static_cast<std::size_t>(cell)][kind == UnitKind::Row ? 0 : 1] = static_cast<int>(i);
      }
    }
    layout.unitMeets[static_cast<std::size_t>(layout.intersections[i].block)].push_back(static_cast<int>(i));
    layout.unitMeets[static_cast<std::size_t>(layout.intersections[i].line)].push_back(static_cast<int>(i));
  }
  return layout;
}

}  // namespace

// The lock covers both the look-up and the build, so threads asking for the same layout at once
// get one object. It is held by pointer in a static array and never replaced, which keeps the
// returned reference valid for later callers.
const Layout& layoutOf(int rowCount, bool diagonal) {
  static std::array<std::unique_ptr<Layout>, 2 * (kMaxSize + 1)> layouts;
  static std::mutex building;
  const std::lock_guard lock(building);
  // Two slots per size, plain then diagonal: size 9 with diagonals is slot 19.
  auto& slot = layouts[static_cast<std::size_t>(rowCount * 2 + (diagonal ? 1 : 0))];
  if (!slot) slot = std::make_unique<Layout>(buildLayout(rowCount, diagonal));
  return *slot;
}

// The layout is kept by reference and must outlive the grid; the givens are only read here.
CandidateGrid::CandidateGrid(const Layout& layout, const Grid& givens) : layout_(layout) {
  // Sets of units are bits of a 64-bit word, and sets of numbers or places are bits of a 16-bit
  // mask.
  static_assert(kMaxUnits <= 64 && kMaxSize <= 16);
  const int n = layout.size;
  // Counts down by one for each number placed, givens included.
  emptyCount_ = layout.cellCount;
  // These arrays have no initial values of their own, and both ways of filling the grid add bits
  // to what is here.
  std::fill_n(placed_.begin(), layout.unitCells.size(), Mask{0});
  std::fill_n(singles_.begin(), layout.unitCells.size(), Mask{0});
  // Below three numbers a cell or a unit starts out as a single or a pair, which the bookkeeping
  // only notes as candidates go: the givens are placed one by one there.
  if (n < 3) {
    placeOneByOne(givens);
  } else {
    buildFrom(givens);
  }
}

// Starts from an empty board, with every number open in every cell and every place open in every
// unit, and lets place do the rest.
void CandidateGrid::placeOneByOne(const Grid& givens) {
  const int n = layout_.size;
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    candidates_[static_cast<std::size_t>(cell)] = layout_.full;
    values_[static_cast<std::size_t>(cell)] = 0;
    for (int v = 1; v <= n; ++v) positions_[static_cast<std::size_t>(v)].set(static_cast<std::size_t>(cell));
  }
  for (std::size_t u = 0; u < layout_.unitCells.size(); ++u) {
    const auto all = static_cast<Mask>((1u << layout_.unitCells[u].size()) - 1);
    for (int v = 1; v <= n; ++v) places_[placeIndex(static_cast<int>(u), v)] = all;
  }
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    const int v = givens[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    // A value outside 1 to n counts as an empty cell. A given that clashes with an earlier one is
    // still placed, though it is no longer a candidate there.
    if (v >= 1 && v <= n && values_[static_cast<std::size_t>(cell)] == 0) place(cell, v);
  }
}

// What placing the givens one by one leaves, worked out from the givens at once: an open cell
// keeps the numbers none of its units holds, whatever order the givens came in.
void CandidateGrid::buildFrom(const Grid& givens) {
  const int n = layout_.size;
  const auto unitCount = static_cast<int>(layout_.unitCells.size());
  // This pass has to finish before candidates are worked out, because an open cell depends on
  // givens both before and after it.
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    const int v = givens[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    const bool given = v >= 1 && v <= n;
    values_[at] = static_cast<std::int8_t>(given ? v : 0);
    if (!given) continue;
    --emptyCount_;
    // One edit for each given, as place would count it.
    ++edits_;
    for (std::size_t k = 0; k < layout_.cellUnitCount[at]; ++k) {
      const std::uint8_t unit = layout_.cellUnits[at][k].unit;
      placed_[unit] = static_cast<Mask>(placed_[unit] | bitOf(v));
    }
  }
  // The end is one past the last entry in use. For 27 units and n = 9 it is 8 × 50 + 27 = 427,
  // since each number's stretch is kMaxUnits long whatever the layout uses.
  std::fill_n(places_.begin(), placeIndex(unitCount, n), Mask{0});
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    const auto& slots = layout_.cellUnits[at];
    const std::size_t count = layout_.cellUnitCount[at];
    Mask open = 0;
    if (values_[at] == 0) {
      Mask taken = 0;
      // If a cell's units hold 1 to 7 on a 9-row board, taken is 127 and open is 384: 8 and 9 are
      // left, so the cell is a pair.
      for (std::size_t k = 0; k < count; ++k) taken = static_cast<Mask>(taken | placed_[slots[k].unit]);
      open = static_cast<Mask>(layout_.full & ~taken);
      const int left = countBits(open);
      if (left == 0) ++brokenCount_;
      singleCells_[at] = left == 1;
      pairCells_[at] = left == 2;
    }
    candidates_[at] = open;
    // Clearing the lowest bit each turn visits the numbers in ascending order; bit 0 is number 1.
    for (Mask rest = open; rest != 0; rest = static_cast<Mask>(rest & (rest - 1))) {
      const int v = std::countr_zero(rest) + 1;
      positions_[static_cast<std::size_t>(v)].set(at);
      for (std::size_t k = 0; k < count; ++k) {
        const UnitSlot slot = slots[k];
        places_[placeIndex(slot.unit, v)] = static_cast<Mask>(places_[placeIndex(slot.unit, v)] | (1u << slot.index));
      }
    }
  }
  for (int u = 0; u < unitCount; ++u) {
    for (int v = 1; v <= n; ++v) {
      const Mask places = places_[placeIndex(u, v)];
      // Nonzero with nothing left after dropping the lowest bit means exactly one place.
      if (places != 0 && (places & (places - 1)) == 0) {
        singles_[static_cast<std::size_t>(u)] = static_cast<Mask>(singles_[static_cast<std::size_t>(u)] | bitOf(v));
        unitsWithSingle_ |= std::uint64_t{1} << u;
      }
      // A number with no place breaks the grid only if the unit does not already hold it.
      if (places == 0 && (placed_[static_cast<std::size_t>(u)] & bitOf(v)) == 0) ++brokenCount_;
    }
  }
}

// The copy shares the layout and also the recording target, so its steps go into the same Changes
// until recordInto is called on it. Array entries beyond the layout's cells and units stay unset.
CandidateGrid::CandidateGrid(const CandidateGrid& other)
    : layout_(other.layout_),
      positions_(other.positions_),
      unitsWithSingle_(other.unitsWithSingle_),
      singleCells_(other.singleCells_),
      pairCells_(other.pairCells_),
      brokenCount_(other.brokenCount_),
      emptyCount_(other.emptyCount_),
      edits_(other.edits_),
      changes_(other.changes_) {
  const auto cells = static_cast<std::size_t>(layout_.cellCount);
  const std::size_t units = layout_.unitCells.size();
  std::memcpy(candidates_.data(), other.candidates_.data(), cells * sizeof(Mask));
  // The values are one byte each, so the cell count is also the byte count.
  std::memcpy(values_.data(), other.values_.data(), cells);
  std::memcpy(places_.data(), other.places_.data(), placeIndex(static_cast<int>(units), layout_.size) * sizeof(Mask));
  std::memcpy(placed_.data(), other.placed_.data(), units * sizeof(Mask));
  std::memcpy(singles_.data(), other.singles_.data(), units * sizeof(Mask));
}

// Places only ever go, so a number's places in a unit fall to one, then to none: only then do the
// singles waiting and the count of what the grid lacks change.
inline void CandidateGrid::dropPlaceIn(UnitSlot slot, int v) {
  Mask& places = places_[placeIndex(slot.unit, v)];
  // The cell must still be a place of v here. Dropping a place twice from a unit already at none
  // would count the same lack again below.
  places = static_cast<Mask>(places & ~(1u << slot.index));
  if ((places & (places - 1)) != 0) return;
  const Mask number = bitOf(v);
  Mask& singles = singles_[slot.unit];
  const std::uint64_t unit = std::uint64_t{1} << slot.unit;
  // Places 6 without index 1 leaves 4, one place, so v now waits as a single in this unit.
  if (places != 0) {
    singles = static_cast<Mask>(singles | number);
    unitsWithSingle_ |= unit;
    return;
  }
  singles = static_cast<Mask>(singles & ~number);
  // The unit's bit stands for all its waiting numbers, so it goes only with the last of them.
  if (singles == 0) unitsWithSingle_ &= ~unit;
  if ((placed_[slot.unit] & number) == 0) ++brokenCount_;
}

// A cell mostly lies in a row, a column and a block alone: those three are taken without a loop.
inline void CandidateGrid::dropPlace(int cell, int v, std::uint64_t settled) {
  const auto at = static_cast<std::size_t>(cell);
  const auto& slots = layout_.cellUnits[at];
  const std::size_t count = layout_.cellUnitCount[at];  // read once: the stores below may alias it
  if (count == 3) {
    const UnitSlot row = slots[0];
    const UnitSlot column = slots[1];
    const UnitSlot block = slots[2];
    // The shift binds tighter than the &, so this tests the unit's own bit. Settled units are
    // those whose places for v the caller has already emptied.
    if ((settled >> row.unit & 1u) == 0) dropPlaceIn(row, v);
    if ((settled >> column.unit & 1u) == 0) dropPlaceIn(column, v);
    if ((settled >> block.unit & 1u) == 0) dropPlaceIn(block, v);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const UnitSlot slot = slots[k];
    if ((settled >> slot.unit & 1u) == 0) dropPlaceIn(slot, v);
  }
}

// A cell losing a candidate keeps its place among the single and the bivalue cells unless it is
// down to one or two: most cells hold more.
inline void CandidateGrid::noteCandidates(int cell, Mask mask) {
  const auto at = static_cast<std::size_t>(cell);
  candidates_[at] = mask;
  // The mask without its lowest bit: zero for no candidate or one, a single bit for exactly two.
  const auto rest = static_cast<Mask>(mask & (mask - 1));
  if (rest == 0) {
    pairCells_.reset(at);
    singleCells_[at] = mask != 0;
    // Reached once per cell, since callers pass only cells that just lost a candidate they had.
    if (mask == 0) ++brokenCount_;
  } else if ((rest & (rest - 1)) == 0) {
    pairCells_.set(at);
    singleCells_.reset(at);
  }
}

// The cell must be open, as a second placement would lower the empty count again. v need not be a
// candidate, which lets clashing givens through.
void CandidateGrid::place(int cell, int v) {
  const auto at = static_cast<std::size_t>(cell);
  const Mask number = bitOf(v);
  // Taken before the cell is cleared, because the loop over the lost candidates below runs on this
  // copy.
  Mask open = candidates_[at];
  if (open == 0 && values_[at] == 0) --brokenCount_;  // an open cell without a candidate no longer
  const auto& slots = layout_.cellUnits[at];
  const std::size_t count = layout_.cellUnitCount[at];
  // v leaves every place in the cell's own units at once, the peers' other units place by place
  std::uint64_t own = 0;  // the cell's units
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint8_t unit = slots[k].unit;
    own |= std::uint64_t{1} << unit;
    Mask& places = places_[placeIndex(unit, v)];
    // With clashing givens the unit may already hold v. Its lack was then not counted, so there is
    // nothing to take back.
    if ((placed_[unit] & number) == 0) {
      if (places == 0) --brokenCount_;  // the unit no longer lacks v
      placed_[unit] = static_cast<Mask>(placed_[unit] | number);
    }
    places = 0;
    singles_[unit] = static_cast<Mask>(singles_[unit] & ~number);
    if (singles_[unit] == 0) unitsWithSingle_ &= ~(std::uint64_t{1} << unit);
  }
  // Cleared directly and not through noteCandidates, which would count a cell without candidates
  // as broken.
  candidates_[at] = 0;
  singleCells_.reset(at);
  pairCells_.reset(at);
  while (open != 0) {
    const int w = std::countr_zero(open) + 1;
    positions_[static_cast<std::size_t>(w)].reset(at);
    // The places of v in these units were emptied above; only the other numbers still have a place
    // here to lose.
    if (w != v) dropPlace(cell, w);
    open = static_cast<Mask>(open & (open - 1));
  }
  values_[at] = static_cast<std::int8_t>(v);
  --emptyCount_;
  ++edits_;
  if (changes_ != nullptr) changes_->placements.push_back({cell, v});
  CellSet& positions = positions_[static_cast<std::size_t>(v)];
  // Copied before the positions change, so the visit below still knows which peers held v.
  const CellSet hit = layout_.peers[at] & positions;
  positions &= ~hit;
  forEachCell(hit, [&](int peer) {
    // Placing in cell 0 of a 9-row board with 3 × 3 blocks settles row 0, column 9 and block 18.
    // Its peer cell 1 lies in units 0, 10 and 18, so only column 10 loses a place one by one.
    dropPlace(peer, v, own);
    noteCandidates(peer, static_cast<Mask>(candidates_[static_cast<std::size_t>(peer)] & ~number));
  });
}

bool CandidateGrid::eliminate(int cell, int v) {
  const auto at = static_cast<std::size_t>(cell);
  // This test guarantees what dropPlace and noteCandidates rely on: the cell really loses v now.
  // Removing a last candidate is not refused; it shows in broken().
  if ((candidates_[at] & bitOf(v)) == 0) return false;
  positions_[static_cast<std::size_t>(v)].reset(at);
  dropPlace(cell, v);
  noteCandidates(cell, static_cast<Mask>(candidates_[at] & ~bitOf(v)));
  ++edits_;
  if (changes_ != nullptr) changes_->eliminations.push_back({cell, v});
  return true;
}

bool CandidateGrid::eliminateAll(const CellSet& cells, int v) {
  // Narrowing to the cells that still hold v plays the part of eliminate's test, so the set may
  // contain cells without it, placed ones included.
  const CellSet hit = cells & positions_[static_cast<std::size_t>(v)];
  if (hit.none()) return false;
  positions_[static_cast<std::size_t>(v)] &= ~hit;
  forEachCell(hit, [&](int cell) {
    dropPlace(cell, v);
    noteCandidates(cell, static_cast<Mask>(candidates_[static_cast<std::size_t>(cell)] & ~bitOf(v)));
    // Counted and recorded per cell, so the totals match the same eliminations made one at a time.
    ++edits_;
    if (changes_ != nullptr) changes_->eliminations.push_back({cell, v});
  });
  return true;
}

// Open cells come out as 0. On a 9-row board cell 10 goes to row 2, column 2.
Grid CandidateGrid::grid() const {
  Grid out{};
  const int n = layout_.size;
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    out[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)] = values_[static_cast<std::size_t>(cell)];
  }
  return out;
}

}  // namespace qubrix::grading
