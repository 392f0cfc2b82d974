// The solver's precomputed masks for one size and rule, built from a list of units.
// Words: a cell is r × size + c, from 0; a band is a row of blocks; a board of cells is one
// 64-bit word per band, bit (r mod blockHeight) × size + c standing for the cell, so that the
// cells run in order word by word and a row or a block lies in one word (16 × 4 fills one
// word exactly); a unit is a row, column, block or diagonal; a crossing is the cells that a
// row or column shares with a block.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Board.h"

namespace qubrix {

enum class UnitKind : std::uint8_t { row, column, block, diagonal };

struct Unit {
  UnitKind kind;
  std::vector<int> cells;
};

// The units of a size in the order rows, columns, blocks band by band, then with the rule the
// first and the second diagonal; nothing for a size that is not one of the seven.
std::vector<Unit> boardUnits(int rowCount, bool diagonal);

template <int N>
struct BoardShape {
  static constexpr BlockShape kBlock = *blockShapeOf(N);
  static constexpr int kWords = N / kBlock.height;     // one per band
  static constexpr int kWordBits = kBlock.height * N;  // cells of one band
  static constexpr int kCells = N * N;
  static constexpr std::uint64_t kWordCells =
      kWordBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << kWordBits) - 1;
};

template <int N>
using Cells = std::array<std::uint64_t, BoardShape<N>::kWords>;

template <int N>
constexpr int wordOf(int cell) {
  return cell / BoardShape<N>::kWordBits;
}

template <int N>
constexpr std::uint64_t bitOf(int cell) {
  return std::uint64_t{1} << (cell % BoardShape<N>::kWordBits);
}

// A unit as a board of cells, with the words it touches: a row or block one, a column or a
// diagonal all of them.
template <int N>
struct UnitMask {
  Cells<N> cells{};
  std::uint8_t firstWord = 0;
  std::uint8_t lastWord = 0;
};

// A row or column crossing a block: a number that one of the two can hold only in the
// crossing leaves the rest of the other.
template <int N>
struct Crossing {
  Cells<N> shared{};
  Cells<N> lineRest{};
  Cells<N> blockRest{};
  std::uint8_t firstWord = 0;  // the words the three touch
  std::uint8_t lastWord = 0;
};

template <int N>
struct SolverMasks {
  std::array<Cells<N>, N * N> peers{};  // a cell's peers, the cell itself left out
  std::vector<UnitMask<N>> units;
  std::vector<UnitMask<N>> diagonals;  // the units other than rows, columns and blocks
  std::vector<Crossing<N>> crossings;
};

// Peers come from every unit; crossings from every row and column against every block it meets.
template <int N>
SolverMasks<N> buildSolverMasks(const std::vector<Unit>& units) {
  SolverMasks<N> masks;
  auto maskOf = [](const std::vector<int>& cells) {
    UnitMask<N> unit;
    int first = BoardShape<N>::kWords;
    int last = -1;
    for (int c : cells) {
      const int w = wordOf<N>(c);
      unit.cells[static_cast<std::size_t>(w)] |= bitOf<N>(c);
      first = w < first ? w : first;
      last = w > last ? w : last;
    }
    unit.firstWord = static_cast<std::uint8_t>(first);
    unit.lastWord = static_cast<std::uint8_t>(last < 0 ? 0 : last);
    return unit;
  };
  for (const Unit& unit : units) {
    const UnitMask<N> mask = maskOf(unit.cells);
    masks.units.push_back(mask);
    if (unit.kind == UnitKind::diagonal) masks.diagonals.push_back(mask);
    for (int c : unit.cells) {
      auto& peers = masks.peers[static_cast<std::size_t>(c)];
      for (int w = 0; w < BoardShape<N>::kWords; ++w) peers[static_cast<std::size_t>(w)] |= mask.cells[static_cast<std::size_t>(w)];
    }
  }
  for (int c = 0; c < N * N; ++c) masks.peers[static_cast<std::size_t>(c)][static_cast<std::size_t>(wordOf<N>(c))] &= ~bitOf<N>(c);
  for (std::size_t b = 0; b < units.size(); ++b) {
    if (units[b].kind != UnitKind::block) continue;
    const Cells<N>& block = masks.units[b].cells;
    for (std::size_t l = 0; l < units.size(); ++l) {
      if (units[l].kind != UnitKind::row && units[l].kind != UnitKind::column) continue;
      const Cells<N>& line = masks.units[l].cells;
      Crossing<N> crossing;
      crossing.firstWord = std::min(masks.units[b].firstWord, masks.units[l].firstWord);
      crossing.lastWord = std::max(masks.units[b].lastWord, masks.units[l].lastWord);
      bool meets = false;
      for (std::size_t w = 0; w < crossing.shared.size(); ++w) {
        crossing.shared[w] = line[w] & block[w];
        crossing.lineRest[w] = line[w] & ~block[w];
        crossing.blockRest[w] = block[w] & ~line[w];
        meets = meets || crossing.shared[w] != 0;
      }
      if (meets) masks.crossings.push_back(crossing);
    }
  }
  return masks;
}

}  // namespace qubrix
