// The figures by band: one pass over the rows in level order, each row added to its band.
#include "store/BandStatistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <tuple>

#include "store/Connection.h"
#include "store/Schema.h"
#include "store/Values.h"

namespace qubrix::store {
namespace {

using BandKey = std::tuple<int, QString, bool>;

// An uncleared level adds to the level count alone, and its seconds are ignored. A fastestLevel of
// 0 means no clear has been seen yet, so the first one is taken whatever its time. The comparison
// is strict: of two levels cleared in 95 seconds, the one read first stays the fastest.
void addRow(BandFigures& band, bool cleared, std::int64_t seconds, std::int16_t levelNumber) {
  ++band.levels;
  if (!cleared) return;
  ++band.cleared;
  band.secondsSum += seconds;
  if (band.fastestLevel == 0 || seconds < band.fastestSeconds) {
    band.fastestLevel = levelNumber;
    band.fastestSeconds = seconds;
  }
}

}  // namespace

// The result is filled only after the whole pass has succeeded, so the caller gets complete
// figures or none; a readable database without usable rows gives an empty vector.
std::optional<std::vector<BandFigures>> bandStatistics(const LevelStore& store) {
  std::optional<std::vector<BandFigures>> result;
  withConnection(store.databasePath(), OpenMode::ReadWrite, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromUtf8(kSelectBandRows))) return false;
    std::vector<BandFigures> bands;
    std::map<BandKey, std::size_t> bandIndex;
    while (query.next()) {
      const auto levelNumber = wholeNumber16(query.value(0));
      const auto rowCount = wholeNumber(query.value(1));
      // A row without a usable level number or size belongs to no band and is left out of every
      // count.
      if (!levelNumber || !rowCount) continue;
      const QString difficulty = query.value(2).toString();
      const auto diagonal = wholeNumber(query.value(3));
      const bool onDiagonal = diagonal && *diagonal == kYes;
      const auto cleared = wholeNumber(query.value(4));
      const bool isCleared = cleared && *cleared == kYes;
      const auto seconds = wholeNumber(query.value(5));
      // Dropped before its band is looked up, so a clear without a readable time counts neither as
      // a level nor as cleared. An uncleared row passes without a time, and the 0 put in its place
      // below is never summed.
      if (isCleared && !seconds) continue;
      const BandKey key{static_cast<int>(*rowCount), difficulty, onDiagonal};
      // For a new key the map stores the position the next push_back will fill; a known key keeps
      // its old one. The vector therefore holds the bands in the order their first rows arrive,
      // and an index stays valid when it grows.
      auto [at, added] = bandIndex.try_emplace(key, bands.size());
      if (added) bands.push_back({static_cast<int>(*rowCount), difficulty, onDiagonal, 0, 0, 0, 0, 0});
      addRow(bands[at->second], isCleared, seconds.value_or(0), *levelNumber);
    }
    // next() returns false at the end of the rows and also on an error, so only this check keeps a
    // broken-off read from passing as full figures.
    if (query.lastError().type() != QSqlError::NoError) return false;
    result = std::move(bands);
    return true;
  });
  return result;
}

}  // namespace qubrix::store
