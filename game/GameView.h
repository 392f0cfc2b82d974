// What the game needs of a view: the intent methods it calls to show the game, and the events
// by which the view reports what the player did. The window implements it; tests record it. The
// view draws the game's board cells and writes nothing of the game: numbers, not the texts it
// shows, cross between the two.
// Words: a cell is (r, c) with r, c in 1..16; a cell key is a key released in a cell, already
// mapped by the view: a move by (dr, dc), a digit of the main keyboard (the digit is in the
// cell by then), or an emptying key (any other). A level label is how the view writes a level
// number: as a list entry ("0012 关") or as the editor's saved level ("12关").
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Cells.h"

namespace qubrix::game {

struct CellKey {
  enum class Kind : std::uint8_t { Move, Digit, Emptying };
  Kind kind = Kind::Emptying;
  int dr = 0;  // a move's rows, -1 up and 1 down
  int dc = 0;  // a move's columns, -1 left and 1 right
};

enum class LevelLabel : std::uint8_t { Entry, Saved };

// The view's reports. The view owns one for as long as it lives and emits through it; the game
// listens.
class ViewEvents final : public QObject {
  Q_OBJECT

 signals:
  // A button, a pick in the level list, the second's tick, a click on a caption (its digit,
  // "1" to "3"), on a web button (1 to 4) or on the help text, on the title, and a
  // double-click on the version label.
  void restartRequested();
  void submitRequested();
  void bestScoreRequested();
  // A pick in a list (also of the entry already picked), and the diagonal box's state, ticked
  // by whomever.
  void levelPicked(int levelNumber);
  void sizePicked(int rowCount);
  void diagonalToggled(bool on);
  void secondPassed();
  void captionClicked(char digit);
  void webButtonPressed(int button);
  void helpClicked();
  void titleClicked();
  void versionDoubleClicked();
  // The cells (r, c): the focus arrived (entered) or went elsewhere inside the window (left),
  // a click, a key released; a click on another cell gives left, entered, clicked in that order.
  // A cell's text as the player changed it, whenever it changes.
  void cellTyped(int r, int c, const std::string& text);
  void cellEntered(int r, int c);
  void cellLeft(int r, int c);
  void cellClicked(int r, int c);
  void cellKeyReleased(int r, int c, qubrix::game::CellKey key);
};

class GameView {
 public:
  virtual ~GameView() = default;

  ViewEvents& events() { return events_; }

  // Draws every cell as the board holds it, and from then on the cells drawCell names.
  virtual void showCells(const Cells& board) = 0;
  virtual void drawCell(int r, int c) = 0;
  // The focus moved to cell (r, c), as an arrow key moves it; nothing for a cell off the board.
  virtual void focusCell(int r, int c) = 0;
  // Lays the board out for a size; nothing for a size that is not one of the seven.
  virtual void layoutBoard(int rowCount) = 0;
  // The board frame moved beside the control panel, gap twips to its right.
  virtual void placeBoardFrameBesidePanel(int gap) = 0;
  // The panel in one mode: the controls of the editor shown and enabled, or those of play.
  virtual void setEditorMode(bool on) = 0;
  // CheckEdit ticked: in editor mode a click on a cell marks it as a given.
  virtual bool givenMarkingTicked() const = 0;

  // The level list holds entries of these levels and nothing else.
  virtual void setLevelNumbers(const std::vector<std::int16_t>& levelNumbers) = 0;
  // The level list: the level of the entry picked (0 when none is), a level listed first and
  // picked, the first entry picked (when there is one), and the entry of a level picked, listed
  // first when missing.
  virtual int pickedLevelNumber() const = 0;
  virtual void listLevelFirst(int levelNumber, LevelLabel label) = 0;
  virtual void pickFirstLevel() = 0;
  virtual void pickLevel(int levelNumber) = 0;
  // The editor's level number box: what the author typed, and a level number shown in it.
  virtual QString typedLevelNumber() const = 0;
  virtual void showTypedLevelNumber(int levelNumber, LevelLabel label) = 0;

  // The difficulty the list shows ("" when none is picked).
  virtual QString pickedDifficulty() const = 0;
  // The start-up's picks: the first difficulty, then the first size (which lays out the board).
  virtual void pickFirstDifficultyAndSize() = 0;
  // Whether the lists offer a level's size and difficulty, and showing them with its diagonal
  // rule.
  virtual bool offersLevelSettings(int rowCount, const QString& difficulty) const = 0;
  virtual void showLevelSettings(int rowCount, const QString& difficulty, bool diagonal) = 0;

  // The time label shows the minutes.
  virtual void setMinutes(int minutes) = 0;
  // The busy pointer on or off, over a long run.
  virtual void showBusy(bool on) = 0;
  // Opens an address, taken as already-encoded ASCII, in the browser.
  virtual void openWebAddress(const QString& address) = 0;

 private:
  ViewEvents events_;
};

}  // namespace qubrix::game
