// One step of each technique. Every step looks over all units the layout holds, so the
// diagonals take part wherever the rule adds them; fish take their base and cover units from
// two different families, which never overlap within themselves.
// Words: a base is the units a fish starts from, its cover the units that hold all of the
// number's places in the base; a conjugate pair is a unit with exactly two places for a number.
#include "engine/Techniques.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/BitCount.h"
#include "engine/CandidateChanges.h"
#include "engine/Chains.h"
#include "engine/ForcingChains.h"
#include "engine/UniqueRectangles.h"

namespace qubrix::grading {
namespace {

int popcount(Mask m) { return countBits(m); }
int lowestNumber(Mask m) { return std::countr_zero(static_cast<unsigned>(m)) + 1; }

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The first unit with a number of one place, the lowest such number: the grid keeps them waiting.
bool hiddenSingle(CandidateGrid& g) {
  const int unit = g.firstUnitWithSingle();
  if (unit < 0) return false;
  const int v = lowestNumber(g.singlesIn(unit));
  const auto place = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(g.places(unit, v))));
  g.noteUnit(unit);
  g.place(g.layout().unitCells[at(unit)][place], v);
  return true;
}

bool nakedSingle(CandidateGrid& g) {
  const int cell = g.firstSingleCell();
  if (cell >= kMaxCells) return false;
  g.place(cell, lowestNumber(g.candidates(cell)));
  return true;
}

// The units a search by units looks at: those with a change, and every one from the scope's
// everythingFrom on.
std::uint64_t unitsToSearch(const Layout& layout, const UnitChanges& changes, const Scope& scope) {
  const auto unitCount = static_cast<int>(layout.unitCells.size());
  std::uint64_t units = changes.anyUnits;
  for (int u = std::max(scope.everythingFrom, 0); u < unitCount; ++u) units |= std::uint64_t{1} << u;
  return units;
}

// Pointing: a block's places for v all lie on one line, so the rest of the line loses v.
// Claiming: a line's places for v all lie in one block, so the rest of the block loses v.
// What either pattern finds for v depends on v's places in its block and its line alone: while
// neither changed since the search last found nothing, it finds nothing there again.
bool lockedCandidates(CandidateGrid& g, bool pointing, const Scope& scope, int& foundAt) {
  const Layout& layout = g.layout();
  UnitChanges room;
  const UnitChanges& changes = unitChangesOf(scope, g, room);
  const auto meetCount = static_cast<int>(layout.intersections.size());
  for (int m = 0; m < meetCount; ++m) {
    const Intersection& meet = layout.intersections[at(m)];
    const auto changed = m >= scope.everythingFrom
                             ? layout.full
                             : static_cast<Mask>(changes.numbers[at(meet.block)] | changes.numbers[at(meet.line)]);
    if (changed == 0) continue;
    const int from = pointing ? meet.block : meet.line;
    const int to = pointing ? meet.line : meet.block;
    // a number placed in either unit has no places there
    const auto numbers = static_cast<Mask>(changed & ~(g.placedIn(meet.block) | g.placedIn(meet.line)));
    const Mask fromMeet = pointing ? meet.inBlock : meet.inLine;
    const Mask toMeet = pointing ? meet.inLine : meet.inBlock;
    // the lowest number whose places in from lie in the meet alone and which the rest of to still has
    for (Mask left = numbers; left != 0; left = static_cast<Mask>(left & (left - 1))) {
      const int v = lowestNumber(left);
      const Mask places = g.places(from, v);
      if (places != 0 && (places & ~fromMeet) == 0 && (g.places(to, v) & ~toMeet) != 0) {
        foundAt = m;
        return g.eliminateAll(layout.unitSets[at(to)] & ~meet.cells, v);
      }
    }
  }
  return false;
}

// The largest subset the techniques look for: quads and jellyfish.
constexpr int kMaxSubset = 4;

// A pattern of k of one kind of item (cells, numbers, units of a family) among the m items of
// that kind still open, matched with k of the other kind, and taking something away, has a
// complement of the other kind: the other kind's items outside the k, at least m - k of them, all
// held within the first kind's m - k items outside it. So when singles (size 1) and the
// complement's sizes 2 up to some s all find nothing on a grid that is not broken, a pattern of
// size k takes nothing away where m - k ≤ s: for m - k = 0 nothing is left to take; otherwise any
// m - k items of the complement, or a smaller set among them held within fewer items, would make
// a pattern of size at most s that takes something away. Those are the settled sizes: as the
// solve tries its techniques in order, those before a technique found nothing on the grid it is
// tried on. The pattern's other kind must have at least as many items open (it always does but on
// a grid whose givens clash).
using SizeTechniques = std::array<Technique, kMaxSubset - 1>;  // sizes 2 to kMaxSubset
constexpr SizeTechniques kFishes{Technique::XWing, Technique::Swordfish, Technique::Jellyfish};
constexpr SizeTechniques kNakedSubsets{Technique::NakedPair, Technique::NakedTriple, Technique::NakedQuad};
constexpr SizeTechniques kHiddenSubsets{Technique::HiddenPair, Technique::HiddenTriple, Technique::HiddenQuad};

