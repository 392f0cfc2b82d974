// qubrix-levels export --size N [--format line|board] DB: the givens of every level of that size,
// one a line in level order, as puzzle lines (the default) or as board text, each followed by
// its marks (" difficulty=D", and " diagonal" for a level with the diagonal rule), which import
// reads back. Exit 0; 2 for unusable arguments; 1 when the database cannot be read.
#include <iostream>

#include "engine/BoardText.h"
#include "engine/Difficulty.h"
#include "store/ApplicationScope.h"
#include "store/LevelExchange.h"
#include "tools/Commands.h"
#include "tools/PuzzleFile.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kFormatOption = "--format";

std::string puzzleLine(const Grid& givens, int rowCount) {
  std::string line;
  for (int r = 1; r <= rowCount; ++r) {
    for (int c = 1; c <= rowCount; ++c) line += puzzleCharacter(givens[r][c]);
  }
  return line;
}

// The level 1 to 9 of a stored difficulty text; 0 for a text that is none of them.
int difficultyLevel(const QString& text) {
  for (std::size_t i = 0; i < kDifficultyTexts.size(); ++i) {
    if (text == QString::fromUtf8(kDifficultyTexts[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

int runExport(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kFormatOption}, options)) return refuse(*error);
  if (options.positionals.size() != 1) return refuse("export takes one level database DB");
  if (options.diagonal) return refuse("export writes the levels of both rules and takes no --diagonal");
  bool asLines = true;
  if (const auto format = options.values.find(kFormatOption); format != options.values.end()) {
    if (format->second != "line" && format->second != "board") return refuse("--format must be line or board");
    asLines = format->second == "line";
  }
  const store::ApplicationScope application;
  std::string error;
  const auto levels = store::readStoredLevels(QByteArray::fromStdString(options.positionals[0]), options.size, error);
  if (!levels) {
    std::cerr << "qubrix-levels export: " << options.positionals[0] << ": " << error << "\n";
    return 1;
  }
  for (const auto& level : *levels) {
    Grid givens{};
    if (!parseBoardText(level.givens.toStdString(), givens, options.size)) {
      std::cerr << "qubrix-levels export: level " << level.levelNumber << " holds no board text of its size\n";
      return 1;
    }
    std::cout << (asLines ? puzzleLine(givens, options.size) : writeBoardText(givens, options.size))
              << puzzleMarks(level.diagonal, difficultyLevel(level.difficulty)) << "\n";
  }
  return 0;
}

}  // namespace qubrix::tools
