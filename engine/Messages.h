// Every notice text of the rules engine and the generator, in one place, exactly as shown.
#pragma once

#include <array>
#include <string_view>

namespace qubrix::messages {

inline constexpr std::string_view kLineBreak = "\r\n";

// Validation: "第 " + r + " 行的数据有误！" and so on.
inline constexpr std::string_view kRowFaultBefore = "第 ";
inline constexpr std::string_view kRowFaultAfter = " 行的数据有误！";
inline constexpr std::string_view kColumnFaultBefore = "第 ";
inline constexpr std::string_view kColumnFaultAfter = " 列的数据有误！";
inline constexpr std::string_view kFirstDiagonalFault = "第一对角线的数据有误！";
inline constexpr std::string_view kSecondDiagonalFault = "第二对角线的数据有误！";

// Generator.
inline constexpr std::string_view kInitialDataFault =
    "无法完成填充数独数据，主要原因是：初始数据存在错误！请修改初始数据。";
inline constexpr std::string_view kInitialDataFaultTitle = "初始数据存在错误！";
inline constexpr std::string_view kAttemptsBefore = "本期已执行 ";
inline constexpr std::string_view kAttemptsAfter = " 次循环，";
inline constexpr std::string_view kFirstDiagonalPhase = "但未能成功填充[第一对角线]数独序列！";
inline constexpr std::string_view kSecondDiagonalPhase = "但未能成功填充[第二对角线]数独序列！";
inline constexpr std::string_view kColumnPhase = "但未能成功填充某列的数独序列！";
inline constexpr std::string_view kRunAgain = "重新运行此过程，有可能会生成正确数据！";

// The message of each block, by size, band and stack (both from 1). Empty where a size has
// no such block.
struct BlockMessageRow {
  int size;
  int band;
  std::array<std::string_view, 4> stacks;
};

inline constexpr std::array<BlockMessageRow, 25> kBlockMessages{{
    {4, 1, {"左上角大方块的数据有误！", "右上角大方块的数据有误！"}},
    {4, 2, {"左下角大方块的数据有误！", "右下角大方块的数据有误！"}},
    {6, 1, {"左上角大方块的数据有误！", "右上角大方块的数据有误！"}},
    {6, 2, {"左中的大方块的数据有误！", "右中的大方块的数据有误！"}},
    {6, 3, {"左下角大方块的数据有误！", "右下角大方块的数据有误！"}},
    {8, 1, {"左上角大方块的数据有误！", "右上角大方块的数据有误！"}},
    {8, 2, {"2 - 1 大方块的数据有误！", "2 - 2 大方块的数据有误！"}},
    {8, 3, {"3 - 1 大方块的数据有误！", "3 - 2 大方块的数据有误！"}},
    {8, 4, {"左下角大方块的数据有误！", "右下角大方块的数据有误！"}},
    {9, 1, {"左上角大方块的数据有误！", "顶中部大方块的数据有误！", "右上角大方块的数据有误！"}},
    {9, 2, {"左中大方块的数据有误！", "中心大方块的数据有误！", "右中大方块的数据有误！"}},
    {9, 3, {"左下角大方块的数据有误！", "底中部大方块的数据有误！", "右下角大方块的数据有误！"}},
    {12, 1, {"左上角大方块的数据有误！", "顶部中间大方块的数据有误！", "右上角大方块的数据有误！"}},
    {12, 2, {" 2 - 1 大方块的数据有误！", " 2 - 2 大方块的数据有误！", " 2 - 3 大方块的数据有误！"}},
    {12, 3, {" 3 - 1 大方块的数据有误！", " 3 - 2 大方块的数据有误！", " 3 - 3 大方块的数据有误！"}},
    {12, 4, {"左下角大方块的数据有误！", "底部中间大方块的数据有误！", "右下角大方块的数据有误！"}},
    {15, 1, {"左上角大方块的数据有误！", "顶部中间大方块的数据有误！", "右上角大方块的数据有误！"}},
    {15, 2, {" 2 - 1 大方块的数据有误！", " 2 - 2 大方块的数据有误！", " 2 - 3 大方块的数据有误！"}},
    {15, 3, {" 3 - 1 大方块的数据有误！", " 3 - 2 大方块的数据有误！", " 3 - 3 大方块的数据有误！"}},
    {15, 4, {" 4 - 1 大方块的数据有误！", " 4 - 2 大方块的数据有误！", " 4 - 3 大方块的数据有误！"}},
    {15, 5, {"左下角大方块的数据有误！", "底部中间大方块的数据有误！", "右下角大方块的数据有误！"}},
    {16, 1, {"顶部（1）大方块的数据有误！", "顶部（2）大方块的数据有误！", "顶部（3）大方块的数据有误！", "顶部（4）大方块的数据有误！"}},
    {16, 2, {"中上（1）大方块的数据有误！", "中上（2）大方块的数据有误！", "中上（3）大方块的数据有误！", "中上（4）大方块的数据有误！"}},
    {16, 3, {"中下（1）大方块的数据有误！", "中下（2）大方块的数据有误！", "中下（3）大方块的数据有误！", "中下（4）大方块的数据有误！"}},
    {16, 4, {"底部（1）大方块的数据有误！", "底部（2）大方块的数据有误！", "底部（3）大方块的数据有误！", "底部（4）大方块的数据有误！"}},
}};

// The message of block (band, stack) on a board of this size; empty when there is none.
constexpr std::string_view blockMessage(int size, int band, int stack) {
  if (stack < 1 || stack > 4) return {};
  for (const auto& row : kBlockMessages) {
    if (row.size == size && row.band == band) return row.stacks[static_cast<std::size_t>(stack - 1)];
  }
  return {};
}

}  // namespace qubrix::messages
