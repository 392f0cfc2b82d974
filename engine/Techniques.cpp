// One step of each technique. Every step looks over all units the layout holds, so the
// diagonals take part wherever the rule adds them; fish take their base and cover units from
// two different families, which never overlap within themselves.
// Words: a base is the units a fish starts from, its cover the units that hold all of the
// number's places in the base; a conjugate pair is a unit with exactly two places for a number.
#include "engine/Techniques.h"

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

// A list of at most one item per cell of a unit, per number or per unit of a family, kept on the
// stack: the searches below make one for every unit or number they look at.
template <typename T>
class ShortList {
 public:
  void push_back(T item) { items_[count_++] = item; }
  std::size_t size() const { return count_; }
  T operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<T, kMaxSize> items_{};
  std::size_t count_ = 0;
};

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

// Whether, for v, every row and then every column meets the blocks at a place of v that it met when
// the search last found nothing: a place gone leaves that so while its row's (or column's) part of
// its block keeps another.
std::array<bool, 2> linesMeetBlocksAsBeforeFor(const CandidateGrid& g, const Scope& scope, int v) {
  if (scope.before == nullptr) return {false, false};
  const Layout& layout = g.layout();
  std::array<bool, 2> kept{true, true};
  forEachCellUntil((*scope.before)[at(v)] ^ g.positions(v), [&](int cell) {
    for (std::size_t line = 0; line < 2; ++line) {
      const int m = layout.lineMeets[at(cell)][line];
      kept[line] = kept[line] && m >= 0 &&
                   (g.places(layout.intersections[at(m)].block, v) & layout.intersections[at(m)].inBlock) != 0;
    }
    return !kept[0] && !kept[1];
  });
  return kept;
}

// Pointing: a block's places for v all lie on one line, so the rest of the line loses v.
// Claiming: a line's places for v all lie in one block, so the rest of the block loses v.
// What either pattern finds depends on the places in its block and its line alone: one whose block
// and line both lie outside the scope's cells finds nothing.
bool lockedCandidates(CandidateGrid& g, bool pointing, const Scope& scope) {
  const Layout& layout = g.layout();
  const int n = layout.size;
  std::uint64_t touched = 0;  // bit u for a unit holding a cell of the scope
  for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
    if (scope.touches(layout.unitSets[u])) touched |= std::uint64_t{1} << u;
  }
  for (const auto& meet : layout.intersections) {
    if (((touched >> meet.block | touched >> meet.line) & 1u) == 0) continue;
    const int from = pointing ? meet.block : meet.line;
    const int to = pointing ? meet.line : meet.block;
    const Mask fromMeet = pointing ? meet.inBlock : meet.inLine;
    const Mask toMeet = pointing ? meet.inLine : meet.inBlock;
    // the numbers whose places in from lie in the meet alone and which the rest of to still has
    unsigned locked = 0;
    for (int v = 1; v <= n; ++v) {
      const Mask places = g.places(from, v);
      const bool holds = places != 0 && (places & ~fromMeet) == 0 && (g.places(to, v) & ~toMeet) != 0;
      locked |= static_cast<unsigned>(holds) << (v - 1);
    }
    locked &= scope.numbers;
    if (locked != 0) return g.eliminateAll(layout.unitSets[at(to)] & ~meet.cells, lowestNumber(static_cast<Mask>(locked)));
  }
  return false;
}

// The largest subset the techniques look for: quads and jellyfish.
constexpr int kMaxSubset = 4;

