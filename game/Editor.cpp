// The editor's operations (see Editor.h).
#include "game/Editor.h"

#include <QApplication>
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

// The busy pointer for as long as the guard lives, restored however the run ends.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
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
// the solution, the green ones are the givens too.
BoardTexts readEditedBoard(Cells& cells, int rowCount) {
  Grid solution{};
  Grid givens{};
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) {
      const std::int16_t v = cellValue(cells, r, c);
      const bool holdsNumber = v >= 1 && v <= rowCount;
      cells.setText(r, c, cellText(holdsNumber ? v : 0, rowCount));
      solution[r][c] = holdsNumber ? v : 0;
      givens[r][c] = holdsNumber && cells.background(r, c) == givenColor ? v : 0;
    }
  }
  return {writeBoardText(solution, rowCount), writeBoardText(givens, rowCount)};
}

}  // namespace

Editor::Editor(ui::FormSD& form, const store::LevelStore& store, Session& session, RandomSource& random)
    : form_(form), store_(store), session_(session), state_(session.state()), random_(random) {}

void Editor::setEditorMode(bool on) { session_.setEditorMode(on); }

void Editor::generate() {
  const BusyPointer busy;
  tellFaults(session_.notices(), Generator(session_.rules(), form_.cells(), random_).generateSolution());
}

void Editor::offerSave() {
  if (session_.notices().confirm(std::string(texts::kConfirmSave))) saveEditedLevel();
}

void Editor::saveEditedLevel() {
  // 1. The level number, and the box shows it as read.
  const std::int16_t levelNumber = levelNumberIn(form_.typedLevelNumber());
  form_.showTypedLevelNumber(QString::number(levelNumber) + qtText(texts::kLevelNumberSuffix));
  // 2. No number, no save.
  if (levelNumber < 1) {
    session_.notices().notify(std::string(texts::kNoLevelNumberToSave));
    return;
  }
  // 3. The board texts, cells in canonical text.
  Board& board = session_.board();
  const BoardTexts boardTexts = readEditedBoard(form_.cells(), boundedSize(board.rowCount));
  // 4. to 6. The panel's settings.
  const auto listedSize = leadingNumber16(form_.pickedSizeText().toStdString());
  if (listedSize && isBoardSize(*listedSize)) board.rowCount = *listedSize;
  state_.difficultyText = form_.pickedDifficultyText();
  const bool diagonal = session_.rules().diagonalRuleOn();
  // 7. The store.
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
  // 8. Only the givens stay on the board, and the level is listed first.
  parseBoardText(boardTexts.givens, board.puzzleGrid, board.rowCount);
  showPuzzleLocked(board, form_.cells());
  form_.listLevelFirst(form_.typedLevelNumber());
}

void Editor::blankBoard() { clearBoardCells(session_.board(), form_.cells()); }

}  // namespace qubrix::game
