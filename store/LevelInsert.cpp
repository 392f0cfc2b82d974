// The prepared insert of new levels.
#include "store/LevelInsert.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

#include "store/Schema.h"

namespace qubrix::store {

// A constructor has no result to return, so a failed prepare is kept in prepareError_ for the
// caller to read before the first insert.
LevelInsert::LevelInsert(QSqlDatabase& db) : query_(db) {
  if (!query_.prepare(QString::fromUtf8(kInsertLevel))) prepareError_ = errorOf(query_.lastError());
}

std::optional<StoreError> LevelInsert::insert(std::int16_t levelNumber, std::int16_t rowCount, const QString& difficulty,
                                              bool diagonal, const QString& solution, const QString& givens) {
  // Without a prepared statement nothing is bound or run: each call hands back the error kept at
  // construction.
  if (prepareError_) return prepareError_;
  query_.bindValue(QStringLiteral(":cleared"), kNo);
  query_.bindValue(QStringLiteral(":seconds"), 0);
  query_.bindValue(QStringLiteral(":date"), QString::fromLatin1(kNoClearDate));
  // Bound as int: Qt binds a 16-bit value as text.
  query_.bindValue(QStringLiteral(":levelNumber"), static_cast<int>(levelNumber));
  query_.bindValue(QStringLiteral(":rowCount"), static_cast<int>(rowCount));
  // The texts are bound as given. Qt binds a null QString as Null, which readLevelRow refuses for
  // difficulty, solution and givens, so callers must pass non-null ones.
  query_.bindValue(QStringLiteral(":difficulty"), difficulty);
  query_.bindValue(QStringLiteral(":diagonal"), diagonal ? kYes : kNo);
  query_.bindValue(QStringLiteral(":solution"), solution);
  query_.bindValue(QStringLiteral(":givens"), givens);
  query_.bindValue(QStringLiteral(":game"), QStringLiteral(""));
  query_.bindValue(QStringLiteral(":note"), QStringLiteral(""));
  // No transaction is opened here; storing a set of levels all or none is up to the caller.
  if (!query_.exec()) return errorOf(query_.lastError());
  return std::nullopt;
}

}  // namespace qubrix::store
