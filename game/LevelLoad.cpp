// Applying a checked level record to the window (see LevelLoad.h).
#include "game/LevelLoad.h"

#include "engine/Transfer.h"

namespace qubrix::game {

namespace {

bool listOffers(const ui::PickList& list, const QString& text) { return list.findText(text) >= 0; }

}  // namespace

QString sizeEntryText(int rowCount) { return QStringLiteral(" %1 行").arg(rowCount); }

bool applyLevelRecord(ui::FormSD& form, GameState& state, const store::LevelRecord& record) {
  // Refused before the first change: a pick-only list cannot show a value it does not offer.
  const QString sizeText = sizeEntryText(record.rowCount);
  if (!listOffers(*form.sizeList, sizeText) || !listOffers(*form.difficultyList, record.difficulty)) return false;

  state.levelCleared = record.cleared;
  state.bestSeconds = record.bestSeconds;
  state.clearDate = record.clearDate;
  state.currentLevel = record.levelNumber;
  form.board.rowCount = record.rowCount;
  form.sizeList->setListText(sizeText);
  state.difficultyText = record.difficulty;
  form.difficultyList->setListText(state.difficultyText);
  form.diagonalCheck->setChecked(record.diagonal);
  form.board.diagonal = record.diagonal;
  form.board.solutionGrid = record.solution;
  form.board.puzzleGrid = record.puzzle;
  showPuzzleLocked(form.board, form.cells());
  if (form.editorMode()) showSolution(form.board, form.cells());
  return true;
}

bool loadLevel(ui::FormSD& form, const store::LevelStore& store, GameState& state, std::int16_t levelNumber) {
  const auto record = store.loadLevel(levelNumber);
  return record.has_value() && applyLevelRecord(form, state, *record);
}

}  // namespace qubrix::game
