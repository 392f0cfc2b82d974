// The short chains of one number (skyscraper, two-string kite, turbot fish, empty rectangle) and
// the W-wing, read from the conjugate pairs of the grid as it stands.
// Words: a conjugate pair is a unit holding exactly two places for a number, its ends.
#include "engine/Chains.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// A cell set as its words, cell 64 × w + i at bit i of word w.
using CellWords = std::array<std::uint64_t, sizeof(CellSet) / sizeof(std::uint64_t)>;

CellWords wordsOf(const CellSet& cells) {
  CellWords words;
  std::memcpy(words.data(), &cells, sizeof cells);
  return words;
}

// One number's conjugate pairs by unit, each pair's ends in the order of the unit's cells (the order
// of the cell numbers), and what the chains ask of them. They follow from the number's places
// alone, so they are kept, one number each (one set per thread), while the places stay as they
// were: the short chains, one after another on the same grid, find them made.
struct NumberPairs {
  const Layout* layout = nullptr;
  CellSet positions;  // the number's places they were made from
  std::vector<Conjugate> pairs;
  CellSet ends;                 // the cells ending a pair
  // per cell: the pairs it ends first, and second (bit k for pair k); none for a cell ending no pair
  std::array<std::uint64_t, kMaxCells> firstEnds{};
  std::array<std::uint64_t, kMaxCells> secondEnds{};
  std::uint64_t rows = 0;       // the pairs in a row, bit k for pair k
  std::uint64_t columns = 0;    // the pairs in a column
  // Per pair, the pairs with an end its ends see: seen[k][e][f] holds pair j when end e of pair k
  // sees end f of j (0 the first end, 1 the second), made when asked.
  bool seenMade = false;
  std::vector<std::array<std::array<std::uint64_t, 2>, 2>> seen;
};

void findConjugates(const CandidateGrid& grid, int d, NumberPairs& made) {
  const Layout& layout = grid.layout();
  for (const Conjugate& pair : made.pairs) {
    made.firstEnds[at(pair.a)] = 0;
    made.secondEnds[at(pair.b)] = 0;
  }
  made.pairs.clear();
  made.ends.reset();
  made.rows = 0;
  made.columns = 0;
  for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
    const unsigned places = grid.places(static_cast<int>(u), d);
    const unsigned rest = places & (places - 1);  // all but the first place
    if (rest == 0 || (rest & (rest - 1)) != 0) continue;
    const auto& cells = layout.unitCells[u];
    const Conjugate pair{cells[at(std::countr_zero(places))], cells[at(31 - std::countl_zero(places))], static_cast<int>(u)};
    const std::uint64_t bit = std::uint64_t{1} << made.pairs.size();
    if (layout.unitKinds[u] == UnitKind::Row) made.rows |= bit;
    if (layout.unitKinds[u] == UnitKind::Column) made.columns |= bit;
    made.ends.set(at(pair.a));
    made.ends.set(at(pair.b));
    made.firstEnds[at(pair.a)] |= bit;
    made.secondEnds[at(pair.b)] |= bit;
    made.pairs.push_back(pair);
  }
}

void findSeenPairs(const Layout& layout, NumberPairs& made);

// The number's pairs on the grid as it stands, and with them, when asked, the pairs each sees.
const NumberPairs& conjugatesOf(const CandidateGrid& grid, int d, bool withSeen = false) {
  static_assert(sizeof(std::uint64_t) * 8 >= 3 * kMaxSize + 2, "a bit for each unit");
  thread_local std::array<NumberPairs, kMaxSize + 1> kept;
  NumberPairs& made = kept[at(d)];
  if (made.layout != &grid.layout() || made.positions != grid.positions(d)) {
    findConjugates(grid, d, made);
    made.layout = &grid.layout();
    made.positions = grid.positions(d);
    made.seenMade = false;
  }
  if (withSeen && !made.seenMade) {
    findSeenPairs(grid.layout(), made);
    made.seenMade = true;
  }
  return made;
}

// The pairs whose unit fits the chain with the unit of pair i: both rows or both columns
// (skyscraper), a row and a column (two-string kite), any (turbot fish).
std::uint64_t fittingPairs(ShortChain kind, const NumberPairs& made, std::size_t i) {
  const std::uint64_t bit = std::uint64_t{1} << i;
  const bool row = (made.rows & bit) != 0;
  const bool column = (made.columns & bit) != 0;
  switch (kind) {
    case ShortChain::Skyscraper: return row ? made.rows : column ? made.columns : 0;
    case ShortChain::TwoStringKite: return row ? made.columns : column ? made.rows : 0;
    default: return ~std::uint64_t{0};
  }
}

