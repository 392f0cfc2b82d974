// qubrix-levels import --size N [--diagonal] [--difficulty D] [--budget G] FILE DB: the puzzles of a file as
// new levels after the highest stored one. Every puzzle must have exactly one solution, which
// the exact solver supplies; its difficulty is D or its grade on the nine levels. The file is
// read whole before the database is opened: a line that is no puzzle of the file's format
// stops everything (exit 2, the database untouched). A puzzle without one solution, or one the
// exact solver gave up on within its budget, is refused
// and the others imported (exit 1); a level already stored is skipped. The levels go in as one
// transaction, so a database that cannot take them all keeps none (exit 1).
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/BoardText.h"
#include "engine/Grader.h"
#include "engine/Solver.h"
#include "store/ApplicationScope.h"
#include "store/LevelExchange.h"
#include "store/Schema.h"
#include "tools/Commands.h"
#include "tools/PuzzleFile.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kDifficultyOption = "--difficulty";

std::optional<std::string> readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

QString difficultyText(int level) { return QString::fromUtf8(kDifficultyTexts[static_cast<std::size_t>(level - 1)]); }

struct Refusal {
  int lineNumber;
  CountOutcome count;
};

std::string refusalReason(const CountOutcome& count) {
  if (!count.decided) return "undecided: the exact solver gave up after " + std::to_string(count.effort.guesses) + " guesses";
  return count.solutions == 0 ? "no solution" : "more than one solution";
}

}  // namespace

int runImport(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kDifficultyOption, kBudgetOption}, options)) return refuse(*error);
  if (const auto error = readBudget(options)) return refuse(*error);
  if (options.positionals.size() != 2) return refuse("import takes a puzzle FILE and a level database DB");
  int fixedDifficulty = 0;
  if (const auto given = options.values.find(kDifficultyOption); given != options.values.end()) {
    const std::string& text = given->second;
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return refuse("--difficulty must be one of 1 to 9");
    fixedDifficulty = text[0] - '0';
  }
  const std::string& filePath = options.positionals[0];
  const std::string& databasePath = options.positionals[1];
  const auto text = readFileBytes(filePath);
  if (!text) return refuse("cannot read " + filePath);
  const PuzzleFile file = readPuzzleFile(*text, filePath, options.size);
  if (file.error) return refuse(filePath + ":" + std::to_string(file.error->lineNumber) + ": " + file.error->what);

  std::vector<store::ImportLevel> levels;
  std::vector<Refusal> refusals;
  for (const FilePuzzle& puzzle : file.puzzles) {
    Grid solution{};
    const CountOutcome count = countWithin(puzzle.givens, options.size, options.diagonal,
                                           {.limit = 2, .firstSolution = &solution, .budget = options.budget});
    if (!count.decided || count.solutions != 1) {
      refusals.push_back({puzzle.lineNumber, count});
      continue;
    }
    const int difficulty =
        fixedDifficulty != 0 ? fixedDifficulty : difficultyOf(gradeBoard(puzzle.givens, options.size, options.diagonal));  // the count above decided
    levels.push_back({puzzle.lineNumber, static_cast<std::int16_t>(options.size), options.diagonal,
                      difficultyText(difficulty), QString::fromStdString(writeBoardText(solution, options.size)),
                      QString::fromStdString(writeBoardText(puzzle.givens, options.size))});
  }

  const store::ApplicationScope application;
  const store::ImportOutcome outcome = store::importLevels(QByteArray::fromStdString(databasePath), levels);
  if (outcome.error) {
    std::cerr << "qubrix-levels import: " << databasePath << ": " << *outcome.error << "; nothing imported\n";
    return 1;
  }
  for (const Refusal& refusal : refusals) {
    std::cerr << "qubrix-levels import: " << filePath << ":" << refusal.lineNumber << ": refused, "
              << refusalReason(refusal.count) << "\n";
  }
  for (const auto& duplicate : outcome.duplicates) {
    std::cerr << "qubrix-levels import: " << filePath << ":" << duplicate.lineNumber << ": skipped, the same as level "
              << duplicate.levelNumber << "\n";
  }
  std::cout << "imported " << outcome.imported.size();
  if (!outcome.imported.empty()) {
    std::cout << " (levels " << outcome.imported.front().levelNumber << "-" << outcome.imported.back().levelNumber << ")";
  }
  std::cout << ", skipped as duplicates " << outcome.duplicates.size() << ", refused " << refusals.size() << "\n";
  return refusals.empty() ? 0 : 1;
}

}  // namespace qubrix::tools