// Chooses k of the items, each a bit set, whose union has at most k bits, in the order of a
// depth-first search taking the items in turn; calls found with the chosen items and the union
// until it answers true. Two items whose union alone has more than k bits never go together, so
// each depth tries only the later items that fit every item chosen above it, and gives up when too
// few of them are left.
template <typename Found>
bool chooseSubsets(const ShortList<std::uint32_t>& items, int k, const Found& found) {
  const auto count = static_cast<int>(items.size());
  if (k < 1 || k > kMaxSubset || count < k) return false;
  std::array<std::uint32_t, kMaxSize> fits;  // per item: the later items it may go with
  fits.fill(~0u);
  if (count > k + 1) {
    for (int i = 0; i < count; ++i) {
      fits[at(i)] = 0;
      for (int j = i + 1; j < count; ++j) {
        if (countBits(items[at(i)] | items[at(j)]) <= k) fits[at(i)] |= 1u << j;
      }
    }
  }
  std::array<std::uint32_t, kMaxSubset> open{};        // per depth: the items still to try there
  std::array<std::uint32_t, kMaxSubset> unions{};      // per depth: the union of the items above it
  std::array<std::uint32_t, kMaxSubset> chosen{};
  open[0] = (1u << count) - 1;
  int depth = 0;
  while (true) {
    std::uint32_t& left = open[at(depth)];
    if (countBits(left) < k - depth) {
      if (depth == 0) return false;
      --depth;
      continue;
    }
    const int i = std::countr_zero(left);
    left &= left - 1;
    const std::uint32_t united = unions[at(depth)] | items[at(i)];
    if (countBits(united) > k) continue;
    const std::uint32_t withItem = chosen[at(depth)] | (1u << i);
    if (depth + 1 == k) {
      if (found(withItem, united)) return true;
      continue;
    }
    ++depth;
    open[at(depth)] = left & fits[at(i)];
    unions[at(depth)] = united;
    chosen[at(depth)] = withItem;
  }
}

// k cells of a unit holding only k numbers between them: the unit's other cells lose those numbers.
bool nakedSubset(CandidateGrid& g, int k, const Scope& scope) {
  const Layout& layout = g.layout();
  for (std::size_t unit = 0; unit < layout.unitCells.size(); ++unit) {
    if (!scope.touches(layout.unitSets[unit])) continue;
    const auto& cells = layout.unitCells[unit];
    ShortList<std::uint32_t> masks;
    ShortList<std::size_t> members;  // each mask's place in the unit
    int open = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Mask m = g.candidates(cells[i]);
      const int count = popcount(m);
      if (count > 0) ++open;
      if (count >= 2 && count <= k) {
        masks.push_back(m);
        members.push_back(i);
      }
    }
    if (open <= k || static_cast<int>(masks.size()) < k) continue;
    const auto found = [&](std::uint32_t chosen, std::uint32_t numbers) {
      std::uint32_t inSubset = 0;
      for (std::uint32_t c = chosen; c != 0; c &= c - 1) inSubset |= 1u << members[at(std::countr_zero(c))];
      bool changed = false;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((inSubset >> i & 1u) != 0 || (g.candidates(cells[i]) & numbers) == 0) continue;
        for (Mask m = static_cast<Mask>(numbers); m != 0; m = static_cast<Mask>(m & (m - 1))) {
          changed = g.eliminate(cells[i], lowestNumber(m)) || changed;
        }
      }
      return changed;
    };
    if (chooseSubsets(masks, k, found)) return true;
  }
  return false;
}

