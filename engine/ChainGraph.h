// The graph of the long chains: a node for each number in a cell or group that some strong link
// holds, the strong links read from the units' places and the cells with two numbers, the weak
// links from which nodes of a number see each other and which share a cell. Built afresh for
// each step from the candidates as they stand, its buffers kept from step to step.
// Words: a graph's cell sets have only the words its board's cells need (W of them), so that a
// node of a 9-row board is a few words, not four sets of 256 bits; a node's number is its digit.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/BitCount.h"
#include "engine/Chains.h"

namespace qubrix::grading::chain_graph {

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A cell set in W words, cell 64 × w + i at bit i of word w: the first W words of a CellSet.
template <int W>
struct Cells {
  std::array<std::uint64_t, W> words{};

  static Cells of(const CellSet& cells) {
    static_assert(std::is_trivially_copyable_v<CellSet> && W * sizeof(std::uint64_t) <= sizeof(CellSet));
    Cells out;
    std::memcpy(out.words.data(), &cells, sizeof out.words);
    return out;
  }
  static Cells all() {
    Cells out;
    out.words.fill(~std::uint64_t{0});
    return out;
  }
  void set(int cell) { words[at(cell / 64)] |= std::uint64_t{1} << (cell % 64); }
  bool test(int cell) const { return (words[at(cell / 64)] >> (cell % 64) & 1) != 0; }
  bool any() const {
    std::uint64_t bits = 0;
    for (const std::uint64_t word : words) bits |= word;
    return bits != 0;
  }
  Cells& operator&=(const Cells& other) {
    for (std::size_t w = 0; w < words.size(); ++w) words[w] &= other.words[w];
    return *this;
  }
  friend Cells operator&(Cells a, const Cells& b) { return a &= b; }
  // Whether every cell of the set is one of the other's.
  bool within(const Cells& other) const {
    std::uint64_t outside = 0;
    for (std::size_t w = 0; w < words.size(); ++w) outside |= words[w] & ~other.words[w];
    return outside == 0;
  }
};

// The words a board's cell sets need.
inline int wordsFor(const Layout& layout) { return (layout.cellCount + 63) / 64; }

template <int W>
struct Node {
  int digit;
  int cell;  // -1 for a group
  Cells<W> cells;
  Cells<W> seen;  // the cells that see every cell of the node
  Cells<W> open;  // the cells among those still holding the number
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

// The cells of a set in order, word by word.
template <int W, typename Visit>
void forEachCell(const Cells<W>& cells, const Visit& visit) {
  for (std::size_t w = 0; w < cells.words.size(); ++w) {
    for (std::uint64_t bits = cells.words[w]; bits != 0; bits &= bits - 1) visit(static_cast<int>(64 * w) + std::countr_zero(bits));
  }
}

template <typename Visit>
void forEachNumber(Mask numbers, const Visit& visit) {
  for (unsigned m = numbers; m != 0; m &= m - 1) visit(std::countr_zero(m) + 1);
}

// The graph of one step. Its buffers outlive the step (one graph per thread), so that the many
// steps of a solve allocate nothing once they have grown.
template <int W>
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
      for (const Node<W>& node : nodes) {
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

  std::vector<Node<W>> nodes;
  Adjacency strong;  // per node: the nodes strongly linked to it, in the order the links were made
  Adjacency weak;    // per node: the nodes weakly linked to it, its number's by index, then its cell's
  std::vector<int> cellNode;  // per number and cell: its node, -1 for none

 private:
  int nodeOfCell(int digit, int cell) {
    int& id = cellNode[at(digit * grid_->layout().cellCount + cell)];
    if (id < 0) {
      Cells<W> one;
      one.set(cell);
      id = addNode(digit, cell, one, Cells<W>::of(grid_->layout().peers[at(cell)]));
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
    Cells<W> cells;
    Cells<W> seen = Cells<W>::all();
    for (unsigned bits = inBlock; bits != 0; bits &= bits - 1) {
      const int c = layout.unitCells[at(meet.block)][at(std::countr_zero(bits))];
      cells.set(c);
      seen &= Cells<W>::of(layout.peers[at(c)]);
    }
    const int id = addNode(digit, -1, cells, seen);
    groups.push_back(id);
    keys.push_back(key);
    return id;
  }

  int addNode(int digit, int cell, const Cells<W>& cells, const Cells<W>& seen) {
    const int id = size();
    nodes.push_back({digit, cell, cells, seen, seen & Cells<W>::of(grid_->positions(digit))});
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
        const Node<W>& node = nodes[at(x)];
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
            if (nodes[at(y)].seen.test(node.cell)) mark(y);
          }
        } else {
          for (const int y : groupsOf_[at(d)]) {
            if (y != x && nodes[at(y)].cells.within(node.open)) mark(y);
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

}  // namespace qubrix::grading::chain_graph
