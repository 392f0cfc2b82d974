// The hidden keypad: clicks on the labels and web buttons append digits to the click sequence,
// a click on the title Label程序 empties it, and a double-click on Label版本 compares it with
// the three hidden codes. The web buttons also open their pages.
// Words: the click sequence is the session's clickSequence; a code matches the whole of it.
#pragma once

#include <QString>
#include <optional>

#include "game/Editor.h"
#include "game/Session.h"
#include "game/WebAddresses.h"
#include "store/LevelStore.h"
#include "game/GameView.h"

namespace qubrix::game {

class ClickCodes {
 public:
  ClickCodes(GameView& view, const store::LevelStore& store, Session& session, Editor& editor);

  // Label1, Label2, Label3.
  void clickLabel(char digit);
  // Command1 … Command4 (1 to 4): the digit "5" … "8", then the page. The help text and the
  // multiple-of-five submit press Command1.
  void pressWebButton(int button);
  // Label程序: empties the sequence; in editor mode also blanks the board.
  void clickTitle();
  // Label版本 double-clicked: reveal, reset, editor on, or play mode, in that order.
  void compareCodes();

 private:
  void offerReveal();
  void offerReset();

  GameView& view_;
  const store::LevelStore& store_;
  Session& session_;
  const GameState& state_;  // the session's, read only
  Editor& editor_;
  std::optional<WebAddresses> addresses_;  // from the first press of a web button on
};

}  // namespace qubrix::game
