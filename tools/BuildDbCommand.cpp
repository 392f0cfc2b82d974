// qubrix-levels build-db LEVELS.txt OUT.db: a fresh level database from the level text.
// Exit 0 when written; 2 for wrong arguments or a malformed line (named on standard error);
// 1 when the database cannot be written, in which case OUT.db is left as it was.
#include <iostream>

#include "store/ApplicationScope.h"
#include "store/LevelDatabaseBuild.h"
#include "store/LevelText.h"
#include "tools/Commands.h"

namespace qubrix::tools {

int runBuildDb(const Args& args) {
  if (args.size() != 2) {
    std::cerr << "usage: qubrix-levels build-db LEVELS.txt OUT.db\n";
    return 2;
  }
  const store::ApplicationScope application;
  const auto text = store::readLevelTextFile(QString::fromStdString(args[0]));
  if (text.error) {
    std::cerr << "qubrix-levels build-db: " << args[0] << ":" << text.error->lineNumber << ": " << text.error->what
              << "\n";
    return 2;
  }
  if (const auto error = store::buildLevelDatabase(text.levels, QString::fromStdString(args[1]))) {
    std::cerr << "qubrix-levels build-db: " << *error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qubrix::tools
