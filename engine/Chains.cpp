// The chain techniques on one graph of nodes and links, built afresh for each step from the
// candidates as they stand. Every link is read from the grid, so a chain holds on any size and
// with the diagonals, which are units like the others.
// Words: a state is a node with on or off; the search walks from a start node off, across a strong
// link to a node on, across a weak link to a node off, and so on; the two ends of a chain are the
// start and a node reached on, of which one at least is on.
#include "engine/Chains.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/BitCount.h"

namespace qubrix::grading {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Node {
  int digit;
  int cell;  // -1 for a group
  CellSet cells;
  CellSet seen;  // the cells that see every cell of the node
  CellSet open;  // the cells among those still holding the number
};

struct Link {
  int a;
  int b;
  int unit;  // -1 for the two numbers of one cell
};

struct GraphOptions {
  int onlyDigit = 0;  // 0: every number
  bool unitLinks = true;
  bool cellLinks = true;
  bool groups = false;
  bool sameCellWeak = true;
};

// The lists of one relation, per node, in one array: node i's entries are [begin(i), end(i)).
struct Adjacency {
  std::vector<int> first;  // per node and one past the last: where its entries start
  std::vector<int> entries;

  const int* begin(int node) const { return entries.data() + first[at(node)]; }
  const int* end(int node) const { return entries.data() + first[at(node) + 1]; }
  bool empty(int node) const { return first[at(node)] == first[at(node) + 1]; }

  // From (node, entry) pairs in the order they were made, each node's entries kept in that order.
  void fill(int nodeCount, const std::vector<std::array<int, 2>>& pairs) {
    first.assign(at(nodeCount + 1), 0);
    for (const auto& [node, entry] : pairs) ++first[at(node) + 1];
    for (int i = 0; i < nodeCount; ++i) first[at(i) + 1] += first[at(i)];
    entries.resize(pairs.size());
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const auto& [node, entry] : pairs) entries[at(next[at(node)]++)] = entry;
  }
};

// The cells of a set in order, without looking at the others.
template <typename Visit>
void forEachCell(const CellSet& cells, const Visit& visit) {
  for (std::size_t c = cells._Find_first(); c < cells.size(); c = cells._Find_next(c)) visit(static_cast<int>(c));
}

class Graph {
 public:
  Graph(const CandidateGrid& grid, const GraphOptions& options) : grid_(grid), options_(options) {
    const Layout& layout = grid.layout();
    cellNode_.assign(at((layout.size + 1) * layout.cellCount), -1);
    groupsOf_.resize(at(layout.size + 1));
    nodes.reserve(at(2 * layout.cellCount));
    links.reserve(at(2 * layout.cellCount));
    if (options.unitLinks) addUnitLinks();
    if (options.cellLinks && options.onlyDigit == 0) addCellLinks();
    std::vector<std::array<int, 2>> pairs;
    pairs.reserve(2 * links.size());
    for (std::size_t l = 0; l < links.size(); ++l) {
      pairs.push_back({links[l].a, static_cast<int>(l)});
      pairs.push_back({links[l].b, static_cast<int>(l)});
    }
    strong.fill(static_cast<int>(nodes.size()), pairs);
    pairs.clear();
    addWeakLinks(pairs);
    weak.fill(static_cast<int>(nodes.size()), pairs);
  }

  std::vector<Node> nodes;
  std::vector<Link> links;
  Adjacency strong;  // per node: the links it takes part in
  Adjacency weak;    // per node: the nodes weakly linked to it

 private:
  int nodeOfCell(int digit, int cell) {
    int& id = cellNode_[at(digit * grid_.layout().cellCount + cell)];
    if (id < 0) {
      CellSet one;
      one.set(at(cell));
      id = addNode(digit, cell, one, grid_.layout().peers[at(cell)]);
    }
    return id;
  }

  int nodeOf(int digit, const CellSet& cells) {
    const Layout& layout = grid_.layout();
    if (cells.count() == 1) return nodeOfCell(digit, static_cast<int>(cells._Find_first()));
    for (const int id : groupsOf_[at(digit)]) {
      if (nodes[at(id)].cells == cells) return id;
    }
    CellSet seen;
    seen.set();
    forEachCell(cells, [&](int c) { seen &= layout.peers[at(c)]; });
    const int id = addNode(digit, -1, cells, seen);
    groupsOf_[at(digit)].push_back(id);
    return id;
  }

