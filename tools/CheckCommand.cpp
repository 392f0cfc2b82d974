// Placeholder until the command is written.
#include <iostream>

#include "tools/Commands.h"

namespace qubrix::tools {

int runCheck(const Args&) {
  std::cerr << "qubrix-levels: not available yet\n";
  return 2;
}

}  // namespace qubrix::tools
