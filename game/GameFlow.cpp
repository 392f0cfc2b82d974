// Start-up, level start, submit, time and best score (see GameFlow.h).
#include "game/GameFlow.h"

#include <QDateTime>
#include <string>

#include "engine/Numbers.h"
#include "engine/Transfer.h"
#include "game/LevelLoad.h"
#include "game/FaultNotices.h"
#include "game/QtText.h"
#include "game/StoreNotices.h"
#include "game/Texts.h"

namespace qubrix::game {

namespace {

// Twips between the control panel and the board frame.
constexpr int kBoardFrameGap = 120;

std::string utf8(const QString& text) { return text.toStdString(); }

// The number of a list entry or a typed text; 0 (no number) when it does not fit 16 bits.
std::int16_t levelNumberOf(const QString& text) { return leadingNumber16(utf8(text)).value_or(0); }

QString entryText(std::int16_t levelNumber) { return QString::fromStdString(levelEntryText(levelNumber)); }

}  // namespace

GameFlow::GameFlow(Session& session, ui::FormSD& form, const store::LevelStore& store, RandomSource& random)
    : session_(session),
      form_(form),
      store_(store),
      state_(session.state()),
      editor_(form, store, session, random),
      codes_(form, store, session, editor_),
      cellInput_(session, form) {
  connectHandlers();
}

void GameFlow::connectHandlers() {
  connect(&form_, &ui::FormSD::restartRequested, this, [this] { startLevel(); });
  connect(&form_, &ui::FormSD::submitRequested, this, [this] { submitLevel(); });
  connect(&form_, &ui::FormSD::bestScoreRequested, this, [this] { showBestScore(); });
  connect(&form_, &ui::FormSD::levelPicked, this, [this] {
    if (!session_.editorMode()) startLevel();
  });
  connect(&form_, &ui::FormSD::secondPassed, this, [this] { tick(); });
  connect(&form_, &ui::FormSD::captionClicked, this, [this](char digit) { codes_.clickLabel(digit); });
  connect(&form_, &ui::FormSD::webButtonPressed, this, [this](int button) { codes_.pressWebButton(button); });
  connect(&form_, &ui::FormSD::helpClicked, this, [this] { codes_.pressWebButton(1); });
  connect(&form_, &ui::FormSD::titleClicked, this, [this] { codes_.clickTitle(); });
  connect(&form_, &ui::FormSD::versionDoubleClicked, this, [this] { codes_.compareCodes(); });
  // What the window shows of the model.
  connect(&session_, &Session::timeChanged, &form_, &ui::FormSD::setMinutes);
  connect(&session_, &Session::editorModeChanged, &form_, &ui::FormSD::setEditorMode);
}

void GameFlow::startUp() {
  // 2. The first board is a four-row one, and level 1 until a level opens.
  session_.board().rowCount = 4;
  state_.currentLevel = 1;
  // 3. The board frame beside the control panel.
  placeBoardFrame();
  // 4. The levels to play.
  fillLevelList();
  // 5. and 6. The first difficulty and size; the size list's handler lays out the board.
  form_.pickFirstDifficultyAndSize();
  // 7. The first level entry, whose handler opens that level.
  selectFirstLevelEntry();
}

void GameFlow::placeBoardFrame() { form_.placeBoardFrameBesidePanel(kBoardFrameGap); }

void GameFlow::fillLevelList() {
  const auto entries = store_.fillLevelList();
  if (!entries) return;  // the query did not run: the list keeps what it had
  form_.setLevelEntries(*entries);
}

void GameFlow::selectFirstLevelEntry() {
  // A list emptied by a fill that failed part-way has no first entry to select.
  form_.pickFirstLevel();
}

void GameFlow::startLevel() {
  if (session_.editorMode()) {
    startLevelInEditor();
  } else {
    startLevelInPlay();
  }
}

void GameFlow::startLevelInPlay() {
  // 1. The level the list names.
  state_.currentLevel = levelNumberOf(form_.pickedLevelText());
  // 2. Loaded as far as it goes; the next steps run whatever the load did.
  loadLevel(form_, store_, session_, state_.currentLevel);
  // 3. The board takes the size the list now names.
  form_.layoutBoard();
  // 4. The time starts again.
  session_.restartTime();
}

void GameFlow::startLevelInEditor() {
  // 1. and 2. The typed number, shown as a list entry.
  const std::int16_t levelNumber = levelNumberOf(form_.typedLevelNumber());
  form_.showTypedLevelNumber(entryText(levelNumber));
  // 3. No number, nothing to load.
  if (levelNumber < 1) {
    session_.notices().notify(std::string(texts::kNoLevelNumberToLoad));
    return;
  }
  // 4. No such level.
  if (!loadLevel(form_, store_, session_, levelNumber)) {
    session_.notices().notify(std::string(texts::kNoSuchLevel));
    return;
  }
  // 5. The level is open.
  state_.currentLevel = levelNumber;
  form_.layoutBoard();
  session_.restartTime();
  // 6. Listed first; in editor mode the selection opens nothing.
  form_.listLevelFirst(form_.typedLevelNumber());
}

void GameFlow::submitLevel() {
  if (session_.editorMode()) {
    editor_.generate();
    return;
  }
  // 1. Every cell in canonical text, its number in boardGrid.
  readBoardFromCells(session_.board(), form_.cells());
  // 2. and 3. A complete board that breaks no rule
  if (boardIsSolved()) {
    // 4. is recorded as cleared,
    const QDateTime now = QDateTime::currentDateTime();
    const auto recorded = store_.recordClear(state_.currentLevel, state_.elapsedSeconds, store::clearNoteText(now), now);
    // 5. and 6. and the next level opens; a clear that was not kept is told instead of praised.
    openNextLevel(tellUnstored(session_.notices(), recorded, texts::kClearNotRecorded));
  }
  // 7. Every fifth level, whatever came before, the first product's search.
  if (state_.currentLevel % 5 == 0) codes_.pressWebButton(1);
}

bool GameFlow::boardIsSolved() {
  if (!readFilledBoard(session_.board(), form_.cells())) {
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

void GameFlow::selectLevelEntry(std::int16_t levelNumber) {
  form_.pickLevel(levelNumber, entryText(levelNumber));
}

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
