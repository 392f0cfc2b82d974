// The techniques of a logical solve, easiest first, each with its English name for authors
// and its weight in the score, and one step of each on a candidate grid.
// Words: a step is one use of a technique: one number placed, or one pattern found and the
// candidates it rules out taken away.
#pragma once

#include <array>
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
};

// Easiest first: the solve tries them in this order and starts again from the top after each step.
inline constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques{{
    {Technique::HiddenSingle, "hidden single", 1},
    {Technique::NakedSingle, "naked single", 2},
    {Technique::Pointing, "locked candidates (pointing)", 10},
    {Technique::Claiming, "locked candidates (claiming)", 12},
    {Technique::NakedPair, "naked pair", 20},
    {Technique::HiddenPair, "hidden pair", 25},
    {Technique::NakedTriple, "naked triple", 30},
    {Technique::HiddenTriple, "hidden triple", 35},
    {Technique::XWing, "X-wing", 50},
    {Technique::NakedQuad, "naked quad", 60},
    {Technique::HiddenQuad, "hidden quad", 70},
    {Technique::Swordfish, "swordfish", 80},
    {Technique::XYWing, "XY-wing", 100},
    {Technique::XYZWing, "XYZ-wing", 110},
    {Technique::SimpleColouring, "simple colouring", 120},
    {Technique::Jellyfish, "jellyfish", 150},
}};

constexpr const TechniqueInfo& infoOf(Technique t) { return kTechniques[static_cast<std::size_t>(t)]; }

// One step of the technique; false when it finds nothing to do.
bool applyStep(Technique technique, CandidateGrid& grid);

}  // namespace qubrix::grading