// k numbers whose places in a unit are only k cells: those cells lose every other number.
bool hiddenSubset(CandidateGrid& g, int k, const Scope& scope) {
  const Layout& layout = g.layout();
  for (std::size_t unit = 0; unit < layout.unitCells.size(); ++unit) {
    if (!scope.touches(layout.unitSets[unit])) continue;
    const auto& cells = layout.unitCells[unit];
    ShortList<std::uint32_t> places;  // per chosen number: its places, bit i for the unit's cell i
    ShortList<int> numbers;
    int open = 0;
    for (int v = 1; v <= layout.size; ++v) {
      const std::uint32_t where = g.places(static_cast<int>(unit), v);
      if (where != 0) ++open;
      if (where != 0 && countBits(where) <= k) {
        places.push_back(where);
        numbers.push_back(v);
      }
    }
    if (open <= k || static_cast<int>(places.size()) < k) continue;
    const auto found = [&](std::uint32_t chosen, std::uint32_t where) {
      Mask keep = 0;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        if ((chosen >> i & 1u) != 0) keep = static_cast<Mask>(keep | bitOf(numbers[i]));
      }
      bool changed = false;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((where >> i & 1u) == 0) continue;
        for (Mask m = static_cast<Mask>(g.candidates(cells[i]) & ~keep); m != 0; m = static_cast<Mask>(m & (m - 1))) {
          changed = g.eliminate(cells[i], lowestNumber(m)) || changed;
        }
      }
      return changed;
    };
    if (chooseSubsets(places, k, found)) return true;
  }
  return false;
}

using FamilyMasks = std::array<std::uint32_t, kMaxSize>;