// Whether the three sets have a cell in common besides the two cells, looking at the first used
// words only (the others hold no cell).
bool meetBesides(const CellWords& a, const CellWords& b, const CellWords& c, std::size_t used, int not1, int not2) {
  std::uint64_t any = 0;
  for (std::size_t w = 0; w < used; ++w) {
    std::uint64_t common = a[w] & b[w] & c[w];
    if (at(not1 / 64) == w) common &= ~(std::uint64_t{1} << (not1 % 64));
    if (at(not2 / 64) == w) common &= ~(std::uint64_t{1} << (not2 % 64));
    any |= common;
  }
  return any != 0;
}

// Per pair, the pairs whose ends its ends see: a pair of no such end makes no chain with it.
void findSeenPairs(const Layout& layout, NumberPairs& made) {
  const std::size_t used = at((layout.cellCount + 63) / 64);
  const CellWords ends = wordsOf(made.ends);
  made.seen.resize(made.pairs.size());
  for (std::size_t k = 0; k < made.pairs.size(); ++k) {
    for (std::size_t e = 0; e < 2; ++e) {
      const CellWords peers = wordsOf(layout.peers[at(e == 0 ? made.pairs[k].a : made.pairs[k].b)]);
      std::uint64_t first = 0;
      std::uint64_t second = 0;
      for (std::size_t w = 0; w < used; ++w) {
        for (std::uint64_t bits = peers[w] & ends[w]; bits != 0; bits &= bits - 1) {
          const std::size_t cell = 64 * w + at(std::countr_zero(bits));
          first |= made.firstEnds[cell];
          second |= made.secondEnds[cell];
        }
      }
      made.seen[k][e] = {first, second};
    }
  }
}

// Whether, since the chain last found nothing for the number, its places stayed as they were: the
// chain follows from them alone and finds nothing again. One memory per chain and number (per thread).
class Fruitless {
 public:
  bool knows(const CandidateGrid& grid, int d) const {
    const Memory& m = memory_[at(d)];
    return m.layout == &grid.layout() && m.positions == grid.positions(d);
  }
  void note(const CandidateGrid& grid, int d) { memory_[at(d)] = {&grid.layout(), grid.positions(d)}; }
  // The number's places when the chain last found nothing for it, where it has only lost places
  // since; null for not known.
  const CellSet* before(const CandidateGrid& grid, int d) const {
    const Memory& m = memory_[at(d)];
    if (m.layout != &grid.layout() || (grid.positions(d) & ~m.positions).any()) return nullptr;
    return &m.positions;
  }

 private:
  struct Memory {
    const Layout* layout = nullptr;
    CellSet positions;
  };
  std::array<Memory, kMaxSize + 1> memory_{};
};

Fruitless& fruitlessOf(ShortChain kind) {
  thread_local std::array<Fruitless, 4> kinds;
  return kinds[static_cast<std::size_t>(kind)];
}

// The units holding a conjugate pair of the number that they did not hold when its places were
// `before` (a superset of its places now): those with two places that lost one since.
std::uint64_t unitsWithNewPairs(const CandidateGrid& grid, int d, const CellSet& before) {
  const Layout& layout = grid.layout();
  std::uint64_t units = 0;
  forEachCell(before & ~grid.positions(d), [&](int cell) {
    const auto& slots = layout.cellUnits[at(cell)];
    for (std::size_t k = 0; k < layout.cellUnitCount[at(cell)]; ++k) {
      const unsigned places = grid.places(slots[k].unit, d);
      const unsigned rest = places & (places - 1);  // all but the first place
      if (rest != 0 && (rest & (rest - 1)) == 0) units |= std::uint64_t{1} << slots[k].unit;
    }
  });
  return units;
}

// The pairs in those units, bit k for pair k.
std::uint64_t pairsIn(const NumberPairs& made, std::uint64_t units) {
  std::uint64_t pairs = 0;
  for (std::size_t k = 0; k < made.pairs.size(); ++k) pairs |= (units >> made.pairs[k].unit & 1) << k;
  return pairs;
}