// The complement's sizes that the techniques before this one settle: 0 when singles come later.
constexpr int settledBefore(Technique technique, const SizeTechniques& complement) {
  if (!(Technique::HiddenSingle < technique && Technique::NakedSingle < technique)) return 0;
  int settled = 1;
  for (const Technique size : complement) {
    if (!(size < technique)) break;
    ++settled;
  }
  return settled;
}
static_assert(settledBefore(Technique::XWing, kFishes) == 1 && settledBefore(Technique::Jellyfish, kFishes) == 3);
static_assert(settledBefore(Technique::NakedTriple, kHiddenSubsets) == 2 && settledBefore(Technique::HiddenQuad, kNakedSubsets) == 4);

// Whether a pattern of size k among open items, matched with otherOpen items of the other kind,
// is ruled out by the settled sizes of its complement.
bool settledOut(int open, int otherOpen, int k, int settled) { return otherOpen >= open && open - k <= settled; }

// The depths of the search below, from the one choosing with `Left` items still to choose: it
// tries the open items in turn, each fitting the union chosen above it, and gives up when too few
// are left or none of them, nor of the chosen ones, is required. Each depth is its own function, so
// the search keeps no stack of its own.
// The items of a subset search, each a bit set, by their index: a unit's cells, the numbers or a
// family's units.
using Items = std::array<std::uint32_t, kMaxSize>;

template <int K, int Left, typename Found>
bool chooseFrom(const Items& items, std::uint32_t open, std::uint32_t united, std::uint32_t chosen,
                std::uint32_t required, const Found& found) {
  int openCount = countBits(open);  // kept as the items go, one a turn
  while (true) {
    if (openCount < Left) return false;
    if (((chosen | open) & required) == 0) return false;
    const int i = std::countr_zero(open);
    open &= open - 1;
    --openCount;
    const std::uint32_t withUnion = united | items[at(i)];
    if (countBits(withUnion) > K) continue;
    const std::uint32_t withItem = chosen | (1u << i);
    if constexpr (Left == 1) {
      if (found(withItem, withUnion)) return true;
    } else {
      std::uint32_t next = open;
      if constexpr (Left == 2) {
        if ((withItem & required) == 0) next &= required;
      } else {
        for (std::uint32_t rest = next; rest != 0; rest &= rest - 1) {
          const int j = std::countr_zero(rest);
          if (countBits(withUnion | items[at(j)]) > K) next &= ~(1u << j);
        }
      }
      if (chooseFrom<K, Left - 1>(items, next, withUnion, withItem, required, found)) return true;
    }
  }
}

// Chooses k of the open items (bit i for item i), whose union has at most k bits, in the order of
// a depth-first search taking the items in turn; calls found with the chosen items and the union
// until it answers true. Each depth but the last tries only the later items that fit the union
// chosen above it, and gives up when too few of them are left. Only choices holding one of the
// required items (open ones) count: the search leaves out the items that fit with none of them,
// a depth whose choice holds none gives up when no required item is left to try, and the last
// depth then tries the required items alone.
template <typename Found>
bool chooseSubsets(const Items& items, std::uint32_t open, int k, const Found& found, std::uint32_t required) {
  if (k < 1 || k > kMaxSubset || countBits(open) < k) return false;
  if ((open & ~required) != 0) {
    // every item of a choice that counts fits with one of its required items
    std::uint32_t usable = required & open;
    for (std::uint32_t r = usable; r != 0; r &= r - 1) {
      const std::uint32_t with = items[at(std::countr_zero(r))];
      for (std::uint32_t j = open & ~usable; j != 0; j &= j - 1) {
        if (countBits(with | items[at(std::countr_zero(j))]) <= k) usable |= j & (0u - j);
      }
    }
    if (countBits(usable) < k) return false;
    open = usable;
  }
  switch (k) {
    case 1: return chooseFrom<1, 1>(items, open, 0, 0, required, found);
    case 2: return chooseFrom<2, 2>(items, open, 0, 0, required, found);
    case 3: return chooseFrom<3, 3>(items, open, 0, 0, required, found);
    default: return chooseFrom<4, 4>(items, open, 0, 0, required, found);
  }
}

// Whether test answers true for a place of the mask (bit i for place i).
template <typename Test>
bool anyPlaceOf(Mask places, const Test& test) {
  for (unsigned m = places; m != 0; m &= m - 1) {
    if (test(std::countr_zero(m))) return true;
  }
  return false;
}

// Whether the mask has from `least` to `most` bits, tested without a branch: most masks of a
// search fail one way or the other, in no order a branch would learn.
bool fitsBetween(std::uint32_t mask, int least, int most) {
  return static_cast<unsigned>(countBits(mask) - least) <= static_cast<unsigned>(most - least);
}

// A cell that may take part in a naked subset of k: two to k candidates.
bool fitsNakedSubset(Mask candidates, int k) { return fitsBetween(candidates, 2, k); }