// X-wing (k = 2), swordfish (3), jellyfish (4): k base units whose places for v lie in k cover
// units; v must then take one place in each cover unit within the base, and leaves the rest.
// What a fish of lines and blocks finds depends on which of them meet at a place of v alone: while
// that stays as it was when the search last found nothing, the search finds nothing there again.
bool fish(CandidateGrid& g, int k, const Scope& scope) {
  const Layout& layout = g.layout();
  const int n = layout.size;
  for (int v = 1; v <= n; ++v) {
    if (!scope.hasNumber(v)) continue;
    // touched[base][cover][i]: the cover units of that family holding v's places in base unit i
    std::array<std::array<FamilyMasks, kFamilyCount>, kFamilyCount> touched{};
    forEachCell(g.positions(v), [&](int cell) {
      const auto [row, column, block] = layout.familyIndex[at(cell)];
      touched[0][1][at(row)] |= 1u << column;
      touched[0][2][at(row)] |= 1u << block;
      touched[1][0][at(column)] |= 1u << row;
      touched[1][2][at(column)] |= 1u << block;
      touched[2][0][at(block)] |= 1u << row;
      touched[2][1][at(block)] |= 1u << column;
    });
    const std::array<bool, 2> linesMeetBlocksAsBefore = linesMeetBlocksAsBeforeFor(g, scope, v);
    for (int baseFamily = 0; baseFamily < kFamilyCount; ++baseFamily) {
      for (int coverFamily = 0; coverFamily < kFamilyCount; ++coverFamily) {
        if (coverFamily == baseFamily) continue;
        const int line = baseFamily == 2 ? coverFamily : coverFamily == 2 ? baseFamily : -1;
        if (line >= 0 && linesMeetBlocksAsBefore[at(line)]) continue;
        ShortList<std::uint32_t> covers;
        ShortList<int> bases;  // each base's place in its family
        for (int i = 0; i < n; ++i) {
          const std::uint32_t t = touched[at(baseFamily)][at(coverFamily)][at(i)];
          if (t != 0 && countBits(t) <= k) {
            covers.push_back(t);
            bases.push_back(i);
          }
        }
        if (static_cast<int>(covers.size()) < k) continue;
        const auto& baseTouched = touched[at(coverFamily)][at(baseFamily)];
        const auto found = [&](std::uint32_t chosen, std::uint32_t coverBits) {
          std::uint32_t baseBits = 0;
          for (std::uint32_t c = chosen; c != 0; c &= c - 1) baseBits |= 1u << bases[at(std::countr_zero(c))];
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
        if (chooseSubsets(covers, k, found)) return true;
      }
    }
  }
  return false;
}

// A pivot {x, y} sees pincers {x, z} and {y, z}: a cell seeing both pincers cannot be z.
// Every cell of the pattern holds two numbers: pivot and pincers come from the cells with two.
bool xyWing(CandidateGrid& g) {
  const Layout& layout = g.layout();
  const CellSet& pairs = g.bivalueCells();
  bool found = false;
  forEachCellUntil(pairs, [&](int pivot) {
    const Mask m = g.candidates(pivot);
    const CellSet pincers = layout.peers[at(pivot)] & pairs;
    return forEachCellUntil(pincers, [&](int a) {
      const Mask ma = g.candidates(a);
      if (popcount(static_cast<Mask>(ma & m)) != 1) return false;
      const Mask z = static_cast<Mask>(ma & ~m);
      const Mask mb = static_cast<Mask>((m & ~ma) | z);
      return forEachCellUntil(pincers, [&](int b) {
        if (b == a || g.candidates(b) != mb) return false;
        found = g.eliminateAll(layout.peers[at(a)] & layout.peers[at(b)], lowestNumber(z));
        return found;
      });
    });
  });
  return found;
}

// A pivot {x, y, z} sees pincers {x, z} and {y, z}: a cell seeing all three cannot be z.
bool xyzWing(CandidateGrid& g) {
  const Layout& layout = g.layout();
  for (int pivot = 0; pivot < layout.cellCount; ++pivot) {
    const Mask m = g.candidates(pivot);
    if (popcount(m) != 3) continue;
    // the pincers hold two numbers each: they come from the cells with two
    CellSet pincers = layout.peers[at(pivot)] & g.bivalueCells();
    forEachCell(pincers, [&](int cell) {
      if ((g.candidates(cell) & ~m) != 0) pincers.reset(at(cell));
    });
    const bool found = forEachCellUntil(pincers, [&](int a) {
      const Mask ma = g.candidates(a);
      return forEachCellUntil(pincers, [&](int b) {
        const Mask mb = g.candidates(b);
        if (b <= a || mb == ma) return false;
        const CellSet seen = layout.peers[at(pivot)] & layout.peers[at(a)] & layout.peers[at(b)];
        return g.eliminateAll(seen, lowestNumber(static_cast<Mask>(ma & mb)));
      });
    });
    if (found) return true;
  }
  return false;
}

// The conjugate pairs of v joined into chains, each chain's cells in two alternating colours,
// one of which holds v. A colour with two cells in one unit is false (its cells lose v); a cell
// outside the chain seeing both colours loses v.
bool simpleColouring(CandidateGrid& g, const Scope& scope) {
  const Layout& layout = g.layout();
  for (int v = 1; v <= layout.size; ++v) {
    if (!scope.hasNumber(v)) continue;
    const CellSet& places = g.positions(v);
    // per cell: the other ends of its conjugate pairs, one a unit holding the cell at most
    std::array<std::array<int, kMaxUnitsOfCell>, kMaxCells> links;
    std::array<std::uint8_t, kMaxCells> linkCount{};
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      const Mask pair = g.places(static_cast<int>(u), v);
      if (popcount(pair) != 2) continue;
      const int ends[2] = {layout.unitCells[u][at(std::countr_zero(static_cast<unsigned>(pair)))],
                           layout.unitCells[u][at(31 - std::countl_zero(static_cast<unsigned>(pair)))]};
      links[at(ends[0])][linkCount[at(ends[0])]++] = ends[1];
      links[at(ends[1])][linkCount[at(ends[1])]++] = ends[0];
    }
    std::array<std::int8_t, kMaxCells> colour;
    colour.fill(-1);
    std::array<int, kMaxCells> queue;
    for (int start = 0; start < layout.cellCount; ++start) {
      if (linkCount[at(start)] == 0 || colour[at(start)] >= 0) continue;
      std::array<CellSet, 2> coloured;
      std::size_t queued = 0;
      queue[queued++] = start;
      colour[at(start)] = 0;
      coloured[0].set(at(start));
      for (std::size_t next = 0; next < queued; ++next) {
        const int cell = queue[next];
        for (std::size_t l = 0; l < linkCount[at(cell)]; ++l) {
          const int other = links[at(cell)][l];
          if (colour[at(other)] >= 0) continue;
          colour[at(other)] = static_cast<std::int8_t>(1 - colour[at(cell)]);
          coloured[at(colour[at(other)])].set(at(other));
          queue[queued++] = other;
        }
      }
      for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < queued; ++i) {
          const int cell = queue[i];
          if (colour[at(cell)] == c && (layout.peers[at(cell)] & coloured[at(c)]).any()) {
            g.eliminateAll(coloured[at(c)], v);
            return true;
          }
        }
      }
      CellSet trapped;
      const CellSet outside = places & ~(coloured[0] | coloured[1]);
      forEachCell(outside, [&](int cell) {
        const CellSet& seen = layout.peers[at(cell)];
        if ((seen & coloured[0]).any() && (seen & coloured[1]).any()) trapped.set(at(cell));
      });
      if (g.eliminateAll(trapped, v)) return true;
    }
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
    case Technique::EmptyRectangle:
    case Technique::SimpleColouring:
    case Technique::NakedQuad:
    case Technique::Jellyfish:
    case Technique::HiddenQuad: return true;
    default: return false;
  }
}

