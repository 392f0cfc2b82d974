// Numbers read from text, and the text of a level-list entry.
// leadingNumber: leading blanks skipped, an optional sign, ASCII digits with at most one
// decimal point, rounded to the nearest integer with halves to even; no number gives 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qubrix {

// The number at the start of a text. Beyond ±10^15 the value saturates there, which keeps
// it outside every range a caller checks (16-bit level numbers, 32-bit seconds).
std::int64_t leadingNumber(std::string_view text);

// The leading number where a 16-bit value is needed: nothing when it lies outside
// -32768..32767 (never wrapped).
std::optional<std::int16_t> leadingNumber16(std::string_view text);

// A value as a 16-bit number, or nothing when it does not fit.
std::optional<std::int16_t> toInt16(std::int64_t value);

// The level-list entry of level n: at least four digits, zero-filled, then " 关"
// ("0012 关"; "-0005 关" for a negative number).
std::string levelEntryText(std::int64_t n);

}  // namespace qubrix
