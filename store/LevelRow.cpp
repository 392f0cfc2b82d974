// The checks of a level row. Each column is converted once; the first that fails is the row's
// fault, and nothing read after it counts.
#include "store/LevelRow.h"

#include <QVariant>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/BoardText.h"
#include "store/Schema.h"
#include "store/Values.h"

namespace qubrix::store {
namespace {

QVariant valueOf(const QSqlRecord& row, Column column) { return row.value(static_cast<int>(column)); }

std::string nameOf(const QSqlRecord& row, Column column) {
  return row.fieldName(static_cast<int>(column)).toStdString();
}

// Reads the columns of a row and keeps the first fault, the value that cannot be read and why.
// After a fault every read answers an empty value and the record is thrown away.
class RowReader {
 public:
  explicit RowReader(const QSqlRecord& row) : row_(row) {}

  const std::optional<std::string>& fault() const { return fault_; }

  std::optional<QVariant> required(Column column) {
    if (fault_) return std::nullopt;
    QVariant value = valueOf(row_, column);
    if (value.isNull()) {
      fail(column, "is Null");
      return std::nullopt;
    }
    return value;
  }

  std::int64_t number(Column column, std::int64_t low, std::int64_t high, const char* rangeName) {
    const auto value = required(column);
    if (!value) return 0;
    const auto n = wholeNumber(*value);
    if (!n) {
      fail(column, "is not a whole number");
      return 0;
    }
    if (*n < low || *n > high) {
      fail(column, std::to_string(*n) + " is outside the " + rangeName + " range");
      return 0;
    }
    return *n;
  }

  // Any stored number converts: 0 is false, everything else true.
  bool yesNo(Column column) {
    const auto value = required(column);
    if (!value) return false;
    const auto n = wholeNumber(*value);
    if (!n) {
      fail(column, "is not a Yes/No value");
      return false;
    }
    return *n != 0;
  }

  QString text(Column column) {
    const auto value = required(column);
    if (!value) return {};
    if (value->metaType().id() != QMetaType::QString) {
      fail(column, "is not text");
      return QString();
    }
    return value->toString();
  }

  QString optionalText(Column column) const {
    const QVariant value = valueOf(row_, column);
    return value.isNull() ? QString() : value.toString();
  }

  void fail(Column column, const std::string& what) {
    if (!fault_) fault_ = nameOf(row_, column) + " " + what;
  }

 private:
  const QSqlRecord& row_;
  std::optional<std::string> fault_;
};

std::int16_t readSize(RowReader& reader) {
  const auto n = static_cast<std::int16_t>(reader.number(Column::rowCount, -32768, 32767, "16-bit"));
  if (!reader.fault() && !isBoardSize(n)) reader.fail(Column::rowCount, std::to_string(n) + " is not a board size");
  return n;
}

QDateTime readDate(RowReader& reader) {
  const QString text = reader.text(Column::clearDate);
  if (reader.fault()) return {};
  const QDateTime date = QDateTime::fromString(text, QString::fromLatin1(kDateFormat));
  if (date.isValid()) return date;
  // A sound date whose local time the present time zone skips (clocks put forward, after the
  // player changed zones) is no damage: it keeps its reading, as a time without a zone.
  const QString format = QString::fromLatin1(kDateFormat) + QStringLiteral(" t");
  const QDateTime reading = QDateTime::fromString(text + QStringLiteral(" Z"), format);
  if (!reading.isValid()) reader.fail(Column::clearDate, "\"" + text.toStdString() + "\" is not a date");
  return reading;
}

Grid readBoard(RowReader& reader, Column column, const QString& text, int rowCount) {
  Grid grid{};
  if (reader.fault()) return grid;
  if (!parseBoardText(text.toStdString(), grid, rowCount)) {
    reader.fail(column, "is not board text of " + std::to_string(rowCount) + " rows");
  }
  return grid;
}

// The diagonal rule is on only for a stored true; Null, false and anything unreadable are off.
bool readDiagonal(const QSqlRecord& row) {
  const auto n = wholeNumber(valueOf(row, Column::diagonal));
  return n && *n == kYes;
}

RowReading readRecord(const QSqlRecord& row) {
  RowReader reader(row);
  LevelRecord record;
  record.cleared = reader.yesNo(Column::cleared);
  record.bestSeconds = static_cast<std::int32_t>(reader.number(
      Column::seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "32-bit"));
  record.clearDate = readDate(reader);
  record.levelNumber = static_cast<std::int16_t>(reader.number(Column::levelNumber, -32768, 32767, "16-bit"));
  record.rowCount = readSize(reader);
  record.difficulty = reader.text(Column::difficulty);
  if (!reader.fault() && !isDifficultyText(record.difficulty)) {
    reader.fail(Column::difficulty, "\"" + record.difficulty.toStdString() + "\" is not a difficulty");
  }
  record.diagonal = readDiagonal(row);
  record.solutionText = reader.text(Column::solutionText);
  record.givensText = reader.text(Column::givensText);
  record.gameText = reader.optionalText(Column::gameText);
  record.note = reader.optionalText(Column::note);
  record.solution = readBoard(reader, Column::solutionText, record.solutionText, record.rowCount);
  record.puzzle = readBoard(reader, Column::givensText, record.givensText, record.rowCount);
  if (reader.fault()) return {std::nullopt, *reader.fault()};
  return {std::move(record), {}};
}

}  // namespace

bool isDifficultyText(const QString& text) {
  for (const char* entry : kDifficultyTexts) {
    if (text == QString::fromUtf8(entry)) return true;
  }
  return false;
}

RowReading readLevelRow(const QSqlRecord& row) {
  if (row.count() != static_cast<int>(Column::note) + 1) return {std::nullopt, "the row does not hold the eleven columns"};
  return readRecord(row);
}

}  // namespace qubrix::store
