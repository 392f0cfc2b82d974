// The game as a player meets it: the built qubrix-sudoku in a real X window on a private Xvfb,
// run from a folder holding a copy of the delivered database and driven with xdotool. Level 1
// opens; its solution is typed into the open cells; Alt+W brings the congratulation; level 2
// opens; the database records level 1 as cleared.
// Words: the cells are found on the screen by their colour: the givens are green.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <thread>

#include "engine/BoardText.h"
#include "game/QtText.h"
#include "game/Settings.h"
#include "store/LevelStore.h"
#include "tests/e2e/X11Session.h"

namespace qubrix::e2e {
namespace {

using namespace std::chrono_literals;

QString gameProgram;
QString deliveredDatabase;

constexpr unsigned kGreen = 0x00FF00;
constexpr int kRows = 4;
const char* const kLevel1Solution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
const char* const kLevel1Givens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

// The cells of the 4 × 4 board on the screen, found from the green givens of level 1, which
// take every row and every column.
struct BoardOnScreen {
  std::vector<int> lefts, tops;  // of columns and rows 1..4, index 0 unused
  int width = 0, height = 0;

  static std::optional<BoardOnScreen> fromGivens(const std::vector<VirtualDisplay::Rect>& boxes) {
    std::set<int> lefts, tops;
    BoardOnScreen board;
    for (const auto& b : boxes) {
      lefts.insert(b.left);
      tops.insert(b.top);
      board.width = b.width;
      board.height = b.height;
    }
    if (lefts.size() != kRows || tops.size() != kRows) return std::nullopt;
    board.lefts = {0};
    board.lefts.insert(board.lefts.end(), lefts.begin(), lefts.end());
    board.tops = {0};
    board.tops.insert(board.tops.end(), tops.begin(), tops.end());
    return board;
  }
  int centreX(int c) const { return lefts[c] + width / 2; }
  int centreY(int r) const { return tops[r] + height / 2; }
};

// The green cells on the screen as givens text: "1" where green, "0" elsewhere.
std::string greenPattern(const VirtualDisplay& display, const BoardOnScreen& board) {
  std::string pattern;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kRows; ++c) {
      // Left of the digit, which is drawn in the middle.
      const unsigned colour = display.pixel(board.lefts[c] + board.width / 6, board.tops[r] + board.height / 2);
      pattern += colour == kGreen ? '1' : '0';
    }
  }
  return pattern;
}

std::string patternOf(const std::string& givensText) {
  Grid grid{};
  if (!parseBoardText(givensText, grid, kRows)) return {};
  std::string pattern;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kRows; ++c) pattern += grid[r][c] ? '1' : '0';
  }
  return pattern;
}

std::optional<VirtualDisplay::Rect> geometryOf(const QString& window) {
  const CommandResult shell = runCommand("xdotool", {"getwindowgeometry", "--shell", window});
  VirtualDisplay::Rect rect;
  for (const QString& line : shell.output.split(u'\n')) {
    const QString key = line.section(u'=', 0, 0);
    const int value = line.section(u'=', 1).toInt();
    if (key == "X") rect.left = value;
    if (key == "Y") rect.top = value;
    if (key == "WIDTH") rect.width = value;
    if (key == "HEIGHT") rect.height = value;
  }
  if (shell.exitCode != 0 || rect.width == 0) return std::nullopt;
  return rect;
}

void xdotool(const QStringList& arguments) {
  const CommandResult result = runCommand("xdotool", arguments);
  EXPECT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString();
}

