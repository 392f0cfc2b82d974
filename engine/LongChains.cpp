// The long chains on one graph of nodes and links, built afresh for each step from the candidates
// as they stand. Every link is read from the grid, so a chain holds on any size and with the
// diagonals, which are units like the others.
// Words: a state is a node with on or off; the search walks from a start node off, across a strong
// link to a node on, across a weak link to a node off, and so on; the two ends of a chain are the
// start and a node reached on, of which one at least is on. A start set is a set of start nodes,
// a bit for each node, in words of 64 bits.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/BitCount.h"
#include "engine/Chains.h"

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

struct GraphOptions {
  bool unitLinks = true;
  bool cellLinks = true;
  bool groups = false;
  bool sameCellWeak = true;
  Mask numbers = static_cast<Mask>(~0u);  // the numbers whose unit links are made
};

// The lists of one relation, per node: node i's entries are [begin(i), end(i)), each node's in
// one stretch of the entries.
struct Adjacency {
  std::vector<int> from;
  std::vector<int> to;
  std::vector<int> entries;

  const int* begin(int node) const { return entries.data() + from[at(node)]; }
  const int* end(int node) const { return entries.data() + to[at(node)]; }
  bool empty(int node) const { return from[at(node)] == to[at(node)]; }
  void clear(int nodeCount) {
    from.assign(at(nodeCount), 0);
    to.assign(at(nodeCount), 0);
    entries.clear();
  }
};

// A cell set as its words, cell 64 × w + i at bit i of word w.
using CellWords = std::array<std::uint64_t, sizeof(CellSet) / sizeof(std::uint64_t)>;

CellWords wordsOf(const CellSet& cells) {
  CellWords words;
  std::memcpy(words.data(), &cells, sizeof cells);
  return words;
}

// The cells of a set in order, word by word.
template <typename Visit>
void forEachCell(const CellSet& cells, const Visit& visit) {
  const CellWords words = wordsOf(cells);
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) visit(static_cast<int>(64 * w) + std::countr_zero(bits));
  }
}

template <typename Visit>
void forEachNumber(Mask numbers, const Visit& visit) {
  for (unsigned m = numbers; m != 0; m &= m - 1) visit(std::countr_zero(m) + 1);
}

// Whether every cell of the set is one of the words' cells.
bool within(const CellSet& cells, const CellWords& words) {
  const CellWords inner = wordsOf(cells);
  std::uint64_t outside = 0;
  for (std::size_t w = 0; w < inner.size(); ++w) outside |= inner[w] & ~words[w];
  return outside == 0;
}

// The graph of one step. Its buffers outlive the step (one graph per thread), so that the many
// steps of a solve allocate nothing once they have grown.
class Graph {
 public:
  void build(const CandidateGrid& grid, const GraphOptions& options) {
    grid_ = &grid;
    options_ = options;
    const Layout& layout = grid.layout();
    // Only the entries of the last graph's cell nodes are set, where the layout is the same size.
    if (cellNode.size() != at((layout.size + 1) * layout.cellCount) || cellStride_ != layout.cellCount) {
      cellNode.assign(at((layout.size + 1) * layout.cellCount), -1);
      cellStride_ = layout.cellCount;
    } else {
      for (const Node& node : nodes) {
        if (node.cell >= 0) cellNode[at(node.digit * cellStride_ + node.cell)] = -1;
      }
    }
    nodes.clear();
    linkEnds_.clear();
    nextLink_.clear();
    linksOf_.clear();
    nodesOf_.resize(at(layout.size + 1));
    for (auto& list : nodesOf_) list.clear();
    groupsOf_.resize(at(layout.size + 1));
    for (auto& list : groupsOf_) list.clear();
    groupKeys_.resize(at(layout.size + 1));
    for (auto& list : groupKeys_) list.clear();
    if (options.unitLinks) addUnitLinks();
    if (options.cellLinks) addCellLinks();
    fillStrong();
    fillWeak();
  }

  int size() const { return static_cast<int>(nodes.size()); }
  int nodeAt(int digit, int cell) const { return cellNode[at(digit * grid_->layout().cellCount + cell)]; }

  std::vector<Node> nodes;
  Adjacency strong;  // per node: the nodes strongly linked to it, in the order the links were made
  Adjacency weak;    // per node: the nodes weakly linked to it, its number's by index, then its cell's
  std::vector<int> cellNode;  // per number and cell: its node, -1 for none

