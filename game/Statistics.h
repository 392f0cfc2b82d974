// The player's statistics (F3): for each band that has levels, the levels cleared of all, the sum
// and the mean of the best times and the band's fastest level, in one notice, the bands as the
// level numbers run.
#pragma once

#include <string>
#include <vector>

#include "game/Notices.h"
#include "store/BandStatistics.h"
#include "store/LevelStore.h"

namespace qubrix::game {

// One line a band: " 9 行 · 3 级 · 对角线：通关 4/10 关，最好成绩合计 812 秒，平均 203 秒，最快第 2035 关（95 秒）".
std::string statisticsText(const std::vector<store::BandFigures>& bands);

// Reads the figures and tells them; a database that cannot be read, or holds no level, is told so.
void showStatistics(Notices& notices, const store::LevelStore& store);

}  // namespace qubrix::game
