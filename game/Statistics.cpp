// The statistics notice (see Statistics.h).
#include "game/Statistics.h"

#include <cmath>

#include "game/Texts.h"

namespace qubrix::game {
namespace {

// Builds one band's line in two parts: the cleared count for every band, then the times for a band
// with at least one clear.
std::string bandLine(const store::BandFigures& band) {
  std::string line = std::to_string(band.rowCount) + " 行 · " + band.difficulty.trimmed().toStdString() + " · " +
                     std::string(band.diagonal ? texts::kStatisticsDiagonal : texts::kStatisticsPlain) + "：通关 " +
                     std::to_string(band.cleared) + "/" + std::to_string(band.levels) + " 关";
  // With nothing cleared there is no mean and no fastest level to tell, so the line ends after the
  // count, such as 0/10.
  if (band.cleared == 0) return line;
  // Rounded to whole seconds with halves going up, so a mean of 203.5 is shown as 204.
  const auto mean = static_cast<long long>(std::llround(band.meanSeconds()));
  return line + "，最好成绩合计 " + std::to_string(band.secondsSum) + " 秒，平均 " + std::to_string(mean) +
         " 秒，最快第 " + std::to_string(band.fastestLevel) + " 关（" + std::to_string(band.fastestSeconds) + " 秒）";
}

}  // namespace

// The break goes before each band's line, so the text never ends in one, and an empty list leaves
// the heading alone.
std::string statisticsText(const std::vector<store::BandFigures>& bands) {
  std::string text(texts::kStatisticsHeading);
  for (const auto& band : bands) text += std::string(texts::kLineBreak) + bandLine(band);
  return text;
}

void showStatistics(Notices& notices, const store::LevelStore& store) {
  const auto bands = bandStatistics(store);
  // The missing result is tested first, because only a present one may be asked whether it is
  // empty.
  const std::string text = !bands ? std::string(texts::kStatisticsUnreadable)
                           : bands->empty() ? std::string(texts::kStatisticsNoLevels)
                                            : statisticsText(*bands);
  // Only 关闭, and the keystroke that closes the box stays out of the board.
  notices.choose(text, std::string(), std::string(texts::kHintCloseButton));
}

}  // namespace qubrix::game