 private:
  int nodeOfCell(int digit, int cell) {
    int& id = cellNode[at(digit * grid_->layout().cellCount + cell)];
    if (id < 0) {
      CellSet one;
      one.set(at(cell));
      id = addNode(digit, cell, one, grid_->layout().peers[at(cell)]);
    }
    return id;
  }

  // The node of a number's places in a unit (bit i for the unit's cell i): a cell, or a group
  // lying in the meet m. A group is known by its meet and its places in the meet's block.
  int nodeOfPlaces(int digit, int unit, unsigned places, int m) {
    const Layout& layout = grid_->layout();
    if ((places & (places - 1)) == 0) return nodeOfCell(digit, layout.unitCells[at(unit)][at(std::countr_zero(places))]);
    const Intersection& meet = layout.intersections[at(m)];
    const unsigned inBlock = unit == meet.block ? places : grid_->places(meet.block, digit) & unsigned{meet.inBlock};
    const unsigned key = static_cast<unsigned>(m) << 16 | inBlock;
    auto& groups = groupsOf_[at(digit)];
    auto& keys = groupKeys_[at(digit)];
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return groups[i];
    }
    CellSet cells;
    CellSet seen;
    seen.set();
    for (unsigned bits = inBlock; bits != 0; bits &= bits - 1) {
      const int c = layout.unitCells[at(meet.block)][at(std::countr_zero(bits))];
      cells.set(at(c));
      seen &= layout.peers[at(c)];
    }
    const int id = addNode(digit, -1, cells, seen);
    groups.push_back(id);
    keys.push_back(key);
    return id;
  }

  int addNode(int digit, int cell, const CellSet& cells, const CellSet& seen) {
    const int id = size();
    nodes.push_back({digit, cell, cells, seen, seen & grid_->positions(digit)});
    nodesOf_[at(digit)].push_back(id);
    linksOf_.push_back(-1);
    return id;
  }

  void linkNodes(int na, int nb) {
    for (int l = linksOf_[at(na)]; l >= 0; l = nextLink_[at(l)][linkEnds_[at(l)][0] == na ? 0 : 1]) {
      if (linkEnds_[at(l)][0] == nb || linkEnds_[at(l)][1] == nb) return;
    }
    const int l = static_cast<int>(linkEnds_.size());
    linkEnds_.push_back({na, nb});
    nextLink_.push_back({linksOf_[at(na)], linksOf_[at(nb)]});
    linksOf_[at(na)] = l;
    linksOf_[at(nb)] = l;
  }

  // The second end's node is numbered before the first's: the numbering decides which of the
  // shortest chains a step takes, and the grades so far were made with it.
  void linkCells(int d1, int c1, int d2, int c2) {
    const int b = nodeOfCell(d2, c2);
    const int a = nodeOfCell(d1, c1);
    linkNodes(a, b);
  }

  // Places of a number in a unit, as nodeOfPlaces takes them.
  struct Part {
    unsigned places;
    int meet;
  };

  void addLink(int digit, int unit, Part a, Part b) {
    const int nb = nodeOfPlaces(digit, unit, b.places, b.meet);
    const int na = nodeOfPlaces(digit, unit, a.places, a.meet);
    linkNodes(na, nb);
  }

  // The places of each number in each unit that split into exactly two nodes. A unit's places
  // are taken in the order of its cells, which is the order of the cell numbers.
  void addUnitLinks() {
    const Layout& layout = grid_->layout();
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      const auto& cells = layout.unitCells[u];
      for (int d = 1; d <= layout.size; ++d) {
        if ((options_.numbers & bitOf(d)) == 0) continue;
        const unsigned places = grid_->places(static_cast<int>(u), d);
        const int count = countBits(places);
        if (count < 2) continue;
        if (count == 2) {
          linkCells(d, cells[at(std::countr_zero(places))], d, cells[at(31 - std::countl_zero(places))]);
        } else if (count > 2 && options_.groups) {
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
  void addLineGroupLinks(int d, unsigned places, int unit) {
    const Layout& layout = grid_->layout();
    std::array<Part, 2> parts{};
    std::size_t partCount = 0;
    unsigned covered = 0;
    for (const int m : layout.unitMeets[at(unit)]) {
      const unsigned part = places & unsigned{layout.intersections[at(m)].inLine};
      covered |= part;
      if (part == 0) continue;
      if (partCount == 2) return;
      parts[partCount++] = {part, m};
    }
    unsigned rest = places & ~covered;
    if (partCount + static_cast<std::size_t>(countBits(rest)) != 2) return;
    for (; rest != 0; rest &= rest - 1) parts[partCount++] = {rest & (0u - rest), -1};
    addLink(d, unit, parts[0], parts[1]);
  }

  // A block's places split into the part on one of its lines and the rest, itself one cell or on
  // one line: the rows, the columns, or a cross of a row and a column.
  void addBlockGroupLinks(int d, unsigned places, int unit) {
    const Layout& layout = grid_->layout();
    const auto& meets = layout.unitMeets[at(unit)];
    for (const int m : meets) {
      const unsigned rest = places & ~unsigned{layout.intersections[at(m)].inBlock};
      if (rest == places || rest == 0) continue;
      int restMeet = -1;
      bool restIsNode = countBits(rest) == 1;
      for (std::size_t k = 0; k < meets.size() && !restIsNode; ++k) {
        restIsNode = meets[k] != m && (rest & ~unsigned{layout.intersections[at(meets[k])].inBlock}) == 0;
        if (restIsNode) restMeet = meets[k];
      }
      if (!restIsNode) continue;
      addLink(d, unit, {places & ~rest, m}, {rest, restMeet});
    }
  }

  void addCellLinks() {
    const Layout& layout = grid_->layout();
    for (int cell = 0; cell < layout.cellCount; ++cell) {
      const Mask m = grid_->candidates(cell);
      if (countBits(m) != 2) continue;
      linkCells(std::countr_zero(static_cast<unsigned>(m)) + 1, cell, 32 - std::countl_zero(static_cast<unsigned>(m)), cell);
    }
  }

  // Each node's links in the order they were made.
  void fillStrong() {
    strong.clear(size());
    for (const auto& [a, b] : linkEnds_) {
      ++strong.to[at(a)];
      ++strong.to[at(b)];
    }
    int total = 0;
    for (int i = 0; i < size(); ++i) {
      strong.from[at(i)] = total;
      total += strong.to[at(i)];
      strong.to[at(i)] = strong.from[at(i)];
    }
    strong.entries.resize(at(total));
    for (const auto& [a, b] : linkEnds_) {
      strong.entries[at(strong.to[at(a)]++)] = b;
      strong.entries[at(strong.to[at(b)]++)] = a;
    }
  }

  // Weak links by number, then within cells: each node is compared only with its number's nodes.
  void fillWeak() {
    const Layout& layout = grid_->layout();
    weak.clear(size());
    const std::size_t words = at((size() + 63) / 64);
    around_.assign(words, 0);
    for (int d = 1; d <= layout.size; ++d) {
      for (const int x : nodesOf_[at(d)]) {
        weak.from[at(x)] = static_cast<int>(weak.entries.size());
        const Node& node = nodes[at(x)];
        const auto mark = [&](int y) { around_[at(y / 64)] |= std::uint64_t{1} << (y % 64); };
        // A cell of the number sees every cell of the node exactly when it is one of its open cells.
        forEachCell(node.open, [&](int c) {
          const int y = nodeAt(d, c);
          if (y >= 0) mark(y);
        });
        // A group, of cells of the number, sees every cell of the node when its cells are open
        // ones: for a cell, when the group's cells all see it.
        if (node.cell >= 0) {
          for (const int y : groupsOf_[at(d)]) {
            if (nodes[at(y)].seen.test(at(node.cell))) mark(y);
          }
        } else {
          const CellWords open = wordsOf(node.open);
          for (const int y : groupsOf_[at(d)]) {
            if (y != x && within(nodes[at(y)].cells, open)) mark(y);
          }
        }
        for (std::size_t w = 0; w < words; ++w) {
          for (; around_[w] != 0; around_[w] &= around_[w] - 1) {
            weak.entries.push_back(static_cast<int>(64 * w) + std::countr_zero(around_[w]));
          }
        }
        if (options_.sameCellWeak && node.cell >= 0) {
          forEachNumber(static_cast<Mask>(grid_->candidates(node.cell) & ~bitOf(d)), [&](int other) {
            const int y = nodeAt(other, node.cell);
            if (y >= 0) weak.entries.push_back(y);
          });
        }
        weak.to[at(x)] = static_cast<int>(weak.entries.size());
      }
    }
  }

  const CandidateGrid* grid_ = nullptr;
  GraphOptions options_;
  int cellStride_ = 0;  // the cells per number in cellNode
  std::vector<std::vector<int>> nodesOf_;  // per number: its nodes, by index
  std::vector<std::uint64_t> around_;      // the nodes weakly linked to one node, a bit each
  std::vector<std::vector<int>> groupsOf_;  // per number: its group nodes
  std::vector<std::vector<unsigned>> groupKeys_;  // per number: its groups' meets and places, as nodeOfPlaces
  std::vector<std::array<int, 2>> linkEnds_;
  std::vector<int> linksOf_;                  // per node: its latest link, -1 for none
  std::vector<std::array<int, 2>> nextLink_;  // per link: the link before it of its first end, of its second
};

// What follows from "the start or the end is on"; empty when nothing is left to take.
struct Conclusion {
  std::vector<CellNumber> eliminations;
  CellNumber placement{-1, 0};
  bool any() const { return !eliminations.empty() || placement.cell >= 0; }
};

Conclusion concludeFrom(const CandidateGrid& grid, const Node& s, const Node& y, bool same) {
  Conclusion out;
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
    forEachNumber(static_cast<Mask>(grid.candidates(s.cell) & ~bitOf(s.digit) & ~bitOf(y.digit)),
                  [&](int d) { out.eliminations.push_back({s.cell, d}); });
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

// Whether concludeFrom(grid, s, y, same) takes anything.
bool concludes(const CandidateGrid& grid, const Node& s, const Node& y, bool same) {
  if (same) return s.cell >= 0 || s.open.any();
  if (s.digit == y.digit) return (s.open & y.open).any();
  if (s.cell >= 0 && s.cell == y.cell) return countBits(grid.candidates(s.cell)) >= 3;
  return (y.cell >= 0 && s.open.test(at(y.cell))) || (s.cell >= 0 && y.open.test(at(s.cell)));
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

// Start sets, one per node, side by side.
struct StartSets {
  int words = 0;
  std::vector<std::uint64_t> bits;

  void clear(int nodeCount, int wordCount) {
    words = wordCount;
    bits.assign(at(nodeCount * wordCount), 0);
  }
  // Room for the sets, keeping what they hold: for sets written before they are read, or kept
  // empty by their user.
  void fit(int nodeCount, int wordCount) {
    words = wordCount;
    if (bits.size() < at(nodeCount * wordCount)) bits.resize(at(nodeCount * wordCount), 0);
  }
  std::uint64_t* of(int node) { return bits.data() + at(node * words); }
  void add(int node, int start) { of(node)[at(start / 64)] |= std::uint64_t{1} << (start % 64); }
};

// The buffers of the searches, kept from one step to the next like the graph's.
struct Scratch {
  std::vector<int> depth;
  std::vector<int> seen;
  std::vector<int> queue;
  StartSets concluding;  // per node: the starts from which reaching it on concludes something
  std::vector<char> concludingKnown;
  StartSets seesOpen;    // per number and cell: the nodes of the number whose open cells hold it
  std::vector<unsigned> openStamp;  // per entry of seesOpen: the search it holds for
  unsigned search = 0;              // the searches made, the latest one's number
  std::array<StartSets, 2> reached;  // per node off and on: the starts that reached it
  std::array<StartSets, 2> fresh;    // the same, those of the level last reached
  StartSets incoming;                // per node: the starts arriving at the level being reached
  std::vector<int> level;  // the nodes fresh at the level last reached
  std::vector<int> next;   // the nodes arrived at in the level being reached
  std::vector<unsigned> arrival;  // per node: the stamp of the level it last arrived in
  unsigned levelStamp = 0;         // the levels reached so far, the latest one's stamp
};

Graph& threadGraph() {
  thread_local Graph graph;
  return graph;
}

Scratch& threadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// Breadth first from each start in turn, the shortest chain with a conclusion kept; a start's
// search goes no deeper than the best chain so far. depth[state] holds for the start it was
// reached from, seen[state] says which: no clearing between starts.
void searchFrom(const CandidateGrid& grid, const Graph& graph, int start, long& budget, Found& best, Scratch& s) {
  const auto reach = [&](int state, int d) {
    if (s.seen[at(state)] == start) return false;
    s.seen[at(state)] = start;
    s.depth[at(state)] = d;
    s.queue.push_back(state);
    return true;
  };
  s.queue.clear();
  reach(2 * start, 0);  // off
  bool done = false;
  for (std::size_t next = 0; next < s.queue.size() && !done && budget > 0; ++next, --budget) {
    const int state = s.queue[next];
    const int node = state / 2;
    const int d = s.depth[at(state)];
    if (d + 1 >= best.length) break;
    if ((state & 1) == 0) {
      for (const int* other = graph.strong.begin(node); other != graph.strong.end(node); ++other) {
        if (!reach(2 * *other + 1, d + 1)) continue;
        const Node& end = graph.nodes[at(*other)];
        if (concludes(grid, graph.nodes[at(start)], end, *other == start)) {
          best.length = d + 1;
          best.conclusion = concludeFrom(grid, graph.nodes[at(start)], end, *other == start);
          done = true;
          break;
        }
      }
    } else {
      for (const int* other = graph.weak.begin(node); other != graph.weak.end(node); ++other) reach(2 * *other, d + 1);
    }
  }
}

void clearSeen(const Graph& graph, Scratch& s) {
  s.depth.resize(at(2 * graph.size()));
  s.seen.assign(at(2 * graph.size()), -1);
}

void searchEachStart(const CandidateGrid& grid, const Graph& graph, long& budget, Found& best, Scratch& s) {
  clearSeen(graph, s);
  for (int start = 0; start < graph.size() && budget > 0; ++start) {
    if (!graph.strong.empty(start)) searchFrom(grid, graph, start, budget, best, s);
  }
}

std::size_t openIndex(const Layout& layout, int digit, int cell) { return at(digit * layout.cellCount + cell); }

// seesOpen for one search: per number d and cell c, the starts x for which concludeFrom(x, y)
// takes something by c, for a node y of d with c among its open cells or a cell node y at c of
// another number: the nodes of d whose open cells hold c, and the cell nodes at c of the other
// numbers. An entry holds for the search whose number its stamp bears, and is empty otherwise.
void noteOpenCells(const CandidateGrid& grid, const Graph& graph, Scratch& s, int words) {
  const Layout& layout = grid.layout();
  const int entries = (layout.size + 1) * layout.cellCount;
  if (s.seesOpen.words != words || s.seesOpen.bits.size() != at(entries * words)) {
    s.seesOpen.clear(entries, words);
    s.openStamp.assign(at(entries), 0);
  }
  ++s.search;
  const auto note = [&](std::size_t entry, int x) {
    std::uint64_t* bits = s.seesOpen.of(static_cast<int>(entry));
    if (s.openStamp[entry] != s.search) {
      s.openStamp[entry] = s.search;
      for (int w = 0; w < words; ++w) bits[w] = w == x / 64 ? std::uint64_t{1} << (x % 64) : 0;
    } else {
      bits[x / 64] |= std::uint64_t{1} << (x % 64);
    }
  };
  for (int x = 0; x < graph.size(); ++x) {
    const Node& node = graph.nodes[at(x)];
    forEachCell(node.open, [&](int c) { note(openIndex(layout, node.digit, c), x); });
    if (node.cell < 0) continue;
    forEachNumber(static_cast<Mask>(grid.candidates(node.cell) & ~bitOf(node.digit)),
                  [&](int d) { note(openIndex(layout, d, node.cell), x); });
  }
}

// The starts x for which concludeFrom(x, y) takes something: y itself when it is a cell or sees
// cells of its number; one of y's number whose open cells meet y's; a cell of another number in
// y's open cells; if y is a cell, the other numbers' nodes whose open cells hold y's cell, and the
// other numbers of y's cell when it has a third. The entries of seesOpen for y's number at its
// open cells hold all but the last two; those of y's cell for its other numbers hold the last two
// and y, which it has already when it is a cell. Found once per search, when first needed.
const std::uint64_t* concludingAt(const CandidateGrid& grid, const Graph& graph, Scratch& s, int y) {
  std::uint64_t* into = s.concluding.of(y);
  if (s.concludingKnown[at(y)] != 0) return into;
  s.concludingKnown[at(y)] = 1;
  const Layout& layout = grid.layout();
  const int words = s.concluding.words;
  std::fill_n(into, words, 0);
  const auto orInto = [&](std::size_t entry) {
    if (s.openStamp[entry] != s.search) return;
    const std::uint64_t* from = s.seesOpen.of(static_cast<int>(entry));
    for (int w = 0; w < words; ++w) into[w] |= from[w];
  };
  const Node& node = graph.nodes[at(y)];
  if (node.cell >= 0 || node.open.any()) s.concluding.add(y, y);
  forEachCell(node.open, [&](int c) { orInto(openIndex(layout, node.digit, c)); });
  if (node.cell < 0) return into;
  forEachNumber(static_cast<Mask>(grid.candidates(node.cell) & ~bitOf(node.digit)),
                [&](int d) { orInto(openIndex(layout, d, node.cell)); });
  return into;
}

// A stamp for a new level, none of the count nodes bearing it yet.
unsigned nextLevelStamp(Scratch& s, int count) {
  if (s.arrival.size() < at(count)) s.arrival.resize(at(count), 0);
  if (++s.levelStamp == 0) {
    std::fill(s.arrival.begin(), s.arrival.end(), 0);
    s.levelStamp = 1;
  }
  return s.levelStamp;
}

// Every start searched at once, level by level: the states reached at one level from the states
// fresh at the one before, for all their starts in one pass of words. The first level at which a
// start reaches on a node it concludes something with is the shortest chain's length; the lowest
// such start is the one a search of each start in turn keeps. -1 when there is none.
// Width is the words of a start set when fixed, 0 for as many as the graph needs.
template <int Width>
int lowestShortestStartIn(const CandidateGrid& grid, const Graph& graph, Scratch& s) {
  const int count = graph.size();
  const int words = Width > 0 ? Width : (count + 63) / 64;
  // A node's fresh starts are written whenever it is fresh, its concluding ones when first
  // needed; the incoming sets are left empty by every level.
  s.concluding.fit(count, words);
  s.concludingKnown.assign(at(count), 0);
  for (int side = 0; side < 2; ++side) {
    s.reached[at(side)].clear(count, words);
    s.fresh[at(side)].fit(count, words);
  }
  s.incoming.fit(count, words);
  s.level.clear();
  for (int start = 0; start < count; ++start) {
    if (graph.strong.empty(start)) continue;
    s.reached[0].add(start, start);
    std::fill_n(s.fresh[0].of(start), words, 0);
    s.fresh[0].add(start, start);
    s.level.push_back(start);
  }
  for (int depth = 1; !s.level.empty(); ++depth) {
    const int to = depth % 2;  // odd levels reach nodes on across strong links
    const Adjacency& links = to == 1 ? graph.strong : graph.weak;
    StartSets& from = s.fresh[at(1 - to)];
    s.next.clear();
    const unsigned stamp = nextLevelStamp(s, count);
    for (const int a : s.level) {
      const std::uint64_t* starts = from.of(a);
      for (const int* b = links.begin(a); b != links.end(a); ++b) {
        std::uint64_t* into = s.incoming.of(*b);
        for (int w = 0; w < words; ++w) into[w] |= starts[w];
        if (s.arrival[at(*b)] != stamp) {
          s.arrival[at(*b)] = stamp;
          s.next.push_back(*b);
        }
      }
    }
    s.level.clear();
    int lowest = count;
    for (const int b : s.next) {
      std::uint64_t* into = s.incoming.of(b);
      std::uint64_t* reached = s.reached[at(to)].of(b);
      std::uint64_t* fresh = s.fresh[at(to)].of(b);
      std::uint64_t any = 0;
      for (int w = 0; w < words; ++w) {
        fresh[w] = into[w] & ~reached[w];
        reached[w] |= fresh[w];
        into[w] = 0;
        any |= fresh[w];
      }
      if (any == 0) continue;
      s.level.push_back(b);
      if (to == 0) continue;
      const std::uint64_t* concluding = concludingAt(grid, graph, s, b);
      for (int w = 0; w < words && w * 64 < lowest; ++w) {
        const std::uint64_t hits = fresh[w] & concluding[w];
        if (hits != 0) lowest = std::min(lowest, w * 64 + std::countr_zero(hits));
      }
    }
    if (lowest < count) return lowest;
  }
  return -1;
}

int lowestShortestStart(const CandidateGrid& grid, const Graph& graph, Scratch& s) {
  switch ((graph.size() + 63) / 64) {
    case 1: return lowestShortestStartIn<1>(grid, graph, s);
    case 2: return lowestShortestStartIn<2>(grid, graph, s);
    case 3: return lowestShortestStartIn<3>(grid, graph, s);
    case 4: return lowestShortestStartIn<4>(grid, graph, s);
    default: return lowestShortestStartIn<0>(grid, graph, s);
  }
}

// On a graph of this many nodes or fewer, searching each start in turn is the quicker.
constexpr int kEachStartUpTo = 64;

// The chain a search of each start in turn finds. While that search cannot run out of its budget
// (each start looks at no more than every state once), the lowest start of the shortest chains is
// found with all starts at once and only its own search is made again for its conclusion.
void searchChains(const CandidateGrid& grid, const Graph& graph, ChainSearch search, long& budget, Found& best) {
  Scratch& s = threadScratch();
  long starts = 0;
  for (int node = 0; node < graph.size(); ++node) starts += graph.strong.empty(node) ? 0 : 1;
  if (search == ChainSearch::EachStartInTurn || starts * 2 * graph.size() >= budget || graph.size() <= kEachStartUpTo) {
    searchEachStart(grid, graph, budget, best, s);
    return;
  }
  const int words = (graph.size() + 63) / 64;
  noteOpenCells(grid, graph, s, words);
  const int start = lowestShortestStart(grid, graph, s);
  if (start < 0) return;
  long own = budget;
  clearSeen(graph, s);
  searchFrom(grid, graph, start, own, best, s);
}

// Whether no search of the kind could run out of its budget on the grid: a chain graph without
// groups has a node at most for each candidate.
bool boundedWithoutGroups(const CandidateGrid& grid) {
  long candidates = 0;
  for (int d = 1; d <= grid.layout().size; ++d) candidates += countCells(grid.positions(d));
  return 2 * candidates * candidates < kChainSearchBudget;
}

// The numbers whose places changed since.
Mask numbersChangedSince(const CandidateGrid& grid, const NumberPlaces& before) {
  Mask numbers = 0;
  for (int d = 1; d <= grid.layout().size; ++d) {
    if (before[at(d)] != grid.positions(d)) numbers = static_cast<Mask>(numbers | bitOf(d));
  }
  return numbers;
}

bool chainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget, ChainSearch search, const NumberPlaces* before) {
  long budget = kChainSearchBudget;
  Found best;
  // Without the links inside cells every chain keeps to one number: the X-chains of all numbers
  // in one graph.
  GraphOptions options;
  options.unitLinks = kind != LongChain::XYChain;
  options.cellLinks = kind != LongChain::XChain;
  options.sameCellWeak = kind == LongChain::Alternating || kind == LongChain::GroupedAlternating;
  options.groups = kind == LongChain::GroupedAlternating;
  // An X-chain keeps to one number: one whose places are as they were when the search found
  // nothing has none that concludes. Leaving those numbers out keeps the order of the others'
  // nodes and links, so the chain found is the same, while the whole search could not have run
  // out of its budget.
  if (before != nullptr && kind == LongChain::XChain && boundedWithoutGroups(grid)) {
    options.numbers = numbersChangedSince(grid, *before);
  }
  Graph& graph = threadGraph();
  graph.build(grid, options);
  searchChains(grid, graph, search, budget, best);
  outOfBudget = budget <= 0;
  return best.conclusion.any() && apply(grid, best.conclusion);
}

}  // namespace

bool longChainStep(CandidateGrid& grid, LongChain kind) {
  bool outOfBudget = false;
  return longChainStep(grid, kind, outOfBudget);
}

bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget) {
  return longChainStep(grid, kind, outOfBudget, ChainSearch::Quickest);
}

bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget, ChainSearch search) {
  return chainStep(grid, kind, outOfBudget, search, nullptr);
}

bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget, const NumberPlaces* before) {
  return chainStep(grid, kind, outOfBudget, ChainSearch::Quickest, before);
}

}  // namespace qubrix::grading