// k cells of a unit holding only k numbers between them: the unit's other cells lose those numbers.
// Candidates only go, so a subset of cells none of which changed since the search last found
// nothing takes nothing away now either: a new one holds a changed cell.
bool nakedSubset(CandidateGrid& g, int k, const Scope& scope, int settled, int& foundAt) {
  const Layout& layout = g.layout();
  UnitChanges room;
  const UnitChanges& changes = unitChangesOf(scope, g, room);
  for (std::uint64_t units = unitsToSearch(layout, changes, scope); units != 0; units &= units - 1) {
    const auto unit = static_cast<std::size_t>(std::countr_zero(units));
    if (settled > 0) {
      // a unit's open cells are never more than the numbers it lacks
      const int lacking = countBits(static_cast<Mask>(layout.full & ~g.placedIn(static_cast<int>(unit))));
      if (settledOut(lacking, lacking, k, settled)) continue;
    }
    const Mask changed = static_cast<int>(unit) >= scope.everythingFrom ? layout.full : changes.cells[unit];
    const auto& cells = layout.unitCells[unit];
    if (!anyPlaceOf(changed, [&](int i) { return fitsNakedSubset(g.candidates(cells[at(i)]), k); })) continue;
    Items masks;
    std::uint32_t fitting = 0;  // the cells that may take part, by their place in the unit
    int open = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Mask m = g.candidates(cells[i]);
      masks[i] = m;
      if (m != 0) ++open;
      fitting |= static_cast<std::uint32_t>(fitsNakedSubset(m, k)) << i;
    }
    const std::uint32_t required = fitting & changed;  // the changed cells among them
    if (open <= k || required == 0 || countBits(fitting) < k) continue;
    const auto found = [&](std::uint32_t inSubset, std::uint32_t numbers) {
      bool changed = false;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((inSubset >> i & 1u) != 0 || (g.candidates(cells[i]) & numbers) == 0) continue;
        for (Mask m = static_cast<Mask>(numbers); m != 0; m = static_cast<Mask>(m & (m - 1))) {
          changed = g.eliminate(cells[i], lowestNumber(m)) || changed;
        }
      }
      return changed;
    };
    if (chooseSubsets(masks, fitting, k, found, required)) {
      foundAt = static_cast<int>(unit);
      return true;
    }
  }
  return false;
}

// k numbers whose places in a unit are only k cells: those cells lose every other number.
// A subset of numbers whose places all stayed as they were when the search last found nothing
// takes nothing away now either: a new one holds a number whose places changed.
bool hiddenSubset(CandidateGrid& g, int k, const Scope& scope, int settled, int& foundAt) {
  const Layout& layout = g.layout();
  UnitChanges room;
  const UnitChanges& changes = unitChangesOf(scope, g, room);
  for (std::uint64_t units = unitsToSearch(layout, changes, scope); units != 0; units &= units - 1) {
    const auto unit = static_cast<std::size_t>(std::countr_zero(units));
    // a number placed in the unit has no places there
    const auto lacking = static_cast<Mask>(layout.full & ~g.placedIn(static_cast<int>(unit)));
    if (settled > 0 && countBits(lacking) - k <= settled) {
      int openCells = 0;
      for (const int cell : layout.unitCells[unit]) openCells += g.candidates(cell) != 0 ? 1 : 0;
      if (settledOut(countBits(lacking), openCells, k, settled)) continue;
    }
    const Mask changed = static_cast<int>(unit) >= scope.everythingFrom ? layout.full : changes.numbers[unit];
    const auto fitsHiddenSubset = [&](Mask where) { return fitsBetween(where, 1, k); };
    if (!anyPlaceOf(changed, [&](int i) { return fitsHiddenSubset(g.places(static_cast<int>(unit), i + 1)); })) continue;
    const auto& cells = layout.unitCells[unit];
    Items places;  // per number v at v-1: its places, bit i for the unit's cell i
    std::uint32_t fitting = 0;  // the numbers that may take part
    int open = 0;
    // only the lacking numbers' places are read
    for (Mask left = lacking; left != 0; left = static_cast<Mask>(left & (left - 1))) {
      const int v = lowestNumber(left);
      const std::uint32_t where = g.places(static_cast<int>(unit), v);
      places[at(v - 1)] = where;
      if (where != 0) ++open;
      fitting |= static_cast<std::uint32_t>(fitsHiddenSubset(static_cast<Mask>(where))) << (v - 1);
    }
    const std::uint32_t required = fitting & changed;  // the numbers whose places changed
    if (open <= k || required == 0 || countBits(fitting) < k) continue;
    const auto found = [&](std::uint32_t keep, std::uint32_t where) {
      bool changed = false;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((where >> i & 1u) == 0) continue;
        for (Mask m = static_cast<Mask>(g.candidates(cells[i]) & ~keep); m != 0; m = static_cast<Mask>(m & (m - 1))) {
          changed = g.eliminate(cells[i], lowestNumber(m)) || changed;
        }
      }
      return changed;
    };
    if (chooseSubsets(places, fitting, k, found, required)) {
      foundAt = static_cast<int>(unit);
      return true;
    }
  }
  return false;
}

using FamilyMasks = Items;

