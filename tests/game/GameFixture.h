// The flow tests' world: the real window on the offscreen platform, the real game flow and a
// real SQLite level database in a temporary folder (a copy of the delivered one). Only the
// notices (recorded) and the browser (recorded) are replaced.
// Words: a board text is rows joined by ";", cells by ","; "solve" types the level's solution.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/GameFlow.h"
#include "store/LevelStore.h"
#include "tests/support/RecordingNotices.h"
#include "ui/BrowserOpener.h"
#include "tests/support/DesignControls.h"
#include "ui/GameWindow.h"

namespace qubrix::game::testing {

using qubrix::testing::designControl;

class RecordingBrowser final : public ui::BrowserOpener {
 public:
  void open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

// Level 1 of the delivered levels.
inline constexpr const char* kLevel1Solution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
inline constexpr const char* kLevel1Givens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

class GameFixture : public ::testing::Test {
 public:
  void SetUp() override;

  // A copy of the delivered database in the temporary folder, and the store on it.
  QString copyDeliveredDatabase(const QString& name = QStringLiteral("Tamrix82.db"));
  // The window and the flow on the database at this path; start-up not yet run.
  void openGame(const QString& databasePath);
  // openGame on a fresh copy, then start-up.
  void startFresh();
  // Records these levels as cleared (30 s) in the database before the game starts.
  void markCleared(const std::vector<int>& levels);

  // Writes each field of a board text into its cell as it stands ("0" stays "0"), given
  // cells included.
  void typeBoard(const std::string& boardText);
  void solveOpenLevel();
  std::string boardShown() const;  // the cells as board text, "" cells as "0"
  std::string givensShown() const;  // green cells as board text

  std::vector<QString> listEntries() const;
  std::vector<std::string> noticeTexts() const;
  store::LevelRecord storedLevel(int levelNumber) const;
  void clickLabel(ui::ClickLabel* label);
  void doubleClickLabel(ui::ClickLabel* label);
  // Label程序, the digits' labels, then a double-click on Label版本.
  void enterCode(const std::string& digits);

  QTemporaryDir folder;
  QString databasePath;
  qubrix::testing::RecordingNotices notices;
  Notices* askWith = nullptr;  // what the session asks with instead of notices, when set
  RecordingBrowser browser;
  SeededRandom random{20240601};
  std::unique_ptr<store::LevelStore> store;
  std::unique_ptr<Session> session;
  std::unique_ptr<ui::GameWindow> form;
  std::unique_ptr<GameFlow> flow;
};

}  // namespace qubrix::game::testing
