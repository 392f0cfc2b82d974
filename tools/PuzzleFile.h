// Reading a file of puzzles in the formats other Sudoku programs write, detected per file:
//   puzzle lines   one puzzle a line, N × N characters, row after row
//   grid           N lines of N characters each (.sdk, .ss): "|" and blanks inside a row, and
//                  lines of "-", "+", "|", "=" and "*" around bands, are left out
//   board text     the game's own, one board text a line, every field a number 0..N
// Words: a cell character is 1–9, then A–G for 10–16 (either case), and "." or "0" for an empty
// cell; empty lines and lines starting with "#" are skipped in every format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"

namespace qubrix::tools {

enum class PuzzleFormat { PuzzleLines, Grid, BoardText };

struct FilePuzzle {
  int lineNumber = 0;  // from 1; a grid's first row
  Grid givens{};
};

struct PuzzleFileError {
  int lineNumber = 0;
  std::string what;
};

struct PuzzleFile {
  PuzzleFormat format = PuzzleFormat::PuzzleLines;
  std::vector<FilePuzzle> puzzles;
  std::optional<PuzzleFileError> error;  // the first line that is no puzzle of the format
};

// Reads every puzzle of a size from the file's text; fileName's extension may name the format.
PuzzleFile readPuzzleFile(std::string_view text, std::string_view fileName, int rowCount);

// The format of a file from its name and its first line that may hold a puzzle.
PuzzleFormat formatOf(std::string_view firstLine, std::string_view fileName, int rowCount);

// One puzzle line into the grid; the error, or nothing.
std::optional<std::string> readPuzzleLine(std::string_view line, int rowCount, Grid& givens);

// Whether a line of a grid file is a rule around bands (no cell of its own).
bool isGridSeparator(std::string_view line);

// One row of a grid, "|" and blanks left out, into row r (from 0) of the grid; the error, or nothing.
std::optional<std::string> readGridRow(std::string_view line, int rowCount, Grid& givens, int r);

// The character of a cell value in puzzle lines: "." for an empty cell.
char puzzleCharacter(int value);

}  // namespace qubrix::tools
