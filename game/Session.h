// The game's model: the board with its rules, the level in force, the time, the click sequence,
// the record of the loaded level, the mode and the current cell, for the life of the window. It
// includes no widget; the window shows what its signals say, and the game flow drives it.
// Words: a level start resets the time; the best-score values are those of the last level load;
// the current cell is the one that last received the focus, row and column 0 before any.
#pragma once

#include <QObject>
#include <cstdint>

#include "engine/Board.h"
#include "game/Notices.h"
#include "engine/Rules.h"
#include "game/GameState.h"
#include "store/LevelRecord.h"

namespace qubrix::game {

class Session final : public QObject {
  Q_OBJECT

 public:
  // The notices are how the game tells the player, and asks.
  explicit Session(Notices& notices) : notices_(notices) {}

  Board& board() { return board_; }
  Rules& rules() { return rules_; }
  Notices& notices() { return notices_; }
  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // One second more (up to the 32-bit limit); the minutes, rounded, are told every time.
  void tick();
  // The time of a level that starts again; the time shown stays until the next tick.
  void restartTime() { state_.elapsedSeconds = 0; }
  // A loaded level's progress and number; the board's grids are the caller's.
  void openRecord(const store::LevelRecord& record);
  // Play or editor mode; the window shows the panel of the mode it is told.
  bool editorMode() const { return editorMode_; }
  void setEditorMode(bool on);
  // The cell that last received the focus; only entering a cell sets it.
  std::int16_t currentRow() const { return currentRow_; }
  std::int16_t currentCol() const { return currentCol_; }
  void setCurrentCell(int row, int col);

 signals:
  void timeChanged(int minutes);
  void levelOpened(int levelNumber);
  void editorModeChanged(bool on);

 private:
  Notices& notices_;
  Board board_;
  Rules rules_{board_};
  GameState state_;
  bool editorMode_ = false;
  std::int16_t currentRow_ = 0;
  std::int16_t currentCol_ = 0;
};

// A count of seconds (0 or more) / 60, rounded to the nearest integer, ties to even.
std::int32_t roundedMinutes(std::int32_t seconds);

}  // namespace qubrix::game