// Per base family and cover family, the base units whose cover units for v may differ from those
// they had when the search last found nothing (bit i for member i). Between a line and a block that
// is so only where the place gone left no other in their intersection (a cell alone in it counts
// as its intersection); between rows and columns, wherever a place went.
using BaseChanges = std::array<std::array<std::uint32_t, kFamilyCount>, kFamilyCount>;
BaseChanges basesWithNewCovers(const CandidateGrid& g, const Scope& scope, int v) {
  const Layout& layout = g.layout();
  BaseChanges changed{};
  forEachCell((*scope.before)[at(v)] ^ g.positions(v), [&](int cell) {
    const auto& members = layout.familyIndex[at(cell)];
    for (std::size_t line = 0; line < 2; ++line) {
      changed[line][1 - line] |= 1u << members[line];
      const int m = layout.lineMeets[at(cell)][line];
      if (m >= 0 && (g.places(layout.intersections[at(m)].block, v) & layout.intersections[at(m)].inBlock) != 0) continue;
      changed[line][2] |= 1u << members[line];
      changed[2][line] |= 1u << members[2];
    }
  });
  return changed;
}

// The pairs of families, bit 3 × base + cover for a base family and a cover family.
constexpr unsigned pairBit(int base, int cover) { return 1u << (3 * base + cover); }
constexpr unsigned kBlockPairs = pairBit(0, 2) | pairBit(1, 2) | pairBit(2, 0) | pairBit(2, 1);
constexpr unsigned kAllFamilyPairs = pairBit(0, 1) | pairBit(1, 0) | kBlockPairs;

// The pairs of a line family and the blocks whose fish take nothing away where locked candidates
// find nothing on a grid that is not broken: those whose blocks span at most three of the lines.
// Such a fish splits by the bands of lines that blocks make (a band's lines meet the band's blocks
// alone). Within a band, a base of one unit is locked candidates; a base of the whole band covers
// all of it and leaves nothing outside; in a band of three, a base of two, say lines l and m
// covering blocks a and b, is locked candidates unless both lines meet both blocks, and then the
// band's third block has its places on the third line alone (it lacks v: a line holding v has no
// places), which pointing takes from a and b. Two units of a band covered by one would be locked
// candidates too, so each band's part covers as many units as it has and is such a fish.
unsigned lockedFamilyPairs(const Layout& layout) {
  unsigned pairs = 0;
  if (layout.blockRows > 0 && layout.blockRows <= 3) pairs |= pairBit(0, 2) | pairBit(2, 0);
  if (layout.blockColumns > 0 && layout.blockColumns <= 3) pairs |= pairBit(1, 2) | pairBit(2, 1);
  return pairs;
}

