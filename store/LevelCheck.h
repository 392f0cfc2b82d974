// The check of a whole level database, for the authors: every level's row readable, its
// solution complete and obeying every rule of its size, its givens agreeing with the solution
// and having exactly one solution, and level 1 present, where the game starts. The check only
// reads: its connection refuses every writing statement.
// Words: a level line is "number, size, difficulty (trimmed), diagonal 0/1, givens, solutions"
// separated by tabs; a fault line is "N: what is wrong".
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace qubrix::store {

struct LevelCheckReport {
  bool readable = false;  // the file opened and its level table could be read
  std::string error;      // why not, when not readable: naming the path, a lock, or the engine's words
  std::vector<std::string> levelLines;  // in level order
  std::vector<std::string> faultLines;  // in level order, every fault of a level together

  bool allSound() const { return readable && faultLines.empty(); }
};

LevelCheckReport checkLevelDatabase(const QByteArray& path);

}  // namespace qubrix::store
