// Writes the database refused, told to the player: the cause in the game's words, then what
// was not stored, as one notice.
#pragma once

#include <string>
#include <string_view>

#include "game/Notices.h"
#include "game/Texts.h"
#include "store/StoreError.h"

namespace qubrix::game {

inline std::string_view causeText(store::FailureCause cause) {
  switch (cause) {
    case store::FailureCause::readOnly: return texts::kDatabaseReadOnly;
    case store::FailureCause::diskFull: return texts::kDiskFull;
    case store::FailureCause::locked: return texts::kDatabaseLocked;
    case store::FailureCause::fileGone: return texts::kDatabaseGone;
    case store::FailureCause::notLevelDatabase: return texts::kDatabaseDamaged;
    case store::FailureCause::noSuchLevel: return texts::kLevelNotInDatabase;
    case store::FailureCause::other: break;
  }
  return texts::kDatabaseFailed;
}

// Nothing when the write stored; otherwise its cause followed by whatLost ("，无法记录本关成绩！").
// True when it stored.
inline bool tellUnstored(Notices& notices, const store::WriteOutcome& outcome, std::string_view whatLost) {
  if (outcome.stored()) return true;
  notices.notify(std::string(causeText(outcome.error->cause)) + std::string(whatLost));
  return false;
}

}  // namespace qubrix::game
