// Start-up, level start, submit, time and best score (see GameFlow.h).
#include "game/GameFlow.h"

#include <QDateTime>
#include <string>
#include <utility>

#include "engine/Numbers.h"
#include "engine/Transfer.h"
#include "game/LevelLoad.h"
#include "game/FaultNotices.h"
#include "game/QtText.h"
#include "game/Statistics.h"
#include "game/StoreNotices.h"
#include "game/Texts.h"

namespace qubrix::game {

namespace {

// Twips between the control panel and the board frame.
constexpr int kBoardFrameGap = 120;

std::string utf8(const QString& text) { return text.toStdString(); }

// The number the author typed; 0 (no number) when it does not fit 16 bits.
std::int16_t levelNumberOf(const QString& text) { return leadingNumber16(utf8(text)).value_or(0); }

}  // namespace

GameFlow::GameFlow(Session& session, GameView& view, const store::LevelStore& store, RandomSource& random)
    : session_(session),
      view_(view),
      store_(store),
      state_(session.state()),
      editor_(view, store, session, random),
      codes_(view, store, session, editor_),
      cellInput_(session, view),
      hint_(session, view, cellInput_) {
  connectHandlers();
}

void GameFlow::connectHandlers() {
  connect(&view_.events(), &ViewEvents::restartRequested, this, [this] { startLevel(); });
  connect(&view_.events(), &ViewEvents::submitRequested, this, [this] { submitLevel(); });
  connect(&view_.events(), &ViewEvents::bestScoreRequested, this, [this] { showBestScore(); });
  connect(&view_.events(), &ViewEvents::levelPicked, this, [this](int levelNumber) {
    if (!session_.editorMode()) startLevelInPlay(levelNumber);
  });
  connect(&view_.events(), &ViewEvents::sizePicked, this, [this](int rowCount) { pickSize(rowCount); });
  connect(&view_.events(), &ViewEvents::diagonalToggled, this, [this](bool on) { session_.setDiagonal(on); });
  connect(&view_.events(), &ViewEvents::secondPassed, this, [this] { tick(); });
  connect(&view_.events(), &ViewEvents::captionClicked, this, [this](char digit) { codes_.clickLabel(digit); });
  connect(&view_.events(), &ViewEvents::webButtonPressed, this, [this](int button) { codes_.pressWebButton(button); });
  connect(&view_.events(), &ViewEvents::helpClicked, this, [this] { codes_.pressWebButton(1); });
  connect(&view_.events(), &ViewEvents::titleClicked, this, [this] { codes_.clickTitle(); });
  connect(&view_.events(), &ViewEvents::versionDoubleClicked, this, [this] { codes_.compareCodes(); });
  connect(&view_.events(), &ViewEvents::hintRequested, this, [this] { hint_.give(); });
  connect(&view_.events(), &ViewEvents::statisticsRequested, this, [this] { showStatistics(session_.notices(), store_); });
  // What the window shows of the model.
  connect(&session_, &Session::timeChanged, &view_.events(), [this](int minutes) { view_.setMinutes(minutes); });
  connect(&session_, &Session::editorModeChanged, &view_.events(), [this](bool on) { view_.setEditorMode(on); });
  connect(&session_.cells(), &BoardModel::cellChanged, &view_.events(), [this](int r, int c) { view_.drawCell(r, c); });
  view_.showCells(session_.cells());
}

void GameFlow::startUp() { startUp(readForStartUp(store_)); }

void GameFlow::startUp(StartUpReads reads) {
  // Level 1 on a four-row board stands until a level opens: a database without levels leaves it.
  session_.setRowCount(4);
  session_.setCurrentLevel(1);
  placeBoardFrame();
  // Where the query did not run, the list keeps what it had.
  if (reads.levelNumbers) view_.setLevelNumbers(*reads.levelNumbers);
  // Before the first level entry: the size list's handler lays the board out for that level.
  view_.pickFirstDifficultyAndSize();
  // Its handler opens the level, so this comes last; a level read is read once, loaded or not.
  startUpLevelNumber_ = reads.firstLevelNumber;
  startUpLevel_ = std::move(reads.firstLevel);
  selectFirstLevelEntry();
  startUpLevelNumber_.reset();
  startUpLevel_.reset();
}

void GameFlow::placeBoardFrame() { view_.placeBoardFrameBesidePanel(kBoardFrameGap); }

std::optional<store::LevelRecord> GameFlow::levelRecord(std::int16_t levelNumber) {
  if (startUpLevelNumber_ != levelNumber) return store_.loadLevel(levelNumber);
  startUpLevelNumber_.reset();
  return std::exchange(startUpLevel_, std::nullopt);
}

void GameFlow::selectFirstLevelEntry() {
  // A list emptied by a fill that failed part-way has no first entry to select.
  view_.pickFirstLevel();
}

void GameFlow::pickSize(int rowCount) {
  // The list offers only the seven sizes; anything else changes nothing.
  if (!isBoardSize(rowCount)) return;
  session_.setRowCount(rowCount);
  view_.layoutBoard(rowCount);
}

void GameFlow::startLevel() {
  if (session_.editorMode()) {
    startLevelInEditor();
  } else {
    startLevelInPlay(view_.pickedLevelNumber());
  }
}

void GameFlow::startLevelInPlay(int levelNumber) {
  session_.setCurrentLevel(static_cast<std::int16_t>(levelNumber));
  // A level that does not load still lays the board out and restarts the time.
  if (const auto record = levelRecord(state_.currentLevel)) applyLevelRecord(view_, session_, *record);
  view_.layoutBoard(session_.board().rowCount);
  session_.restartTime();
}

void GameFlow::startLevelInEditor() {
  // The box shows the number as read, whatever follows, so the author sees which level was meant.
  const std::int16_t levelNumber = levelNumberOf(view_.typedLevelNumber());
  view_.showTypedLevelNumber(levelNumber, LevelLabel::Entry);
  if (levelNumber < 1) {
    session_.notices().notify(std::string(texts::kNoLevelNumberToLoad));
    return;
  }
  if (!loadLevel(view_, store_, session_, levelNumber)) {
    session_.notices().notify(std::string(texts::kNoSuchLevel));
    return;
  }
  // Only a level that loaded becomes the current one.
  session_.setCurrentLevel(levelNumber);
  view_.layoutBoard(session_.board().rowCount);
  session_.restartTime();
  // Listed first; in editor mode the selection opens nothing.
  view_.listLevelFirst(levelNumber, LevelLabel::Entry);
}

void GameFlow::submitLevel() {
  if (session_.editorMode()) {
    editor_.generate();
    return;
  }
  // Every cell in canonical text first, so a refused board shows what was judged.
  readBoardFromCells(session_.board(), session_.cells());
  if (boardIsSolved()) {
    const QDateTime now = QDateTime::currentDateTime();
    const auto recorded = store_.recordClear(state_.currentLevel, state_.elapsedSeconds, store::clearNoteText(now), now);
    // A clear the database did not keep is told instead of praised.
    openNextLevel(tellUnstored(session_.notices(), recorded, texts::kClearNotRecorded));
  }
  // Every fifth level, whatever the judgement, the first product's search.
  if (state_.currentLevel % 5 == 0) codes_.pressWebButton(1);
}

bool GameFlow::boardIsSolved() {
  if (!readFilledBoard(session_.board(), session_.cells())) {
    session_.notices().notify(std::string(texts::kBoardIncomplete));
    return false;
  }
  // The first faulty line or block is named, then the board refused.
  if (const auto fault = session_.rules().firstFault()) {
    tellFault(session_.notices(), *fault);
    session_.notices().notify(std::string(texts::kBoardWrong));
    return false;
  }
  return true;
}

void GameFlow::openNextLevel(bool clearRecorded) {
  const auto next = store_.nextLevelNumber(state_.currentLevel);
  if (!next) return;  // the lookup failed: the solved board stays open, nothing is claimed
  if (!*next) {
    if (!clearRecorded) return;  // the last level was not recorded: nothing is cleared yet
    session_.notices().notify(std::string(texts::kAllLevelsClearedFirst) + std::string(texts::kLineBreak) +
                           std::string(texts::kAllLevelsClearedSecond));
    return;
  }
  if (clearRecorded) session_.notices().notify(std::string(texts::kLevelCleared));
  selectLevelEntry(**next);
}

void GameFlow::selectLevelEntry(std::int16_t levelNumber) { view_.pickLevel(levelNumber); }

void GameFlow::tick() { session_.tick(); }

void GameFlow::showBestScore() {
  if (session_.editorMode()) {
    editor_.offerSave();
    return;
  }
  if (!state_.levelCleared) {
    session_.notices().notify(std::string(texts::kNoScoreYet));
    return;
  }
  const std::string lineBreak(texts::kLineBreak);
  session_.notices().notify(std::string(texts::kBestScoreBefore) + std::to_string(state_.bestSeconds) +
                         std::string(texts::kBestScoreSeconds) + lineBreak + lineBreak +
                         std::string(texts::kClearDateBefore) +
                         utf8(state_.clearDate.toString(qtText(texts::kClearDatePattern))));
}

}  // namespace qubrix::game
