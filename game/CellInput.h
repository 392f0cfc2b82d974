// The game's rules for the player's work inside the board: typing puts the text into the board's
// cell, entering a cell makes it the current cell, leaving one records its number and marks it
// by the conflict check, a key released moves along the board without wrap-around or empties an
// open cell, and a click in editor mode with CheckEdit ticked toggles the given mark. The view
// reports each of these through its events and draws the outcome from the board's cells.
// Words: the current cell is the session's (currentRow, currentCol); a cell key is what the view
// made of a released key: a move, a digit, or an emptying key.
#pragma once

#include <QObject>

#include "game/GameView.h"
#include "game/Session.h"

namespace qubrix::game {

class CellInput final : public QObject {
 public:
  // Follows the view's cell events for as long as both live.
  CellInput(Session& session, GameView& view);

  void typeCell(int row, int col, const std::string& text);
  void enterCell(int row, int col);
  void leaveCell(int row, int col);
  void clickCell(int row, int col);
  void releaseKey(int row, int col, const CellKey& key);

 private:
  void markGiven(int row, int col);
  void moveFocus(int dr, int dc);

  Session& session_;
  GameView& view_;
};

}  // namespace qubrix::game
