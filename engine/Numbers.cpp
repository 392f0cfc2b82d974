// Reading numbers from text without floating point, so that rounding is exact.
#include "engine/Numbers.h"

#include <limits>

namespace qubrix {
namespace {

constexpr std::int64_t kSaturation = 1'000'000'000'000'000;  // 10^15

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }  // ASCII only: "５" is no digit
bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

std::int64_t leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }

  std::int64_t whole = 0;
  bool sawDigit = false;
  while (i < text.size() && isDigit(text[i])) {
    sawDigit = true;
    if (whole < kSaturation) whole = whole * 10 + (text[i] - '0');
    ++i;
  }
  if (whole > kSaturation) whole = kSaturation;

  // The fraction decides the rounding: above one half rounds up, exactly one half to even.
  int firstFraction = -1;
  bool restNonZero = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (i < text.size() && isDigit(text[i])) {
      sawDigit = true;
      firstFraction = text[i] - '0';
      ++i;
      while (i < text.size() && isDigit(text[i])) {
        if (text[i] != '0') restNonZero = true;
        ++i;
      }
    }
  }
  if (!sawDigit) return 0;

  const bool roundUp = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
  if (roundUp && whole < kSaturation) ++whole;
  return negative ? -whole : whole;
}

std::optional<std::int16_t> toInt16(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> leadingNumber16(std::string_view text) { return toInt16(leadingNumber(text)); }

std::string levelEntryText(std::int64_t n) {
  // The magnitude as unsigned, so that the most negative value has one too.
  const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return (n < 0 ? "-" : "") + digits + " 关";
}

}  // namespace qubrix
