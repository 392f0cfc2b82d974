// A view that keeps what the game asked of it and answers as the window's lists do, without a
// widget: the level list holds level numbers and reports a pick at once, the size and
// difficulty lists offer the seven sizes and nine difficulties, the diagonal box reports a
// change of its state. The board it is shown is read, never written.
// Words: a call is one intent method the game called, written as a short text ("focus 2,3",
// "layout 9"); cell draws are counted, not listed.
#pragma once

#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Board.h"
#include "engine/Difficulty.h"
#include "game/GameView.h"

namespace qubrix::game::testing {

class RecordingView final : public GameView {
 public:
  void showCells(const Cells& cells) override { board = &cells; }
  void drawCell(int, int) override { ++draws; }
  void focusCell(int r, int c) override { record("focus " + std::to_string(r) + "," + std::to_string(c)); }
  void layoutBoard(int rowCount) override { record("layout " + std::to_string(rowCount)); }
  void placeBoardFrameBesidePanel(int) override { record("place board frame"); }
  void setEditorMode(bool on) override {
    editorPanel = on;
    record(on ? "editor panel" : "play panel");
  }
  bool givenMarkingTicked() const override { return givenMarking; }

  void setLevelNumbers(const std::vector<std::int16_t>& numbers) override {
    levels.assign(numbers.begin(), numbers.end());
    picked = -1;
  }
  int pickedLevelNumber() const override { return picked < 0 ? 0 : levels[static_cast<std::size_t>(picked)]; }
  void listLevelFirst(int levelNumber, LevelLabel label) override {
    levels.insert(levels.begin(), levelNumber);
    record(std::string(label == LevelLabel::Saved ? "saved " : "entry ") + std::to_string(levelNumber) + " first");
    pickAt(0);
  }
  void pickFirstLevel() override {
    if (!levels.empty()) pickAt(0);
  }
  void pickLevel(int levelNumber) override {
    const auto at = std::find(levels.begin(), levels.end(), levelNumber);
    if (at == levels.end()) {
      listLevelFirst(levelNumber, LevelLabel::Entry);
    } else {
      pickAt(static_cast<int>(at - levels.begin()));
    }
  }
  QString typedLevelNumber() const override { return typed; }
  void showTypedLevelNumber(int levelNumber, LevelLabel label) override {
    typed = QString::number(levelNumber);
    record(std::string(label == LevelLabel::Saved ? "typed saved " : "typed entry ") + std::to_string(levelNumber));
  }

  QString pickedDifficulty() const override { return difficulty; }
  void pickFirstDifficultyAndSize() override {
    difficulty = QString::fromUtf8(kDifficultyTexts.front());
    emit events().sizePicked(kBoardSizes.front());
  }
  bool offersLevelSettings(int rowCount, const QString& difficultyText) const override {
    return isBoardSize(rowCount) && std::ranges::any_of(kDifficultyTexts, [&](const char* d) {
             return QString::fromUtf8(d) == difficultyText;
           });
  }
  void showLevelSettings(int rowCount, const QString& difficultyText, bool on) override {
    difficulty = difficultyText;
    record("settings " + std::to_string(rowCount) + (on ? " diagonal" : ""));
    if (on != diagonal) {
      diagonal = on;
      emit events().diagonalToggled(on);
    }
  }

  void setMinutes(int m) override { minutes = m; }
  void showBusy(bool on) override { record(on ? "busy" : "not busy"); }
  void openWebAddress(const QString& address) override { opened.push_back(address); }

  // The player's acts, as the window reports them.
  void type(int r, int c, const std::string& text) { emit events().cellTyped(r, c, text); }
  void leave(int r, int c) { emit events().cellLeft(r, c); }
  void enter(int r, int c) { emit events().cellEntered(r, c); }
  // A focus move from one cell to another, leave first as most platforms send it.
  void move(int fromR, int fromC, int r, int c) {
    leave(fromR, fromC);
    enter(r, c);
  }
  void key(int r, int c, CellKey key) { emit events().cellKeyReleased(r, c, key); }
  void click(int r, int c) { emit events().cellClicked(r, c); }

  // The calls since the last look, and forgotten.
  std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

  const Cells* board = nullptr;
  int draws = 0;
  std::vector<std::string> calls;
  std::vector<int> levels;
  int picked = -1;
  QString typed;
  QString difficulty;
  bool diagonal = false;
  bool editorPanel = false;
  bool givenMarking = false;
  int minutes = 0;
  std::vector<QString> opened;

 private:
  void record(std::string call) { calls.push_back(std::move(call)); }
  void pickAt(int index) {
    picked = index;
    emit events().levelPicked(levels[static_cast<std::size_t>(index)]);
  }
};

}  // namespace qubrix::game::testing
