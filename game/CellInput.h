// The game's rules for the player's work inside the board: entering a cell makes it the current
// cell, leaving one records its number and colours it by the conflict check, a key released
// moves along the board without wrap-around or empties an open cell, and a click in editor mode
// with CheckEdit ticked toggles the green mark. The window reports each of these by signal and
// shows the outcome through its cells.
// Words: the current cell is the session's (currentRow, currentCol); a released key is Qt's key,
// keypad or not, and whether it is a digit of the main keyboard.
#pragma once

#include <QObject>

#include "game/Session.h"
#include "ui/GameWindow.h"
#include "ui/ReleasedKey.h"

namespace qubrix::game {

class CellInput final : public QObject {
 public:
  // Follows the window's cell signals for as long as both live.
  CellInput(Session& session, ui::GameWindow& form);

  void enterCell(int row, int col);
  void leaveCell(int row, int col);
  void clickCell(int row, int col);
  void releaseKey(int row, int col, const ui::ReleasedKey& released);

 private:
  void markGiven(int row, int col);

  Session& session_;
  ui::GameWindow& form_;
};

}  // namespace qubrix::game
