// The three puzzle file formats, read strictly: a line that is not a puzzle of the file's
// format is named with its line number, so that nothing half-read is imported.
#include "tools/PuzzleFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace qubrix::tools {
namespace {

struct TextLine {
  int number;
  std::string_view text;
};

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The lines that may hold puzzles: not empty, not a "#" comment.
std::vector<TextLine> contentLines(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.front() != '#') lines.push_back({number, line});
  }
  return lines;
}

// A character as a message shows it: printable ASCII as itself, any other byte as \xNN.
std::string shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x20 && byte < 0x7F) return std::string("\"") + ch + "\"";
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

// The value of a cell character, or -1 for a character that is no cell of the size.
int cellValue(char ch, int rowCount) {
  int value = -1;
  if (ch == '.' || ch == '0') value = 0;
  if (ch >= '1' && ch <= '9') value = ch - '0';
  if (ch >= 'A' && ch <= 'G') value = ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'g') value = ch - 'a' + 10;
  return value <= rowCount ? value : -1;
}

// Reads cells from the characters into row r of the grid; the error, or nothing. The message
// counts characters from firstCharacter.
std::optional<std::string> readRow(std::string_view cells, int rowCount, Grid& grid, int r, int firstCharacter) {
  for (int c = 0; c < rowCount; ++c) {
    const char ch = cells[static_cast<std::size_t>(c)];
    const int value = cellValue(ch, rowCount);
    if (value < 0) {
      return "character " + std::to_string(firstCharacter + c) + " (" + shown(ch) + ") is no cell of a " +
             std::to_string(rowCount) + "-row board (1-9, A-G above 9, \".\" or \"0\" empty)";
    }
    grid[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)] = static_cast<std::int16_t>(value);
  }
  return std::nullopt;
}

void readPuzzleLines(const std::vector<TextLine>& lines, int rowCount, PuzzleFile& file) {
  for (const auto& line : lines) {
    FilePuzzle puzzle{line.number, {}};
    if (auto error = readPuzzleLine(line.text, rowCount, puzzle.givens)) {
      file.error = PuzzleFileError{line.number, *error};
      return;
    }
    file.puzzles.push_back(puzzle);
  }
}

bool isBandSeparator(std::string_view line) { return isGridSeparator(line); }

