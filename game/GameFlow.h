// The game flow: the window's handlers that decide what happens. Start-up opens the level after
// the highest cleared one; a level start loads, lays out and restarts the time; a submit judges
// the board, records a clear and opens the next level; the timer counts the time.
// GameFlow drives the session (the model) and owns the editor, the click codes and the cell
// input for the life of the window; it connects every handler of the window except the size
// list's, and the session's signals to what the window shows.
// Words: play mode and editor mode (CheckEdit shown); the level list is Combo选关.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "engine/Random.h"
#include "game/CellInput.h"
#include "game/ClickCodes.h"
#include "game/Editor.h"
#include "game/Hint.h"
#include "game/Session.h"
#include "game/StartUpReads.h"
#include "store/LevelStore.h"
#include "game/GameView.h"

namespace qubrix::game {

class GameFlow final : public QObject {
 public:
  GameFlow(Session& session, GameView& view, const store::LevelStore& store, RandomSource& random);

  // The window's load: list the levels and open the first one. Run once, before show(); the
  // reads may be made beforehand, on another thread (readForStartUp).
  void startUp();
  void startUp(StartUpReads reads);

  // Command开始: the level picked starts again, or in editor mode the typed one loads.
  void startLevel();
  // Command结束.
  void submitLevel();
  // TimerSD, once a second.
  void tick();
  // Command查看.
  void showBestScore();

  const GameState& state() const { return session_.state(); }

 private:
  void connectHandlers();
  void placeBoardFrame();
  void selectFirstLevelEntry();
  // The level's record as start-up read it, else as the store holds it now.
  std::optional<store::LevelRecord> levelRecord(std::int16_t levelNumber);
  void startLevelInPlay(int levelNumber);
  // A pick in the size list: the board takes the size and is laid out for it.
  void pickSize(int rowCount);
  void startLevelInEditor();
  // A submitted board complete and valid, or refused with its notices.
  bool boardIsSolved();
  // The next level opens; the congratulation only for a clear the database kept.
  void openNextLevel(bool clearRecorded);
  void selectLevelEntry(std::int16_t levelNumber);

  Session& session_;
  GameView& view_;
  const store::LevelStore& store_;
  const GameState& state_;  // the session's, read only
  Editor editor_;
  ClickCodes codes_;
  CellInput cellInput_;
  Hint hint_;
  std::optional<std::int16_t> startUpLevelNumber_;  // the level start-up read, during startUp only
  std::optional<store::LevelRecord> startUpLevel_;
};

}  // namespace qubrix::game
