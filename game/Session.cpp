// The game's model (see Session.h).
#include "game/Session.h"

#include <limits>

namespace qubrix::game {

// Exactly half a minute goes to the even neighbour: 30 seconds give 0, 90 give 2 and 150 give 2
// again, while 151 give 3.
std::int32_t roundedMinutes(std::int32_t seconds) {
  const std::int32_t whole = seconds / 60;
  const std::int32_t rest = seconds % 60;
  if (rest > 30 || (rest == 30 && whole % 2 != 0)) return whole + 1;
  return whole;
}

void Session::tick() {
  // The count stops at the 32-bit limit (68 years) instead of overflowing.
  if (state_.elapsedSeconds < std::numeric_limits<std::int32_t>::max()) ++state_.elapsedSeconds;
  // Derived from the total instead of counted up, so the first tick after restartTime brings the
  // minutes back to 0.
  state_.elapsedMinutes = roundedMinutes(state_.elapsedSeconds);
  emit timeChanged(state_.elapsedMinutes);
}

// The flag is set before the signal, so a directly connected slot that asks editorMode() gets the
// new mode.
void Session::setEditorMode(bool on) {
  editorMode_ = on;
  emit editorModeChanged(on);
}

void Session::setCurrentCell(int row, int col) {
  currentRow_ = static_cast<std::int16_t>(row);
  currentCol_ = static_cast<std::int16_t>(col);
}

void Session::openRecord(const store::LevelRecord& record) {
  state_.levelCleared = record.cleared;
  state_.bestSeconds = record.bestSeconds;
  state_.clearDate = record.clearDate;
  state_.currentLevel = record.levelNumber;
  state_.difficultyText = record.difficulty;
  board_.rowCount = record.rowCount;
  board_.diagonal = record.diagonal;
  board_.solutionGrid = record.solution;
  board_.puzzleGrid = record.puzzle;
  // Emitted last, so that directly connected slots read the new level's state and grids complete.
  emit levelOpened(record.levelNumber);
}

}  // namespace qubrix::game
