// The game as a player meets it: the built qubrix-sudoku in a real X window on a private Xvfb,
// run from a folder holding a copy of the delivered database and driven with xdotool. Level 1
// opens; its solution is typed into the open cells; Alt+W brings the congratulation; level 2
// opens; the database records level 1 as cleared. Under a dark desktop theme the board and the
// panel keep the design's colours.
// Words: the cells are found on the screen by their colour: the givens are green.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>

#include "engine/BoardText.h"
#include "game/QtText.h"
#include "game/Settings.h"
#include "store/LevelStore.h"
#include "tests/e2e/GameOnScreen.h"
#include "tests/e2e/X11Session.h"

namespace qubrix::e2e {
namespace {

using namespace std::chrono_literals;

QString gameProgram;
QString deliveredDatabase;

const char* const kLevel1Solution = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
const char* const kLevel1Givens = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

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

// The game started from a folder holding a copy of the delivered database, on a display of
// its own, until its window shows level 1: eight green givens in every row and column.
class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    database = folder.filePath(game::qtText(game::settings::kDatabaseFile));
    ASSERT_TRUE(QFile::copy(deliveredDatabase, database));
    QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    game.emplace(QStringList{QFileInfo(gameProgram).absoluteFilePath()}, folder.path());
    started = std::chrono::steady_clock::now();
    ASSERT_TRUE(gameWindowOpens(*game, window));
    ASSERT_TRUE(waitFor(
        [&] {
          const auto area = geometryOf(*window);
          if (!area) return false;
          const auto boxes = display.colourBoxes(*area, kGivenGreen);
          board = boxes.size() == 8 ? BoardOnScreen::fromGivens(boxes) : std::nullopt;
          return board.has_value();
        },
        20s))
        << "level 1's givens are not on the screen";
  }

  QTemporaryDir folder;
  QString database;
  VirtualDisplay display;
  std::optional<ChildProcess> game;
  std::chrono::steady_clock::time_point started;
  std::optional<QString> window;
  std::optional<BoardOnScreen> board;
};

TEST_F(EndToEndTest, PlayerSolvesLevelOneAndLevelTwoOpens) {
  EXPECT_EQ(greenPattern(display, *board), givensPattern(kLevel1Givens));

  // More than a second on the level, then the solution into the open cells, a click and a
  // key each, and submit with the access key.
  std::this_thread::sleep_until(started + 1500ms);
  Grid solution{};
  ASSERT_TRUE(parseBoardText(kLevel1Solution, solution, kBoardRows));
  const std::string givens = givensPattern(kLevel1Givens);
  for (int r = 1; r <= kBoardRows; ++r) {
    for (int c = 1; c <= kBoardRows; ++c) {
      if (givens[static_cast<std::size_t>((r - 1) * kBoardRows + (c - 1))] == '1') continue;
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
      << game->drainOutput().toStdString();
  xdotool({"windowfocus", "--sync", *notice});
  xdotool({"key", "Return"});
  EXPECT_TRUE(waitFor([&] { return !findWindow(title).has_value(); }, 20s)) << "the notice stays open";

  // Level 2 is on the board, and level 1 is recorded.
  const store::LevelStore store(database);
  const auto level2 = store.loadLevel(2);
  ASSERT_TRUE(level2.has_value());
  const std::string level2Pattern = givensPattern(level2->givensText.toStdString());
  ASSERT_NE(level2Pattern, givensPattern(kLevel1Givens));
  EXPECT_TRUE(waitFor([&] { return greenPattern(display, *board) == level2Pattern; }, 20s))
      << "level 2 is not shown: " << greenPattern(display, *board);

  const auto level1 = store.loadLevel(1);
  ASSERT_TRUE(level1.has_value());
  EXPECT_TRUE(level1->cleared);
  EXPECT_GE(level1->bestSeconds, 1);
  EXPECT_FALSE(level1->note.isEmpty());
  EXPECT_TRUE(game->running()) << game->drainOutput().toStdString();
}

bool hasKeyboardFocus(const QString& window) {
  return runCommand("xdotool", {"getwindowfocus"}).output.trimmed() == window;
}

// Where nothing activates the window before the press (no window manager here), the press on a
// cell is itself what activates it; the cell that held the focus is left all the same, and the
// arrows move from the cell pressed.
TEST_F(EndToEndTest, AClickThatActivatesTheWindowLeavesTheOldCellAndEntersTheNewOne) {
  constexpr unsigned kCyan = 0x00FFFF;
  auto colourOf = [&](int r, int c) { return cellColour(display, *board, r, c); };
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
  EXPECT_TRUE(game->running()) << game->drainOutput().toStdString();
}

// A GNOME player's dark style, as every Qt program started there gets it: GTK's platform theme
// with Adwaita's dark variant, which hands Qt a dark palette.
class DarkDesktopTest : public EndToEndTest {
 protected:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("GTK_THEME", "Adwaita:dark");
    EndToEndTest::SetUp();
  }
  void TearDown() override {
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("GTK_THEME");
  }

  // The darkest pixel in the middle of the cell, where its digit stands.
  unsigned inkOf(int r, int c) const {
    unsigned darkest = 0xFFFFFF;
    auto level = [](unsigned rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); };
    for (int y = board->tops[r] + board->height / 4; y < board->tops[r] + board->height * 3 / 4; ++y) {
      for (int x = board->lefts[c] + board->width / 4; x < board->lefts[c] + board->width * 3 / 4; ++x) {
        const unsigned rgb = display.pixel(x, y);
        if (level(rgb) < level(darkest)) darkest = rgb;
      }
    }
    return darkest;
  }
};

bool nearBlack(unsigned rgb) { return ((rgb >> 16) & 0xFF) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40; }

TEST_F(DarkDesktopTest, DigitsStayBlackOnTheDesignsCellsAndThePanelLight) {
  EXPECT_EQ(greenPattern(display, *board), givensPattern(kLevel1Givens));
  xdotool({"mousemove", "--sync", QString::number(board->centreX(2)), QString::number(board->centreY(1)), "click", "1"});
  xdotool({"key", "4"});
  xdotool({"mousemove", "--sync", QString::number(board->centreX(1)), QString::number(board->centreY(2)), "click", "1"});

  EXPECT_TRUE(waitFor([&] { return nearBlack(inkOf(1, 2)); }, 10s)) << "typed digit " << std::hex << inkOf(1, 2);
  EXPECT_EQ(cellColour(display, *board, 1, 2), 0xFFFFFFu) << std::hex << cellColour(display, *board, 1, 2);
  EXPECT_TRUE(nearBlack(inkOf(1, 1))) << "given " << std::hex << inkOf(1, 1);
  const auto area = geometryOf(*window);
  ASSERT_TRUE(area.has_value());
  EXPECT_EQ(display.pixel(area->left + 3, area->top + 3), 0xF0F0F0u) << std::hex << display.pixel(area->left + 3, area->top + 3);
  EXPECT_TRUE(game->running()) << game->drainOutput().toStdString();
}

}  // namespace
}  // namespace qubrix::e2e

int main(int argc, char* argv[]) {
  return qubrix::e2e::runTests(argc, argv, "e2e_tests <qubrix-sudoku> <Tamrix82.db>",
                               {&qubrix::e2e::gameProgram, &qubrix::e2e::deliveredDatabase});
}
