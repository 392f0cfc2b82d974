// The board's geometry, in one place: the units of a size in a fixed order, the block of a
// cell, a cell's peers and the slot of a cell in a 16 × 16 array.
// Words: a unit is a row, a column, a diagonal or a block, a list of cells that must not repeat
// a number; units come rows first, then columns, then (under the diagonal rule) the first and
// the second diagonal, then the blocks band by band from the top, left to right. A slot is the
// place of cell (r, c), r and c in 1..16, in a row-major 16 × 16 array: (r - 1) × 16 + (c - 1).
// A cell's peers are the other cells that share a unit with it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Board.h"

namespace qubrix {

inline constexpr int kSlotCount = kMaxSize * kMaxSize;

// The slot of (r, c) for r and c in 1..16; nothing for a cell outside them.
constexpr std::optional<int> slotOf(int r, int c) {
  if (r < 1 || r > kMaxSize || c < 1 || c > kMaxSize) return std::nullopt;
  return (r - 1) * kMaxSize + (c - 1);
}
constexpr int rowOfSlot(int slot) { return slot / kMaxSize + 1; }
constexpr int columnOfSlot(int slot) { return slot % kMaxSize + 1; }

enum class UnitKind : std::uint8_t { Row, Column, FirstDiagonal, SecondDiagonal, Block };

struct Unit {
  UnitKind kind = UnitKind::Row;
  int row = 0;     // a row's number
  int column = 0;  // a column's number
  int band = 0;    // a block's band and stack, both from 1
  int stack = 0;
  int length = 0;
  std::array<std::uint8_t, kMaxSize> cellSlots{};  // a block's cells row by row

  constexpr std::span<const std::uint8_t> cells() const { return {cellSlots.data(), static_cast<std::size_t>(length)}; }
};

// Rows, columns, diagonals and blocks of n ≤ 16: at most 16 + 16 + 2 + 16 units.
inline constexpr int kMaxUnits = 3 * kMaxSize + 2;
// A cell's row, column and block peers, and those of both diagonals at the centre of an odd size.
inline constexpr int kMaxPeers = 3 * (kMaxSize - 1) + 2 * (kMaxSize - 1);

class Geometry {
 public:
  // n is the number of rows and columns, 0..16; a board without a block shape has no blocks.
  constexpr Geometry(int n, std::optional<BlockShape> shape, bool diagonal) : size_(n), diagonal_(diagonal), shape_(shape) {
    build();
  }

  constexpr int size() const { return size_; }
  constexpr bool diagonal() const { return diagonal_; }
  constexpr std::optional<BlockShape> blockShape() const { return shape_; }
  constexpr std::span<const Unit> units() const { return {units_.data(), static_cast<std::size_t>(unitCount_)}; }
  constexpr std::span<const Unit> blocks() const { return units().subspan(static_cast<std::size_t>(firstBlock_)); }
  constexpr bool onBoard(int r, int c) const { return r >= 1 && r <= size_ && c >= 1 && c <= size_; }
  // The block holding (r, c); nothing off the board or on a board without blocks.
  constexpr const Unit* blockOf(int r, int c) const {
    if (!onBoard(r, c) || !shape_) return nullptr;
    const int stacks = size_ / shape_->width;
    return &units_[static_cast<std::size_t>(firstBlock_ + (r - 1) / shape_->height * stacks + (c - 1) / shape_->width)];
  }
  // The other cells sharing a unit with the cell of this slot, in slot order; none off the board.
  constexpr std::span<const std::uint8_t> peers(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return {};
    const auto& p = peers_[static_cast<std::size_t>(slot)];
    return {p.cellSlots.data(), static_cast<std::size_t>(p.count)};
  }

 private:
  struct Peers {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxPeers> cellSlots{};
  };

  constexpr void add(Unit unit) { units_[static_cast<std::size_t>(unitCount_++)] = unit; }
  constexpr void push(Unit& unit, int r, int c) { unit.cellSlots[static_cast<std::size_t>(unit.length++)] = static_cast<std::uint8_t>(*slotOf(r, c)); }

  constexpr void build() {
    for (int r = 1; r <= size_; ++r) {
      Unit u{UnitKind::Row, r, 0, 0, 0, 0, {}};
      for (int c = 1; c <= size_; ++c) push(u, r, c);
      add(u);
    }
    for (int c = 1; c <= size_; ++c) {
      Unit u{UnitKind::Column, 0, c, 0, 0, 0, {}};
      for (int r = 1; r <= size_; ++r) push(u, r, c);
      add(u);
    }
    if (diagonal_) {
      Unit first{UnitKind::FirstDiagonal, 0, 0, 0, 0, 0, {}};
      Unit second{UnitKind::SecondDiagonal, 0, 0, 0, 0, 0, {}};
      for (int i = 1; i <= size_; ++i) {
        push(first, i, i);
        push(second, i, size_ + 1 - i);
      }
      add(first);
      add(second);
    }
    firstBlock_ = unitCount_;
    if (shape_) {
      for (int band = 1; band * shape_->height <= size_; ++band) {
        for (int stack = 1; stack * shape_->width <= size_; ++stack) {
          Unit u{UnitKind::Block, 0, 0, band, stack, 0, {}};
          for (int r = (band - 1) * shape_->height + 1; r <= band * shape_->height; ++r) {
            for (int c = (stack - 1) * shape_->width + 1; c <= stack * shape_->width; ++c) push(u, r, c);
          }
          add(u);
        }
      }
    }
    // Each unit marks its cells as peers of one another, one bit a pair.
    std::array<std::array<std::uint64_t, kSlotCount / 64>, kSlotCount> shared{};
    for (const Unit& u : units()) {
      for (auto a : u.cells()) {
        for (auto b : u.cells()) {
          if (a != b) shared[a][b / 64] |= std::uint64_t{1} << (b % 64);
        }
      }
    }
    // Read bit by bit in slot order, skipping the empty stretches: every geometry is built at
    // once on first use, and a scan of every pair of slots made that first use cost 2 ms.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      Peers& p = peers_[static_cast<std::size_t>(slot)];
      for (int w = 0; w < kSlotCount / 64; ++w) {
        for (std::uint64_t m = shared[static_cast<std::size_t>(slot)][static_cast<std::size_t>(w)]; m != 0; m &= m - 1) {
          p.cellSlots[p.count++] = static_cast<std::uint8_t>(w * 64 + std::countr_zero(m));
        }
      }
    }
  }

  int size_;
  bool diagonal_;
  std::optional<BlockShape> shape_;
  int unitCount_ = 0;
  int firstBlock_ = 0;
  std::array<Unit, kMaxUnits> units_{};
  std::array<Peers, kSlotCount> peers_{};
};

// The geometry of a board of rowCount rows, with or without the diagonal rule. Any rowCount
// is taken: loops never go beyond 16 rows, and a size that is not one of the seven has no blocks.
const Geometry& geometryOf(int rowCount, bool diagonal);

}  // namespace qubrix
