// The search for the long chains on the graph of one step (engine/ChainGraph.h). Every link is
// read from the grid, so a chain holds on any size and with the diagonals, which are units like
// the others.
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
#include "engine/ChainGraph.h"
#include "engine/Chains.h"

namespace qubrix::grading {
namespace {
using namespace chain_graph;

// What follows from "the start or the end is on"; empty when nothing is left to take.
struct Conclusion {
  std::vector<CellNumber> eliminations;
  CellNumber placement{-1, 0};
  bool any() const { return !eliminations.empty() || placement.cell >= 0; }
};

template <int W>
Conclusion concludeFrom(const CandidateGrid& grid, const Node<W>& s, const Node<W>& y, bool same) {
  Conclusion out;
  const auto takeAll = [&](const Cells<W>& hit, int d) {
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
  if (y.cell >= 0 && (grid.candidates(y.cell) & bitOf(s.digit)) != 0 && s.seen.test(y.cell)) {
    out.eliminations.push_back({y.cell, s.digit});
  }
  if (s.cell >= 0 && (grid.candidates(s.cell) & bitOf(y.digit)) != 0 && y.seen.test(s.cell)) {
    out.eliminations.push_back({s.cell, y.digit});
  }
  return out;
}

// Whether concludeFrom(grid, s, y, same) takes anything.
template <int W>
bool concludes(const CandidateGrid& grid, const Node<W>& s, const Node<W>& y, bool same) {
  if (same) return s.cell >= 0 || s.open.any();
  if (s.digit == y.digit) return (s.open & y.open).any();
  if (s.cell >= 0 && s.cell == y.cell) return countBits(grid.candidates(s.cell)) >= 3;
  return (y.cell >= 0 && s.open.test(y.cell)) || (s.cell >= 0 && y.open.test(s.cell));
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
    bits.resize(at(nodeCount * wordCount));
    // One call where assign writes a word at a time; an empty vector may hold no memory at all.
    if (!bits.empty()) std::memset(bits.data(), 0, bits.size() * sizeof(std::uint64_t));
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
  std::vector<std::uint64_t> strongWord;  // per node of a graph of up to 64 nodes: its strong links' nodes
  std::vector<std::uint64_t> weakWord;    // the same, its weak links', then the strong links' of those
  std::array<StartSets, 2> reached;  // per node off and on: the starts that reached it
  std::array<StartSets, 2> fresh;    // the same, those of the level last reached
  StartSets incoming;                // per node: the starts arriving at the level being reached
  std::vector<std::uint64_t> levelNodes;  // the nodes fresh at the level last reached
  std::vector<std::uint64_t> arrived;     // the nodes arrived at in the level being reached
  std::vector<unsigned char> marks;       // per node: 1 if arrived at in the level being reached
};

template <int W>
Graph<W>& threadGraph() {
  thread_local Graph<W> graph;
  return graph;
}

Scratch& threadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// Breadth first from each start in turn, the shortest chain with a conclusion kept; a start's
// search goes no deeper than the best chain so far. depth[state] holds for the start it was
// reached from, seen[state] says which: no clearing between starts. Each state enters the queue
// at most once a start, so the queue has room for them all.
template <int W>
void searchFrom(const CandidateGrid& grid, const Graph<W>& graph, int start, long& budget, Found& best, Scratch& s) {
  std::size_t queued = 0;
  const auto reach = [&](int state, int d) {
    if (s.seen[at(state)] == start) return false;
    s.seen[at(state)] = start;
    s.depth[at(state)] = d;
    s.queue[queued++] = state;
    return true;
  };
  reach(2 * start, 0);  // off
  bool done = false;
  for (std::size_t next = 0; next < queued && !done && budget > 0; ++next, --budget) {
    const int state = s.queue[next];
    const int node = state / 2;
    const int d = s.depth[at(state)];
    if (d + 1 >= best.length) break;
    if ((state & 1) == 0) {
      for (const int* other = graph.strong.begin(node); other != graph.strong.end(node); ++other) {
        if (!reach(2 * *other + 1, d + 1)) continue;
        const Node<W>& end = graph.nodes[at(*other)];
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

template <int W>
void clearSeen(const Graph<W>& graph, Scratch& s) {
  s.depth.resize(at(2 * graph.size()));
  s.queue.resize(at(2 * graph.size()));
  s.seen.assign(at(2 * graph.size()), -1);
}

template <int W>
void searchEachStart(const CandidateGrid& grid, const Graph<W>& graph, long& budget, Found& best, Scratch& s) {
  clearSeen(graph, s);
  for (int start = 0; start < graph.size() && budget > 0; ++start) {
    if (!graph.strong.empty(start)) searchFrom(grid, graph, start, budget, best, s);
  }
}

// A start set of Width words, 1 to 4, held in registers: the loops over its words written out,
// so that no store to one set makes the compiler read another again or test how they overlap.
template <int Width>
struct Held {
  static_assert(Width >= 1 && Width <= 4);
  std::uint64_t w0 = 0, w1 = 0, w2 = 0, w3 = 0;

  Held() = default;
  explicit Held(const std::uint64_t* from) {
    w0 = from[0];
    if constexpr (Width > 1) w1 = from[1];
    if constexpr (Width > 2) w2 = from[2];
    if constexpr (Width > 3) w3 = from[3];
  }
  void store(std::uint64_t* into) const {
    into[0] = w0;
    if constexpr (Width > 1) into[1] = w1;
    if constexpr (Width > 2) into[2] = w2;
    if constexpr (Width > 3) into[3] = w3;
  }
  void orInto(std::uint64_t* into) const {
    into[0] |= w0;
    if constexpr (Width > 1) into[1] |= w1;
    if constexpr (Width > 2) into[2] |= w2;
    if constexpr (Width > 3) into[3] |= w3;
  }
  Held without(const Held& other) const {
    Held out;
    out.w0 = w0 & ~other.w0;
    out.w1 = w1 & ~other.w1;
    out.w2 = w2 & ~other.w2;
    out.w3 = w3 & ~other.w3;
    return out;
  }
  Held operator|(const Held& other) const {
    Held out;
    out.w0 = w0 | other.w0;
    out.w1 = w1 | other.w1;
    out.w2 = w2 | other.w2;
    out.w3 = w3 | other.w3;
    return out;
  }
  Held operator&(const Held& other) const {
    Held out;
    out.w0 = w0 & other.w0;
    out.w1 = w1 & other.w1;
    out.w2 = w2 & other.w2;
    out.w3 = w3 & other.w3;
    return out;
  }
  bool any() const { return (w0 | w1 | w2 | w3) != 0; }
  // The first start of a set with any.
  int first() const {
    if (w0 != 0) return std::countr_zero(w0);
    if (w1 != 0) return 64 + std::countr_zero(w1);
    if (w2 != 0) return 128 + std::countr_zero(w2);
    return 192 + std::countr_zero(w3);
  }
};

// into |= from, for start sets of Width words (words of them when Width is 0).
template <int Width>
void orInto(std::uint64_t* into, const std::uint64_t* from, int words) {
  if constexpr (Width > 0) {
    Held<Width>(from).orInto(into);
  } else {
    for (int w = 0; w < words; ++w) into[w] |= from[w];
  }
}

std::size_t openIndex(const Layout& layout, int digit, int cell) { return at(digit * layout.cellCount + cell); }

// seesOpen for one search: per number d and cell c, the starts x for which concludeFrom(x, y)
// takes something by c, for a node y of d with c among its open cells or a cell node y at c of
// another number: the nodes of d whose open cells hold c, and the cell nodes at c of the other
// numbers. The table is cleared whole, a few kilobytes, which costs less than a test at each note.
// Width as lowestShortestStartIn takes it.
template <int W, int Width>
void noteOpenCells(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  const int words = Width > 0 ? Width : (graph.size() + 63) / 64;
  const Layout& layout = grid.layout();
  s.seesOpen.clear((layout.size + 1) * layout.cellCount, words);
  std::uint64_t* table = s.seesOpen.bits.data();
  for (int x = 0; x < graph.size(); ++x) {
    const Node<W>& node = graph.nodes[at(x)];
    const std::size_t word = at(x / 64);
    const std::uint64_t bit = std::uint64_t{1} << (x % 64);
    const auto note = [&](std::size_t entry) { table[entry * at(words) + word] |= bit; };
    forEachCell(node.open, [&](int c) { note(openIndex(layout, node.digit, c)); });
    if (node.cell < 0) continue;
    forEachNumber(static_cast<Mask>(grid.candidates(node.cell) & ~bitOf(node.digit)),
                  [&](int d) { note(openIndex(layout, d, node.cell)); });
  }
}

// The starts x for which concludeFrom(x, y) takes something: y itself when it is a cell or sees
// cells of its number; one of y's number whose open cells meet y's; a cell of another number in
// y's open cells; if y is a cell, the other numbers' nodes whose open cells hold y's cell, and the
// other numbers of y's cell when it has a third. The entries of seesOpen for y's number at its
// open cells hold all but the last two; those of y's cell for its other numbers hold the last two
// and y, which it has already when it is a cell. Found once per search, when first needed.
// Width as lowestShortestStartIn takes it.
template <int W, int Width>
const std::uint64_t* concludingAt(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s, int y) {
  const int words = Width > 0 ? Width : s.concluding.words;
  std::uint64_t* into = s.concluding.bits.data() + at(y * words);
  if (s.concludingKnown[at(y)] != 0) return into;
  s.concludingKnown[at(y)] = 1;
  const Layout& layout = grid.layout();
  const std::uint64_t* table = s.seesOpen.bits.data();
  const Node<W>& node = graph.nodes[at(y)];
  const auto gather = [&](const auto& orEntry) {
    forEachCell(node.open, [&](int c) { orEntry(table + openIndex(layout, node.digit, c) * at(words)); });
    if (node.cell < 0) return;
    forEachNumber(static_cast<Mask>(grid.candidates(node.cell) & ~bitOf(node.digit)),
                  [&](int d) { orEntry(table + openIndex(layout, d, node.cell) * at(words)); });
  };
  if constexpr (Width > 0) {
    Held<Width> starts;
    gather([&](const std::uint64_t* entry) { starts = starts | Held<Width>(entry); });
    starts.store(into);
  } else {
    std::fill_n(into, words, 0);
    gather([&](const std::uint64_t* entry) { orInto<Width>(into, entry, words); });
  }
  if (node.cell >= 0 || node.open.any()) s.concluding.add(y, y);
  return into;
}

// The 64 nodes from the mark of node 64 × v on, as a set; the marks cleared. A mark is 1 or 0, and
// a multiplication gathers eight of them at once.
std::uint64_t takeMarks(unsigned char* marks) {
  std::uint64_t nodes = 0;
  for (int k = 0; k < 8; ++k) {
    std::uint64_t eight = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&eight, marks + 8 * k, sizeof eight);
      eight = (eight * 0x0102040810204080u) >> 56;
    } else {
      for (int i = 0; i < 8; ++i) eight |= std::uint64_t{marks[8 * k + i]} << i;
    }
    nodes |= eight << (8 * k);
  }
  std::memset(marks, 0, 64);
  return nodes;
}

// Every start searched at once, level by level: the states reached at one level from the states
// fresh at the one before, for all their starts in one pass of words. The first level at which a
// start reaches on a node it concludes something with is the shortest chain's length; the lowest
// such start is the one a search of each start in turn keeps. -1 when there is none.
// The nodes fresh at a level, and those arrived at in the next, are sets of nodes as wide as a
// start set.
// Width is the words of a start set when fixed, 0 for as many as the graph needs.
template <int W, int Width>
int lowestShortestStartIn(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  const int count = graph.size();
  const int words = Width > 0 ? Width : (count + 63) / 64;
  const std::size_t stride = at(words);
  noteOpenCells<W, Width>(grid, graph, s);
  // A node's fresh starts are written whenever it is fresh, its concluding ones when first
  // needed; the incoming sets are left empty by every level.
  s.concluding.fit(count, words);
  s.concludingKnown.assign(at(count), 0);
  for (int side = 0; side < 2; ++side) {
    s.reached[at(side)].clear(count, words);
    s.fresh[at(side)].fit(count, words);
  }
  s.incoming.fit(count, words);
  s.levelNodes.assign(stride, 0);
  s.arrived.assign(stride, 0);
  std::uint64_t* levelNodes = s.levelNodes.data();
  std::uint64_t* arrived = s.arrived.data();
  std::uint64_t* incoming = s.incoming.bits.data();
  s.marks.assign(64 * stride, 0);
  unsigned char* marks = s.marks.data();
  for (int start = 0; start < count; ++start) {
    if (graph.strong.empty(start)) continue;
    s.reached[0].add(start, start);
    std::fill_n(s.fresh[0].of(start), words, 0);
    s.fresh[0].add(start, start);
    levelNodes[start / 64] |= std::uint64_t{1} << (start % 64);
  }
  for (int depth = 1;; ++depth) {
    const int to = depth % 2;  // odd levels reach nodes on across strong links
    const Adjacency& links = to == 1 ? graph.strong : graph.weak;
    const int* entries = links.entries.data();
    const int* begins = links.from.data();
    const int* ends = links.to.data();
    const std::uint64_t* from = s.fresh[at(1 - to)].bits.data();
    for (int v = 0; v < words; ++v) {
      for (std::uint64_t nodes = levelNodes[v]; nodes != 0; nodes &= nodes - 1) {
        const auto a = at(64 * v + std::countr_zero(nodes));
        const std::uint64_t* starts = from + a * stride;
        if constexpr (Width > 0) {
          const Held<Width> add(starts);
          for (const int* b = entries + begins[a]; b != entries + ends[a]; ++b) {
            add.orInto(incoming + at(*b) * stride);
            marks[*b] = 1;
          }
        } else {
          for (const int* b = entries + begins[a]; b != entries + ends[a]; ++b) {
            orInto<Width>(incoming + at(*b) * stride, starts, words);
            marks[*b] = 1;
          }
        }
      }
    }
    // A mark is a plain store where a bit set would wait on the word's last change.
    for (int v = 0; v < words; ++v) arrived[v] = takeMarks(marks + 64 * v);
    std::uint64_t* reachedRows = s.reached[at(to)].bits.data();
    std::uint64_t* freshRows = s.fresh[at(to)].bits.data();
    std::uint64_t anyFresh = 0;
    int lowest = count;
    for (int v = 0; v < words; ++v) {
      std::uint64_t freshNodes = 0;
      for (std::uint64_t nodes = arrived[v]; nodes != 0; nodes &= nodes - 1) {
        const int b = 64 * v + std::countr_zero(nodes);
        std::uint64_t* into = incoming + at(b) * stride;
        std::uint64_t* reached = reachedRows + at(b) * stride;
        std::uint64_t* fresh = freshRows + at(b) * stride;
        if constexpr (Width > 0) {
          const Held<Width> before(reached);
          const Held<Width> fresher = Held<Width>(into).without(before);
          fresher.store(fresh);
          (before | fresher).store(reached);
          Held<Width>().store(into);
          if (!fresher.any()) continue;
          freshNodes |= std::uint64_t{1} << (b % 64);
          if (to == 0) continue;
          const Held<Width> hits = fresher & Held<Width>(concludingAt<W, Width>(grid, graph, s, b));
          if (hits.any()) lowest = std::min(lowest, hits.first());
        } else {
          std::uint64_t any = 0;
          for (int w = 0; w < words; ++w) {
            fresh[w] = into[w] & ~reached[w];
            reached[w] |= fresh[w];
            into[w] = 0;
            any |= fresh[w];
          }
          if (any == 0) continue;
          freshNodes |= std::uint64_t{1} << (b % 64);
          if (to == 0) continue;
          const std::uint64_t* concluding = concludingAt<W, Width>(grid, graph, s, b);
          for (int w = 0; w < words && w * 64 < lowest; ++w) {
            const std::uint64_t hits = fresh[w] & concluding[w];
            if (hits != 0) lowest = std::min(lowest, w * 64 + std::countr_zero(hits));
          }
        }
      }
      levelNodes[v] = freshNodes;
      anyFresh |= freshNodes;
    }
    if (lowest < count) return lowest;
    if (anyFresh == 0) return -1;
  }
}

// Each start in turn on a graph of up to 64 nodes, the nodes reached on a word: a level is the OR
// of the nodes a weak and a strong link away from those fresh at the level before, but the ones
// reached before; the states off are not kept. The lowest start of the shortest chains, as a
// search of each start in turn keeps it, or -1: a start goes no deeper than the best chain so far.
template <int W>
int lowestShortestStartInWord(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  const int count = graph.size();
  const auto wordsOf = [&](const Adjacency& links, std::vector<std::uint64_t>& into) {
    into.resize(at(count));
    for (int a = 0; a < count; ++a) {
      std::uint64_t nodes = 0;
      for (const int* b = links.begin(a); b != links.end(a); ++b) nodes |= std::uint64_t{1} << *b;
      into[at(a)] = nodes;
    }
  };
  wordsOf(graph.strong, s.strongWord);
  wordsOf(graph.weak, s.weakWord);
  const auto linkedTo = [](std::uint64_t nodes, const std::vector<std::uint64_t>& words) {
    std::uint64_t out = 0;
    for (; nodes != 0; nodes &= nodes - 1) out |= words[at(std::countr_zero(nodes))];
    return out;
  };
  // Per node: the nodes strongly linked to one weakly linked to it. The nodes a chain reaches on
  // two links after some are those linked so to them but the ones reached on before: a node
  // weakly linked to one of them reached off before had its strong links' nodes reached on then.
  for (int a = 0; a < count; ++a) s.weakWord[at(a)] = linkedTo(s.weakWord[at(a)], s.strongWord);
  int bestLength = 1 << 30;
  int bestStart = -1;
  for (int x = 0; x < count; ++x) {
    if (graph.strong.empty(x)) continue;
    const Node<W>& start = graph.nodes[at(x)];
    std::uint64_t on = s.strongWord[at(x)];
    std::uint64_t reachedOn = 0;
    for (int depth = 1; depth < bestLength && on != 0; depth += 2) {  // the states on at depth
      reachedOn |= on;
      // A chain reversed is a chain, and concludes the same: an end below the start was found
      // from that end, as long a chain, when it was the start.
      for (std::uint64_t ends = on & (~std::uint64_t{0} << x); ends != 0; ends &= ends - 1) {
        const int y = std::countr_zero(ends);
        if (concludes(grid, start, graph.nodes[at(y)], y == x)) {
          bestLength = depth;
          bestStart = x;
          break;
        }
      }
      on = linkedTo(on, s.weakWord) & ~reachedOn;
    }
  }
  return bestStart;
}

template <int W>
int lowestShortestStart(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  switch ((graph.size() + 63) / 64) {
    case 1: return lowestShortestStartInWord(grid, graph, s);
    case 2: return lowestShortestStartIn<W, 2>(grid, graph, s);
    case 3: return lowestShortestStartIn<W, 3>(grid, graph, s);
    case 4: return lowestShortestStartIn<W, 4>(grid, graph, s);
    default: return lowestShortestStartIn<W, 0>(grid, graph, s);
  }
}

// The chain a search of each start in turn finds. While that search cannot run out of its budget
// (each start looks at no more than every state once), the lowest start of the shortest chains is
// found quicker (all starts at once, or on a small graph each start's states as a word of nodes)
// and only its own search is made again for its conclusion.
template <int W>
void searchChains(const CandidateGrid& grid, const Graph<W>& graph, ChainSearch search, long& budget, Found& best) {
  Scratch& s = threadScratch();
  // No more starts than nodes: counting them is needed only on the largest graphs.
  const long nodes = graph.size();
  long starts = nodes;
  if (starts * 2 * nodes >= budget) {
    starts = 0;
    for (int node = 0; node < graph.size(); ++node) starts += graph.strong.empty(node) ? 0 : 1;
  }
  if (search == ChainSearch::EachStartInTurn || starts * 2 * nodes >= budget) {
    searchEachStart(grid, graph, budget, best, s);
    return;
  }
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

template <int W>
void buildAndSearchIn(const CandidateGrid& grid, const GraphOptions& options, ChainSearch search, long& budget, Found& best) {
  Graph<W>& graph = threadGraph<W>();
  graph.build(grid, options);
  searchChains(grid, graph, search, budget, best);
}

// The graph with two words to a cell set up to 9-row boards, and with four, enough for every
// board, above: two kinds of graph keep the code small.
void buildAndSearch(const CandidateGrid& grid, const GraphOptions& options, ChainSearch search, long& budget, Found& best) {
  static_assert(kMaxCells <= 4 * 64);
  if (wordsFor(grid.layout()) <= 2) {
    buildAndSearchIn<2>(grid, options, search, budget, best);
  } else {
    buildAndSearchIn<4>(grid, options, search, budget, best);
  }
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
  buildAndSearch(grid, options, search, budget, best);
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
