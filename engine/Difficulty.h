// The nine difficulties a level may have, as the difficulty list shows them and the level
// table stores them in 难度.
#pragma once

#include <array>

namespace qubrix {

inline constexpr std::array<const char*, 9> kDifficultyTexts{" 1 级", " 2 级", " 3 级", " 4 级", " 5 级",
                                                             " 6 级", " 7 级", " 8 级", " 9 级"};

}  // namespace qubrix