// Two conjugate pairs a=b and c=e with b seeing c: a or e holds the number. Where the search found
// nothing when the number's places were `before`, and they have only lost places since, a chain
// that concludes now holds a pair that is new since: with the same pairs, a chain rules out no
// more than it did then. So only the chains with a new pair are looked at, in the same order.
bool conjugatePairChainFor(CandidateGrid& grid, ShortChain kind, int d, const CellSet* before) {
  std::uint64_t newPairs = ~std::uint64_t{0};
  std::uint64_t newUnits = 0;
  if (before != nullptr) {
    newUnits = unitsWithNewPairs(grid, d, *before);
    if (newUnits == 0) return false;
  }
  const Layout& layout = grid.layout();
  const std::size_t used = at((layout.cellCount + 63) / 64);
  const NumberPairs& made = conjugatesOf(grid, d, true);
  const std::vector<Conjugate>& pairs = made.pairs;
  if (before != nullptr) newPairs = pairsIn(made, newUnits);
  const CellWords positions = wordsOf(grid.positions(d));
  // A turbot fish is any of the three; the skyscrapers and kites a fruitless search for the number
  // already ruled out on these places need no second look.
  const bool noSkyscraper = kind == ShortChain::TurbotFish && fruitlessOf(ShortChain::Skyscraper).knows(grid, d);
  const bool noKite = kind == ShortChain::TurbotFish && fruitlessOf(ShortChain::TwoStringKite).knows(grid, d);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& seen = made.seen[i];
    // per flip (bit 0 turning pair i, bit 1 pair j), the pairs j whose end c the end b of pair i sees
    const std::array<std::uint64_t, 4> seeing{seen[1][0], seen[0][0], seen[1][1], seen[0][1]};
    std::uint64_t fitting = fittingPairs(kind, made, i) & ~(std::uint64_t{1} << i);
    if ((newPairs >> i & 1) == 0) fitting &= newPairs;
    if (noSkyscraper) fitting &= ~fittingPairs(ShortChain::Skyscraper, made, i);
    const std::uint64_t kites = noKite ? fittingPairs(ShortChain::TwoStringKite, made, i) : 0;
    // a pair sharing a cell with pair i makes no chain with it: the cell would be one of a and b
    // and one of c and e, whichever ends are turned
    const std::uint64_t sharing = made.firstEnds[at(pairs[i].a)] | made.secondEnds[at(pairs[i].a)] |
                                  made.firstEnds[at(pairs[i].b)] | made.secondEnds[at(pairs[i].b)];
    for (std::uint64_t js = (seeing[0] | seeing[1] | seeing[2] | seeing[3]) & fitting & ~sharing; js != 0; js &= js - 1) {
      const auto j = at(std::countr_zero(js));
      const bool kite = (kites >> j & 1) != 0;
      unsigned flips = 0;
      for (std::size_t f = 0; f < 4; ++f) flips |= static_cast<unsigned>(seeing[f] >> j & 1) << f;
      for (; flips != 0; flips &= flips - 1) {
        const int flip = std::countr_zero(flips);
        const int a = (flip & 1) != 0 ? pairs[i].b : pairs[i].a;
        const int b = (flip & 1) != 0 ? pairs[i].a : pairs[i].b;
        const int c = (flip & 2) != 0 ? pairs[j].b : pairs[j].a;
        const int e = (flip & 2) != 0 ? pairs[j].a : pairs[j].b;
        const bool shareBlock = layout.familyIndex[at(b)][2] == layout.familyIndex[at(c)][2];
        if ((kind == ShortChain::TwoStringKite && !shareBlock) || (kite && shareBlock)) continue;
        if (!meetBesides(positions, wordsOf(layout.peers[at(a)]), wordsOf(layout.peers[at(e)]), used, b, c)) continue;
        CellSet targets = grid.positions(d) & layout.peers[at(a)] & layout.peers[at(e)];
        targets.reset(at(b));
        targets.reset(at(c));
        return grid.eliminateAll(targets, d);
      }
    }
  }
  return false;
}

// The cells seeing every cell of the set.
CellSet seenByAll(const Layout& layout, const CellSet& cells) {
  CellSet seen;
  seen.set();
  const CellWords words = wordsOf(cells);
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) seen &= layout.peers[at(static_cast<int>(64 * w) + std::countr_zero(bits))];
  }
  return seen;
}

// The pairs with an end at one of the unit's places.
std::uint64_t pairsEndingIn(const NumberPairs& made, const std::vector<int>& cells, unsigned placeMask) {
  std::uint64_t ending = 0;
  for (unsigned left = placeMask; left != 0; left &= left - 1) {
    const int cell = cells[at(std::countr_zero(left))];
    ending |= made.firstEnds[at(cell)] | made.secondEnds[at(cell)];
  }
  return ending;
}

