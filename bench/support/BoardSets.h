// Sets of boards for the benchmarks that time the engine board by board: the public 9-row
// collections, read as the game reads board text, and the givens of the delivered levels of
// one size, each with its own diagonal rule, from the level text.
// Words: a puzzle line is 81 characters, "1"-"9" for a given and anything else for an empty
// cell; a level line is six fields between tabs: number, rows, difficulty, diagonal (1 or 0),
// solution, givens.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/BoardText.h"
#include "engine/Fields.h"

namespace qubrix::bench {

struct BoardSet {
  int size = 9;
  std::vector<Grid> boards;
  std::vector<bool> diagonal;  // the rule of boards[i]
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
  BoardSet set{9, {}, {}};
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    Grid grid{};
    if (!parseBoardText(boardTextOfPuzzleLine(line), grid, 9)) continue;
    set.boards.push_back(grid);
    set.diagonal.push_back(false);
  }
  return set;
}

// The givens of the levels of one size in the level text, each with its level's rule.
inline BoardSet readDeliveredLevels(const std::string& levelText, int size) {
  BoardSet set{size, {}, {}};
  std::ifstream in(levelText);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = splitFields(line, '\t');
    if (fields.size() != 6 || fields[1] != std::to_string(size)) continue;
    Grid grid{};
    if (!parseBoardText(fields[5], grid, size)) continue;
    set.boards.push_back(grid);
    set.diagonal.push_back(fields[3] == "1");
  }
  return set;
}

}  // namespace qubrix::bench
