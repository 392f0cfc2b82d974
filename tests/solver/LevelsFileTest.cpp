// The delivered level text, data/levels.txt: the bands of numbers, sizes, difficulties and
// diagonal flags, and every level a real puzzle with one solution, graded in order.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Solver.h"
#include "tests/solver/SudokuCheck.h"
#include "tests/support/DeliveredBands.h"
#include "tools/levelmaker/Grading.h"

namespace qubrix {
namespace {

using testing::givensAgree;
using testing::gridOf;
using testing::isCompleteSolution;

// Reads the level file into a map by level number, one FileLevel for each line of six
// tab-separated fields, and checks it from several sides. The bands and the grading work on the
// levels in number order, the puzzle test solves each one afresh, and the last test compares the
// raw bytes with the maker's output. Each test reads the file again, so none depends on another.
struct FileLevel {
  int number = 0;
  int size = 0;
  std::string difficulty;
  std::string diagonal;
  std::string solution;
  std::string givens;
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline yields no empty field after a final tab: "a", tab would give one field. Adding it here
  // keeps the count of six honest.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

std::map<int, FileLevel> readLevels() {
  std::ifstream in(QUBRIX_LEVELS_FILE);
  EXPECT_TRUE(in.good()) << QUBRIX_LEVELS_FILE;
  std::map<int, FileLevel> levels;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = splitTabs(line);
    EXPECT_EQ(fields.size(), 6u) << line;
    // The count is checked before the fields are indexed; a line of another length is reported and
    // skipped, and the rest are still read.
    if (fields.size() != 6) continue;
    FileLevel level{std::stoi(fields[0]), std::stoi(fields[1]), fields[2], fields[3], fields[4], fields[5]};
    // emplace keeps the first level of a number and returns false for a second, which makes a
    // duplicate a failure, not a silent replacement.
    EXPECT_TRUE(levels.emplace(level.number, level).second) << "level " << level.number << " twice";
  }
  return levels;
}

std::vector<testing::DeliveredLevel> inNumberOrder(const std::map<int, FileLevel>& levels) {
  std::vector<testing::DeliveredLevel> ordered;
  // The map iterates by ascending key, which gives the number order without a sort.
  for (const auto& [number, level] : levels) ordered.push_back({number, level.size, level.difficulty, level.diagonal == "1"});
  return ordered;
}

TEST(DeliveredLevels, FollowTheBands) {
  const auto levels = readLevels();
  EXPECT_EQ(levels.size(), testing::kDeliveredLevels);
  testing::expectBandsInNumberOrder(inNumberOrder(levels));
}

TEST(DeliveredLevels, LevelOneIsTheExampleLevel) {
  const auto levels = readLevels();
  ASSERT_TRUE(levels.count(1));
  // The same two texts stand in tests/model/ModelFixture.h as kFirstSolution and kFirstGivens, so
  // a change of level 1 touches both places.
  EXPECT_EQ(levels.at(1).solution, "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3");
  EXPECT_EQ(levels.at(1).givens, "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3");
}

TEST(DeliveredLevels, EveryLevelIsAPuzzleWithOneSolution) {
  for (const auto& [number, level] : readLevels()) {
    SCOPED_TRACE("level " + std::to_string(number));
    const bool diagonal = level.diagonal == "1";
    const Grid solution = gridOf(level.solution, level.size);
    const Grid givens = gridOf(level.givens, level.size);
    // written back exactly as stored: no stray field or separator
    EXPECT_EQ(writeBoardText(solution, level.size), level.solution);
    EXPECT_EQ(writeBoardText(givens, level.size), level.givens);
    EXPECT_TRUE(isCompleteSolution(solution, level.size, diagonal));
    EXPECT_TRUE(givensAgree(givens, solution, level.size));
    Grid found{};
    // The limit of 2 is enough to tell a single solution from several without counting them all.
    EXPECT_EQ(countSolutions(givens, level.size, diagonal, 2, &found), 1);
    EXPECT_EQ(found, solution);
  }
}

// Levels of one grade keep the order they were made in, from many givens to few.
TEST(DeliveredLevels, GrowHarderWithinEachRun) {
  const auto levels = readLevels();
  // A run is graded as one: 5000–5035 spans two difficulty texts but one size and rule.
  for (const auto& [first, last] : testing::runsOf(inNumberOrder(levels))) {
    std::optional<levelmaker::Grade> previous;
    int previousGivens = 0;
    // Steps through every number from first to last, so a gap inside a run fails the test.
    for (int n = first; n <= last; ++n) {
      ASSERT_TRUE(levels.count(n));
      const FileLevel& level = levels.at(n);
      const Grid givens = gridOf(level.givens, level.size);
      const auto grade = levelmaker::gradeLevel(givens, level.size, level.diagonal == "1");
      // With size 9 and 51 empty cells this gives 81 - 51 = 30 givens.
      const int givenCount = level.size * level.size - grade.emptyCells;
      if (previous) {
        EXPECT_FALSE(levelmaker::easierThan(grade, *previous)) << "level " << n;
        // Neither level is easier than the other here, so they share a grade and the number of
        // givens may stay or fall: 30 after 30 passes, 31 after 30 fails.
        if (!levelmaker::easierThan(*previous, grade)) {
          EXPECT_LE(givenCount, previousGivens) << "level " << n;
        }
      }
      previous = grade;
      previousGivens = givenCount;
    }
    // the last level of a run is harder than the first, or as hard with fewer givens
    const FileLevel& firstLevel = levels.at(first);
    const auto firstGrade = levelmaker::gradeLevel(gridOf(firstLevel.givens, firstLevel.size), firstLevel.size,
                                                   firstLevel.diagonal == "1");
    // After the loop, previous holds the grade of the last level. The steps above also accept a
    // run of equals; this check demands a real rise, and more empty cells mean fewer givens
    // because the size is the same.
    EXPECT_TRUE(levelmaker::easierThan(firstGrade, *previous) || previous->emptyCells > firstGrade.emptyCells)
        << first << "–" << last;
  }
}

TEST(DeliveredLevels, TheMakerReproducesTheFile) {
  // Binary mode keeps the line ends as they are, since the comparison is byte for byte.
  std::ifstream in(QUBRIX_LEVELS_FILE, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::FILE* maker = popen(QUBRIX_LEVELMAKER " --seed 20120610", "r");
  ASSERT_NE(maker, nullptr);
  std::string made;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, maker)) > 0;) made.append(block, got);
  // pclose waits for the maker to end and returns its status, so a maker that fails after writing
  // its output is noticed too.
  EXPECT_EQ(pclose(maker), 0);
  EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace qubrix