  int addNode(int digit, int cell, const CellSet& cells, const CellSet& seen) {
    nodes.push_back({digit, cell, cells, seen, seen & grid_.positions(digit)});
    linksOf_.push_back(-1);
    return static_cast<int>(nodes.size()) - 1;
  }

  void linkNodes(int na, int nb, int unit) {
    for (int l = linksOf_[at(na)]; l >= 0; l = nextLink_[at(l)][links[at(l)].a == na ? 0 : 1]) {
      if (links[at(l)].a == nb || links[at(l)].b == nb) return;
    }
    const int l = static_cast<int>(links.size());
    links.push_back({na, nb, unit});
    nextLink_.push_back({linksOf_[at(na)], linksOf_[at(nb)]});
    linksOf_[at(na)] = l;
    linksOf_[at(nb)] = l;
  }

  void addLink(int digit, const CellSet& a, const CellSet& b, int unit) { linkNodes(nodeOf(digit, a), nodeOf(digit, b), unit); }

  // The places of each number in each unit that split into exactly two nodes.
  void addUnitLinks() {
    const Layout& layout = grid_.layout();
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      std::array<int, kMaxSize + 1> count{};
      std::array<std::array<int, 2>, kMaxSize + 1> ends{};
      for (const int cell : layout.unitCells[u]) {
        for (Mask m = grid_.candidates(cell); m != 0; m = static_cast<Mask>(m & (m - 1))) {
          const int d = std::countr_zero(static_cast<unsigned>(m)) + 1;
          if (count[at(d)] < 2) ends[at(d)][at(count[at(d)])] = cell;
          ++count[at(d)];
        }
      }
      for (int d = 1; d <= layout.size; ++d) {
        if (options_.onlyDigit != 0 && d != options_.onlyDigit) continue;
        if (count[at(d)] == 2) {
          linkNodes(nodeOfCell(d, ends[at(d)][0]), nodeOfCell(d, ends[at(d)][1]), static_cast<int>(u));
        } else if (count[at(d)] > 2 && options_.groups) {
          const CellSet places = grid_.positions(d) & layout.unitSets[u];
          if (layout.unitKinds[u] == UnitKind::Block) {
            addBlockGroupLinks(d, places, static_cast<int>(u));
          } else {
            addLineGroupLinks(d, places, static_cast<int>(u));
          }
        }
      }
    }
  }

  // A line's places in exactly two blocks (a cell alone where a block meets the line in one cell).
  void addLineGroupLinks(int d, const CellSet& places, int unit) {
    const Layout& layout = grid_.layout();
    std::array<CellSet, 2> parts;
    std::size_t partCount = 0;
    CellSet covered;
    for (const int m : layout.unitMeets[at(unit)]) {
      const CellSet part = places & layout.intersections[at(m)].cells;
      covered |= part;
      if (part.none()) continue;
      if (partCount == 2) return;
      parts[partCount++] = part;
    }
    const CellSet rest = places & ~covered;
    if (partCount + rest.count() != 2) return;
    forEachCell(rest, [&](int c) {
      CellSet one;
      one.set(at(c));
      parts[partCount++] = one;
    });
    addLink(d, parts[0], parts[1], unit);
  }

  // A block's places split into the part on one of its lines and the rest, itself one cell or on
  // one line: the rows, the columns, or a cross of a row and a column.
  void addBlockGroupLinks(int d, const CellSet& places, int unit) {
    const Layout& layout = grid_.layout();
    const auto& meets = layout.unitMeets[at(unit)];
    for (const int m : meets) {
      const CellSet part = places & layout.intersections[at(m)].cells;
      const CellSet rest = places & ~part;
      if (part.none() || rest.none()) continue;
      bool restIsNode = rest.count() == 1;
      for (const int other : meets) {
        restIsNode = restIsNode || (other != m && (rest & ~layout.intersections[at(other)].cells).none());
      }
      if (restIsNode) addLink(d, part, rest, unit);
    }
  }

  void addCellLinks() {
    const Layout& layout = grid_.layout();
    for (int cell = 0; cell < layout.cellCount; ++cell) {
      const Mask m = grid_.candidates(cell);
      if (countBits(m) != 2) continue;
      const int d1 = std::countr_zero(static_cast<unsigned>(m)) + 1;
      const int d2 = 32 - std::countl_zero(static_cast<unsigned>(m));
      linkNodes(nodeOfCell(d1, cell), nodeOfCell(d2, cell), -1);
    }
  }

  // Weak links by number, then within cells: each node is compared only with nodes it could see.
  void addWeakLinks(std::vector<std::array<int, 2>>& pairs) {
    const Layout& layout = grid_.layout();
    std::vector<int> byNumber(nodes.size());
    std::vector<int> numberStart(at(layout.size + 2), 0);
    for (const Node& node : nodes) ++numberStart[at(node.digit) + 1];
    for (int d = 0; d <= layout.size; ++d) numberStart[at(d) + 1] += numberStart[at(d)];
    std::vector<int> next(numberStart.begin(), numberStart.end() - 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) byNumber[at(next[at(nodes[i].digit)]++)] = static_cast<int>(i);
    for (int d = 1; d <= layout.size; ++d) {
      const int from = numberStart[at(d)];
      const int to = numberStart[at(d) + 1];
      for (int i = from; i < to; ++i) {
        const Node& a = nodes[at(byNumber[at(i)])];
        for (int j = i + 1; j < to; ++j) {
          const Node& b = nodes[at(byNumber[at(j)])];
          const bool seen = a.cell >= 0 && b.cell >= 0 ? a.seen.test(at(b.cell))
                                                       : (a.cells & b.cells).none() && (b.cells & ~a.seen).none();
          if (!seen) continue;
          pairs.push_back({byNumber[at(i)], byNumber[at(j)]});
          pairs.push_back({byNumber[at(j)], byNumber[at(i)]});
        }
      }
    }
    if (!options_.sameCellWeak) return;
    for (int cell = 0; cell < layout.cellCount; ++cell) {
      for (int d1 = 1; d1 <= layout.size; ++d1) {
        const int a = cellNode_[at(d1 * layout.cellCount + cell)];
        if (a < 0) continue;
        for (int d2 = d1 + 1; d2 <= layout.size; ++d2) {
          const int b = cellNode_[at(d2 * layout.cellCount + cell)];
          if (b < 0) continue;
          pairs.push_back({a, b});
          pairs.push_back({b, a});
        }
      }
    }
  }

  const CandidateGrid& grid_;
  GraphOptions options_;
  std::vector<int> cellNode_;                // per number and cell: its node, -1 for none yet
  std::vector<std::vector<int>> groupsOf_;  // per number: its group nodes
  std::vector<int> linksOf_;                 // per node: its latest link, -1 for none
  std::vector<std::array<int, 2>> nextLink_;  // per link: the link before it of its end a, of its end b
};