// A block whose places for the number lie on one row and one column of it: if not on the one
// line's part, then on the other's. With a conjugate pair y=x whose x sees the whole first part,
// y or the second part holds the number. Where the search found nothing when the number's places
// were `before`, and they have only lost places since, a block that kept its places concludes
// now only with a pair that is new since: so only those are looked at there, in the same order.
bool emptyRectangleFor(CandidateGrid& grid, int d, const CellSet* before) {
  const Layout& layout = grid.layout();
  const NumberPairs* pairs = nullptr;
  std::uint64_t changedBlocks = ~std::uint64_t{0};  // bit u for block u
  std::uint64_t newUnits = 0;
  std::uint64_t newPairs = ~std::uint64_t{0};
  bool newPairsMade = before == nullptr;
  if (before != nullptr) {
    changedBlocks = 0;
    forEachCell(*before & ~grid.positions(d), [&](int cell) {
      changedBlocks |= std::uint64_t{1} << layout.familyUnit(2, layout.familyIndex[at(cell)][2]);
    });
    newUnits = unitsWithNewPairs(grid, d, *before);
    if (newUnits == 0) newPairs = 0;
    newPairsMade = newUnits == 0;
  }
  // the blocks follow the rows and the columns, one after another
  for (auto u = static_cast<std::size_t>(layout.familyUnit(2, 0)); u < layout.unitSets.size(); ++u) {
    if (layout.unitKinds[u] != UnitKind::Block) break;
    const bool changed = (changedBlocks >> u & 1) != 0;
    if (!changed && newPairs == 0) continue;
    const unsigned placeMask = grid.places(static_cast<int>(u), d);
    const int total = countBits(placeMask);
    if (total < 3) continue;  // a part and the rest, one of them a group, take three places
    const auto& meets = layout.unitMeets[u];
    // the block's places in each of its meets; a part and the rest, both taken, hold a group as
    // the block has three places or more
    std::array<unsigned, 2 * kMaxSize + 2> inMeet;  // a meet a line, and a block meets no more lines
    for (std::size_t k = 0; k < meets.size(); ++k) inMeet[k] = layout.intersections[at(meets[k])].inBlock;
    const CellSet places = grid.positions(d) & layout.unitSets[u];
    const CellSet open = grid.positions(d) & ~places;
    std::uint64_t clear = 0;  // the pairs without an end among the block's places, once asked
    bool clearMade = false;
    for (std::size_t i = 0; i < meets.size(); ++i) {
      const unsigned restMask = placeMask & ~inMeet[i];
      if (restMask == placeMask || restMask == 0) continue;
      // the rest is one cell, or lies in another meet (not in this one, which holds none of it)
      bool restIsNode = (restMask & (restMask - 1)) == 0;
      for (std::size_t k = 0; k < meets.size() && !restIsNode; ++k) restIsNode = (restMask & ~inMeet[k]) == 0;
      if (!restIsNode) continue;
      const int m = meets[i];
      const CellSet part = places & layout.intersections[at(m)].cells;
      const CellSet rest = places & ~part;
      if (pairs == nullptr) pairs = &conjugatesOf(grid, d);
      if (!newPairsMade) {
        newPairs = pairsIn(*pairs, newUnits);
        newPairsMade = true;
      }
      const std::uint64_t looked = changed ? ~std::uint64_t{0} : newPairs;
      if (!clearMade) {
        clear = ~pairsEndingIn(*pairs, layout.unitCells[u], placeMask);
        clearMade = true;
      }
      // x sees the whole of a part exactly when it sees every cell of it
      const std::array<CellSet, 2> seen{seenByAll(layout, part), seenByAll(layout, rest)};
      for (int side = 0; side < 2; ++side) {
        const CellSet& firstSeen = seen[at(side)];
        const CellSet& secondSeen = seen[at(1 - side)];
        if ((open & secondSeen).none()) continue;
        // the pairs clear of the block with an end seeing the first part: as x, the first end, then the second
        std::uint64_t xFirst = 0;
        std::uint64_t xSecond = 0;
        forEachCell(firstSeen & pairs->ends & ~places, [&](int cell) {
          xFirst |= pairs->firstEnds[at(cell)];
          xSecond |= pairs->secondEnds[at(cell)];
        });
        xFirst &= clear & looked;
        xSecond &= clear & looked;
        for (std::uint64_t ks = xFirst | xSecond; ks != 0; ks &= ks - 1) {
          const auto k = at(std::countr_zero(ks));
          const std::uint64_t bit = std::uint64_t{1} << k;
          for (const bool xIsFirst : {true, false}) {
            if (((xIsFirst ? xFirst : xSecond) & bit) == 0) continue;
            const int y = xIsFirst ? pairs->pairs[k].b : pairs->pairs[k].a;
            const CellSet targets = open & layout.peers[at(y)] & secondSeen;
            if (targets.any()) return grid.eliminateAll(targets, d);
          }
        }
      }
    }
  }
  return false;
}

