// What the game needs of a view: the intent methods it calls to show the game, and the events
// by which the view reports what the player did. The window implements it; tests record it.
// Words: a cell is (r, c) with r, c in 1..16; a cell key is a key released in a cell, already
// mapped by the view: a move by (dr, dc), a digit of the main keyboard (the digit is in the
// cell by then), or an emptying key (any other).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/Cells.h"

namespace qubrix::game {

struct CellKey {
  enum class Kind : std::uint8_t { Move, Digit, Emptying };
  Kind kind = Kind::Emptying;
  int dr = 0;  // a move's rows, -1 up and 1 down
  int dc = 0;  // a move's columns, -1 left and 1 right
};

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
  void levelPicked();
  void secondPassed();
  void captionClicked(char digit);
  void webButtonPressed(int button);
  void helpClicked();
  void titleClicked();
  void versionDoubleClicked();
  // The cells (r, c): the focus arrived (entered) or went elsewhere inside the window (left),
  // a click, a key released; a click on another cell gives left, entered, clicked in that order.
  void cellEntered(int r, int c);
  void cellLeft(int r, int c);
  void cellClicked(int r, int c);
  void cellKeyReleased(int r, int c, qubrix::game::CellKey key);
};

class GameView {
 public:
  virtual ~GameView() = default;

  ViewEvents& events() { return events_; }

  // The board's cells: texts, colours and locks.
  virtual Cells& cells() = 0;
  // The focus moved to cell (r, c), as an arrow key moves it; nothing for a cell off the board.
  virtual void focusCell(int r, int c) = 0;
  // Lays the board out for the size the size list names.
  virtual void layoutBoard() = 0;
  // The board frame moved beside the control panel, gap twips to its right.
  virtual void placeBoardFrameBesidePanel(int gap) = 0;
  // The panel in one mode: the controls of the editor shown and enabled, or those of play.
  virtual void setEditorMode(bool on) = 0;
  // CheckEdit ticked: in editor mode a click on a cell marks it as a given.
  virtual bool givenMarkingTicked() const = 0;

  // The level list holds these entries and nothing else.
  virtual void setLevelEntries(const std::vector<QString>& entries) = 0;
  // The level list: the entry picked, an entry listed first and picked, the first entry picked
  // (when there is one), and the entry of a level number picked, listed first when missing.
  virtual QString pickedLevelText() const = 0;
  virtual void listLevelFirst(const QString& entry) = 0;
  virtual void pickFirstLevel() = 0;
  virtual void pickLevel(std::int16_t levelNumber, const QString& entryWhenMissing) = 0;
  // The editor's level number box: what it holds, and showing a text in it.
  virtual QString typedLevelNumber() const = 0;
  virtual void showTypedLevelNumber(const QString& text) = 0;

  // The entries the size and difficulty lists show.
  virtual QString pickedSizeText() const = 0;
  virtual QString pickedDifficultyText() const = 0;
  // The start-up's picks: the first difficulty, then the first size (which lays out the board).
  virtual void pickFirstDifficultyAndSize() = 0;
  // Whether the lists offer a level's size and difficulty entries, and showing them with its
  // diagonal rule.
  virtual bool offersLevelSettings(const QString& sizeText, const QString& difficultyText) const = 0;
  virtual void showLevelSettings(const QString& sizeText, const QString& difficultyText, bool diagonal) = 0;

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