// What follows from "the start or the end is on"; empty when nothing is left to take.
struct Conclusion {
  std::vector<CellNumber> eliminations;
  CellNumber placement{-1, 0};
  bool any() const { return !eliminations.empty() || placement.cell >= 0; }
};

Conclusion concludeFrom(const CandidateGrid& grid, const Node& s, const Node& y, bool same) {
  Conclusion out;
  const Layout& layout = grid.layout();
  const auto takeAll = [&](const CellSet& hit, int d) {
    forEachCell(hit, [&](int c) { out.eliminations.push_back({c, d}); });
  };
  if (same) {  // the start off leads to itself on: it is on
    if (s.cell >= 0) {
      out.placement = {s.cell, s.digit};
    } else {
      takeAll(s.open, s.digit);
    }
    return out;
  }
  if (s.digit == y.digit) {
    takeAll(s.open & y.open, s.digit);  // neither node's cells see all of that node
    return out;
  }
  if (s.cell >= 0 && s.cell == y.cell) {
    const Mask others = static_cast<Mask>(grid.candidates(s.cell) & ~bitOf(s.digit) & ~bitOf(y.digit));
    for (int d = 1; d <= layout.size; ++d) {
      if ((others & bitOf(d)) != 0) out.eliminations.push_back({s.cell, d});
    }
    return out;
  }
  if (y.cell >= 0 && (grid.candidates(y.cell) & bitOf(s.digit)) != 0 && s.seen.test(at(y.cell))) {
    out.eliminations.push_back({y.cell, s.digit});
  }
  if (s.cell >= 0 && (grid.candidates(s.cell) & bitOf(y.digit)) != 0 && y.seen.test(at(s.cell))) {
    out.eliminations.push_back({s.cell, y.digit});
  }
  return out;
}

