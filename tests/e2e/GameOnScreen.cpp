// The game's window and board on the screen (see GameOnScreen.h).
#include "tests/e2e/GameOnScreen.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <set>

#include "engine/BoardText.h"

namespace qubrix::e2e {

using namespace std::chrono_literals;

// Reduces a board to a string of 1 and 0 from two sources, so that board text and screen can be
// compared. One side parses text into a grid; the other samples one pixel per cell through
// cellColour, at positions fromGivens derives from colour boxes. Both walk rows, then columns,
// from index 1, so equal boards give equal strings. runTests fills in the program's arguments
// before any test runs.
std::string givensPattern(const std::string& givensText) {
  Grid grid{};
  if (!parseBoardText(givensText, grid, kBoardRows)) return {};
  std::string pattern;
  for (int r = 1; r <= kBoardRows; ++r) {
    for (int c = 1; c <= kBoardRows; ++c) pattern += grid[r][c] ? '1' : '0';
  }
  return pattern;
}

std::optional<BoardOnScreen> BoardOnScreen::fromGivens(const std::vector<VirtualDisplay::Rect>& boxes) {
  std::set<int> lefts, tops;
  BoardOnScreen board;
  for (const auto& b : boxes) {
    lefts.insert(b.left);
    tops.insert(b.top);
    board.width = b.width;
    board.height = b.height;
  }
  // The sets merge equal edges, so four boxes on a diagonal are enough. Edges must agree exactly:
  // two boxes in one column a pixel apart count as two lefts.
  if (lefts.size() != kBoardRows || tops.size() != kBoardRows) return std::nullopt;
  board.lefts = {0};
  board.lefts.insert(board.lefts.end(), lefts.begin(), lefts.end());
  board.tops = {0};
  board.tops.insert(board.tops.end(), tops.begin(), tops.end());
  return board;
}

unsigned cellColour(const VirtualDisplay& display, const BoardOnScreen& board, int r, int c) {
  // In a cell 60 pixels wide this samples 10 pixels from the left edge, at half height.
  return display.pixel(board.lefts[c] + board.width / 6, board.tops[r] + board.height / 2);
}

std::string greenPattern(const VirtualDisplay& display, const BoardOnScreen& board) {
  std::string pattern;
  for (int r = 1; r <= kBoardRows; ++r) {
    for (int c = 1; c <= kBoardRows; ++c) pattern += cellColour(display, board, r, c) == kGivenGreen ? '1' : '0';
  }
  return pattern;
}

::testing::AssertionResult gameWindowOpens(ChildProcess& game, std::optional<QString>& window) {
  if (waitFor([&] { return (window = findWindow("Qubrix数独 3.00 版")).has_value(); }, 30s)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no game window;" << windowsOnDisplay().toStdString()
                                       << "\nthe game said: " << game.drainOutput().toStdString();
}

int runTests(int argc, char* argv[], const char* usage, std::initializer_list<QString*> arguments) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already taken its own flags out of argv, so what remains is the program
  // name and the test's arguments.
  if (argc != static_cast<int>(arguments.size()) + 1) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
  }
  int at = 1;
  for (QString* argument : arguments) *argument = QString::fromLocal8Bit(argv[at++]);
  return RUN_ALL_TESTS();
}

}  // namespace qubrix::e2e
