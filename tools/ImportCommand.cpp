// qubrix-levels import --size N [--diagonal] [--difficulty D] [--budget G] FILE DB: the puzzles of a file as
// new levels after the highest stored one. Every puzzle must have exactly one solution, which
// the exact solver supplies; its difficulty is D, its mark or its grade on the nine levels.
// The file streams in first and a line that is no puzzle of the file's format stops everything
// (exit 2, the database untouched); only the puzzles are kept, each as its cells. Then, before
// anything is solved, the database must have a level number for every new puzzle. A puzzle
// without one solution, or one the exact solver gave up on within its budget, is refused and the
// others imported (exit 1); a level already stored is
// skipped. The levels go in as one transaction, so a database that cannot take them all keeps
// none (exit 1).
// Words: a repeat is a puzzle that an earlier line of the same file already holds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <unordered_map>

#include "engine/Grader.h"
#include "engine/Solver.h"
#include "store/ApplicationScope.h"
#include "store/LevelExchange.h"
#include "tools/Commands.h"
#include "tools/PuzzleFile.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kDifficultyOption = "--difficulty";
// Repeats named one by one; past these they are counted in one line.
constexpr std::size_t kNamedRepeats = 32767;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// The puzzle file opened for reading, or why not. A FIFO or a device would be read as
// something else than a file of puzzles (or block), so only a regular file is taken.
OpenFile openPuzzleFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    error = path + " is not a regular file";
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  OpenFile file(::fdopen(fd, "rb"));
  if (!file) {
    ::close(fd);
    error = "cannot read " + path;
  }
  return file;
}

// One distinct puzzle of the file, and what became of it.
struct Candidate {
  int lineNumber = 0;
  bool diagonal = false;
  int difficulty = 0;  // marked or given; 0: its grade decides
  std::string cells;
  std::optional<long long> level;  // stored or imported as this level
  bool imported = false;
  int solutions = 1;  // 0 or 2 when refused
  bool decided = true;         // false: refused, the exact solver's budget ran out
  std::int64_t guesses = 0;    // the exact solver's, when undecided
  bool unique() const { return decided && solutions == 1; }
};

struct Repeat {
  int lineNumber = 0;
  std::size_t first = 0;  // the candidate it repeats
};

struct FilePuzzles {
  std::vector<Candidate> candidates;
  std::vector<Repeat> repeats;
  long long unnamedRepeats = 0;
  long long beyondCapacity = 0;  // distinct puzzles past the most any database can take
};

// Streams the file in, keeping each distinct puzzle once; the reading error, or nothing.
std::optional<PuzzleFileError> readPuzzles(PuzzleReader& reader, const ToolOptions& options, int fixedDifficulty,
                                           FilePuzzles& out) {
  std::unordered_map<std::string, std::size_t> seen;
  while (const auto puzzle = reader.next()) {
    Candidate candidate;
    candidate.lineNumber = puzzle->lineNumber;
    candidate.diagonal = options.diagonal || puzzle->diagonal;
    candidate.difficulty = fixedDifficulty != 0 ? fixedDifficulty : puzzle->difficulty;
    candidate.cells = store::cellsOf(puzzle->givens, options.size);
    std::string key = store::levelKey(options.size, candidate.diagonal, candidate.cells);
    if (const auto found = seen.find(key); found != seen.end()) {
      if (out.repeats.size() < kNamedRepeats) {
        out.repeats.push_back({candidate.lineNumber, found->second});
      } else {
        ++out.unnamedRepeats;
      }
      continue;
    }
    if (out.candidates.size() >= static_cast<std::size_t>(store::kHighestLevelNumber)) {
      ++out.beyondCapacity;
      continue;
    }
    seen.emplace(std::move(key), out.candidates.size());
    out.candidates.push_back(std::move(candidate));
  }
  return reader.error();
}

Grid gridOf(const std::string& cells, int rowCount) {
  Grid grid{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    grid[i / static_cast<std::size_t>(rowCount) + 1][i % static_cast<std::size_t>(rowCount) + 1] =
        static_cast<std::int16_t>(cells[i]);
  }
  return grid;
}

// Solves and grades each new candidate; the levels to store, in file order.
std::vector<store::ImportLevel> solveNew(std::vector<Candidate>& candidates, int rowCount, std::int64_t budget) {
  std::vector<store::ImportLevel> levels;
  for (Candidate& candidate : candidates) {
    if (candidate.level) continue;  // stored already
    const Grid givens = gridOf(candidate.cells, rowCount);
    Grid solution{};
    const CountOutcome count =
        countWithin(givens, rowCount, candidate.diagonal, {.limit = 2, .firstSolution = &solution, .budget = budget});
    candidate.solutions = count.solutions;
    candidate.decided = count.decided;
    candidate.guesses = count.effort.guesses;
    if (!candidate.unique()) continue;
    // the count above decided, and the grade's count is the same search
    const int difficulty =
        candidate.difficulty != 0 ? candidate.difficulty : difficultyOf(gradeBoard(givens, rowCount, candidate.diagonal));
    levels.push_back({candidate.lineNumber, static_cast<std::int16_t>(rowCount), candidate.diagonal, difficulty,
                      candidate.cells, store::cellsOf(solution, rowCount)});
  }
  return levels;
}

