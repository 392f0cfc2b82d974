// Fuzz target: the level-text reader. What it accepts keeps the documented limits (a board size,
// a difficulty of the list, each number once, board texts exactly as written), stands on lines in
// order before any error, and reads back the same when written out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "engine/BoardText.h"
#include "store/LevelRow.h"
#include "store/LevelText.h"

namespace {

using qubrix::store::LevelLine;

// Parsing alone is not enough, since the reader also accepts surplus rows and fields. Writing the
// grid again and comparing bytes rules such texts out.
bool isWrittenBoardText(const QString& text, int n) {
  const std::string bytes = text.toStdString();
  qubrix::Grid grid{};
  return qubrix::parseBoardText(bytes, grid, n) && qubrix::writeBoardText(grid, n) == bytes;
}

// Six fields parted by tabs, in the order the reader expects, with the diagonal rule as 1 or 0.
std::string lineOf(const LevelLine& level) {
  return std::to_string(level.levelNumber) + "\t" + std::to_string(level.rowCount) + "\t" +
         level.difficulty.toStdString() + "\t" + (level.diagonal ? "1" : "0") + "\t" + level.solution.toStdString() +
         "\t" + level.givens.toStdString() + "\n";
}

// Leaves out lineNumber, which may change when the levels are written out again.
bool sameLevel(const LevelLine& a, const LevelLine& b) {
  return a.levelNumber == b.levelNumber && a.rowCount == b.rowCount && a.difficulty == b.difficulty &&
         a.diagonal == b.diagonal && a.solution == b.solution && a.givens == b.givens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = qubrix::store::readLevelText(text);

  // Counts the piece after the last newline as a line, even when it is empty, so this is the
  // highest line number allowed.
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::set<int> numbers;
  int lastLine = 0;
  std::string written;
  for (const LevelLine& level : read.levels) {
    // The size is tested first because the board text checks below use it as the side of the
    // square.
    if (!qubrix::isBoardSize(level.rowCount) || !qubrix::store::isDifficultyText(level.difficulty)) std::abort();
    if (!isWrittenBoardText(level.solution, level.rowCount) || !isWrittenBoardText(level.givens, level.rowCount)) {
      std::abort();
    }
    if (!numbers.insert(level.levelNumber).second) std::abort();
    if (level.lineNumber <= lastLine || level.lineNumber > lines) std::abort();
    lastLine = level.lineNumber;
    written += lineOf(level);
  }
  // An error must lie after the last accepted level.
  if (read.error && (read.error->lineNumber <= lastLine || read.error->lineNumber > lines || read.error->what.empty())) {
    std::abort();
  }

  // Only accepted levels were written, one per line, so this reading must succeed even if the
  // first ended in an error, and level i must stand on line i + 1.
  const auto again = qubrix::store::readLevelText(written);
  if (again.error || again.levels.size() != read.levels.size()) std::abort();
  for (std::size_t i = 0; i < again.levels.size(); ++i) {
    if (!sameLevel(again.levels[i], read.levels[i]) || again.levels[i].lineNumber != static_cast<int>(i) + 1) {
      std::abort();
    }
  }
  return 0;
}