// One step of the technique, looking only within the scope.
bool applyWithin(Technique technique, CandidateGrid& grid, const Scope& scope) {
  switch (technique) {
    case Technique::HiddenSingle: return hiddenSingle(grid);
    case Technique::NakedSingle: return nakedSingle(grid);
    case Technique::Pointing: return lockedCandidates(grid, true, scope);
    case Technique::Claiming: return lockedCandidates(grid, false, scope);
    case Technique::NakedPair: return nakedSubset(grid, 2, scope);
    case Technique::HiddenPair: return hiddenSubset(grid, 2, scope);
    case Technique::NakedTriple: return nakedSubset(grid, 3, scope);
    case Technique::HiddenTriple: return hiddenSubset(grid, 3, scope);
    case Technique::XWing: return fish(grid, 2, scope);
    case Technique::NakedQuad: return nakedSubset(grid, 4, scope);
    case Technique::HiddenQuad: return hiddenSubset(grid, 4, scope);
    case Technique::Swordfish: return fish(grid, 3, scope);
    case Technique::XYWing: return xyWing(grid);
    case Technique::XYZWing: return xyzWing(grid);
    case Technique::SimpleColouring: return simpleColouring(grid, scope);
    case Technique::Jellyfish: return fish(grid, 4, scope);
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
// before looks only at what changed since, and nowhere when nothing did.
bool tryTechnique(Technique technique, CandidateGrid& grid, CandidateChanges* changes) {
  if (changes != nullptr && chainKindOf(technique)) return tryChain(technique, *chainKindOf(technique), grid, *changes);
  if (changes == nullptr || !searchesWithin(technique)) return applyWithin(technique, grid, Scope{});
  const Scope scope = changes->scopeOf(technique, grid);
  if (scope.numbers == 0) return false;
  if (applyWithin(technique, grid, scope)) {
    changes->forget(technique);
    return true;
  }
  changes->foundNothing(technique, grid);
  return false;
}

std::optional<Step> takeStep(CandidateGrid& grid, CandidateChanges* changes) {
  Step step;
  grid.recordInto(&step);
  for (const auto& info : kTechniques) {
    if (tryTechnique(info.technique, grid, changes)) {
      grid.recordInto(nullptr);
      step.technique = info.technique;
      return step;
    }
  }
  grid.recordInto(nullptr);
  return std::nullopt;
}

}  // namespace

bool applyStep(Technique technique, CandidateGrid& grid) { return applyWithin(technique, grid, Scope{}); }

std::optional<Step> nextStep(CandidateGrid& grid) { return takeStep(grid, nullptr); }

std::optional<Step> nextStep(CandidateGrid& grid, CandidateChanges& changes) { return takeStep(grid, &changes); }

}  // namespace qubrix::grading
