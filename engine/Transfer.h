// Moving boards between the grids (numbers) and the cells (texts): showing a grid plainly or
// with its givens marked and locked, reading the cells back in canonical text, testing whether
// the board is complete, and emptying all 256 cells.
// Words: the board cells are (r, c) with r, c in 1..rowCount, visited row by row; a cell
// number counts only in 1..rowCount.
#pragma once

#include <array>
#include <string>

#include "engine/Board.h"
#include "engine/Cells.h"

namespace qubrix {

// The number a cell text stands for, or 0 when it holds no number of a board of this size.
int cellNumber(const std::string& text, int rowCount);
// The canonical cell texts: "" for no number, then the digits of 1..16. They live as long as
// the program.
inline const std::array<std::string, kGridSide>& cellTexts() {
  static const std::array<std::string, kGridSide> texts = [] {
    std::array<std::string, kGridSide> t{};
    for (int v = 1; v < kGridSide; ++v) t[static_cast<std::size_t>(v)] = std::to_string(v);
    return t;
  }();
  return texts;
}
// The canonical text of a cell holding n: its digits, or "" when n is not a number of the board.
// Inline: the generator writes one for every cell it commits.
inline const std::string& cellText(int n, int rowCount) {
  return cellTexts()[n >= 1 && n <= boundedSize(rowCount) ? static_cast<std::size_t>(n) : 0];
}

void clearBoardCells(Board& board, Cells& cells);
void showSolution(Board& board, Cells& cells);
void showPuzzle(Board& board, Cells& cells);
void showPuzzleLocked(Board& board, Cells& cells);
void readBoardFromCells(Board& board, Cells& cells);
void readPuzzleFromCells(Board& board, Cells& cells);
bool readFilledBoard(Board& board, const Cells& cells);

}  // namespace qubrix
