// The chain techniques: patterns of strong and weak links between candidates, from the short
// single-number ones (skyscraper, two-string kite, turbot fish, empty rectangle) and the W-wing to
// X-chains, XY-chains and alternating inference chains, with or without grouped nodes.
// Words: a node is a number in one cell, or in a group (two or more cells of one block and one
// line, taken as one: the number lies in one of them); a node is on when the number is there. A
// strong link joins two nodes of which one at least is on: the only two places of a number in a
// unit, or the only two numbers of a cell. A weak link joins two nodes that are not both on: one
// number in cells that all see each other, or two numbers in one cell. A chain runs from a node
// off to its end on, strong and weak links in turn, so its first or its last node is on.
#pragma once

#include <array>

#include "engine/CandidateGrid.h"

namespace qubrix::grading {

// The short single-number chains of three links, strong, weak, strong: both strong links in rows
// or both in columns (skyscraper); one in a row and one in a column, their inner ends sharing a
// block (two-string kite); any other (turbot fish); a strong link in a block between groups
// (empty rectangle).
enum class ShortChain { Skyscraper, TwoStringKite, TurbotFish, EmptyRectangle };
// Only the numbers of the mask (bit v-1 for v) are searched.
bool shortChainStep(CandidateGrid& grid, ShortChain kind, Mask numbers = static_cast<Mask>(~0u));

// Two cells of the same two numbers x and y that do not see each other, joined by a strong link
// on x whose ends see one cell each: a cell seeing both loses y.
bool wWingStep(CandidateGrid& grid);

// The longer chains, the shortest found first: one number's strong links in units (X-chain), the
// strong links of cells with two numbers (XY-chain), both kinds (alternating inference chain),
// and both with groups (grouped alternating inference chain).
enum class LongChain { XChain, XYChain, Alternating, GroupedAlternating };
bool longChainStep(CandidateGrid& grid, LongChain kind);
// The same, saying whether the search ran out of its budget (see below) before it ended.
bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget);
// A step searches from each start node in turn, the shortest chain kept, the first start's among
// equals. Quickest finds that same chain with all starts at once where the search cannot run out
// of its budget and the graph is large enough to gain by it; EachStartInTurn always goes start by
// start, the plain search the quick one is checked against.
enum class ChainSearch { Quickest, EachStartInTurn };
bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget, ChainSearch search);

// Each number's places, as CandidateGrid::positions.
using NumberPlaces = std::array<CellSet, kMaxSize + 1>;
// The same step where the same kind's search found nothing (and did not run out of its budget) on
// this grid when each number's places were `before`, the grid having only lost candidates since:
// a chain that concludes now passes a link that is new since, so the search leaves out what holds
// no such link, the step found being the one of the whole search. Null for not known.
bool longChainStep(CandidateGrid& grid, LongChain kind, bool& outOfBudget, const NumberPlaces* before);

// A chain search looks at no more than this many nodes in one step; past it the step gives up
// as if it had found nothing. It bounds the search on large sparse boards (a 16-row board with
// few givens has thousands of nodes); a 9-row board never comes near it.
inline constexpr long kChainSearchBudget = 2'000'000;

}  // namespace qubrix::grading
