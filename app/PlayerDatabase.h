// Which level database the game plays with, and the first copy of the delivered database into
// the player's data folder.
// Words: paths are native bytes (QByteArray), as the file system and argv hold them; the
// delivered database is the read-only file installed with the game (or built in its build
// tree); the player's data folder is qubrix-sudoku under the XDG data home.
#pragma once

#include <QByteArray>
#include <vector>

#include "app/CommandLine.h"

namespace qubrix::app {

inline constexpr char kDataFolderName[] = "qubrix-sudoku";

// The XDG data home: xdgDataHome when it is an absolute path, else home's .local/share (the XDG
// rules ignore a relative path as if it were unset); home is $HOME, or the user's home folder.
QByteArray dataHomeOf(const QByteArray& xdgDataHome, const QByteArray& home);
// dataHomeOf $XDG_DATA_HOME and $HOME.
QByteArray dataHome();

// The first of the candidates that is a regular file; empty when none is.
QByteArray findDeliveredDatabase(const std::vector<QByteArray>& candidates);

// Makes sure a database stands at target: creates its folder and copies delivered there when
// nothing is there yet. A file already at target is never replaced or changed; the copy goes
// to a temporary name first, so a failed copy leaves nothing behind. False when no database
// could be put there.
bool seedDatabase(const QByteArray& target, const QByteArray& delivered);

// The database path the options ask for: the --database file, the player's copy under
// dataHome (seeded from the first delivered candidate), or Tamrix82.db in the working folder.
QByteArray chooseDatabasePath(const CommandLine& line, const QByteArray& dataHome,
                              const std::vector<QByteArray>& deliveredCandidates);

}  // namespace qubrix::app
