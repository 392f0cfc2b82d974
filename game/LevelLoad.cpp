// Applying a checked level record to the window (see LevelLoad.h).
#include "game/LevelLoad.h"

#include "engine/Transfer.h"

namespace qubrix::game {

QString sizeEntryText(int rowCount) { return QStringLiteral(" %1 行").arg(rowCount); }

bool applyLevelRecord(GameView& view, Session& session, const store::LevelRecord& record) {
  // Refused before the first change: a pick-only list cannot show a value it does not offer.
  const QString sizeText = sizeEntryText(record.rowCount);
  if (!view.offersLevelSettings(sizeText, record.difficulty)) return false;

  Board& board = session.board();
  session.openRecord(record);
  board.rowCount = record.rowCount;
  session.state().difficultyText = record.difficulty;
  view.showLevelSettings(sizeText, record.difficulty, record.diagonal);
  board.diagonal = record.diagonal;
  board.solutionGrid = record.solution;
  board.puzzleGrid = record.puzzle;
  showPuzzleLocked(board, view.cells());
  if (session.editorMode()) showSolution(board, view.cells());
  return true;
}

bool loadLevel(GameView& view, const store::LevelStore& store, Session& session, std::int16_t levelNumber) {
  const auto record = store.loadLevel(levelNumber);
  return record.has_value() && applyLevelRecord(view, session, *record);
}

}  // namespace qubrix::game