// X-wing (k = 2), swordfish (3), jellyfish (4): k base units whose places for v lie in k cover
// units; v must then take one place in each cover unit within the base, and leaves the rest.
// A fish whose base units all kept the cover units they had when the search last found nothing
// has the same cover, and the places it takes away were fewer still: a new one holds a base unit
// whose cover units changed. With lockedSettled, locked candidates found nothing on the grid.
bool fish(CandidateGrid& g, int k, const Scope& scope, int settled, bool lockedSettled, int& foundAt) {
  const Layout& layout = g.layout();
  const int n = layout.size;
  const std::uint32_t wholeFamily = (1u << n) - 1;
  const unsigned lockedPairs = lockedSettled ? lockedFamilyPairs(layout) : 0;
  for (int v = 1; v <= n; ++v) {
    const bool everything = scope.before == nullptr || v >= scope.everythingFrom;
    if (!everything && !scope.hasNumber(v)) continue;
    // the pairs of families whose fish of size k the settled sizes or locked candidates rule out
    unsigned settledPairs = lockedPairs;
    if (settled > 0) {
      // per family, its units lacking v (those with a place), the blocks' only where a pair needs them
      std::array<int, kFamilyCount> open{};
      const int counted = (lockedPairs & kBlockPairs) == kBlockPairs ? 2 : kFamilyCount;
      for (int family = 0; family < counted; ++family) {
        for (int i = 0; i < n; ++i) open[at(family)] += g.places(layout.familyUnit(family, i), v) != 0 ? 1 : 0;
      }
      for (int base = 0; base < kFamilyCount; ++base) {
        for (int cover = 0; cover < kFamilyCount; ++cover) {
          if (cover == base || (settledPairs & pairBit(base, cover)) != 0) continue;
          if (settledOut(open[at(base)], open[at(cover)], k, settled)) settledPairs |= pairBit(base, cover);
        }
      }
    }
    if (settledPairs == kAllFamilyPairs) continue;
    BaseChanges changedBasesOf;
    if (everything) {
      for (auto& row : changedBasesOf) row.fill(wholeFamily);
    } else {
      changedBasesOf = basesWithNewCovers(g, scope, v);
    }
    for (int pair = 0; pair < kFamilyCount * kFamilyCount; ++pair) {
      if ((settledPairs >> pair & 1u) != 0) changedBasesOf[at(pair / kFamilyCount)][at(pair % kFamilyCount)] = 0;
    }
    // touched[base][cover][i]: the cover units of that family holding v's places in base unit i; a
    // row's columns and a column's rows are its places, the rest are gathered once for v if needed
    std::array<std::array<FamilyMasks, kFamilyCount>, kFamilyCount> touched;
    const bool lineAndBlock = (changedBasesOf[0][2] | changedBasesOf[1][2] | changedBasesOf[2][0] | changedBasesOf[2][1]) != 0;
    if (layout.linesInOrder) {
      for (int i = 0; i < n; ++i) {
        touched[0][1][at(i)] = g.places(layout.familyUnit(0, i), v);
        touched[1][0][at(i)] = g.places(layout.familyUnit(1, i), v);
      }
    }
    if (!layout.linesInOrder) {
      for (auto& byCover : touched) {
        for (auto& masks : byCover) std::fill_n(masks.begin(), n, 0u);
      }
      forEachCell(g.positions(v), [&](int cell) {
        const auto [row, column, block] = layout.familyIndex[at(cell)];
        touched[0][1][at(row)] |= 1u << column;
        touched[0][2][at(row)] |= 1u << block;
        touched[1][0][at(column)] |= 1u << row;
        touched[1][2][at(column)] |= 1u << block;
        touched[2][0][at(block)] |= 1u << row;
        touched[2][1][at(block)] |= 1u << column;
      });
    } else if (lineAndBlock) {
      for (auto* masks : {&touched[0][2], &touched[1][2], &touched[2][0], &touched[2][1]}) std::fill_n(masks->begin(), n, 0u);
      forEachCell(g.positions(v), [&](int cell) {
        const auto& [row, column, block] = layout.familyIndex[at(cell)];
        touched[0][2][at(row)] |= 1u << block;
        touched[1][2][at(column)] |= 1u << block;
        touched[2][0][at(block)] |= 1u << row;
        touched[2][1][at(block)] |= 1u << column;
      });
    }
    for (int baseFamily = 0; baseFamily < kFamilyCount; ++baseFamily) {
      for (int coverFamily = 0; coverFamily < kFamilyCount; ++coverFamily) {
        if (coverFamily == baseFamily) continue;
        const std::uint32_t changedBases = changedBasesOf[at(baseFamily)][at(coverFamily)];
        if (changedBases == 0) continue;
        const FamilyMasks& coversOf = touched[at(baseFamily)][at(coverFamily)];
        std::uint32_t fitting = 0;  // the base units with one to k cover units
        for (int i = 0; i < n; ++i) {
          const std::uint32_t covers = coversOf[at(i)];
          fitting |= static_cast<std::uint32_t>(fitsBetween(covers, 1, k)) << i;
        }
        const std::uint32_t required = fitting & changedBases;  // those whose cover units changed
        if (required == 0 || countBits(fitting) < k) continue;
        const auto& baseTouched = touched[at(coverFamily)][at(baseFamily)];
        const auto found = [&](std::uint32_t baseBits, std::uint32_t coverBits) {
          // a place of v in a cover unit outside the base, by the base units it lies in
          bool outside = false;
          for (std::uint32_t c = coverBits; c != 0 && !outside; c &= c - 1) {
            outside = (baseTouched[at(std::countr_zero(c))] & ~baseBits) != 0;
          }
          if (!outside) return false;
          CellSet inBase;
          for (std::uint32_t c = baseBits; c != 0; c &= c - 1) {
            inBase |= layout.unitSets[at(layout.familyUnit(baseFamily, std::countr_zero(c)))];
          }
          CellSet inCover;
          for (int j = 0; j < n; ++j) {
            if ((coverBits >> j & 1u) != 0) inCover |= layout.unitSets[at(layout.familyUnit(coverFamily, j))];
          }
          return g.eliminateAll(inCover & ~inBase, v);
        };
        if (chooseSubsets(coversOf, fitting, k, found, required)) {
          foundAt = v;
          return true;
        }
      }
    }
  }
  return false;
}

// A pivot {x, y} sees pincers {x, z} and {y, z}: a cell seeing both pincers cannot be z.
// Every cell of the pattern holds two numbers: pivot and pincers come from the cells with two.
// Three cells whose candidates all stayed as they were when the search last found nothing take
// nothing away now either: a new pattern holds a changed cell.
bool xyWing(CandidateGrid& g, const Scope& scope, int& foundAt) {
  const Layout& layout = g.layout();
  const CellSet& pairs = g.bivalueCells();
  const CellSet changed = pairs & scope.cells;
  if (changed.none() && scope.everythingFrom >= layout.cellCount) return false;
  bool found = false;
  forEachCellUntil(pairs, [&](int pivot) {
    const Mask m = g.candidates(pivot);
    const CellSet pincers = layout.peers[at(pivot)] & pairs;
    const bool pivotChanged = pivot >= scope.everythingFrom || changed.test(at(pivot));
    const CellSet changedPincers = pincers & changed;
    if (!pivotChanged && changedPincers.none()) return false;
    // the pincers holding one of the pivot's numbers, and the cells holding exactly the numbers
    // of the other pincer, picked out of the cells with two by the numbers' places
    const int x = lowestNumber(m);
    const int y = lowestNumber(static_cast<Mask>(m & (m - 1)));
    return forEachCellUntil(pincers & (g.positions(x) ^ g.positions(y)), [&](int a) {
      const Mask ma = g.candidates(a);
      const Mask z = static_cast<Mask>(ma & ~m);
      const Mask mb = static_cast<Mask>((m & ~ma) | z);
      const CellSet& others = pivotChanged || changed.test(at(a)) ? pincers : changedPincers;
      const CellSet matching = others & g.positions(lowestNumber(mb)) & g.positions(lowestNumber(static_cast<Mask>(mb & (mb - 1))));
      return forEachCellUntil(matching, [&](int b) {
        found = g.eliminateAll(layout.peers[at(a)] & layout.peers[at(b)], lowestNumber(z));
        if (found) foundAt = pivot;
        return found;
      });
    });
  });
  return found;
}