// The pairs with a first end seeing the cell, and those with a second end seeing it.
std::array<std::uint64_t, 2> pairEndsSeeing(const Layout& layout, const NumberPairs& pairs, int cell) {
  std::array<std::uint64_t, 2> seeing{};
  forEachCell(layout.peers[at(cell)] & pairs.ends, [&](int end) {
    seeing[0] |= pairs.firstEnds[at(end)];
    seeing[1] |= pairs.secondEnds[at(end)];
  });
  return seeing;
}

}  // namespace

bool shortChainStep(CandidateGrid& grid, ShortChain kind, Mask numbers) {
  Fruitless& fruitless = fruitlessOf(kind);
  for (int d = 1; d <= grid.layout().size; ++d) {
    if ((numbers & bitOf(d)) == 0 || fruitless.knows(grid, d)) continue;
    const CellSet* before = fruitless.before(grid, d);
    if (kind == ShortChain::EmptyRectangle ? emptyRectangleFor(grid, d, before) : conjugatePairChainFor(grid, kind, d, before)) return true;
    fruitless.note(grid, d);
  }
  return false;
}

// The bivalue cells in order, each pair of them with the same numbers and not seeing each other;
// the strong links on x are the conjugate pairs of x, found once a step for each number wanted.
bool wWingStep(CandidateGrid& grid) {
  const Layout& layout = grid.layout();
  thread_local std::vector<int> bivalue;
  thread_local std::vector<int> nextAlike;  // per bivalue cell, the next one of the same numbers; 0 for none
  std::array<const NumberPairs*, kMaxSize + 1> pairsOf{};
  bivalue.clear();
  forEachCell(grid.bivalueCells(), [&](int cell) { bivalue.push_back(cell); });
  nextAlike.assign(bivalue.size(), 0);
  {
    // by the two numbers, lower × 16 + higher (from 0), the last cell of them seen from the end
    std::array<std::uint8_t, kMaxSize * kMaxSize> last;
    last.fill(0);
    for (std::size_t i = bivalue.size(); i-- > 0;) {
      const auto m = static_cast<unsigned>(grid.candidates(bivalue[i]));
      const auto lower = static_cast<unsigned>(std::countr_zero(m)) % kMaxSize;
      const auto higher = static_cast<unsigned>(31 - std::countl_zero(m)) % kMaxSize;
      std::uint8_t& seen = last[lower * kMaxSize + higher];
      nextAlike[i] = seen;
      seen = static_cast<std::uint8_t>(i);
    }
  }
  for (std::size_t i = 0; i < bivalue.size(); ++i) {
    const int p = bivalue[i];
    const Mask m = grid.candidates(p);
    for (std::size_t j = at(nextAlike[i]); j != 0; j = at(nextAlike[j])) {
      const int q = bivalue[j];
      if (layout.peers[at(p)].test(at(q))) continue;
      for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? std::countr_zero(static_cast<unsigned>(m)) + 1 : 32 - std::countl_zero(static_cast<unsigned>(m));
        const int y = side == 0 ? 32 - std::countl_zero(static_cast<unsigned>(m)) : std::countr_zero(static_cast<unsigned>(m)) + 1;
        const CellSet targets = grid.positions(y) & layout.peers[at(p)] & layout.peers[at(q)];
        if (targets.none()) continue;
        if (pairsOf[at(x)] == nullptr) pairsOf[at(x)] = &conjugatesOf(grid, x);
        const NumberPairs& pairs = *pairsOf[at(x)];
        const auto [firstP, secondP] = pairEndsSeeing(layout, pairs, p);
        const auto [firstQ, secondQ] = pairEndsSeeing(layout, pairs, q);
        const std::uint64_t clear =
            ~(pairs.firstEnds[at(p)] | pairs.secondEnds[at(p)] | pairs.firstEnds[at(q)] | pairs.secondEnds[at(q)]);
        if ((((firstP & secondQ) | (secondP & firstQ)) & clear) != 0) return grid.eliminateAll(targets, y);
      }
    }
  }
  return false;
}

}  // namespace qubrix::grading
