// Fuzz target: the checks of a stored level row. Each of the eleven columns gets a value of
// any kind SQLite can hand over (Null, integer, real, text, blob); a row that is taken keeps the
// documented limits, and one that is refused says which column is at fault.
// Words: a value is one kind byte, then its bytes (a length byte first for text and blob).
#include <QSqlField>
#include <QSqlRecord>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/Board.h"
#include "store/LevelRow.h"
#include "store/Schema.h"

namespace {

using qubrix::store::Column;

const char* const kColumnNames[] = {"通关否", "通关秒数", "通关日期", "关卡号", "行数", "难度",
                                    "对角线", "正确数据", "数独数据", "游戏数据", "说明"};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  QByteArray bytes(std::size_t count) {
    count = std::min(count, size_ - at_);
    QByteArray out(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(count));
    at_ += count;
    return out;
  }
  template <typename T>
  T plain() {
    T value{};
    const QByteArray raw = bytes(sizeof(T));
    std::memcpy(&value, raw.constData(), static_cast<std::size_t>(raw.size()));
    return value;
  }
  QVariant value() {
    switch (byte() % 6) {
      case 0: return QVariant();
      case 1: return QVariant(static_cast<qlonglong>(plain<std::int64_t>()));
      case 2: return QVariant(static_cast<qlonglong>(static_cast<std::int8_t>(byte())));  // the small numbers that matter
      case 3: return QVariant(plain<double>());
      case 4: return QVariant(QByteArray(bytes(byte())));
      default: return QVariant(QString::fromUtf8(bytes(byte())));
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::optional<std::int64_t> stored(const QVariant& value) {
  if (value.typeId() == QMetaType::LongLong) return value.toLongLong();
  if (value.typeId() == QMetaType::Double) {
    const double d = value.toDouble();
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 4e18) return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

bool squareHolds(const qubrix::Grid& grid, int n) {
  for (int r = 0; r < qubrix::kGridSide; ++r) {
    for (int c = 0; c < qubrix::kGridSide; ++c) {
      const bool inside = r >= 1 && r <= n && c >= 1 && c <= n;
      if (grid[r][c] < 0 || grid[r][c] > (inside ? n : 0)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  QSqlRecord row;
  for (const char* name : kColumnNames) {
    const QVariant value = input.value();
    QSqlField field(QString::fromUtf8(name), value.metaType());
    field.setValue(value);
    row.append(field);
  }
  const auto reading = qubrix::store::readLevelRow(row);
  if (!reading.record) {
    bool named = reading.fault.rfind("the row", 0) == 0;
    for (const char* name : kColumnNames) named = named || reading.fault.rfind(name, 0) == 0;
    if (!named) std::abort();
    return 0;
  }
  const auto& level = *reading.record;
  const auto column = [&](Column c) { return row.value(static_cast<int>(c)); };
  if (!reading.fault.empty()) std::abort();
  if (stored(column(Column::levelNumber)) != level.levelNumber || stored(column(Column::rowCount)) != level.rowCount) std::abort();
  if (stored(column(Column::seconds)) != level.bestSeconds || !level.clearDate.isValid()) std::abort();
  if (!qubrix::isBoardSize(level.rowCount) || !qubrix::store::isDifficultyText(level.difficulty)) std::abort();
  if (level.diagonal != (stored(column(Column::diagonal)) == qubrix::store::kYes)) std::abort();
  if (level.cleared != (stored(column(Column::cleared)) != 0)) std::abort();
  if (!squareHolds(level.solution, level.rowCount) || !squareHolds(level.puzzle, level.rowCount)) std::abort();
  return 0;
}
