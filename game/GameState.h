// The game's state beside the board, held by the Session for the life of the window.
// Words: a level start resets the time; the best-score values are those of the last level load.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace qubrix::game {

struct GameState {
  std::int16_t currentLevel = 1;
  std::int32_t elapsedSeconds = 0;
  std::int32_t elapsedMinutes = 0;
  QString clickSequence;         // digits of the hidden keypad
  bool levelCleared = false;     // as loaded with the level
  std::int32_t bestSeconds = 0;  // as loaded with the level
  QDateTime clearDate;           // as loaded with the level; none until then
  QString difficultyText = QStringLiteral("1");
};

}  // namespace qubrix::game