// A pivot {x, y, z} sees pincers {x, z} and {y, z}: a cell seeing all three cannot be z.
// As for the XY-wing, a new pattern holds a cell whose candidates changed.
bool xyzWing(CandidateGrid& g, const Scope& scope, int& foundAt) {
  const Layout& layout = g.layout();
  const CellSet& changed = scope.cells;
  // the pivots that may hold a new pattern: changed ones, those seeing a changed cell with two,
  // and every one from the scope's everythingFrom on
  CellSet pivots = changed;
  if (scope.before != nullptr) {
    forEachCell(changed & g.bivalueCells(), [&](int cell) { pivots |= layout.peers[at(cell)]; });
    for (int cell = std::max(scope.everythingFrom, 0); cell < layout.cellCount; ++cell) pivots.set(at(cell));
  }
  return forEachCellUntil(pivots, [&](int pivot) {
    if (pivot >= layout.cellCount) return false;
    const Mask m = g.candidates(pivot);
    if (popcount(m) != 3) return false;
    // the pincers hold two numbers each: they come from the cells with two
    CellSet pincers = layout.peers[at(pivot)] & g.bivalueCells();
    forEachCell(pincers, [&](int cell) {
      if ((g.candidates(cell) & ~m) != 0) pincers.reset(at(cell));
    });
    const bool pivotChanged = pivot >= scope.everythingFrom || changed.test(at(pivot));
    const CellSet changedPincers = pincers & changed;
    if (!pivotChanged && changedPincers.none()) return false;
    const bool found = forEachCellUntil(pincers, [&](int a) {
      const Mask ma = g.candidates(a);
      const CellSet& others = pivotChanged || changed.test(at(a)) ? pincers : changedPincers;
      return forEachCellUntil(others, [&](int b) {
        const Mask mb = g.candidates(b);
        if (b <= a || mb == ma) return false;
        const CellSet seen = layout.peers[at(pivot)] & layout.peers[at(a)] & layout.peers[at(b)];
        return g.eliminateAll(seen, lowestNumber(static_cast<Mask>(ma & mb)));
      });
    });
    if (found) foundAt = pivot;
    return found;
  });
}

// Whether one of the units has exactly two places for v.
bool hasConjugatePairIn(const CandidateGrid& g, std::uint64_t units, int v) {
  for (; units != 0; units &= units - 1) {
    if (popcount(g.places(std::countr_zero(units), v)) == 2) return true;
  }
  return false;
}

// The conjugate pairs of v joined into chains, each chain's cells in two alternating colours,
// one of which holds v. A colour with two cells in one unit is false (its cells lose v); a cell
// outside the chain seeing both colours loses v.
// Without a new conjugate pair, the chains are those of the search that last found nothing, less
// the cells that lost v since: what they show now, they showed then.
bool simpleColouring(CandidateGrid& g, const Scope& scope, int& foundAt) {
  const Layout& layout = g.layout();
  UnitChanges room;
  const UnitChanges& changes = unitChangesOf(scope, g, room);
  for (int v = 1; v <= layout.size; ++v) {
    if (v < scope.everythingFrom && (!scope.hasNumber(v) || !hasConjugatePairIn(g, changes.units[at(v)], v))) continue;
    foundAt = v;
    const CellSet& places = g.positions(v);
    // per cell with a link: the other ends of its conjugate pairs, one a unit holding the cell at
    // most, and its colour; only the linked cells' entries are set
    std::array<std::array<int, kMaxUnitsOfCell>, kMaxCells> links;
    std::array<std::uint8_t, kMaxCells> linkCount;
    std::array<std::int8_t, kMaxCells> colour;
    CellSet linked;
    const auto link = [&](int cell, int other) {
      if (!linked.test(at(cell))) {
        linked.set(at(cell));
        linkCount[at(cell)] = 0;
        colour[at(cell)] = -1;
      }
      links[at(cell)][linkCount[at(cell)]++] = other;
    };
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      const Mask pair = g.places(static_cast<int>(u), v);
      if (popcount(pair) != 2) continue;
      const int ends[2] = {layout.unitCells[u][at(std::countr_zero(static_cast<unsigned>(pair)))],
                           layout.unitCells[u][at(31 - std::countl_zero(static_cast<unsigned>(pair)))]};
      link(ends[0], ends[1]);
      link(ends[1], ends[0]);
    }
    std::array<int, kMaxCells> queue;
    const bool found = forEachCellUntil(linked, [&](int start) {
      if (colour[at(start)] >= 0) return false;
      std::array<CellSet, 2> coloured;
      std::array<CellSet, 2> seen;  // the cells seeing a cell of each colour
      std::size_t queued = 0;
      queue[queued++] = start;
      colour[at(start)] = 0;
      coloured[0].set(at(start));
      seen[0] = layout.peers[at(start)];
      for (std::size_t next = 0; next < queued; ++next) {
        const int cell = queue[next];
        for (std::size_t l = 0; l < linkCount[at(cell)]; ++l) {
          const int other = links[at(cell)][l];
          if (colour[at(other)] >= 0) continue;
          const auto c = static_cast<std::size_t>(1 - colour[at(cell)]);
          colour[at(other)] = static_cast<std::int8_t>(c);
          coloured[c].set(at(other));
          seen[c] |= layout.peers[at(other)];
          queue[queued++] = other;
        }
      }
      for (std::size_t c = 0; c < 2; ++c) {
        if ((seen[c] & coloured[c]).any()) {
          g.eliminateAll(coloured[c], v);
          return true;
        }
      }
      const CellSet trapped = places & ~(coloured[0] | coloured[1]) & seen[0] & seen[1];
      return g.eliminateAll(trapped, v);
    });
    if (found) return true;
  }
  return false;
}

