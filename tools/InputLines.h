// Standard input read whole, then taken line by line: how count and grade read their boards.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qubrix::tools {

// Everything left on the stream, read in large blocks.
std::string readAllInput(std::FILE* in);

// The next line of the text from start, without its "\n" or a trailing "\r"; start moves past it.
std::string_view nextLine(std::string_view text, std::size_t& start);

}  // namespace qubrix::tools
