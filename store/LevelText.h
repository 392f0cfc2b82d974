// The level text: the reviewable form of a level set, from which the delivered database is
// built. UTF-8, one level a line, six fields separated by tabs:
//   关卡号  行数  难度 (" 1 级" … " 9 级", leading blank kept)  对角线 (0 or 1)  正确数据  数独数据
// Lines starting with "#" and empty lines are skipped; a trailing carriage return is ignored.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qubrix::store {

struct LevelLine {
  int lineNumber = 0;  // from 1, in the text
  std::int16_t levelNumber = 0;
  std::int16_t rowCount = 0;
  QString difficulty;
  bool diagonal = false;
  QString solution;
  QString givens;
};

struct LevelTextError {
  int lineNumber = 0;
  std::string what;
};

struct LevelText {
  std::vector<LevelLine> levels;
  std::optional<LevelTextError> error;  // the first malformed line; levels then holds those before it
};

// Reads the whole text. A line is malformed when it does not hold six fields, a number is not
// plain decimal in its range, the size or the difficulty is not one the game offers, the flag is
// neither 0 nor 1, a board text is not readable at that size, or the level number came before.
LevelText readLevelText(std::string_view text);

// The same for a file, named by its bytes. A file that cannot be read, or is not a regular file
// (a FIFO, a device, a folder), is an error on line 0.
LevelText readLevelTextFile(const QByteArray& path);

}  // namespace qubrix::store