TEST(EndToEndTest, PlayerSolvesLevelOneAndLevelTwoOpens) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString database = folder.filePath(game::qtText(game::settings::kDatabaseFile));
  ASSERT_TRUE(QFile::copy(deliveredDatabase, database));
  QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  VirtualDisplay display;
  ASSERT_TRUE(display.started()) << "Xvfb did not start";
  ChildProcess game({gameProgram}, folder.path());
  const auto started = std::chrono::steady_clock::now();

  // The window comes up with level 1 on it: eight green givens in every row and column.
  std::optional<QString> window;
  ASSERT_TRUE(waitFor([&] { return (window = findWindow("Qubrix数独 3.00 版")).has_value(); }, 30s))
      << "no game window;" << windowsOnDisplay().toStdString() << "\nthe game said: "
      << game.drainOutput().toStdString();
  std::optional<VirtualDisplay::Rect> area;
  std::optional<BoardOnScreen> board;
  ASSERT_TRUE(waitFor(
      [&] {
        area = geometryOf(*window);
        if (!area) return false;
        const auto boxes = display.colourBoxes(*area, kGreen);
        board = boxes.size() == 8 ? BoardOnScreen::fromGivens(boxes) : std::nullopt;
        return board.has_value();
      },
      20s))
      << "level 1's givens are not on the screen";
  EXPECT_EQ(greenPattern(display, *board), patternOf(kLevel1Givens));

  // More than a second on the level, then the solution into the open cells, a click and a
  // key each, and submit with the access key.
  std::this_thread::sleep_until(started + 1500ms);
  Grid solution{};
  ASSERT_TRUE(parseBoardText(kLevel1Solution, solution, kRows));
  const std::string givens = patternOf(kLevel1Givens);
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kRows; ++c) {
      if (givens[static_cast<std::size_t>((r - 1) * kRows + (c - 1))] == '1') continue;
      xdotool({"mousemove", "--sync", QString::number(board->centreX(c)), QString::number(board->centreY(r)),
               "click", "1"});
      xdotool({"key", QString::number(solution[r][c])});
    }
  }
  xdotool({"key", "alt+w"});

  const QString title = QStringLiteral("^%1$").arg(game::qtText(game::settings::kApplicationTitle));
  std::optional<QString> notice;
  ASSERT_TRUE(waitFor([&] { return (notice = findWindow(title)).has_value(); }, 20s))
      << "no congratulation;" << windowsOnDisplay().toStdString() << "\nthe game said: "
      << game.drainOutput().toStdString();
  xdotool({"windowfocus", "--sync", *notice});
  xdotool({"key", "Return"});
  EXPECT_TRUE(waitFor([&] { return !findWindow(title).has_value(); }, 20s)) << "the notice stays open";

  // Level 2 is on the board, and level 1 is recorded.
  const store::LevelStore store(database);
  const auto level2 = store.loadLevel(2);
  ASSERT_TRUE(level2.has_value());
  const std::string level2Pattern = patternOf(level2->givensText.toStdString());
  ASSERT_NE(level2Pattern, patternOf(kLevel1Givens));
  EXPECT_TRUE(waitFor([&] { return greenPattern(display, *board) == level2Pattern; }, 20s))
      << "level 2 is not shown: " << greenPattern(display, *board);

  const auto level1 = store.loadLevel(1);
  ASSERT_TRUE(level1.has_value());
  EXPECT_TRUE(level1->cleared);
  EXPECT_GE(level1->bestSeconds, 1);
  EXPECT_FALSE(level1->note.isEmpty());
  EXPECT_TRUE(game.running()) << game.drainOutput().toStdString();
}

bool hasKeyboardFocus(const QString& window) {
  return runCommand("xdotool", {"getwindowfocus"}).output.trimmed() == window;
}

// Where nothing activates the window before the press (no window manager here), the press on a
// cell is itself what activates it; the cell that held the focus is left all the same, and the
// arrows move from the cell pressed.
TEST(EndToEndTest, AClickThatActivatesTheWindowLeavesTheOldCellAndEntersTheNewOne) {
  constexpr unsigned kCyan = 0x00FFFF;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString database = folder.filePath(game::qtText(game::settings::kDatabaseFile));
  ASSERT_TRUE(QFile::copy(deliveredDatabase, database));
  QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  VirtualDisplay display;
  ASSERT_TRUE(display.started()) << "Xvfb did not start";
  ChildProcess game({gameProgram}, folder.path());

  std::optional<QString> window;
  ASSERT_TRUE(waitFor([&] { return (window = findWindow("Qubrix数独 3.00 版")).has_value(); }, 30s))
      << "no game window; the game said: " << game.drainOutput().toStdString();
  std::optional<BoardOnScreen> board;
  ASSERT_TRUE(waitFor(
      [&] {
        const auto area = geometryOf(*window);
        board = area ? BoardOnScreen::fromGivens(display.colourBoxes(*area, kGreen)) : std::nullopt;
        return board.has_value();
      },
      20s));
  auto colourOf = [&](int r, int c) {
    return display.pixel(board->lefts[c] + board->width / 6, board->tops[r] + board->height / 2);
  };
  auto click = [&](int r, int c) {
    xdotool({"mousemove", "--sync", QString::number(board->centreX(c)), QString::number(board->centreY(r)),
             "click", "1"});
    // The press asks for the keyboard focus; keys sent before it arrives would go elsewhere.
    ASSERT_TRUE(waitFor([&] { return hasKeyboardFocus(*window); }, 10s)) << "the press did not activate the window";
  };

  // Level 1 holds a 3 in (1, 3); a second 3 goes into (1, 2), the cell then holding the focus.
  click(1, 2);
  xdotool({"key", "3"});
  ASSERT_TRUE(display.focusOtherWindow());
  // Qt waits a moment for the focus to come back to one of its windows before it deactivates.
  std::this_thread::sleep_for(1500ms);
  ASSERT_FALSE(hasKeyboardFocus(*window));
  click(2, 1);
  EXPECT_TRUE(waitFor([&] { return colourOf(1, 2) == kCyan; }, 10s)) << "the cell left is not coloured";

  // Down from (2, 1) reaches the open cell (3, 1); a 4 there repeats the given 4 of column 1
  // and turns cyan once Up leaves it. From the old cell, Down would reach the given (2, 2).
  xdotool({"key", "Down", "4", "Up"});
  EXPECT_TRUE(waitFor([&] { return colourOf(3, 1) == kCyan; }, 10s)) << "the arrows did not move from (2, 1)";
  EXPECT_TRUE(game.running()) << game.drainOutput().toStdString();
}

}  // namespace
}  // namespace qubrix::e2e

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    fprintf(stderr, "usage: e2e_tests <qubrix-sudoku> <Tamrix82.db>\n");
    return 2;
  }
  qubrix::e2e::gameProgram = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  qubrix::e2e::deliveredDatabase = QString::fromLocal8Bit(argv[2]);
  return RUN_ALL_TESTS();
}
