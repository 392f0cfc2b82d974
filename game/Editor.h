// The level editor: switching the panel between play and editor mode, completing the author's
// board with the generator, storing the board as a level, and blanking the board.
// Words: editor mode is on exactly while CheckEdit is shown; the green cells are the givens.
#pragma once

#include "engine/Random.h"
#include "game/Session.h"
#include "store/LevelStore.h"
#include "game/GameView.h"

namespace qubrix::game {

class Editor {
 public:
  Editor(GameView& view, const store::LevelStore& store, Session& session, RandomSource& random);

  // Sets the panel controls to the states of one mode; showing CheckEdit is what switches.
  void setEditorMode(bool on);

  // The submit button in editor mode: the generator completes the board under the busy pointer.
  void generate();

  // The best-score button in editor mode: asks, then saves on Yes.
  void offerSave();

  // Stores the board as the level numbered in Text关数: every cell as the solution, the green
  // ones as the givens. A number outside the 16-bit range counts as none.
  void saveEditedLevel();

  // Title clicked in editor mode: all 256 cells empty and white.
  void blankBoard();

 private:
  GameView& view_;
  const store::LevelStore& store_;
  Session& session_;
  const GameState& state_;  // the session's, read only
  RandomSource& random_;
};

}  // namespace qubrix::game
