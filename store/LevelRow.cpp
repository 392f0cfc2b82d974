// The checks of a level row. Each column is converted once; the first that fails ends the read.
#include "store/LevelRow.h"

#include <QVariant>
#include <cstdint>
#include <limits>

#include "engine/BoardText.h"
#include "store/Schema.h"
#include "store/Values.h"

namespace qubrix::store {
namespace {

struct Fault {
  std::string text;
};

QVariant valueOf(const QSqlRecord& row, Column column) { return row.value(static_cast<int>(column)); }

std::string nameOf(const QSqlRecord& row, Column column) {
  return row.fieldName(static_cast<int>(column)).toStdString();
}

// The value of a column that may not be Null, or the fault that says why it cannot be read.
class RowReader {
 public:
  explicit RowReader(const QSqlRecord& row) : row_(row) {}

  QVariant required(Column column) const {
    const QVariant value = valueOf(row_, column);
    if (value.isNull()) fail(column, "is Null");
    return value;
  }

  std::int64_t number(Column column, std::int64_t low, std::int64_t high, const char* rangeName) const {
    const auto n = wholeNumber(required(column));
    if (!n) fail(column, "is not a whole number");
    if (*n < low || *n > high) fail(column, std::to_string(*n) + " is outside the " + rangeName + " range");
    return *n;
  }

  // Any stored number converts: 0 is false, everything else true.
  bool yesNo(Column column) const {
    const auto n = wholeNumber(required(column));
    if (!n) fail(column, "is not a Yes/No value");
    return *n != 0;
  }

  QString text(Column column) const {
    const QVariant value = required(column);
    if (value.metaType().id() != QMetaType::QString) fail(column, "is not text");
    return value.toString();
  }

  QString optionalText(Column column) const {
    const QVariant value = valueOf(row_, column);
    return value.isNull() ? QString() : value.toString();
  }

  [[noreturn]] void fail(Column column, const std::string& what) const { throw Fault{nameOf(row_, column) + " " + what}; }

 private:
  const QSqlRecord& row_;
};

std::int16_t readSize(const RowReader& reader) {
  const auto n = static_cast<std::int16_t>(reader.number(Column::行数, -32768, 32767, "16-bit"));
  if (!isBoardSize(n)) reader.fail(Column::行数, std::to_string(n) + " is not a board size");
  return n;
}

QDateTime readDate(const RowReader& reader) {
  const QString text = reader.text(Column::通关日期);
  const QDateTime date = QDateTime::fromString(text, QString::fromLatin1(kDateFormat));
  if (date.isValid()) return date;
  // A sound date whose local time the present time zone skips (clocks put forward, after the
  // player changed zones) is no damage: it keeps its reading, as a time without a zone.
  const QString format = QString::fromLatin1(kDateFormat) + QStringLiteral(" t");
  const QDateTime reading = QDateTime::fromString(text + QStringLiteral(" Z"), format);
  if (!reading.isValid()) reader.fail(Column::通关日期, "\"" + text.toStdString() + "\" is not a date");
  return reading;
}

Grid readBoard(const RowReader& reader, Column column, const QString& text, int rowCount) {
  Grid grid{};
  if (!parseBoardText(text.toStdString(), grid, rowCount)) {
    reader.fail(column, "is not board text of " + std::to_string(rowCount) + " rows");
  }
  return grid;
}

// The diagonal rule is on only for a stored true; Null, false and anything unreadable are off.
bool readDiagonal(const QSqlRecord& row) {
  const auto n = wholeNumber(valueOf(row, Column::对角线));
  return n && *n == kYes;
}

LevelRecord readRecord(const QSqlRecord& row) {
  const RowReader reader(row);
  LevelRecord record;
  record.通关否 = reader.yesNo(Column::通关否);
  record.通关秒数 = static_cast<std::int32_t>(
      reader.number(Column::通关秒数, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "32-bit"));
  record.通关日期 = readDate(reader);
  record.关卡号 = static_cast<std::int16_t>(reader.number(Column::关卡号, -32768, 32767, "16-bit"));
  record.行数 = readSize(reader);
  record.难度 = reader.text(Column::难度);
  if (!isDifficultyText(record.难度)) {
    reader.fail(Column::难度, "\"" + record.难度.toStdString() + "\" is not a difficulty");
  }
  record.对角线 = readDiagonal(row);
  record.正确数据 = reader.text(Column::正确数据);
  record.数独数据 = reader.text(Column::数独数据);
  record.游戏数据 = reader.optionalText(Column::游戏数据);
  record.说明 = reader.optionalText(Column::说明);
  record.solution = readBoard(reader, Column::正确数据, record.正确数据, record.行数);
  record.puzzle = readBoard(reader, Column::数独数据, record.数独数据, record.行数);
  return record;
}

}  // namespace

bool isDifficultyText(const QString& text) {
  for (const char* entry : kDifficultyTexts) {
    if (text == QString::fromUtf8(entry)) return true;
  }
  return false;
}

RowReading readLevelRow(const QSqlRecord& row) {
  if (row.count() != static_cast<int>(Column::说明) + 1) return {std::nullopt, "the row does not hold the eleven columns"};
  // The reader throws its fault only within this file; nothing escapes to the caller.
  try {
    return {readRecord(row), {}};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.text};
  }
}

}  // namespace qubrix::store
