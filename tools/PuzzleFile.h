// Reading a file of puzzles in the formats other Sudoku programs write, detected per file:
//   puzzle lines   one puzzle a line, N × N characters, row after row
//   grid           N lines of N characters each (.sdk, .ss): "|" and blanks inside a row, and
//                  lines of "-", "+", "|", "=" and "*" around bands, are left out
//   board text     the game's own, one board text a line, every field a number 0..N
// A puzzle line or board text may carry marks after it, each after a blank: "diagonal" (the
// level has the diagonal rule) and "difficulty=D" (D 1 to 9), as the export writes them.
// The file is read as it streams, line by line, and no line is held beyond kMaxLineBytes.
// Words: a cell character is 1–9, then A–G for 10–16 (either case), and "." or "0" for an empty
// cell; empty lines and lines starting with "#" are skipped in every format; a UTF-8 byte-order
// mark at the start is skipped; lines end in LF or CR LF.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"

namespace qubrix::tools {

enum class PuzzleFormat { PuzzleLines, Grid, BoardText };

// The longest line kept: far beyond the longest puzzle line or board text with its marks.
inline constexpr std::size_t kMaxLineBytes = 4096;

struct FilePuzzle {
  int lineNumber = 0;  // from 1; a grid's first row
  Grid givens{};
  bool diagonal = false;  // marked "diagonal"
  int difficulty = 0;     // marked "difficulty=D"; 0 when not marked
};

struct PuzzleFileError {
  int lineNumber = 0;
  std::string what;
};

// Hands out the bytes of a file a block at a time: the count put into the buffer, 0 at the end.
using ReadBlock = std::function<std::size_t(char* buffer, std::size_t size)>;

// The puzzles of a file, one at a time, as its lines arrive.
class PuzzleReader {
 public:
  PuzzleReader(ReadBlock read, std::string_view fileName, int rowCount);

  // The next puzzle; nothing at the end of the file or at the first line that is no puzzle of
  // the file's format, which error() then names.
  std::optional<FilePuzzle> next();
  const std::optional<PuzzleFileError>& error() const { return error_; }
  // Known once the first puzzle was asked for.
  std::optional<PuzzleFormat> format() const { return format_; }

 private:
  struct Line {
    int number = 0;
    std::string text;  // at most kMaxLineBytes, trimmed
  };
  bool readLine(Line& line);
  bool nextContentLine(Line& line);
  std::optional<FilePuzzle> fromPuzzleLine(const Line& line);
  std::optional<FilePuzzle> fromBoardText(const Line& line);
  std::optional<FilePuzzle> fromGrid();
  bool takeLine(Line& line);
  void fail(int lineNumber, std::string what);

  ReadBlock read_;
  std::string fileName_;
  int rowCount_;
  std::optional<PuzzleFormat> format_;
  std::optional<Line> pending_;  // the first content line, read to detect the format
  std::string block_;
  std::size_t blockAt_ = 0;
  bool atEnd_ = false;
  bool atStart_ = true;
  int lineNumber_ = 0;
  std::optional<PuzzleFileError> error_;
};

// A reader of an open file, which must outlive it.
ReadBlock readBlocksOf(std::FILE* file);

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

// The marks the export writes after a puzzle: " difficulty=D" (when D is 1 to 9) and " diagonal".
std::string puzzleMarks(bool diagonal, int difficulty);

}  // namespace qubrix::tools
