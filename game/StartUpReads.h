// The reads a start makes before its window can show: the level list and the record of the level
// it opens. They need no window, so a start may make them on a thread of their own while the
// window is built, and hand them to GameFlow::startUp.
// Words: the first level is the list's first entry, the one start-up opens.
#pragma once

#include <cstdint>
#include <optional>

#include "store/LevelRecord.h"
#include "store/LevelStore.h"

namespace qubrix::game {

struct StartUpReads {
  std::optional<store::LevelNumbers> levelNumbers;  // none where the query did not run
  std::optional<std::int16_t> firstLevelNumber;     // the level read below, when one was
  std::optional<store::LevelRecord> firstLevel;     // none where it did not load
};

// The list, then its first level. On any thread: each read opens its own connection.
StartUpReads readForStartUp(const store::LevelStore& store);

}  // namespace qubrix::game
