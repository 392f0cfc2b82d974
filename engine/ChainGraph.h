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
// one stretch of the entries; entries past the last stretch are spare room.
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
  // Out of line: one call a step, and a profile shows the build whole.
  [[gnu::noinline]] void build(const CandidateGrid& grid, const GraphOptions& options) {
    grid_ = &grid;
    options_ = options;
    const Layout& layout = grid.layout();
    prepareFor(layout);
    groupCount_ = 0;
    nodes.clear();
    linkEnds_.clear();
    nextLink_.clear();
    linksOf_.clear();
    localOf_.clear();
    std::fill(numberCount_.begin(), numberCount_.end(), 0);
    if (++stamp_ == 0) std::fill(groupSlot_.begin(), groupSlot_.end(), Slot{});
    for (int d = 1; d <= layout.size; ++d) {
      positions_[at(d)] = Cells<W>::of(grid.positions(d));
      withNode_[at(d)] = Cells<W>{};
      withGroup_[at(d)] = Cells<W>{};
    }
    if (options.unitLinks) addUnitLinks();
    if (options.cellLinks) addCellLinks();
    sortByNumber();
    fillStrong();
    fillWeak();
  }

  int size() const { return static_cast<int>(nodes.size()); }
  int nodeAt(int digit, int cell) const { return cellNode[at(digit * cellStride_ + cell)]; }

  std::vector<Node<W>> nodes;
  Adjacency strong;  // per node: the nodes strongly linked to it, in the order the links were made
  Adjacency weak;    // per node: the nodes weakly linked to it, its number's by index, then its cell's
  std::vector<int> cellNode;  // per number and cell: its node, -1 for none

 private:
  // A group of the number and meet of a slot; the one made there before it, and the one made before
  // it with the same number and first cell (-1 for none); its entry in groupAtCell_.
  struct Group {
    Cells<W> cells;
    unsigned inBlock = 0;
    int node = -1;
    int local = 0;  // its place among its number's nodes
    int before = -1;
    int sameFirst = -1;
    int atCell = 0;
  };
  // The groups made for a number in a meet in the build of the stamp.
  struct Slot {
    unsigned stamp = 0;
    int latest = -1;
  };

  // Only the entries of the last graph's cell nodes are set, where the layout is the same; the
  // tables by number and meet are sized for the layout.
  void prepareFor(const Layout& layout) {
    if (layout_ != &layout || cellStride_ != layout.cellCount || meetCount_ != static_cast<int>(layout.intersections.size()) ||
        positions_.size() != at(layout.size + 1)) {
      layout_ = &layout;
      cellStride_ = layout.cellCount;
      cellNode.assign(at((layout.size + 1) * layout.cellCount), -1);
      meetCount_ = static_cast<int>(layout.intersections.size());
      groupSlot_.assign(at((layout.size + 1) * meetCount_), Slot{});
      positions_.resize(at(layout.size + 1));
      withNode_.resize(at(layout.size + 1));
      withGroup_.resize(at(layout.size + 1));
      numberStart_.resize(at(layout.size + 2));
      groupAtCell_.assign(cellNode.size(), -1);
      localAt_.assign(cellNode.size(), 0);
      numberCount_.resize(at(layout.size + 1));
      cellNumbers_.assign(at(layout.cellCount), 0);
      groupCount_ = 0;
      notePairMeets(layout);
      return;
    }
    for (const Node<W>& node : nodes) {
      if (node.cell >= 0) {
        cellNode[at(node.digit * cellStride_ + node.cell)] = -1;
        cellNumbers_[at(node.cell)] = 0;
      }
    }
    for (int g = 0; g < groupCount_; ++g) groupAtCell_[at(groups_[at(g)].atCell)] = -1;
  }

  // Per block and pair of its places i < j: the first of its meets holding both, -1 for none.
  void notePairMeets(const Layout& layout) {
    const int n = layout.size;
    pairMeet_.assign(at(static_cast<int>(layout.unitCells.size()) * n * n), -1);
    for (std::size_t u = 0; u < layout.unitCells.size(); ++u) {
      for (const int m : layout.unitMeets[u]) {
        if (layout.intersections[at(m)].block != static_cast<int>(u)) continue;
        const unsigned inBlock = layout.intersections[at(m)].inBlock;
        for (unsigned i = inBlock; i != 0; i &= i - 1) {
          for (unsigned j = i & (i - 1); j != 0; j &= j - 1) {
            int& slot = pairMeet_[at((static_cast<int>(u) * n + std::countr_zero(i)) * n + std::countr_zero(j))];
            if (slot < 0) slot = m;
          }
        }
      }
    }
  }

  int nodeOfCell(int digit, int cell) {
    const int id = cellNode[at(digit * cellStride_ + cell)];
    return id >= 0 ? id : addCellNode(digit, cell);
  }

  // Made once for each cell node, out of the way of the many look-ups.
  [[gnu::noinline]] int addCellNode(int digit, int cell) {
    Cells<W> one;
    one.set(cell);
    withNode_[at(digit)].set(cell);
    cellNumbers_[at(cell)] = static_cast<Mask>(cellNumbers_[at(cell)] | bitOf(digit));
    const int id = addNode(digit, cell, one, Cells<W>::of(layout_->peers[at(cell)]));
    cellNode[at(digit * cellStride_ + cell)] = id;
    localAt_[at(digit * cellStride_ + cell)] = localOf_[at(id)];
    return id;
  }

  // The node of a number's places in a unit (bit i for the unit's cell i): a cell, or a group
  // lying in the meet m.
  int nodeOfPlaces(int digit, int unit, unsigned places, int m) {
    if ((places & (places - 1)) == 0) return nodeOfCell(digit, layout_->unitCells[at(unit)][at(std::countr_zero(places))]);
    return nodeOfGroup(digit, unit, places, m);
  }

  // A group is known by its meet and its places in the meet's block, found through the number's
  // and meet's slot: the groups made there in this build, latest first.
  int nodeOfGroup(int digit, int unit, unsigned places, int m) {
    const Intersection& meet = layout_->intersections[at(m)];
    const unsigned inBlock = unit == meet.block ? places : grid_->places(meet.block, digit) & unsigned{meet.inBlock};
    Slot& slot = groupSlot_[at(digit * meetCount_ + m)];
    if (slot.stamp != stamp_) {
      slot.stamp = stamp_;
      slot.latest = -1;
    }
    for (int g = slot.latest; g >= 0; g = groups_[at(g)].before) {
      if (groups_[at(g)].inBlock == inBlock) return groups_[at(g)].node;
    }
    return addGroupNode(digit, meet.block, inBlock, slot);
  }

  [[gnu::noinline]] int addGroupNode(int digit, int block, unsigned inBlock, Slot& slot) {
    const Layout& layout = *layout_;
    Cells<W> cells;
    Cells<W> seen = Cells<W>::all();
    const auto& blockCells = layout.unitCells[at(block)];
    for (unsigned bits = inBlock; bits != 0; bits &= bits - 1) {
      const int c = blockCells[at(std::countr_zero(bits))];
      cells.set(c);
      seen &= Cells<W>::of(layout.peers[at(c)]);
    }
    const int id = addNode(digit, -1, cells, seen);
    const int first = blockCells[at(std::countr_zero(inBlock))];
    const int atCell = digit * cellStride_ + first;
    withGroup_[at(digit)].set(first);
    if (at(groupCount_) == groups_.size()) groups_.emplace_back();
    groups_[at(groupCount_)] = {cells, inBlock, id, localOf_[at(id)], slot.latest, groupAtCell_[at(atCell)], atCell};
    slot.latest = groupCount_;
    groupAtCell_[at(atCell)] = groupCount_++;
    return id;
  }

  int addNode(int digit, int cell, const Cells<W>& cells, const Cells<W>& seen) {
    const int id = size();
    nodes.push_back({digit, cell, cells, seen, seen & positions_[at(digit)]});
    linksOf_.push_back(-1);
    localOf_.push_back(numberCount_[at(digit)]++);
    return id;
  }

  // A link made once: a node just made has none yet, so only two older nodes can repeat one.
  void linkNodes(int na, int nb, int older) {
    if (na < older && nb < older) {
      for (int l = linksOf_[at(na)]; l >= 0; l = nextLink_[at(l)][linkEnds_[at(l)][0] == na ? 0 : 1]) {
        if (linkEnds_[at(l)][0] == nb || linkEnds_[at(l)][1] == nb) return;
      }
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
    const int older = size();
    const int b = nodeOfCell(d2, c2);
    const int a = nodeOfCell(d1, c1);
    linkNodes(a, b, older);
  }

  // Places of a number in a unit, as nodeOfPlaces takes them.
  struct Part {
    unsigned places;
    int meet;
  };

  void addLink(int digit, int unit, Part a, Part b) {
    const int older = size();
    const int nb = nodeOfPlaces(digit, unit, b.places, b.meet);
    const int na = nodeOfPlaces(digit, unit, a.places, a.meet);
    linkNodes(na, nb, older);
  }

  // The places of each number in each unit that split into exactly two nodes. A unit's places
  // are taken in the order of its cells, which is the order of the cell numbers. A number placed
  // in the unit has no places there.
  void addUnitLinks() {
    const Layout& layout = *layout_;
    const unsigned wanted = unsigned{options_.numbers} & unsigned{layout.full};
    for (std::size_t u = 0; u < layout.unitSets.size(); ++u) {
      const int unit = static_cast<int>(u);
      const auto& cells = layout.unitCells[u];
      const bool block = layout.unitKinds[u] == UnitKind::Block;
      for (unsigned numbers = wanted & ~unsigned{grid_->placedIn(unit)}; numbers != 0; numbers &= numbers - 1) {
        const int d = std::countr_zero(numbers) + 1;
        const unsigned places = grid_->places(unit, d);
        const unsigned rest = places & (places - 1);
        if (rest == 0) continue;
        if ((rest & (rest - 1)) == 0) {
          linkCells(d, cells[at(std::countr_zero(places))], d, cells[at(std::countr_zero(rest))]);
        } else if (options_.groups) {
          if (block) {
            addBlockGroupLinks(d, places, unit);
          } else {
            addLineGroupLinks(d, places, unit);
          }
        }
      }
    }
  }

  // A line's places in exactly two blocks (a cell alone where a block meets the line in one cell).
  void addLineGroupLinks(int d, unsigned places, int unit) {
    const Layout& layout = *layout_;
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
  // one line: the rows, the columns, or a cross of a row and a column. Two cells lie on one line
  // at most, so the line of the rest's first two cells is the only one that may hold it.
  void addBlockGroupLinks(int d, unsigned places, int unit) {
    const Layout& layout = *layout_;
    const auto& meets = layout.unitMeets[at(unit)];
    for (const int m : meets) {
      const unsigned rest = places & ~unsigned{layout.intersections[at(m)].inBlock};
      if (rest == places || rest == 0) continue;
      int restMeet = -1;
      const unsigned second = rest & (rest - 1);
      if (second != 0) {
        restMeet = pairMeet_[at((unit * layout.size + std::countr_zero(rest)) * layout.size + std::countr_zero(second))];
        if (restMeet < 0 || (rest & ~unsigned{layout.intersections[at(restMeet)].inBlock}) != 0) continue;
      }
      addLink(d, unit, {places & ~rest, m}, {rest, restMeet});
    }
  }

  void addCellLinks() {
    grading::forEachCell(grid_->bivalueCells(), [&](int cell) {
      const unsigned m = grid_->candidates(cell);
      linkCells(std::countr_zero(m) + 1, cell, 32 - std::countl_zero(m), cell);
    });
  }

  // The nodes of each number by index.
  void sortByNumber() {
    const int size = layout_->size;
    numberStart_[1] = 0;
    for (int d = 1; d <= size; ++d) numberStart_[at(d + 1)] = numberStart_[at(d)] + numberCount_[at(d)];
    byNumber_.resize(nodes.size());
    for (int x = 0; x < static_cast<int>(nodes.size()); ++x) byNumber_[at(numberStart_[at(nodes[at(x)].digit)] + localOf_[at(x)])] = x;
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

  // Weak links by number, then within cells. A node of the number, a cell or a group of its
  // places, sees every cell of the node exactly when its cells are open cells of the node: the
  // cells are found among the open ones, the groups by their first cell. The number's nodes are
  // marked by their place among its nodes, which is the order of their indices.
  void fillWeak() {
    const Layout& layout = *layout_;
    const int count = size();
    weak.from.resize(at(count));
    weak.to.resize(at(count));
    // The entries keep their size from build to build, past the last node's end as room: a vector
    // grown back to its capacity would write every entry past its size again.
    std::vector<int>& out = weak.entries;
    std::size_t end = 0;
    for (int d = 1; d <= layout.size; ++d) {
      const int* members = byNumber_.data() + numberStart_[at(d)];
      const int memberCount = numberStart_[at(d + 1)] - numberStart_[at(d)];
      if (memberCount == 0) continue;
      const std::size_t words = at((memberCount + 63) / 64);
      if (around_.size() < words) around_.resize(words, 0);
      std::uint64_t* around = around_.data();  // all zero but while one node is marked
      const auto mark = [around](int y) { around[static_cast<unsigned>(y) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(y) % 64); };
      const int* localAt = localAt_.data() + d * cellStride_;
      const int* groupsAt = groupAtCell_.data() + d * cellStride_;
      const Cells<W>& withNode = withNode_[at(d)];
      const Cells<W>& withGroup = withGroup_[at(d)];
      const bool sameCell = options_.sameCellWeak;
      for (int k = 0; k < memberCount; ++k) {
        const int x = members[k];
        const Node<W>& node = nodes[at(x)];
        for (std::size_t w = 0; w < W; ++w) {
          const std::uint64_t open = node.open.words[w];
          for (std::uint64_t bits = open & withNode.words[w]; bits != 0; bits &= bits - 1) mark(localAt[64 * w + at(std::countr_zero(bits))]);
          for (std::uint64_t bits = open & withGroup.words[w]; bits != 0; bits &= bits - 1) {
            for (int g = groupsAt[64 * w + at(std::countr_zero(bits))]; g >= 0; g = groups_[at(g)].sameFirst) {
              if (groups_[at(g)].cells.within(node.open)) mark(groups_[at(g)].local);
            }
          }
        }
        // At most all the number's other nodes, and a node for each other number of the cell.
        if (end + at(memberCount + layout.size) > out.size()) out.resize(std::max(2 * out.size(), end + at(memberCount + layout.size)));
        int* const first = out.data() + end;
        int* o = first;
        for (std::size_t w = 0; w < words; ++w) {
          for (std::uint64_t bits = around[w]; bits != 0; bits &= bits - 1) *o++ = members[64 * w + at(std::countr_zero(bits))];
          around[w] = 0;
        }
        if (sameCell && node.cell >= 0) {
          for (unsigned m = cellNumbers_[at(node.cell)] & ~unsigned{bitOf(d)}; m != 0; m &= m - 1) {
            *o++ = cellNode[at((std::countr_zero(m) + 1) * cellStride_ + node.cell)];
          }
        }
        weak.from[at(x)] = static_cast<int>(end);
        end += static_cast<std::size_t>(o - first);
        weak.to[at(x)] = static_cast<int>(end);
      }
    }
  }

  const CandidateGrid* grid_ = nullptr;
  const Layout* layout_ = nullptr;
  GraphOptions options_;
  int cellStride_ = 0;  // the cells per number in cellNode
  int meetCount_ = 0;
  unsigned stamp_ = 0;  // counts the builds on this layout
  std::vector<Cells<W>> positions_;  // per number: its cells
  std::vector<Cells<W>> withNode_;   // per number: the cells with a node of it
  std::vector<Cells<W>> withGroup_;  // per number: the first cells of its groups
  std::vector<int> groupAtCell_;     // per number and cell, as cellNode: the latest group first there
  std::vector<Mask> cellNumbers_;    // per cell: the numbers with a node there
  std::vector<Slot> groupSlot_;      // per number and meet
  std::vector<int> pairMeet_;        // per unit and pair of places, as notePairMeets
  std::vector<Group> groups_;
  int groupCount_ = 0;
  std::vector<int> numberStart_;     // per number: where its nodes start in byNumber_
  std::vector<int> numberCount_;     // per number: its nodes so far
  std::vector<int> localOf_;         // per node: its place among its number's nodes
  std::vector<int> localAt_;         // per number and cell, as cellNode: the place of its node
  std::vector<int> byNumber_;        // the nodes by number, then index
  std::vector<std::uint64_t> around_;  // the nodes of a number weakly linked to one node, a bit each by place
  std::vector<std::array<int, 2>> linkEnds_;
  std::vector<int> linksOf_;                  // per node: its latest link, -1 for none
  std::vector<std::array<int, 2>> nextLink_;  // per link: the link before it of its first end, of its second
};

}  // namespace qubrix::grading::chain_graph
