// The game's command line, read before any window or display exists, so that --help,
// --version and a wrong option answer on a terminal without a desktop.
// Words: the database option's value is kept as the bytes the shell passed, since a file name
// need not be UTF-8 and a QString would lose such bytes.
#pragma once

#include <QByteArray>
#include <optional>

namespace qubrix::app {

struct CommandLine {
  // Set when the program is to print message and end with exitCode instead of playing:
  // on standard output for --help and --version, on standard error for a mistake.
  std::optional<int> exitCode;
  QByteArray message;

  std::optional<QByteArray> database;  // --database FILE
  bool playerData = false;             // --player-data
};

inline constexpr int kUsageExitCode = 2;

CommandLine readCommandLine(int argc, const char* const argv[]);

}  // namespace qubrix::app
