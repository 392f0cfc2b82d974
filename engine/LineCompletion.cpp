// The completion test of a line: candidate sets as bit masks, and a matching of the line's
// empty cells to numbers by augmenting paths.
// Words: the owner of a number is the set it is given to for now.
#include "engine/LineCompletion.h"

#include <array>
#include <bit>

namespace qubrix {
namespace {

CandidateSet numberBit(int v) { return v >= 1 && v <= kMaxSize ? CandidateSet{1} << v : 0; }

class Matching {
 public:
  explicit Matching(std::span<const CandidateSet> sets) : sets_(sets) { owner_.fill(-1); }

  // Set i holds number v, as the first pass gave it.
  void hold(int i, int v) { owner_[static_cast<std::size_t>(v)] = i; }
  // Gives set i a number, moving earlier sets to other numbers where that frees one.
  bool place(int i) {
    tried_ = 0;
    return augment(i);
  }

 private:
  bool augment(int i) {
    for (CandidateSet open = sets_[static_cast<std::size_t>(i)] & ~tried_; open != 0; open &= open - 1) {
      const int v = std::countr_zero(open);
      tried_ |= CandidateSet{1} << v;
      if (owner_[static_cast<std::size_t>(v)] < 0 || augment(owner_[static_cast<std::size_t>(v)])) {
        owner_[static_cast<std::size_t>(v)] = i;
        return true;
      }
    }
    return false;
  }

  std::span<const CandidateSet> sets_;
  std::array<int, 32> owner_{};  // by number, each bit of a set
  CandidateSet tried_ = 0;
};

}  // namespace

bool hasDistinctNumbers(std::span<const CandidateSet> sets) {
  constexpr std::size_t kNumbers = 32;  // the bits of a set
  if (sets.size() > kNumbers) return false;  // more sets than numbers there can be
  CandidateSet all = 0;
  // Each set in turn takes its lowest number not yet taken. When none runs dry the sets have
  // their numbers, as most lines do, without a search; when one does, the numbers the others
  // took are a matching already, and the search only has to place the sets left without one.
  std::array<CandidateSet, kNumbers> took{};
  CandidateSet taken = 0;
  bool greedyHolds = true;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const CandidateSet set = sets[i];
    if (set == 0) return false;
    all |= set;
    const CandidateSet open = set & ~taken;
    greedyHolds = greedyHolds && open != 0;
    took[i] = open & (~open + 1);
    taken |= took[i];
  }
  if (greedyHolds) return true;
  // Fewer numbers than cells in all the sets together: no matching, without searching.
  if (std::popcount(all) < static_cast<int>(sets.size())) return false;
  Matching matching(sets);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (took[i] != 0) matching.hold(static_cast<int>(i), std::countr_zero(took[i]));
  }
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (took[i] == 0 && !matching.place(static_cast<int>(i))) return false;
  }
  return true;
}

CandidateSet candidatesOf(const Grid& grid, int rowCount, bool diagonalRule, int r, int c) {
  const int n = boundedSize(rowCount);
  const auto shape = blockShapeOf(rowCount);
  if (r < 1 || r > n || c < 1 || c > n || !shape) return 0;
  CandidateSet taken = 0;
  for (int i = 1; i <= n; ++i) taken |= numberBit(grid[r][i]) | numberBit(grid[i][c]);
  if (diagonalRule && r == c) {
    for (int i = 1; i <= n; ++i) taken |= numberBit(grid[i][i]);
  }
  if (diagonalRule && r + c == n + 1) {
    for (int i = 1; i <= n; ++i) taken |= numberBit(grid[i][n + 1 - i]);
  }
  const int top = (r - 1) / shape->height * shape->height + 1;
  const int left = (c - 1) / shape->width * shape->width + 1;
  for (int row = top; row < top + shape->height; ++row) {
    for (int column = left; column < left + shape->width; ++column) taken |= numberBit(grid[row][column]);
  }
  const CandidateSet numbers = ((CandidateSet{1} << (n + 1)) - 1) & ~CandidateSet{1};  // 1..n
  return numbers & ~taken;
}

bool lineCanBeCompleted(const Grid& grid, int rowCount, bool diagonalRule, const Line& rows, const Line& cols,
                        int length) {
  if (!blockShapeOf(rowCount)) return true;
  std::array<CandidateSet, kMaxSize> sets{};
  std::size_t count = 0;
  for (int i = 1; i <= length && i <= kMaxSize; ++i) {
    const int r = rows[static_cast<std::size_t>(i)];
    const int c = cols[static_cast<std::size_t>(i)];
    if (r < 1 || r > kMaxSize || c < 1 || c > kMaxSize) return true;
    if (grid[r][c] != 0) continue;
    sets[count++] = candidatesOf(grid, rowCount, diagonalRule, r, c);
  }
  return hasDistinctNumbers(std::span<const CandidateSet>(sets.data(), count));
}

}  // namespace qubrix
