// The start-up's reads (see StartUpReads.h).
#include "game/StartUpReads.h"

namespace qubrix::game {

StartUpReads readForStartUp(const store::LevelStore& store) {
  StartUpReads reads;
  reads.levelNumbers = store.levelListNumbers();
  // A list that could not be read and an empty one both stop here, so front() below has an entry
  // to return.
  if (!reads.levelNumbers || reads.levelNumbers->empty()) return reads;
  reads.firstLevelNumber = reads.levelNumbers->front();
  reads.firstLevel = store.loadLevel(*reads.firstLevelNumber);
  return reads;
}

}  // namespace qubrix::game
