// Sets of boards for the benchmarks that time the engine board by board: the public 9-row
// collections, read as the game reads board text, and the givens of the delivered levels of
// one size, from the level text.
// Words: a puzzle line is 81 characters, "1"-"9" for a given and anything else for an empty
// cell; a level line is six fields between tabs: number, rows, difficulty, diagonal (1 or 0),
// solution, givens.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardText.h"

namespace qubrix::bench {

struct BoardSet {
  int size = 9;
  bool diagonal = false;
  std::vector<Grid> boards;
};

inline std::string boardTextOfPuzzleLine(const std::string& line) {
  std::string text;
  for (int i = 0; i < 81; ++i) {
    const char ch = line[static_cast<std::size_t>(i)];
    text += (ch >= '1' && ch <= '9') ? ch : '0';
    if (i == 80) break;
    text += (i % 9 == 8) ? ';' : ',';
  }
  return text;
}

// The puzzles of a file of puzzle lines; a shorter line is passed over.
inline BoardSet readPuzzleLines(const std::string& path) {
  BoardSet set{9, false, {}};
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    Grid grid{};
    if (parseBoardText(boardTextOfPuzzleLine(line), grid, 9)) set.boards.push_back(grid);
  }
  return set;
}

// The givens of the levels of one size in the level text, and their rule.
inline BoardSet readDeliveredLevels(const std::string& levelText, int size) {
  BoardSet set{size, false, {}};
  std::ifstream in(levelText);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    if (fields.size() != 6 || fields[1] != std::to_string(size)) continue;
    set.diagonal = fields[3] == "1";
    Grid grid{};
    if (parseBoardText(fields[5], grid, size)) set.boards.push_back(grid);
  }
  return set;
}

}  // namespace qubrix::bench
