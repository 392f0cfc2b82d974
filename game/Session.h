// The game's model: the board (its grids, size and rule, and its cells with their texts, marks
// and locks) with its rules, the level in force, the time, the click sequence, the record of
// the loaded level, the mode and the current cell, for the life of the window. It includes no
// widget; the view shows what its signals say, and the game flow drives it through its setters.
// Words: a level start resets the time; the best-score values are those of the last level load;
// the current cell is the one that last received the focus, row and column 0 before any.
#pragma once

#include <QObject>
#include <cstdint>

#include "engine/Board.h"
#include "engine/Rules.h"
#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/Notices.h"
#include "store/LevelRecord.h"

namespace qubrix::game {

class Session final : public QObject {
  Q_OBJECT

 public:
  // The notices are how the game tells the player, and asks.
  explicit Session(Notices& notices) : notices_(notices) {}

  // The grids, for the engine's operations; the size and rule change only through the setters.
  Board& board() { return board_; }
  const Board& board() const { return board_; }
  BoardModel& cells() { return cells_; }
  const BoardModel& cells() const { return cells_; }
  Rules& rules() { return rules_; }
  Notices& notices() { return notices_; }
  const GameState& state() const { return state_; }

  void setRowCount(int rowCount) { board_.rowCount = static_cast<std::int16_t>(rowCount); }
  void setDiagonal(bool on) { board_.diagonal = on; }
  void setCurrentLevel(std::int16_t levelNumber) { state_.currentLevel = levelNumber; }
  void setDifficulty(const QString& difficulty) { state_.difficultyText = difficulty; }
  // The hidden keypad's digits, one click at a time, and emptied.
  void appendClick(QChar digit) { state_.clickSequence += digit; }
  void clearClicks() { state_.clickSequence.clear(); }

  // One second more (up to the 32-bit limit); the minutes, rounded, are told every time.
  void tick();
  // The time of a level that starts again; the time shown stays until the next tick.
  void restartTime() { state_.elapsedSeconds = 0; }
  // A loaded level: its progress, number, size, difficulty, rule and grids. The cells are the
  // caller's to show.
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
  BoardModel cells_;
  Rules rules_{board_};
  GameState state_;
  bool editorMode_ = false;
  std::int16_t currentRow_ = 0;
  std::int16_t currentCol_ = 0;
};

// A count of seconds (0 or more) / 60, rounded to the nearest integer, ties to even.
std::int32_t roundedMinutes(std::int32_t seconds);

}  // namespace qubrix::game