// The techniques whose search keeps to a scope: each looks at one number or one unit at a time,
// and what it finds there depends on that number's places or that unit's cells alone.
bool searchesWithin(Technique technique) {
  switch (technique) {
    case Technique::Pointing:
    case Technique::Claiming:
    case Technique::NakedPair:
    case Technique::XWing:
    case Technique::HiddenPair:
    case Technique::NakedTriple:
    case Technique::Swordfish:
    case Technique::HiddenTriple:
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
    case Technique::XYWing:
    case Technique::EmptyRectangle:
    case Technique::XYZWing:
    case Technique::SimpleColouring:
    case Technique::NakedQuad:
    case Technique::Jellyfish:
    case Technique::HiddenQuad: return true;
    default: return false;
  }
}

// One step of the technique, looking only within the scope; foundAt receives the item it took
// the step at, where the technique has items.
// With afterFruitless, every technique before this one found nothing on the grid as it stands.
bool applyWithin(Technique technique, CandidateGrid& grid, const Scope& scope, int& foundAt, bool afterFruitless = false) {
  const bool settles = afterFruitless && !grid.broken();
  const auto settled = [&](const SizeTechniques& complement) { return settles ? settledBefore(technique, complement) : 0; };
  const bool lockedSettled = settles && Technique::Pointing < technique && Technique::Claiming < technique;
  switch (technique) {
    case Technique::HiddenSingle: return hiddenSingle(grid);
    case Technique::NakedSingle: return nakedSingle(grid);
    case Technique::Pointing: return lockedCandidates(grid, true, scope, foundAt);
    case Technique::Claiming: return lockedCandidates(grid, false, scope, foundAt);
    case Technique::NakedPair: return nakedSubset(grid, 2, scope, settled(kHiddenSubsets), foundAt);
    case Technique::HiddenPair: return hiddenSubset(grid, 2, scope, settled(kNakedSubsets), foundAt);
    case Technique::NakedTriple: return nakedSubset(grid, 3, scope, settled(kHiddenSubsets), foundAt);
    case Technique::HiddenTriple: return hiddenSubset(grid, 3, scope, settled(kNakedSubsets), foundAt);
    case Technique::XWing: return fish(grid, 2, scope, settled(kFishes), lockedSettled, foundAt);
    case Technique::NakedQuad: return nakedSubset(grid, 4, scope, settled(kHiddenSubsets), foundAt);
    case Technique::HiddenQuad: return hiddenSubset(grid, 4, scope, settled(kNakedSubsets), foundAt);
    case Technique::Swordfish: return fish(grid, 3, scope, settled(kFishes), lockedSettled, foundAt);
    case Technique::XYWing: return xyWing(grid, scope, foundAt);
    case Technique::XYZWing: return xyzWing(grid, scope, foundAt);
    case Technique::SimpleColouring: return simpleColouring(grid, scope, foundAt);
    case Technique::Jellyfish: return fish(grid, 4, scope, settled(kFishes), lockedSettled, foundAt);
    case Technique::Skyscraper: return shortChainStep(grid, ShortChain::Skyscraper, scope.numbers);
    case Technique::TwoStringKite: return shortChainStep(grid, ShortChain::TwoStringKite, scope.numbers);
    case Technique::TurbotFish: return shortChainStep(grid, ShortChain::TurbotFish, scope.numbers);
    case Technique::EmptyRectangle: return shortChainStep(grid, ShortChain::EmptyRectangle, scope.numbers);
    case Technique::WWing: return wWingStep(grid);
    case Technique::UniqueRectangle1: return uniqueRectangleStep(grid, UniqueRectangle::Type1);
    case Technique::UniqueRectangle2: return uniqueRectangleStep(grid, UniqueRectangle::Type2);
    case Technique::UniqueRectangle4: return uniqueRectangleStep(grid, UniqueRectangle::Type4);
    case Technique::XChain: return longChainStep(grid, LongChain::XChain);
    case Technique::XYChain: return longChainStep(grid, LongChain::XYChain);
    case Technique::AlternatingChain: return longChainStep(grid, LongChain::Alternating);
    case Technique::GroupedChain: return longChainStep(grid, LongChain::GroupedAlternating);
    case Technique::ForcingChain: return forcingChainStep(grid, 1);
    case Technique::DynamicForcingChain: return forcingChainStep(grid, 2);
    case Technique::NestedForcingChain: return forcingChainStep(grid, 3);
  }
  return false;
}

