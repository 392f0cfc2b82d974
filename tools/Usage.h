// The usage text of qubrix-levels, printed by --help and after an unusable command line.
#pragma once

#include <string>

namespace qubrix::tools {

std::string usageText();

}  // namespace qubrix::tools
