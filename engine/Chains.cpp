// The short chains of one number (skyscraper, two-string kite, turbot fish, empty rectangle) and
// the W-wing, read from the conjugate pairs of the grid as it stands.
// Words: a conjugate pair is a unit holding exactly two places for a number, its ends.
#include "engine/Chains.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/BitCount.h"

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A unit holding exactly two places for a number.
struct Conjugate {
  int a;
  int b;
  int unit;
};

std::vector<Conjugate> conjugatesOf(const CandidateGrid& grid, int d) {
  const Layout& layout = grid.layout();
  std::vector<Conjugate> out;
  const Mask bit = bitOf(d);
  for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
    int ends[2] = {-1, -1};
    int count = 0;
    for (const int cell : layout.unitCells[u]) {
      if ((grid.candidates(cell) & bit) == 0) continue;
      if (count < 2) ends[count] = cell;
      if (++count > 2) break;
    }
    if (count == 2) out.push_back({ends[0], ends[1], static_cast<int>(u)});
  }
  return out;
}

bool shortChainIs(ShortChain kind, const Layout& layout, const Conjugate& first, const Conjugate& second, int inner1, int inner2) {
  const UnitKind k1 = layout.unitKinds[at(first.unit)];
  const UnitKind k2 = layout.unitKinds[at(second.unit)];
  const bool parallel = k1 == k2 && (k1 == UnitKind::Row || k1 == UnitKind::Column);
  const bool crossing = (k1 == UnitKind::Row && k2 == UnitKind::Column) || (k1 == UnitKind::Column && k2 == UnitKind::Row);
  switch (kind) {
    case ShortChain::Skyscraper: return parallel;
    case ShortChain::TwoStringKite:
      return crossing && layout.familyIndex[at(inner1)][2] == layout.familyIndex[at(inner2)][2];
    default: return true;
  }
}

// Two conjugate pairs a=b and c=e with b seeing c: a or e holds the number.
bool conjugatePairChain(CandidateGrid& grid, ShortChain kind, Mask numbers) {
  const Layout& layout = grid.layout();
  for (int d = 1; d <= layout.size; ++d) {
    if ((numbers & bitOf(d)) == 0) continue;
    const std::vector<Conjugate> pairs = conjugatesOf(grid, d);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      for (std::size_t j = 0; j < pairs.size(); ++j) {
        if (i == j) continue;
        for (int flip = 0; flip < 4; ++flip) {
          const int a = (flip & 1) != 0 ? pairs[i].b : pairs[i].a;
          const int b = (flip & 1) != 0 ? pairs[i].a : pairs[i].b;
          const int c = (flip & 2) != 0 ? pairs[j].b : pairs[j].a;
          const int e = (flip & 2) != 0 ? pairs[j].a : pairs[j].b;
          if (a == c || a == e || b == c || b == e || !layout.peers[at(b)].test(at(c))) continue;
          CellSet targets = grid.positions(d) & layout.peers[at(a)] & layout.peers[at(e)];
          targets.reset(at(b));
          targets.reset(at(c));
          if (targets.none() || !shortChainIs(kind, layout, pairs[i], pairs[j], b, c)) continue;
          return grid.eliminateAll(targets, d);
        }
      }
    }
  }
  return false;
}

// The cells seeing every cell of a part of a unit.
CellSet seenByAll(const Layout& layout, const CellSet& cells, int unit) {
  CellSet seen;
  seen.set();
  for (const int c : layout.unitCells[at(unit)]) {
    if (cells.test(at(c))) seen &= layout.peers[at(c)];
  }
  return seen;
}

// A block whose places for the number lie on one row and one column of it: if not on the one
// line's part, then on the other's. With a conjugate pair y=x whose x sees the whole first part,
// y or the second part holds the number.
bool emptyRectangle(CandidateGrid& grid, Mask numbers) {
  const Layout& layout = grid.layout();
  for (int d = 1; d <= layout.size; ++d) {
    if ((numbers & bitOf(d)) == 0) continue;
    std::vector<Conjugate> pairs;
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      if (layout.unitKinds[u] != UnitKind::Block) continue;
      const CellSet places = grid.positions(d) & layout.unitSets[u];
      const auto& meets = layout.unitMeets[u];
      for (const int m : meets) {
        const CellSet part = places & layout.intersections[at(m)].cells;
        const CellSet rest = places & ~part;
        if (countCells(part) < 2 && countCells(rest) < 2) continue;  // no group: a plain chain
        if (part.none() || rest.none()) continue;
        bool restIsNode = countCells(rest) == 1;
        for (const int other : meets) {
          restIsNode = restIsNode || (other != m && (rest & ~layout.intersections[at(other)].cells).none());
        }
        if (!restIsNode) continue;
        if (pairs.empty()) pairs = conjugatesOf(grid, d);
        for (int side = 0; side < 2; ++side) {
          const CellSet& first = side == 0 ? part : rest;
          const CellSet& second = side == 0 ? rest : part;
          const CellSet secondSeen = seenByAll(layout, second, static_cast<int>(u));
          for (const Conjugate& pair : pairs) {
            for (int flip = 0; flip < 2; ++flip) {
              const int x = flip == 0 ? pair.a : pair.b;
              const int y = flip == 0 ? pair.b : pair.a;
              if (places.test(at(x)) || places.test(at(y)) || (first & ~layout.peers[at(x)]).any()) continue;
              const CellSet targets = grid.positions(d) & layout.peers[at(y)] & secondSeen & ~places;
              if (targets.any()) return grid.eliminateAll(targets, d);
            }
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

bool shortChainStep(CandidateGrid& grid, ShortChain kind, Mask numbers) {
  return kind == ShortChain::EmptyRectangle ? emptyRectangle(grid, numbers) : conjugatePairChain(grid, kind, numbers);
}

bool wWingStep(CandidateGrid& grid) {
  const Layout& layout = grid.layout();
  for (int p = 0; p < layout.cellCount; ++p) {
    const Mask m = grid.candidates(p);
    if (countBits(m) != 2) continue;
    for (int q = p + 1; q < layout.cellCount; ++q) {
      if (grid.candidates(q) != m || layout.peers[at(p)].test(at(q))) continue;
      for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? std::countr_zero(static_cast<unsigned>(m)) + 1 : 32 - std::countl_zero(static_cast<unsigned>(m));
        const int y = side == 0 ? 32 - std::countl_zero(static_cast<unsigned>(m)) : std::countr_zero(static_cast<unsigned>(m)) + 1;
        const CellSet targets = grid.positions(y) & layout.peers[at(p)] & layout.peers[at(q)];
        if (targets.none()) continue;
        for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
          const CellSet places = grid.positions(x) & layout.unitSets[u];
          if (countCells(places) != 2 || places.test(at(p)) || places.test(at(q))) continue;
          int ends[2] = {-1, -1};
          for (const int cell : layout.unitCells[u]) {
            if (places.test(at(cell))) ends[ends[0] < 0 ? 0 : 1] = cell;
          }
          const auto sees = [&](int a, int b) { return layout.peers[at(a)].test(at(b)); };
          if ((sees(ends[0], p) && sees(ends[1], q)) || (sees(ends[1], p) && sees(ends[0], q))) {
            return grid.eliminateAll(targets, y);
          }
        }
      }
    }
  }
  return false;
}

}  // namespace qubrix::grading
