// Applying a checked level record to the session and the view (see LevelLoad.h).
#include "game/LevelLoad.h"

#include "engine/Transfer.h"

namespace qubrix::game {

bool applyLevelRecord(GameView& view, Session& session, const store::LevelRecord& record) {
  // Refused before the first change: a pick-only list cannot show a value it does not offer.
  if (!view.offersLevelSettings(record.rowCount, record.difficulty)) return false;

  session.openRecord(record);
  view.showLevelSettings(record.rowCount, record.difficulty, record.diagonal);
  Board& board = session.board();
  showPuzzleLocked(board, session.cells());
  if (session.editorMode()) showSolution(board, session.cells());
  return true;
}

bool loadLevel(GameView& view, const store::LevelStore& store, Session& session, std::int16_t levelNumber) {
  const auto record = store.loadLevel(levelNumber);
  return record.has_value() && applyLevelRecord(view, session, *record);
}

}  // namespace qubrix::game
