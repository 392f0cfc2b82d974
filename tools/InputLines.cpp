// Reading standard input whole and splitting it into lines.
#include "tools/InputLines.h"

#include <algorithm>

namespace qubrix::tools {

std::string readAllInput(std::FILE* in) {
  std::string text;
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t used = 0;
  for (;;) {
    text.resize(used + kBlock);
    const std::size_t got = std::fread(text.data() + used, 1, kBlock, in);
    used += got;
    if (got < kBlock) break;
  }
  text.resize(used);
  return text;
}

std::string_view nextLine(std::string_view text, std::size_t& start) {
  const std::size_t end = std::min(text.find('\n', start), text.size());
  std::string_view line = text.substr(start, end - start);
  start = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace qubrix::tools
