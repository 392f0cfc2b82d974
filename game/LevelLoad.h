// Putting a stored level into the session and the view: the session's record, size, difficulty,
// rule and grids, the lists and the diagonal-rule box, then the cells, in that order. The store
// hands over a checked LevelRecord or nothing; nothing, or a record the lists cannot show,
// changes nothing.
#pragma once

#include <cstdint>

#include "game/GameView.h"
#include "game/Session.h"
#include "store/LevelRecord.h"
#include "store/LevelStore.h"

namespace qubrix::game {

// Applies the record; false, with nothing changed, when the size list has no entry for its
// 行数 or the difficulty list none for its 难度.
bool applyLevelRecord(GameView& view, Session& session, const store::LevelRecord& record);

// Reads level levelNumber from the store and applies it. False when the store has no such
// level, refuses its row, or the view refuses the record.
bool loadLevel(GameView& view, const store::LevelStore& store, Session& session, std::int16_t levelNumber);

}  // namespace qubrix::game