void readGrids(const std::vector<TextLine>& lines, int rowCount, PuzzleFile& file) {
  FilePuzzle puzzle;
  int rows = 0;
  for (const auto& line : lines) {
    if (isBandSeparator(line.text)) continue;
    if (rows == 0) puzzle = FilePuzzle{line.number, {}};
    if (auto error = readGridRow(line.text, rowCount, puzzle.givens, rows)) {
      file.error = PuzzleFileError{line.number, *error};
      return;
    }
    if (++rows == rowCount) {
      file.puzzles.push_back(puzzle);
      rows = 0;
    }
  }
  if (rows != 0) {
    file.error = PuzzleFileError{puzzle.lineNumber, "the grid starting here ends after " + std::to_string(rows) + " of " +
                                                        std::to_string(rowCount) + " rows"};
  }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// A board text field read strictly: plain decimal 0..N, or -1.
int fieldValue(std::string_view field, int rowCount) {
  if (field.empty() || field.size() > 2) return -1;
  if (!std::all_of(field.begin(), field.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return -1;
  const int value = std::stoi(std::string(field));
  return value <= rowCount ? value : -1;
}

// Board text read strictly: exactly N rows of N fields, each plain decimal 0..N.
void readBoardTexts(const std::vector<TextLine>& lines, int rowCount, PuzzleFile& file) {
  const auto n = static_cast<std::size_t>(rowCount);
  for (const auto& line : lines) {
    FilePuzzle puzzle{line.number, {}};
    const auto rows = split(line.text, ';');
    if (rows.size() != n) {
      file.error = PuzzleFileError{line.number, "a board text holds " + std::to_string(rowCount) +
                                                    " rows joined by \";\", not " + std::to_string(rows.size())};
      return;
    }
    for (std::size_t r = 0; r < n; ++r) {
      const auto fields = split(rows[r], ',');
      bool sound = fields.size() == n;
      for (std::size_t c = 0; sound && c < n; ++c) {
        const int value = fieldValue(fields[c], rowCount);
        sound = value >= 0;
        puzzle.givens[r + 1][c + 1] = static_cast<std::int16_t>(value);
      }
      if (!sound) {
        file.error = PuzzleFileError{line.number, "row " + std::to_string(r + 1) + " is not " + std::to_string(rowCount) +
                                                      " numbers 0.." + std::to_string(rowCount) + " joined by \",\""};
        return;
      }
    }
    file.puzzles.push_back(puzzle);
  }
}

bool endsWith(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

PuzzleFormat detectFormat(const std::vector<TextLine>& lines, std::string_view fileName, int rowCount) {
  return formatOf(lines.empty() ? std::string_view() : lines.front().text, fileName, rowCount);
}

}  // namespace

PuzzleFormat formatOf(std::string_view firstLine, std::string_view fileName, int rowCount) {
  if (endsWith(fileName, ".sdk") || endsWith(fileName, ".ss")) return PuzzleFormat::Grid;
  const std::string_view first = trimmed(firstLine);
  if (first.empty()) return PuzzleFormat::PuzzleLines;
  if (first.find(',') != std::string_view::npos || first.find(';') != std::string_view::npos) return PuzzleFormat::BoardText;
  if (isGridSeparator(first) || first.find('|') != std::string_view::npos) return PuzzleFormat::Grid;
  return first.size() == static_cast<std::size_t>(rowCount) ? PuzzleFormat::Grid : PuzzleFormat::PuzzleLines;
}

std::optional<std::string> readPuzzleLine(std::string_view line, int rowCount, Grid& givens) {
  const std::string_view text = trimmed(line);
  const std::size_t length = static_cast<std::size_t>(rowCount * rowCount);
  if (text.size() != length) {
    return "a puzzle line holds " + std::to_string(length) + " characters, not " + std::to_string(text.size());
  }
  for (int r = 0; r < rowCount; ++r) {
    const auto rowStart = static_cast<std::size_t>(r * rowCount);
    if (auto error = readRow(text.substr(rowStart), rowCount, givens, r, static_cast<int>(rowStart) + 1)) return error;
  }
  return std::nullopt;
}

bool isGridSeparator(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return ch == '-' || ch == '+' || ch == '|' || ch == '=' || ch == '*' || ch == ' '; });
}

std::optional<std::string> readGridRow(std::string_view line, int rowCount, Grid& givens, int r) {
  std::string cells;
  for (const char ch : trimmed(line)) {
    if (ch != '|' && ch != ' ') cells += ch;
  }
  if (cells.size() != static_cast<std::size_t>(rowCount)) {
    return "a grid row holds " + std::to_string(rowCount) + " cells, not " + std::to_string(cells.size());
  }
  return readRow(cells, rowCount, givens, r, 1);
}

PuzzleFile readPuzzleFile(std::string_view text, std::string_view fileName, int rowCount) {
  const std::vector<TextLine> lines = contentLines(text);
  PuzzleFile file;
  file.format = detectFormat(lines, fileName, rowCount);
  switch (file.format) {
    case PuzzleFormat::PuzzleLines: readPuzzleLines(lines, rowCount, file); break;
    case PuzzleFormat::Grid: readGrids(lines, rowCount, file); break;
    case PuzzleFormat::BoardText: readBoardTexts(lines, rowCount, file); break;
  }
  if (file.error) file.puzzles.clear();
  return file;
}

char puzzleCharacter(int value) {
  if (value >= 1 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 16) return static_cast<char>('A' + value - 10);
  return '.';
}

}  // namespace qubrix::tools
