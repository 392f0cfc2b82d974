// The board transfer: showing grids in the cells, reading cells back in canonical text,
// testing completeness, and emptying all 256 cells. Each table row is one cell's effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/MemoryCells.h"
#include "engine/Transfer.h"

namespace qubrix {
namespace {

using ShowOperation = void (*)(Board&, Cells&);
using ReadOperation = void (*)(Board&, Cells&);

// One cell's state before a show operation and the state expected after it.
struct ShowCase {
  const char* name;
  ShowOperation show;
  bool fromSolution;  // the grid shown: solutionGrid, else puzzleGrid
  int size;
  int value;
  Mark markBefore;
  bool lockedBefore;
  std::string text;
  Mark mark;
  bool locked;
  int gridAfter;  // the shown grid's entry and boardGrid's entry afterwards
};

// All three operations treat a value outside 1 to the size as empty and set it to 0 in the shown
// grid too. They differ in marks and locks: showSolution keeps Given only where a number stands
// and leaves the lock alone, showPuzzle touches neither, and showPuzzleLocked derives both from
// the value, so a number becomes Given and locked and an empty cell Plain and open.
TEST(Transfer, ShowingAGridWritesEachCellsTextColourAndLock) {
  const std::vector<ShowCase> cases{
      {"solution: number, plain cell", showSolution, true, 9, 7, Mark::Plain, false, "7", Mark::Plain, false, 7},
      {"solution: given stays given", showSolution, true, 9, 7, Mark::Given, true, "7", Mark::Given, true, 7},
      {"solution: conflict turns plain", showSolution, true, 9, 7, Mark::Conflict, false, "7", Mark::Plain, false, 7},
      {"solution: empty given turns plain", showSolution, true, 9, 0, Mark::Given, true, "", Mark::Plain, true, 0},
      {"solution: above the size", showSolution, true, 4, 5, Mark::Conflict, false, "", Mark::Plain, false, 0},
      {"solution: negative", showSolution, true, 9, -3, Mark::Plain, true, "", Mark::Plain, true, 0},
      {"puzzle: marks and locks untouched", showPuzzle, false, 16, 16, Mark::Conflict, true, "16", Mark::Conflict, true, 16},
      {"puzzle: 17 on a 16 board", showPuzzle, false, 16, 17, Mark::Given, false, "", Mark::Given, false, 0},
      {"puzzle: empty", showPuzzle, false, 12, 0, Mark::Conflict, false, "", Mark::Conflict, false, 0},
      {"locked: given", showPuzzleLocked, false, 12, 12, Mark::Plain, false, "12", Mark::Given, true, 12},
      {"locked: empty opens", showPuzzleLocked, false, 9, 0, Mark::Given, true, "", Mark::Plain, false, 0},
      {"locked: 17 on a 16 board", showPuzzleLocked, false, 16, 17, Mark::Given, true, "", Mark::Plain, false, 0},
  };
  for (const auto& k : cases) {
    Board board;
    MemoryCells cells;
    board.rowCount = static_cast<std::int16_t>(k.size);
    // References, not copies, so the checks after the call see what the operation changed in the
    // board itself.
    Grid& source = k.fromSolution ? board.solutionGrid : board.puzzleGrid;
    Grid& other = k.fromSolution ? board.puzzleGrid : board.solutionGrid;
    source[1][1] = static_cast<std::int16_t>(k.value);
    // The 3 here, the 1 in boardGrid and the text "old" are results no row expects, so a skipped
    // write or a mixed-up grid shows as a failure.
    other[1][1] = 3;
    board.boardGrid[1][1] = 1;
    cells.setText(1, 1, "old");
    cells.setMark(1, 1, k.markBefore);
    cells.setLocked(1, 1, k.lockedBefore);

    k.show(board, cells);
    EXPECT_EQ(cells.text(1, 1), k.text) << k.name;
    EXPECT_EQ(cells.mark(1, 1), k.mark) << k.name;
    EXPECT_EQ(cells.locked(1, 1), k.locked) << k.name;
    EXPECT_EQ(source[1][1], k.gridAfter) << k.name;
    EXPECT_EQ(board.boardGrid[1][1], k.gridAfter) << k.name;
    EXPECT_EQ(other[1][1], 3) << k.name;
  }
}

// A cell's text, the text it is rewritten to and the number stored; an empty canonical text goes
// with 0.
struct ReadCase {
  int size;
  std::string text;
  std::string canonical;
  int number;
};

// Both readers run the same rows and differ only in the grid they fill. The text is read as a
// leading number first and tested against the size afterwards: on a 9 board "4.5" rounds to 4 and
// stays, while "10" is over the size and empties the cell.
TEST(Transfer, ReadingCellsPutsEachIntoItsCanonicalText) {
  const std::vector<ReadCase> cases{
      {9, "5", "5", 5},     {9, "05", "5", 5},    {9, " 5", "5", 5},     {9, "5.", "5", 5},    {9, "5.0", "5", 5},
      {9, "4.5", "4", 4},   {9, "0", "", 0},      {9, "a", "", 0},       {9, "", "", 0},       {9, "10", "", 0},
      {9, "-1", "", 0},     {12, "12", "12", 12}, {12, "13", "", 0},     {16, "９", "", 0},    {16, "16abc", "16", 16},
      {16, "99999999999999999999999", "", 0},
  };
  const std::vector<std::pair<const char*, ReadOperation>> operations{{"readBoardFromCells", readBoardFromCells},
                                                                      {"readPuzzleFromCells", readPuzzleFromCells}};
  for (const auto& [name, read] : operations) {
    const bool intoBoard = read == readBoardFromCells;
    for (const auto& k : cases) {
      Board board;
      MemoryCells cells;
      board.rowCount = static_cast<std::int16_t>(k.size);
      // Both grids start with 7, which no row expects: the target grid must lose it and the other
      // must keep it.
      board.boardGrid[2][3] = 7;
      board.puzzleGrid[2][3] = 7;
      cells.setText(2, 3, k.text);
      cells.setMark(2, 3, Mark::Conflict);
      read(board, cells);
      EXPECT_EQ(cells.text(2, 3), k.canonical) << name << " \"" << k.text << '"';
      EXPECT_EQ((intoBoard ? board.boardGrid : board.puzzleGrid)[2][3], k.number) << name << " \"" << k.text << '"';
      EXPECT_EQ((intoBoard ? board.puzzleGrid : board.boardGrid)[2][3], 7) << name;
      EXPECT_EQ(cells.mark(2, 3), Mark::Conflict) << name;
    }
  }
}

// Gives each cell of the square a number from 1 to size, so the board counts as filled. With size
// 4, cell (2, 3) gets 5 % 4 + 1 = 2.
void fillCells(MemoryCells& cells, int size) {
  for (int r = 1; r <= size; ++r) {
    for (int c = 1; c <= size; ++c) cells.setText(r, c, std::to_string((r + c) % size + 1));
  }
}

// Cells are read row by row. Those before the first cell without a number are stored, and the
// entries from there on keep their old values.
TEST(Transfer, ReadFilledBoardStopsAtTheFirstCellWithoutANumber) {
  Board board;
  MemoryCells cells;
  board.rowCount = 4;
  fillCells(cells, 4);
  EXPECT_TRUE(readFilledBoard(board, cells));
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(board.boardGrid[r][c], (r + c) % 4 + 1);
  }

