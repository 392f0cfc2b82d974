// Splitting a line of text into its fields: board text (rows at ";", cells at ","), the level
// text's tab-separated lines.
#pragma once

#include <string_view>
#include <vector>

namespace qubrix {

// Every piece between separators, in order: n separators give n + 1 fields, and an empty text
// one empty field.
inline std::vector<std::string_view> splitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    fields.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

}  // namespace qubrix
