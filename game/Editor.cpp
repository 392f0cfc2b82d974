// The editor's operations (see Editor.h).
#include "game/Editor.h"

#include <string>

#include "engine/BoardText.h"
#include "engine/Generator.h"
#include "engine/Numbers.h"
#include "engine/Transfer.h"
#include "game/FaultNotices.h"
#include "game/QtText.h"
#include "game/Texts.h"

namespace qubrix::game {

namespace {

// The view's busy pointer for as long as the guard lives, restored however the run ends.
class BusyPointer {
 public:
  explicit BusyPointer(GameView& view) : view_(view) { view_.showBusy(true); }
  ~BusyPointer() { view_.showBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  GameView& view_;
};

// A level number typed by the author; 0 (no number) when it does not fit 16 bits.
std::int16_t levelNumberIn(const QString& text) { return leadingNumber16(text.toStdString()).value_or(0); }

std::int16_t cellValue(const Cells& cells, int r, int c) {
  return leadingNumber16(cells.text(r, c)).value_or(0);
}

struct BoardTexts {
  std::string solution;
  std::string givens;
};

// Walks the board row by row, putting each cell into canonical text; every number is part of
// the solution, the ones marked given are the givens too.
BoardTexts readEditedBoard(Cells& cells, int rowCount) {
  Grid solution{};
  Grid givens{};
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      const std::int16_t v = cellValue(cells, r, c);
      const bool holdsNumber = v >= 1 && v <= rowCount;
      cells.setText(r, c, cellText(holdsNumber ? v : 0, rowCount));
      solution[r][c] = holdsNumber ? v : 0;
      givens[r][c] = holdsNumber && cells.mark(r, c) == Mark::Given ? v : 0;
    }
  }
  return {writeBoardText(solution, rowCount), writeBoardText(givens, rowCount)};
}

}  // namespace

Editor::Editor(GameView& view, const store::LevelStore& store, Session& session, RandomSource& random)
    : view_(view), store_(store), session_(session), state_(session.state()), random_(random) {}

void Editor::setEditorMode(bool on) { session_.setEditorMode(on); }

void Editor::generate() {
  const BusyPointer busy(view_);
  tellFaults(session_.notices(), Generator(session_.rules(), session_.cells(), random_).generateSolution());
}

void Editor::offerSave() {
  if (session_.notices().confirm(std::string(texts::kConfirmSave))) saveEditedLevel();
}

void Editor::saveEditedLevel() {
  // The box shows the number as it was read, so the author sees which level a save meant.
  const std::int16_t levelNumber = levelNumberIn(view_.typedLevelNumber());
  view_.showTypedLevelNumber(levelNumber, LevelLabel::Saved);
  if (levelNumber < 1) {
    session_.notices().notify(std::string(texts::kNoLevelNumberToSave));
    return;
  }
  Board& board = session_.board();
  const BoardTexts boardTexts = readEditedBoard(session_.cells(), boundedSize(board.rowCount));
  // The difficulty as the panel shows it: the author may have changed it (the size and rule
  // follow their controls already).
  session_.setDifficulty(view_.pickedDifficulty());
  const bool diagonal = session_.rules().diagonalRuleOn();
  const bool saved = store_.saveLevelRecord(levelNumber, board.rowCount, state_.difficultyText, diagonal,
                                            QString::fromStdString(boardTexts.solution),
                                            QString::fromStdString(boardTexts.givens), QString(), QString(),
                                            [this] {
                                              return session_.notices().confirm(store::kOverwriteQuestion, {},
                                                                                Stakes::destructive);
                                            });
  if (!saved) {
    session_.notices().notify(std::string(texts::kLevelNotSaved));
    return;
  }
  // Only the givens stay on the board, as the level will open for a player.
  parseBoardText(boardTexts.givens, board.puzzleGrid, board.rowCount);
  showPuzzleLocked(board, session_.cells());
  view_.listLevelFirst(levelNumber, LevelLabel::Saved);
}

void Editor::blankBoard() { clearBoardCells(session_.board(), session_.cells()); }

}  // namespace qubrix::game