  // 9 cannot come from a 4 board, so an entry still holding it was not written.
  for (auto& row : board.boardGrid) row.fill(9);
  cells.setText(2, 3, " x");
  // The fill pattern put 4 here, so a 2 in the grid proves that the new text was read.
  cells.setText(1, 2, "02");
  EXPECT_FALSE(readFilledBoard(board, cells));
  EXPECT_EQ(board.boardGrid[1][2], 2);
  EXPECT_EQ(board.boardGrid[2][2], (2 + 2) % 4 + 1);
  EXPECT_EQ(board.boardGrid[2][3], 9);
  EXPECT_EQ(board.boardGrid[2][4], 9);
  EXPECT_EQ(board.boardGrid[4][4], 9);
  EXPECT_EQ(cells.text(1, 2), "02");  // texts are left as they are
}

// Showing a puzzle is limited by rowCount, but clearing covers the full 16 by 16 square whatever
// the size. Clearing resets texts, marks and boardGrid, and leaves locks, puzzleGrid and
// solutionGrid as they were.
TEST(Transfer, BoardOperationsStayInsideTheBoardAndClearingEmptiesAllCells) {
  Board board;
  MemoryCells cells;
  board.rowCount = 16;
  // Filled at size 16 before the board shrinks to 4, so the cells outside the small board hold
  // texts that could be lost.
  fillCells(cells, 16);
  cells.setLocked(16, 16, true);
  cells.setMark(10, 10, Mark::Given);
  board.rowCount = 4;
  board.puzzleGrid[1][1] = 2;
  // 3 is a valid number on a 4 board, so only its position outside the square keeps it from being
  // shown. Cell (5, 5) must keep 10 % 16 + 1 = 11.
  board.puzzleGrid[5][5] = 3;
  showPuzzle(board, cells);
  EXPECT_EQ(cells.text(1, 1), "2");
  EXPECT_EQ(cells.text(1, 2), "");
  EXPECT_EQ(cells.text(5, 5), std::to_string((5 + 5) % 16 + 1));
  EXPECT_EQ(cells.text(16, 16), std::to_string((16 + 16) % 16 + 1));
  EXPECT_EQ(board.puzzleGrid[5][5], 3);

  board.solutionGrid[3][3] = 1;
  board.boardGrid[16][16] = 5;
  clearBoardCells(board, cells);
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 16; ++c) {
      EXPECT_EQ(cells.text(r, c), "");
      EXPECT_EQ(cells.mark(r, c), Mark::Plain);
      EXPECT_EQ(board.boardGrid[r][c], 0);
    }
  }
  EXPECT_TRUE(cells.locked(16, 16));
  EXPECT_EQ(board.puzzleGrid[1][1], 2);
  EXPECT_EQ(board.solutionGrid[3][3], 1);
}

// Sizes above 16 work as 16, so the last cell is shown and read back, yet the board is not filled
// because the other cells are empty. A negative size leaves no cell to visit.
TEST(Transfer, SizesBeyondTheGridAreBoundedToSixteen) {
  for (int size : {17, 32767, -5}) {
    Board board;
    MemoryCells cells;
    board.rowCount = static_cast<std::int16_t>(size);
    board.puzzleGrid[16][16] = 16;
    showPuzzleLocked(board, cells);
    readBoardFromCells(board, cells);
    const bool filled = readFilledBoard(board, cells);
    EXPECT_EQ(filled, size < 0) << size;  // a board without cells is complete
    EXPECT_EQ(cells.text(16, 16), size > 0 ? "16" : "") << size;
  }
}

// A number from 1 to the size survives the way to text and back, and the others come back as 0: on
// a 4 board, 4 returns 4 and 5 returns 0.
TEST(Transfer, CellNumberAndTextAgree) {
  for (int size : kBoardSizes) {
    for (int n = -1; n <= 17; ++n) {
      const std::string& text = cellText(n, size);
      EXPECT_EQ(cellNumber(text, size), n >= 1 && n <= size ? n : 0) << size << " " << n;
    }
  }
}

}  // namespace
}  // namespace qubrix
