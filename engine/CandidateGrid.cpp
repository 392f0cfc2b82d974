// The grader's layouts, built once per size and rule, and the candidate bookkeeping.
#include "engine/CandidateGrid.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <memory>
#include <mutex>

#include "engine/Geometry.h"

namespace qubrix::grading {
namespace {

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
  layout.full = static_cast<Mask>((1u << n) - 1);
  const Geometry& geometry = geometryOf(n, diagonal);
  const auto cellOf = [n](int slot) { return (rowOfSlot(slot) - 1) * n + (columnOfSlot(slot) - 1); };
  const auto blockOf = [&](int r, int c) {
    return static_cast<int>(geometry.blockOf(r + 1, c + 1) - geometry.blocks().data());
  };

  layout.familyIndex.resize(static_cast<std::size_t>(n * n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) layout.familyIndex[static_cast<std::size_t>(r * n + c)] = {r, c, blockOf(r, c)};
  }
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
  for (int u = 0; u < static_cast<int>(layout.unitSets.size()); ++u) {
    if (layout.unitKinds[static_cast<std::size_t>(u)] != UnitKind::Block) continue;
    for (int l = 0; l < static_cast<int>(layout.unitSets.size()); ++l) {
      if (layout.unitKinds[static_cast<std::size_t>(l)] == UnitKind::Block) continue;
      const CellSet common = layout.unitSets[static_cast<std::size_t>(u)] & layout.unitSets[static_cast<std::size_t>(l)];
      if (common.count() >= 2) layout.intersections.push_back({u, l, common});
    }
  }
  layout.unitMeets.resize(layout.unitSets.size());
  for (std::size_t i = 0; i < layout.intersections.size(); ++i) {
    layout.unitMeets[static_cast<std::size_t>(layout.intersections[i].block)].push_back(static_cast<int>(i));
    layout.unitMeets[static_cast<std::size_t>(layout.intersections[i].line)].push_back(static_cast<int>(i));
  }
  return layout;
}

}  // namespace

const Layout& layoutOf(int rowCount, bool diagonal) {
  static std::array<std::unique_ptr<Layout>, 2 * (kMaxSize + 1)> layouts;
  static std::mutex building;
  const std::lock_guard lock(building);
  auto& slot = layouts[static_cast<std::size_t>(rowCount * 2 + (diagonal ? 1 : 0))];
  if (!slot) slot = std::make_unique<Layout>(buildLayout(rowCount, diagonal));
  return *slot;
}

CandidateGrid::CandidateGrid(const Layout& layout, const Grid& givens) : layout_(layout) {
  const int n = layout.size;
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    candidates_[static_cast<std::size_t>(cell)] = layout.full;
    for (int v = 1; v <= n; ++v) positions_[static_cast<std::size_t>(v)].set(static_cast<std::size_t>(cell));
  }
  emptyCount_ = layout.cellCount;
  for (int cell = 0; cell < layout.cellCount; ++cell) {
    const int v = givens[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)];
    if (v >= 1 && v <= n && values_[static_cast<std::size_t>(cell)] == 0) place(cell, v);
  }
}

void CandidateGrid::place(int cell, int v) {
  const auto at = static_cast<std::size_t>(cell);
  Mask open = candidates_[at];
  while (open != 0) {
    const int w = std::countr_zero(open) + 1;
    positions_[static_cast<std::size_t>(w)].reset(at);
    open = static_cast<Mask>(open & (open - 1));
  }
  candidates_[at] = 0;
  values_[at] = static_cast<std::int8_t>(v);
  --emptyCount_;
  Changes* const changes = changes_;
  if (changes != nullptr) changes->placements.push_back({cell, v});
  changes_ = nullptr;
  eliminateAll(layout_.peers[at], v);
  changes_ = changes;
}

bool CandidateGrid::eliminate(int cell, int v) {
  const auto at = static_cast<std::size_t>(cell);
  if ((candidates_[at] & bitOf(v)) == 0) return false;
  candidates_[at] = static_cast<Mask>(candidates_[at] & ~bitOf(v));
  positions_[static_cast<std::size_t>(v)].reset(at);
  if (changes_ != nullptr) changes_->eliminations.push_back({cell, v});
  return true;
}

bool CandidateGrid::eliminateAll(const CellSet& cells, int v) {
  const CellSet hit = cells & positions_[static_cast<std::size_t>(v)];
  if (hit.none()) return false;
  for (std::size_t cell = hit._Find_first(); cell < hit.size(); cell = hit._Find_next(cell)) {
    candidates_[cell] = static_cast<Mask>(candidates_[cell] & ~bitOf(v));
    if (changes_ != nullptr) changes_->eliminations.push_back({static_cast<int>(cell), v});
  }
  positions_[static_cast<std::size_t>(v)] &= ~hit;
  return true;
}

Grid CandidateGrid::grid() const {
  Grid out{};
  const int n = layout_.size;
  for (int cell = 0; cell < layout_.cellCount; ++cell) {
    out[static_cast<std::size_t>(cell / n + 1)][static_cast<std::size_t>(cell % n + 1)] = values_[static_cast<std::size_t>(cell)];
  }
  return out;
}

}  // namespace qubrix::grading