bool apply(CandidateGrid& grid, const Conclusion& conclusion) {
  if (conclusion.placement.cell >= 0) {
    grid.place(conclusion.placement.cell, conclusion.placement.number);
    return true;
  }
  bool changed = false;
  for (const CellNumber& e : conclusion.eliminations) changed = grid.eliminate(e.cell, e.number) || changed;
  return changed;
}

struct Found {
  int length = 1 << 30;
  Conclusion conclusion;
};

// Breadth first from every start, the shortest chain with a conclusion kept; a start's search
// goes no deeper than the best chain so far.
void searchChains(const CandidateGrid& grid, const Graph& graph, long& budget, Found& best) {
  const int count = static_cast<int>(graph.nodes.size());
  // depth[state] holds for the start it was reached from, seen[state] says which: no clearing
  // between starts
  std::vector<int> depth(at(2 * count));
  std::vector<int> seen(at(2 * count), -1);
  std::vector<int> queue;
  queue.reserve(at(2 * count));
  const auto reach = [&](int state, int d, int start) {
    if (seen[at(state)] == start) return false;
    seen[at(state)] = start;
    depth[at(state)] = d;
    queue.push_back(state);
    return true;
  };
  for (int start = 0; start < count && budget > 0; ++start) {
    if (graph.strong.empty(start)) continue;
    queue.clear();
    reach(2 * start, 0, start);  // off
    bool done = false;
    for (std::size_t next = 0; next < queue.size() && !done && budget > 0; ++next, --budget) {
      const int state = queue[next];
      const int node = state / 2;
      const int d = depth[at(state)];
      if (d + 1 >= best.length) break;
      if ((state & 1) == 0) {
        for (const int* l = graph.strong.begin(node); l != graph.strong.end(node); ++l) {
          const Link& link = graph.links[at(*l)];
          const int other = link.a == node ? link.b : link.a;
          if (!reach(2 * other + 1, d + 1, start)) continue;
          Conclusion c = concludeFrom(grid, graph.nodes[at(start)], graph.nodes[at(other)], other == start);
          if (c.any()) {
            best.length = d + 1;
            best.conclusion = std::move(c);
            done = true;
            break;
          }
        }
      } else {
        for (const int* other = graph.weak.begin(node); other != graph.weak.end(node); ++other) reach(2 * *other, d + 1, start);
      }
    }
  }
}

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
        if (part.count() < 2 && rest.count() < 2) continue;  // no group: a plain chain
        if (part.none() || rest.none()) continue;
        bool restIsNode = rest.count() == 1;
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
          if (places.count() != 2 || places.test(at(p)) || places.test(at(q))) continue;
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

bool longChainStep(CandidateGrid& grid, LongChain kind) {
  bool outOfBudget = false;
  return longChainStep(grid, kind, outOfBudget);
}

bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget) {
  long budget = kChainSearchBudget;
  Found best;
  // Without the links inside cells every chain keeps to one number: the X-chains of all numbers
  // in one graph.
  GraphOptions options;
  options.unitLinks = kind != LongChain::XYChain;
  options.cellLinks = kind != LongChain::XChain;
  options.sameCellWeak = kind == LongChain::Alternating || kind == LongChain::GroupedAlternating;
  options.groups = kind == LongChain::GroupedAlternating;
  searchChains(grid, Graph(grid, options), budget, best);
  outOfBudget = budget <= 0;
  return best.conclusion.any() && apply(grid, best.conclusion);
}

}  // namespace qubrix::grading
