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

std::size_t openIndex(const Layout& layout, int digit, int cell) { return at(digit * layout.cellCount + cell); }

// seesOpen for one search: per number d and cell c, the starts x for which concludeFrom(x, y)
// takes something by c, for a node y of d with c among its open cells or a cell node y at c of
// another number: the nodes of d whose open cells hold c, and the cell nodes at c of the other
// numbers. An entry holds for the search whose number its stamp bears, and is empty otherwise.
// Width as lowestShortestStartIn takes it.
template <int W, int Width>
void noteOpenCells(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  const int words = Width > 0 ? Width : (graph.size() + 63) / 64;
  const Layout& layout = grid.layout();
  const int entries = (layout.size + 1) * layout.cellCount;
  if (s.seesOpen.words != words || s.seesOpen.bits.size() != at(entries * words)) {
    s.seesOpen.clear(entries, words);
    s.openStamp.assign(at(entries), 0);
  }
  ++s.search;
  const auto note = [&](std::size_t entry, int x) {
    std::uint64_t* bits = s.seesOpen.bits.data() + entry * at(words);
    if (s.openStamp[entry] != s.search) {
      s.openStamp[entry] = s.search;
      for (int w = 0; w < words; ++w) bits[w] = w == x / 64 ? std::uint64_t{1} << (x % 64) : 0;
    } else {
      bits[x / 64] |= std::uint64_t{1} << (x % 64);
    }
  };
  for (int x = 0; x < graph.size(); ++x) {
    const Node<W>& node = graph.nodes[at(x)];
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
// Width as lowestShortestStartIn takes it.
template <int W, int Width>
const std::uint64_t* concludingAt(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s, int y) {
  const int words = Width > 0 ? Width : s.concluding.words;
  std::uint64_t* into = s.concluding.bits.data() + at(y * words);
  if (s.concludingKnown[at(y)] != 0) return into;
  s.concludingKnown[at(y)] = 1;
  const Layout& layout = grid.layout();
  std::fill_n(into, words, 0);
  const auto orInto = [&](std::size_t entry) {
    if (s.openStamp[entry] != s.search) return;
    const std::uint64_t* from = s.seesOpen.bits.data() + entry * at(words);
    for (int w = 0; w < words; ++w) into[w] |= from[w];
  };
  const Node<W>& node = graph.nodes[at(y)];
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
template <int W, int Width>
int lowestShortestStartIn(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  const int count = graph.size();
  const int words = Width > 0 ? Width : (count + 63) / 64;
  // A node's start set in one of the sets, the words known at compile time where Width is.
  const auto row = [&](StartSets& sets, int node) { return sets.bits.data() + at(node * words); };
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
  // A node is at most once in a level and once among the arrivals: room for every node in each.
  s.level.resize(at(count));
  s.next.resize(at(count));
  std::size_t levelSize = 0;
  for (int start = 0; start < count; ++start) {
    if (graph.strong.empty(start)) continue;
    s.reached[0].add(start, start);
    std::fill_n(s.fresh[0].of(start), words, 0);
    s.fresh[0].add(start, start);
    s.level[levelSize++] = start;
  }
  for (int depth = 1; levelSize != 0; ++depth) {
    const int to = depth % 2;  // odd levels reach nodes on across strong links
    const Adjacency& links = to == 1 ? graph.strong : graph.weak;
    StartSets& from = s.fresh[at(1 - to)];
    std::size_t nextSize = 0;
    const unsigned stamp = nextLevelStamp(s, count);
    for (std::size_t i = 0; i < levelSize; ++i) {
      const int a = s.level[i];
      const std::uint64_t* starts = row(from, a);
      for (const int* b = links.begin(a); b != links.end(a); ++b) {
        std::uint64_t* into = row(s.incoming, *b);
        for (int w = 0; w < words; ++w) into[w] |= starts[w];
        if (s.arrival[at(*b)] != stamp) {
          s.arrival[at(*b)] = stamp;
          s.next[nextSize++] = *b;
        }
      }
    }
    levelSize = 0;
    int lowest = count;
    for (std::size_t i = 0; i < nextSize; ++i) {
      const int b = s.next[i];
      std::uint64_t* into = row(s.incoming, b);
      std::uint64_t* reached = row(s.reached[at(to)], b);
      std::uint64_t* fresh = row(s.fresh[at(to)], b);
      std::uint64_t any = 0;
      for (int w = 0; w < words; ++w) {
        fresh[w] = into[w] & ~reached[w];
        reached[w] |= fresh[w];
        into[w] = 0;
        any |= fresh[w];
      }
      if (any == 0) continue;
      s.level[levelSize++] = b;
      if (to == 0) continue;
      const std::uint64_t* concluding = concludingAt<W, Width>(grid, graph, s, b);
      for (int w = 0; w < words && w * 64 < lowest; ++w) {
        const std::uint64_t hits = fresh[w] & concluding[w];
        if (hits != 0) lowest = std::min(lowest, w * 64 + std::countr_zero(hits));
      }
    }
    if (lowest < count) return lowest;
  }
  return -1;
}

template <int W>
int lowestShortestStart(const CandidateGrid& grid, const Graph<W>& graph, Scratch& s) {
  switch ((graph.size() + 63) / 64) {
    case 1: return lowestShortestStartIn<W, 1>(grid, graph, s);
    case 2: return lowestShortestStartIn<W, 2>(grid, graph, s);
    case 3: return lowestShortestStartIn<W, 3>(grid, graph, s);
    case 4: return lowestShortestStartIn<W, 4>(grid, graph, s);
    default: return lowestShortestStartIn<W, 0>(grid, graph, s);
  }
}

// On a graph of this many nodes or fewer, searching each start in turn is the quicker.
constexpr int kEachStartUpTo = 64;

// The chain a search of each start in turn finds. While that search cannot run out of its budget
// (each start looks at no more than every state once), the lowest start of the shortest chains is
// found with all starts at once and only its own search is made again for its conclusion.
template <int W>
void searchChains(const CandidateGrid& grid, const Graph<W>& graph, ChainSearch search, long& budget, Found& best) {
  Scratch& s = threadScratch();
  long starts = 0;
  for (int node = 0; node < graph.size(); ++node) starts += graph.strong.empty(node) ? 0 : 1;
  if (search == ChainSearch::EachStartInTurn || starts * 2 * graph.size() >= budget || graph.size() <= kEachStartUpTo) {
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
