// The level text the maker writes: a "#" header saying what the columns are and how the file
// was made, then one level a line with six tab-separated fields:
//   关卡号  行数  难度  对角线 (0 or 1)  正确数据  数独数据 (board texts, 0 = not given)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelmaker/LevelMaking.h"

namespace qubrix::levelmaker {

std::string levelFileText(const std::vector<Level>& levels, std::uint64_t seed);

}  // namespace qubrix::levelmaker
