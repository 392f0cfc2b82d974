// qubrix-levels init DB: an empty level database with the game's table and index, for import to
// fill from level 1. A file already at DB is refused and left untouched (exit 2); exit 1 when the
// file cannot be made.
// Words: the path is taken as the bytes of the argument, never decoded.
#include <iostream>

#include "store/ApplicationScope.h"
#include "store/NativePath.h"
#include "store/Schema.h"
#include "tools/Commands.h"

namespace qubrix::tools {

int runInit(const Args& args) {
  if (args.size() != 1) {
    std::cerr << "usage: qubrix-levels init DB\n";
    return 2;
  }
  const store::ApplicationScope application;
  const QByteArray path = QByteArray::fromStdString(args[0]);
  if (store::fileKind(path) != store::FileKind::Missing) {
    std::cerr << "qubrix-levels init: " << args[0] << " exists already; it is left as it is\n";
    return 2;
  }
  if (!store::createLevelDatabase(path)) {
    std::cerr << "qubrix-levels init: cannot create " << args[0] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qubrix::tools
