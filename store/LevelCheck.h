// The check of a whole level database, for the authors: every level's row readable, its
// solution complete and obeying every rule of its size, its givens agreeing with the solution
// and having exactly one solution, and level 1 present, where the game starts. The check only
// reads: its connection refuses every writing statement.
// Words: a level line is "number, size, difficulty (trimmed), diagonal 0/1, givens, solutions"
// separated by tabs, the solutions "undecided" when the exact solver gave up within its budget
// (guesses, as countWithin takes them); a fault line is "N: what is wrong".
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/LevelRecord.h"

namespace qubrix::store {

// One level as the check saw it: its line, and the row as the game reads it, for whoever adds
// to the line (the tool adds the level's grade).
struct CheckedLevel {
  std::string line;
  std::optional<LevelRecord> record;  // nothing when the row cannot be read
};

struct LevelCheckReport {
  bool readable = false;  // the file opened and its level table could be read
  std::string error;      // why not, when not readable: naming the path, a lock, or the engine's words
  std::vector<CheckedLevel> levels;     // in level order
  std::vector<std::string> faultLines;  // in level order, every fault of a level together

  bool allSound() const { return readable && faultLines.empty(); }
};

LevelCheckReport checkLevelDatabase(const QByteArray& path, std::int64_t budget);

}  // namespace qubrix::store
