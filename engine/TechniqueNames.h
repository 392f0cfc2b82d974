// The techniques' names as Chinese players know them, one entry for each technique of the
// grader's table and in its order, for the game's hints and the tool's Chinese output.
// Words: the two kinds of locked candidates are both 区块摒除, told apart by what they start from.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Techniques.h"

namespace qubrix::grading {

struct ChineseName {
  Technique technique;
  std::string_view name;
};

inline constexpr std::array<ChineseName, kTechniqueCount> kChineseNames{{
    {Technique::HiddenSingle, "摒除法"},
    {Technique::NakedSingle, "唯一余数"},
    {Technique::Pointing, "区块摒除（宫对行列）"},
    {Technique::Claiming, "区块摒除（行列对宫）"},
    {Technique::NakedPair, "显性数对"},
    {Technique::XWing, "X-Wing"},
    {Technique::HiddenPair, "隐性数对"},
    {Technique::NakedTriple, "显性三数组"},
    {Technique::Swordfish, "剑鱼"},
    {Technique::HiddenTriple, "隐性三数组"},
    {Technique::Skyscraper, "摩天楼"},
    {Technique::TwoStringKite, "双线风筝"},
    {Technique::TurbotFish, "多宝鱼"},
    {Technique::XYWing, "XY-Wing"},
    {Technique::EmptyRectangle, "空矩形"},
    {Technique::XYZWing, "XYZ-Wing"},
    {Technique::WWing, "W-Wing"},
    {Technique::UniqueRectangle1, "唯一矩形（类型 1）"},
    {Technique::UniqueRectangle2, "唯一矩形（类型 2）"},
    {Technique::UniqueRectangle4, "唯一矩形（类型 4）"},
    {Technique::SimpleColouring, "单链着色"},
    {Technique::XChain, "X 链"},
    {Technique::XYChain, "XY 链"},
    {Technique::NakedQuad, "显性四数组"},
    {Technique::Jellyfish, "水母"},
    {Technique::HiddenQuad, "隐性四数组"},
    {Technique::AlternatingChain, "交替推理链"},
    {Technique::GroupedChain, "分组交替推理链"},
    {Technique::ForcingChain, "强制链"},
    {Technique::DynamicForcingChain, "动态强制链"},
    {Technique::NestedForcingChain, "嵌套强制链"},
}};

// A technique added to the grader needs its Chinese name here, in the same place.
constexpr bool namesFollowTechniques() {
  for (std::size_t i = 0; i < kChineseNames.size(); ++i) {
    if (kChineseNames[i].technique != kTechniques[i].technique || kChineseNames[i].name.empty()) return false;
  }
  return true;
}
static_assert(namesFollowTechniques(), "every technique needs its Chinese name, in the grader's order");

constexpr std::string_view chineseNameOf(Technique t) { return kChineseNames[static_cast<std::size_t>(t)].name; }

}  // namespace qubrix::grading