struct Report {
  std::vector<std::pair<int, std::string>> lines;  // by line number
  std::size_t duplicates = 0;
  std::size_t refusals = 0;
};

void reportCandidate(const Candidate& candidate, Report& report) {
  if (!candidate.decided) {
    report.lines.emplace_back(candidate.lineNumber, "refused, undecided: the exact solver gave up after " +
                                                        std::to_string(candidate.guesses) + " guesses");
    ++report.refusals;
  } else if (candidate.solutions != 1) {
    report.lines.emplace_back(candidate.lineNumber, candidate.solutions == 0 ? "refused, no solution"
                                                                             : "refused, more than one solution");
    ++report.refusals;
  }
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
  std::string openError;
  const OpenFile in = openPuzzleFile(filePath, openError);
  if (!in) return refuse(openError);

  FilePuzzles puzzles;
  PuzzleReader reader(readBlocksOf(in.get()), filePath, options.size);
  if (const auto error = readPuzzles(reader, options, fixedDifficulty, puzzles)) {
    return refuse(filePath + ":" + std::to_string(error->lineNumber) + ": " + error->what);
  }

  const store::ApplicationScope application;
  const QByteArray database = QByteArray::fromStdString(databasePath);
  const auto fail = [&](const std::string& why) {
    std::cerr << "qubrix-levels import: " << databasePath << ": " << why << "; nothing imported\n";
    return 1;
  };
  store::StoreError readError;
  const auto stored = store::readStoredKeys(database, readError);
  if (!stored) return fail("cannot read the levels: " + store::describe(readError));
  long long fresh = puzzles.beyondCapacity;
  for (Candidate& candidate : puzzles.candidates) {
    const auto found = stored->levels.find(store::levelKey(options.size, candidate.diagonal, candidate.cells));
    if (found != stored->levels.end()) candidate.level = found->second;
    fresh += candidate.level ? 0 : 1;
  }
  // Before anything is solved: a puzzle that will be refused still counts here.
  const long long room = std::max(0LL, store::kHighestLevelNumber - stored->highest);
  if (fresh > room) {
    return fail("the file holds " + std::to_string(fresh) + " new puzzles, but only " + std::to_string(room) +
                " level numbers are left above " + std::to_string(stored->highest));
  }

  const std::vector<store::ImportLevel> levels = solveNew(puzzles.candidates, options.size, options.budget);
  const store::ImportOutcome outcome = store::importLevels(database, levels);
  if (outcome.error) return fail(*outcome.error);

  // What became of each candidate (they stand in line order), then of its repeats.
  for (const auto* placed : {&outcome.imported, &outcome.duplicates}) {
    for (const store::ImportedLevel& level : *placed) {
      const auto at = std::ranges::lower_bound(puzzles.candidates, level.lineNumber, {}, &Candidate::lineNumber);
      if (at == puzzles.candidates.end() || at->lineNumber != level.lineNumber) continue;
      at->level = level.levelNumber;
      at->imported = placed == &outcome.imported;
    }
  }
  Report report;
  for (const Candidate& candidate : puzzles.candidates) {
    reportCandidate(candidate, report);
    if (candidate.unique() && candidate.level && !candidate.imported) {
      report.lines.emplace_back(candidate.lineNumber, "skipped, the same as level " + std::to_string(*candidate.level));
      ++report.duplicates;
    }
  }
  for (const Repeat& repeat : puzzles.repeats) {
    const Candidate& first = puzzles.candidates[repeat.first];
    if (!first.unique()) {
      report.lines.emplace_back(repeat.lineNumber, "refused, the same as line " + std::to_string(first.lineNumber));
      ++report.refusals;
    } else {
      report.lines.emplace_back(repeat.lineNumber, "skipped, the same as level " + std::to_string(first.level.value_or(0)));
      ++report.duplicates;
    }
  }
  std::ranges::stable_sort(report.lines, {}, &std::pair<int, std::string>::first);
  for (const auto& [line, text] : report.lines) {
    std::cerr << "qubrix-levels import: " << filePath << ":" << line << ": " << text << "\n";
  }
  if (puzzles.unnamedRepeats > 0) {
    std::cerr << "qubrix-levels import: " << filePath << ": " << puzzles.unnamedRepeats
              << " more lines repeat earlier puzzles and are skipped\n";
    report.duplicates += static_cast<std::size_t>(puzzles.unnamedRepeats);
  }
  std::cout << "imported " << outcome.imported.size();
  if (!outcome.imported.empty()) {
    std::cout << " (levels " << outcome.imported.front().levelNumber << "-" << outcome.imported.back().levelNumber << ")";
  }
  std::cout << ", skipped as duplicates " << report.duplicates << ", refused " << report.refusals << "\n";
  return report.refusals == 0 ? 0 : 1;
}

}  // namespace qubrix::tools
