// The lines of a level text as the tests go through them, field by field: the delivered
// data/levels.txt above all.
// Words: a level line is a line of the text that is neither empty nor a comment ("#"); its fields
// are the pieces between tabs, six in a sound line: number, rows, difficulty, diagonal (1 or 0),
// solution, givens.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace qubrix::testing {

struct LevelLine {
  std::string text;                 // the line as read, for the message of a failed check
  std::vector<std::string> fields;  // between tabs

  bool wellFormed() const { return fields.size() == 6; }
  // The fields of a well-formed line.
  const std::string& number() const { return fields[0]; }
  int rows() const { return std::stoi(fields[1]); }
  bool diagonal() const { return fields[3] == "1"; }
  const std::string& solution() const { return fields[4]; }
  const std::string& givens() const { return fields[5]; }
};

// The level lines of the text at path, in order; none when it cannot be read.
inline std::vector<LevelLine> readLevelLines(const std::string& path) {
  std::vector<LevelLine> lines;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    LevelLine line{text, {}};
    for (const auto field : splitFields(text, '\t')) line.fields.emplace_back(field);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace qubrix::testing
