// qubrix-levels stats DB: the player's figures of each band of the level database, one band a
// line in the order of the level numbers, the fields between tabs: size, difficulty, rule (1
// diagonal), levels, cleared, the sum and the mean of the best times in seconds (the mean to one
// decimal) and the fastest level ("-" for a band with none cleared). Exit 0; 1 when DB cannot be
// read; 2 for unusable arguments.
#include <cstdio>
#include <iostream>

#include "store/ApplicationScope.h"
#include "store/BandStatistics.h"
#include "tools/Commands.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {
namespace {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string bandLine(const store::BandFigures& band) {
  return std::to_string(band.rowCount) + "\t" + band.difficulty.toStdString() + "\t" + (band.diagonal ? "1" : "0") +
         "\t" + std::to_string(band.levels) + "\t" + std::to_string(band.cleared) + "\t" + std::to_string(band.secondsSum) +
         "\t" + oneDecimal(band.meanSeconds()) + "\t" + (band.cleared == 0 ? std::string("-") : std::to_string(band.fastestLevel));
}

}  // namespace

int runStats(const Args& args) {
  if (args.size() != 1) return refuse("stats takes one level database DB");
  const store::ApplicationScope application;
  const store::LevelStore store(QByteArray::fromStdString(args[0]));
  const auto bands = store::bandStatistics(store);
  if (!bands) {
    std::cerr << "qubrix-levels stats: " << args[0] << ": not a level database that can be read\n";
    return 1;
  }
  for (const auto& band : *bands) std::cout << bandLine(band) << "\n";
  return 0;
}

}  // namespace qubrix::tools
