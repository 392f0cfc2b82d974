// The game as the tests in a real X window see it: its main window found by its title, the
// cells of its 4-row board by the green of the givens, and the pattern of givens a level shows;
// and the main of such a test program.
// Words: a pattern is "1" for a given and "0" for an open cell, row by row.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/X11Session.h"

namespace qubrix::e2e {

inline constexpr unsigned kGivenGreen = 0x00FF00;
inline constexpr int kBoardRows = 4;

// The pattern of board text of kBoardRows rows; empty when it is none.
std::string givensPattern(const std::string& givensText);

// The cells of the board on the screen, found from green givens that take every row and column.
struct BoardOnScreen {
  std::vector<int> lefts, tops;  // of columns and rows 1..4, index 0 unused
  int width = 0, height = 0;

  static std::optional<BoardOnScreen> fromGivens(const std::vector<VirtualDisplay::Rect>& boxes);
  int centreX(int c) const { return lefts[c] + width / 2; }
  int centreY(int r) const { return tops[r] + height / 2; }
};

// The colour of a cell left of its digit, which is drawn in the middle.
unsigned cellColour(const VirtualDisplay& display, const BoardOnScreen& board, int r, int c);

// The green cells of the board as a pattern.
std::string greenPattern(const VirtualDisplay& display, const BoardOnScreen& board);

// Waits up to 30 s for the game's main window and gives its id; the failure names the windows
// on the display and what the game printed.
::testing::AssertionResult gameWindowOpens(ChildProcess& game, std::optional<QString>& window);

// The whole main of a test program: Qt's core application and Google Test, with the program's
// own arguments after Google Test's, exactly one for each of arguments, named in usage.
int runTests(int argc, char* argv[], const char* usage, std::initializer_list<QString*> arguments);

}  // namespace qubrix::e2e
