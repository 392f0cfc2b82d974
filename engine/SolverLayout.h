// The solver's precomputed masks for one size and rule, built from the geometry's units.
// Words: a cell is r × size + c, from 0 (the geometry's slot of (r + 1, c + 1) mapped onto
// the size); a band is a row of blocks; a cell mask (CellMask) is one 64-bit word per band, bit
// (r mod blockHeight) × size + c standing for the cell, so that the cells run in order word by
// word and a row or a block lies in one word (16 × 4 fills one word exactly); a unit is a
// row, column, diagonal or block.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Board.h"
#include "engine/Geometry.h"

namespace qubrix {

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
using CellMask = std::array<std::uint64_t, BoardShape<N>::kWords>;

template <int N>
constexpr int wordOf(int cell) {
  return cell / BoardShape<N>::kWordBits;
}

template <int N>
constexpr std::uint64_t bitOf(int cell) {
  return std::uint64_t{1} << (cell % BoardShape<N>::kWordBits);
}

// The solver's cell of a geometry slot on a board of N rows.
template <int N>
constexpr int cellOfSlot(int slot) {
  return (rowOfSlot(slot) - 1) * N + (columnOfSlot(slot) - 1);
}

// A unit as a cell mask, with the words it touches: a row or block one, a column or a
// diagonal all of them.
template <int N>
struct UnitMask {
  CellMask<N> cells{};
  std::uint8_t firstWord = 0;
  std::uint8_t lastWord = 0;
};

template <int N>
UnitMask<N> unitMaskOf(const Unit& unit) {
  UnitMask<N> mask;
  int first = BoardShape<N>::kWords;
  int last = 0;
  for (auto slot : unit.cells()) {
    const int c = cellOfSlot<N>(slot);
    const int w = wordOf<N>(c);
    mask.cells[static_cast<std::size_t>(w)] |= bitOf<N>(c);
    first = std::min(first, w);
    last = std::max(last, w);
  }
  mask.firstWord = static_cast<std::uint8_t>(std::min(first, last));
  mask.lastWord = static_cast<std::uint8_t>(last);
  return mask;
}

template <int N>
struct SolverMasks {
  std::array<CellMask<N>, N * N> peers{};  // a cell's peers, the cell itself left out
  std::vector<UnitMask<N>> diagonals;     // the units other than rows, columns and blocks
};

// Peers come from every unit. Rows, columns and blocks are searched through the words
// themselves (a row or block lies in one word, a column in the same bits of every word), so
// only the other units are kept as masks. The geometry's blocks must be the rectangles of
// blockShapeOf(N), as geometryOf(N, ...) builds them.
template <int N>
SolverMasks<N> buildSolverMasks(std::span<const Unit> units) {
  SolverMasks<N> masks;
  for (const Unit& unit : units) {
    const UnitMask<N> mask = unitMaskOf<N>(unit);
    for (auto slot : unit.cells()) {
      auto& peers = masks.peers[static_cast<std::size_t>(cellOfSlot<N>(slot))];
      for (std::size_t w = 0; w < peers.size(); ++w) peers[w] |= mask.cells[w];
    }
    if (unit.kind == UnitKind::FirstDiagonal || unit.kind == UnitKind::SecondDiagonal) masks.diagonals.push_back(mask);
  }
  for (int c = 0; c < N * N; ++c) masks.peers[static_cast<std::size_t>(c)][static_cast<std::size_t>(wordOf<N>(c))] &= ~bitOf<N>(c);
  return masks;
}

}  // namespace qubrix
