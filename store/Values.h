// Values as they come out of SQLite, converted the way the store reads numbers.
// Words: a whole number is an SQLite integer, or a real without a fraction.
#pragma once

#include <QVariant>
#include <cstdint>
#include <optional>

namespace qubrix::store {

// Nothing for Null, text, a blob or a real with a fraction.
std::optional<std::int64_t> wholeNumber(const QVariant& value);

// A whole number that fits 16 bits, or nothing.
std::optional<std::int16_t> wholeNumber16(const QVariant& value);

}  // namespace qubrix::store
