// The techniques of a logical solve, easiest first, each with its English name for authors,
// its rating and difficulty level, and one step of each on a candidate grid.
// Words: a step is one use of a technique: one number placed, or one pattern found and the
// candidates it rules out taken away.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/CandidateGrid.h"

namespace qubrix::grading {

enum class Technique {
  HiddenSingle,
  NakedSingle,
  Pointing,
  Claiming,
  NakedPair,
  XWing,
  HiddenPair,
  NakedTriple,
  Swordfish,
  HiddenTriple,
  Skyscraper,
  TwoStringKite,
  TurbotFish,
  XYWing,
  EmptyRectangle,
  XYZWing,
  WWing,
  UniqueRectangle1,
  UniqueRectangle2,
  UniqueRectangle4,
  SimpleColouring,
  XChain,
  XYChain,
  NakedQuad,
  Jellyfish,
  HiddenQuad,
  AlternatingChain,
  GroupedChain,
  ForcingChain,
  DynamicForcingChain,
  NestedForcingChain,
};

inline constexpr int kTechniqueCount = 31;

struct TechniqueInfo {
  Technique technique;
  std::string_view name;
  int rating;      // how hard human solvers find it, tenths of the usual 1.0–10 scale
  int difficulty;  // the difficulty level, 1..9, of a board whose hardest technique this is
};

// Easiest first, by rating; the solve tries them in this order and starts again from the top
// after each step. A board the techniques cannot finish is of difficulty 9 too. The unique
// rectangles hold only on a board known to have one solution, as every graded board is.
inline constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques{{
    {Technique::HiddenSingle, "hidden single", 12, 1},
    {Technique::NakedSingle, "naked single", 23, 2},
    {Technique::Pointing, "locked candidates (pointing)", 26, 3},
    {Technique::Claiming, "locked candidates (claiming)", 28, 3},
    {Technique::NakedPair, "naked pair", 30, 4},
    {Technique::XWing, "X-wing", 32, 4},
    {Technique::HiddenPair, "hidden pair", 34, 4},
    {Technique::NakedTriple, "naked triple", 36, 5},
    {Technique::Swordfish, "swordfish", 38, 5},
    {Technique::HiddenTriple, "hidden triple", 40, 5},
    {Technique::Skyscraper, "skyscraper", 41, 6},
    {Technique::TwoStringKite, "two-string kite", 41, 6},
    {Technique::TurbotFish, "turbot fish", 42, 6},
    {Technique::XYWing, "XY-wing", 42, 6},
    {Technique::EmptyRectangle, "empty rectangle", 43, 6},
    {Technique::XYZWing, "XYZ-wing", 44, 6},
    {Technique::WWing, "W-wing", 44, 6},
    {Technique::UniqueRectangle1, "unique rectangle type 1", 45, 7},
    {Technique::UniqueRectangle2, "unique rectangle type 2", 45, 7},
    {Technique::UniqueRectangle4, "unique rectangle type 4", 45, 7},
    {Technique::SimpleColouring, "simple colouring", 45, 7},
    {Technique::XChain, "X-chain", 46, 7},
    {Technique::XYChain, "XY-chain", 47, 7},
    {Technique::NakedQuad, "naked quad", 50, 8},
    {Technique::Jellyfish, "jellyfish", 52, 8},
    {Technique::HiddenQuad, "hidden quad", 54, 8},
    {Technique::AlternatingChain, "alternating inference chain", 55, 8},
    {Technique::GroupedChain, "grouped alternating inference chain", 60, 8},
    {Technique::ForcingChain, "forcing chain", 75, 9},
    {Technique::DynamicForcingChain, "dynamic forcing chain", 85, 9},
    {Technique::NestedForcingChain, "nested forcing chain", 95, 9},
}};

// The rating of a board the techniques cannot finish.
inline constexpr int kGuessingRating = 100;

constexpr const TechniqueInfo& infoOf(Technique t) { return kTechniques[static_cast<std::size_t>(t)]; }

// The table in the enum's order, its ratings rising and its levels with them: the solve's order
// is the order of difficulty.
constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < kTechniques.size(); ++i) {
    if (static_cast<std::size_t>(kTechniques[i].technique) != i) return false;
    if (i > 0 && (kTechniques[i].rating < kTechniques[i - 1].rating || kTechniques[i].difficulty < kTechniques[i - 1].difficulty)) {
      return false;
    }
  }
  return kTechniques.back().rating < kGuessingRating && kTechniques.back().difficulty <= 9;
}
static_assert(tableInOrder());

// One step of the technique; false when it finds nothing to do.
bool applyStep(Technique technique, CandidateGrid& grid);

// One step as the solve took it: the technique and what it changed.
struct Step : Changes {
  Technique technique{};
};

// The step of the easiest technique that makes progress, taken on the grid; nothing when every
// technique stalls (the grid is then unchanged). Every technique searches the whole grid.
std::optional<Step> nextStep(CandidateGrid& grid);

// The same step, found sooner over a whole solve: changes remembers, from one call to the next on
// the same grid, where each technique last found nothing, and its searches skip what has not
// changed since. The steps of a solve are exactly those of the call above.
class CandidateChanges;
std::optional<Step> nextStep(CandidateGrid& grid, CandidateChanges& changes);
// The same step recorded into step, whose lists are emptied first and keep their room for the
// next call: a solve that makes many steps allocates for few of them. False when every
// technique stalls.
bool nextStep(CandidateGrid& grid, CandidateChanges& changes, Step& step);

// One step of the technique as that solve tries it, changes remembering where it last found
// nothing; the same outcome as applyStep(technique, grid).
bool applyStep(Technique technique, CandidateGrid& grid, CandidateChanges& changes);

}  // namespace qubrix::grading
