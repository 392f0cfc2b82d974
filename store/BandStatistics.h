// The player's figures by band, for the game's statistics and the authors' tool.
// Words: a band is the levels of one size, difficulty and diagonal rule; a level counts as
// cleared when 通关否 is true, and its best time is its 通关秒数; the bands come in the order of
// their first level number, as the level numbers run.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/LevelStore.h"

namespace qubrix::store {

struct BandFigures {
  int rowCount = 0;
  QString difficulty;  // 难度 as stored (" 3 级")
  bool diagonal = false;
  int levels = 0;
  int cleared = 0;
  std::int64_t secondsSum = 0;     // the best times of the cleared levels added up
  std::int16_t fastestLevel = 0;   // the cleared level with the lowest time (the lowest number of a tie); 0 for none
  std::int64_t fastestSeconds = 0;

  // The mean best time of the cleared levels; 0 when none is cleared.
  double meanSeconds() const { return cleared == 0 ? 0.0 : static_cast<double>(secondsSum) / cleared; }
};

// Every band that has levels; nothing when the database cannot be read. A row whose number,
// size or time is no number is left out of the figures.
std::optional<std::vector<BandFigures>> bandStatistics(const LevelStore& store);

}  // namespace qubrix::store
