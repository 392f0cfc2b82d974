// The techniques of a logical solve, easiest first, each with its English name for authors
// and its weight in the score, and one step of each on a candidate grid.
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
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  XWing,
  NakedQuad,
  HiddenQuad,
  Swordfish,
  XYWing,
  XYZWing,
  SimpleColouring,
  Jellyfish,
};

inline constexpr int kTechniqueCount = 16;

struct TechniqueInfo {
  Technique technique;
  std::string_view name;
  int weight;
  int difficulty;  // the difficulty level, 1..8, of a board whose hardest technique this is
};

// Easiest first (a board the techniques cannot finish is of difficulty 9): the solve tries them in this order and starts again from the top after each step.
inline constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques{{
    {Technique::HiddenSingle, "hidden single", 1, 1},
    {Technique::NakedSingle, "naked single", 2, 2},
    {Technique::Pointing, "locked candidates (pointing)", 10, 3},
    {Technique::Claiming, "locked candidates (claiming)", 12, 3},
    {Technique::NakedPair, "naked pair", 20, 4},
    {Technique::HiddenPair, "hidden pair", 25, 4},
    {Technique::NakedTriple, "naked triple", 30, 5},
    {Technique::HiddenTriple, "hidden triple", 35, 5},
    {Technique::XWing, "X-wing", 50, 6},
    {Technique::NakedQuad, "naked quad", 60, 6},
    {Technique::HiddenQuad, "hidden quad", 70, 6},
    {Technique::Swordfish, "swordfish", 80, 7},
    {Technique::XYWing, "XY-wing", 100, 7},
    {Technique::XYZWing, "XYZ-wing", 110, 7},
    {Technique::SimpleColouring, "simple colouring", 120, 8},
    {Technique::Jellyfish, "jellyfish", 150, 8},
}};

constexpr const TechniqueInfo& infoOf(Technique t) { return kTechniques[static_cast<std::size_t>(t)]; }

// One step of the technique; false when it finds nothing to do.
bool applyStep(Technique technique, CandidateGrid& grid);

// One step as the solve took it: the technique and what it changed.
struct Step : Changes {
  Technique technique{};
};

// The step of the easiest technique that makes progress, taken on the grid; nothing when every
// technique stalls (the grid is then unchanged).
std::optional<Step> nextStep(CandidateGrid& grid);

}  // namespace qubrix::grading
