// A slow, separate reading of a leading number, for the fuzz targets to hold the fast one to.
// It works on the digits as text, so it needs no overflow guard: blanks (space, tab) skipped,
// an optional sign, digits with at most one decimal point, rounded to nearest with halves to
// even, the magnitude capped at 10^15; a text without a number reads 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qubrix::fuzz {

inline std::int64_t referenceLeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const auto digitsFrom = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return std::string(text.substr(from, end - from));
  };
  const std::string whole = digitsFrom(i);
  i += whole.size();
  std::string fraction;
  if (i < text.size() && text[i] == '.') fraction = digitsFrom(i + 1);
  if (whole.empty() && fraction.empty()) return 0;

  const std::string significant = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  const std::string cap = "1000000000000000";
  if (significant.size() > cap.size() || (significant.size() == cap.size() && significant >= cap)) {
    return negative ? -1000000000000000 : 1000000000000000;
  }
  std::int64_t value = significant.empty() ? 0 : std::stoll(significant);
  if (!fraction.empty()) {
    const char first = fraction[0];
    const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
    if (first > '5' || (first == '5' && (restNonZero || value % 2 == 1))) ++value;
  }
  return negative ? -value : value;
}

}  // namespace qubrix::fuzz
