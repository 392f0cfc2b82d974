// qubrix-levels build-db LEVELS.txt OUT.db: a fresh level database from the level text.
// Exit 0 when written; 2 for wrong arguments, a malformed line (named on standard error), a
// level text without levels or without level 1, a path that is not a regular file, or an
// OUT.db that is a symbolic link; 1 when the database cannot be written. OUT.db is left as it
// was, and no temporary file beside it, whenever the exit is not 0.
// Words: paths are taken as the bytes of the arguments, never decoded.
#include <iostream>

#include "store/ApplicationScope.h"
#include "store/LevelDatabaseBuild.h"
#include "store/LevelText.h"
#include "store/NativePath.h"
#include "tools/Commands.h"

namespace qubrix::tools {
namespace {

constexpr int kUnusable = 2;

int refuseBuild(const std::string& message) {
  std::cerr << "qubrix-levels build-db: " << message << "\n";
  return kUnusable;
}

}  // namespace

int runBuildDb(const Args& args) {
  if (args.size() != 2) {
    std::cerr << "usage: qubrix-levels build-db LEVELS.txt OUT.db\n";
    return kUnusable;
  }
  const store::ApplicationScope application;
  const QByteArray levelsPath = QByteArray::fromStdString(args[0]);
  const QByteArray targetPath = QByteArray::fromStdString(args[1]);
  const auto text = store::readLevelTextFile(levelsPath);
  if (text.error) {
    if (text.error->lineNumber == 0) return refuseBuild(text.error->what);
    return refuseBuild(args[0] + ":" + std::to_string(text.error->lineNumber) + ": " + text.error->what);
  }
  if (const auto fault = store::unplayableLevelSet(text.levels)) return refuseBuild(args[0] + ": " + *fault);
  if (const auto fault = store::targetFault(targetPath)) return refuseBuild(*fault);
  if (const auto error = store::buildLevelDatabase(text.levels, targetPath)) {
    std::cerr << "qubrix-levels build-db: " << *error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qubrix::tools
