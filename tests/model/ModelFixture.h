// The model tests' world: the real session, game flow and store on a real SQLite file in a
// temporary folder (a copy of the delivered database, or none), against a recording view and
// recorded notices; no widget anywhere.
// Words: a board text is rows joined by ";", cells by ","; "0" stands for an empty cell.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/GameFlow.h"
#include "game/Session.h"
#include "store/LevelStore.h"
#include "tests/model/RecordingView.h"
#include "tests/support/RecordingNotices.h"

namespace qubrix::game::testing {

// Level 1 of the delivered levels.
inline constexpr const char* kFirstSolution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
inline constexpr const char* kFirstGivens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // The game on a copy of the delivered database, started up.
  void startDelivered();
  // The game on a database that does not exist, started up: the board of placeholders.
  void startWithoutDatabase();

  // Each field of a board text typed into its cell as it stands ("0" stays "0").
  void typeBoard(const std::string& boardText);
  // The cells as board text, empty cells as "0"; and the cells marked given.
  std::string boardText() const;
  std::string givensText() const;
  std::vector<std::string> noticeTexts() const;
  store::LevelRecord storedLevel(int levelNumber) const;
  // The hidden code that switches the editor on, as the labels' clicks make it.
  void switchEditorOn();

  BoardModel& cells() { return session->cells(); }
  Board& board() { return session->board(); }

  QTemporaryDir folder;
  qubrix::testing::RecordingNotices notices;
  SeededRandom random{20240601};
  std::unique_ptr<store::LevelStore> store;
  std::unique_ptr<Session> session;
  RecordingView view;
  std::unique_ptr<GameFlow> flow;

 private:
  void start(const QString& path);
};

}  // namespace qubrix::game::testing