std::optional<LongChain> chainKindOf(Technique technique) {
  switch (technique) {
    case Technique::XChain: return LongChain::XChain;
    case Technique::XYChain: return LongChain::XYChain;
    case Technique::AlternatingChain: return LongChain::Alternating;
    default: return std::nullopt;
  }
}

// A chain without groups is made of conjugate pairs (not in an XY-chain) and bivalue cells (not in
// an X-chain), joined by weak links that hold by where the cells lie alone. While neither kind of
// strong link is new, every chain on the grid was a chain when the search last found nothing, and
// what it rules out it ruled out then; a search that ran out of its budget proves nothing.
bool tryChain(Technique technique, LongChain kind, CandidateGrid& grid, CandidateChanges& changes) {
  if (changes.knowsNothingFound(technique) &&
      (kind == LongChain::XYChain || !changes.gainedConjugatePair(technique, grid)) &&
      (kind == LongChain::XChain || !changes.gainedBivalueCell(technique, grid))) {
    return false;
  }
  bool outOfBudget = false;
  if (longChainStep(grid, kind, outOfBudget, changes.placesWhenNothingFound(technique))) {
    changes.forget(technique);
    return true;
  }
  if (outOfBudget) {
    changes.forget(technique);
  } else {
    changes.foundNothing(technique, grid);
  }
  return false;
}

// One technique's try within the solve: with the changes known, a search that found nothing
// before looks only at what changed since, and nowhere when nothing did; one that took a step
// (made, as the grid records it) looks at everything from where it took it. With afterFruitless,
// the techniques before it found nothing on the grid as it stands, which the search may rely on.
bool tryTechnique(Technique technique, CandidateGrid& grid, CandidateChanges* changes, const Changes& made,
                  bool afterFruitless = false) {
  int foundAt = kNoItem;
  if (changes != nullptr && chainKindOf(technique)) return tryChain(technique, *chainKindOf(technique), grid, *changes);
  if (changes == nullptr || !searchesWithin(technique)) return applyWithin(technique, grid, Scope{}, foundAt);
  const Scope scope = changes->scopeOf(technique, grid);
  if (scope.numbers == 0 && scope.everythingFrom == kNoItem) return false;
  if (applyWithin(technique, grid, scope, foundAt, afterFruitless)) {
    if (foundAt == kNoItem) {
      changes->forget(technique);
    } else {
      changes->foundAt(technique, grid, made, foundAt);
    }
    return true;
  }
  changes->foundNothing(technique, grid);
  return false;
}

// The step recorded into step, its lists emptied first.
bool takeStep(CandidateGrid& grid, CandidateChanges* changes, Step& step) {
  step.unit = -1;
  step.placements.clear();
  step.eliminations.clear();
  grid.recordInto(&step);
  // a technique that finds nothing leaves the grid as it was: while its edits stay the same, every
  // technique tried so far found nothing on it
  const std::uint64_t editsBefore = grid.edits();
  for (const auto& info : kTechniques) {
    if (tryTechnique(info.technique, grid, changes, step, grid.edits() == editsBefore)) {
      grid.recordInto(nullptr);
      step.technique = info.technique;
      return true;
    }
  }
  grid.recordInto(nullptr);
  return false;
}

std::optional<Step> takeStep(CandidateGrid& grid, CandidateChanges* changes) {
  Step step;
  if (!takeStep(grid, changes, step)) return std::nullopt;
  return step;
}

}  // namespace

bool applyStep(Technique technique, CandidateGrid& grid) {
  int foundAt = kNoItem;
  return applyWithin(technique, grid, Scope{}, foundAt);
}

bool applyStep(Technique technique, CandidateGrid& grid, CandidateChanges& changes) {
  Step step;
  grid.recordInto(&step);
  const bool found = tryTechnique(technique, grid, &changes, step);
  grid.recordInto(nullptr);
  return found;
}

std::optional<Step> nextStep(CandidateGrid& grid) { return takeStep(grid, nullptr); }

std::optional<Step> nextStep(CandidateGrid& grid, CandidateChanges& changes) { return takeStep(grid, &changes); }

bool nextStep(CandidateGrid& grid, CandidateChanges& changes, Step& step) { return takeStep(grid, &changes, step); }

}  // namespace qubrix::grading
