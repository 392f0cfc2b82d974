// The insert of new levels without progress, prepared once on a connection and run for each
// level: the import and the build of a level database write their levels through it.
// Words: a new level is not cleared, has time 0, the no-clear date, an empty game text and an
// empty note.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <cstdint>
#include <optional>

#include "store/StoreError.h"

class QSqlDatabase;

namespace qubrix::store {

class LevelInsert {
 public:
  explicit LevelInsert(QSqlDatabase& db);

  // Why the statement could not be prepared (no level table, a damaged file), or nothing.
  const std::optional<StoreError>& prepareError() const { return prepareError_; }

  // Stores one new level; the statement's own error, or nothing.
  std::optional<StoreError> insert(std::int16_t levelNumber, std::int16_t rowCount, const QString& difficulty,
                                   bool diagonal, const QString& solution, const QString& givens);

 private:
  QSqlQuery query_;
  std::optional<StoreError> prepareError_;
};

}  // namespace qubrix::store
