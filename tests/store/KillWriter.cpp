// The writer the kill test kills: on the level database it is given, for ever, resets all
// progress, clears three levels with times never used before, and saves level 2 over with the
// other of its two board versions, each through the store as the game does it.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <cstdio>

#include "store/ApplicationScope.h"
#include "store/LevelStore.h"
#include "tests/store/KillWriter.h"

namespace {

// The author agrees to every overwrite.
// Every overwrite is agreed to.
bool agree() { return true; }

}  // namespace

int main(int argc, char** argv) {
  using namespace qubrix::testing::kill;
  if (argc != 2) {
    std::fputs("usage: store_kill_writer DB\n", stderr);
    return 2;
  }
  const qubrix::store::ApplicationScope application;
  const qubrix::store::LevelStore store{QByteArray(argv[1])};
  for (std::int32_t round = 1;; ++round) {
    store.resetProgress();
    for (const int level : kClearedLevels) {
      const std::int32_t seconds = round * 10 + level;
      store.recordClear(static_cast<std::int16_t>(level), seconds,
                        QString::fromLatin1(kClearNotePrefix) + QString::number(seconds), QDateTime::currentDateTime());
    }
    const BoardVersion& version = kVersions[static_cast<std::size_t>(round % 2)];
    store.saveLevelRecord(kSavedLevel, 4, QString::fromUtf8(version.difficulty), version.diagonal,
                          QString::fromLatin1(version.solution), QString::fromLatin1(version.givens), QString(),
                          QString(), agree);
  }
}
