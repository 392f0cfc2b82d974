// Reading a selected row of 关卡表 into a LevelRecord, with the first fault found when the row
// cannot be one: a Null where a value is needed, a number outside its range, a size or a
// difficulty the game does not offer, an unreadable date or board text.
#pragma once

#include <QSqlRecord>
#include <optional>
#include <string>

#include "store/LevelRecord.h"

namespace qubrix::store {

struct RowReading {
  std::optional<LevelRecord> record;  // set exactly when the row is sound
  std::string fault;                  // what is wrong otherwise, naming the column
};

// The row must hold the eleven columns in table order (kSelectLevel, kSelectAllLevels).
RowReading readLevelRow(const QSqlRecord& row);

bool isDifficultyText(const QString& text);

}  // namespace qubrix::store
