// Moving boards between the grids (numbers) and the cells (texts): showing a grid plainly or
// with its givens marked and locked, reading the cells back in canonical text, testing whether
// the board is complete, and emptying all 256 cells.
// Words: the board cells are (r, c) with r, c in 1..rowCount, visited row by row; a cell
// number counts only in 1..rowCount.
#pragma once

#include <string>

#include "engine/Board.h"
#include "engine/Cells.h"

namespace qubrix {

// The number a cell text stands for, or 0 when it holds no number of a board of this size.
int cellNumber(const std::string& text, int rowCount);
// The canonical text of a cell holding n: its digits, or "" when n is not a number of the board.
// The text lives as long as the program.
const std::string& cellText(int n, int rowCount);

void clearBoardCells(Board& board, Cells& cells);
void showSolution(Board& board, Cells& cells);
void showPuzzle(Board& board, Cells& cells);
void showPuzzleLocked(Board& board, Cells& cells);
void readBoardFromCells(Board& board, Cells& cells);
void readPuzzleFromCells(Board& board, Cells& cells);
bool readFilledBoard(Board& board, const Cells& cells);

}  // namespace qubrix
