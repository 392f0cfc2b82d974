// The hint (F2): on the board as the cells show it, against the level's solution, the first wrong
// number or the next number with the techniques that find it, told in a box with 填入 and 关闭;
// 填入 writes the number as if the player had typed it and left the cell. The focus is on the
// hinted cell afterwards. A hint never touches the level's records, its time or the click
// sequence.
// Words: the level in force is the one last opened; there is none in editor mode or before a
// level has opened (no database); a damaged level has no solution it can stand on.
#pragma once

#include <string_view>

#include "engine/HintFinder.h"
#include "game/CellInput.h"
#include "game/GameView.h"
#include "game/Session.h"


namespace qubrix::game {

class Hint {
 public:
  Hint(Session& session, GameView& view, CellInput& cellInput);

  void give();

 private:
  Grid boardShown() const;
  // A box with 关闭 alone.
  void tell(std::string_view text);
  void offer(const HintFinding& finding);

  Session& session_;
  GameView& view_;
  CellInput& cellInput_;
};

}  // namespace qubrix::game
