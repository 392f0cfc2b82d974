// qubrix-levels validate, generate and count, run as a separate process: what they print on
// standard output and standard error, and how they exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"
#include "tests/engine/EngineFixture.h"
#include "qubrix_version.h"
#include "tests/tools/ToolRun.h"

namespace qubrix::testing {
namespace {

// Runs the qubrix-levels program as its user would, with arguments and sometimes boards on
// standard input, and compares its exit code, standard output and standard error with fixed
// expectations. Exit code 0 stands for success, 1 for a faulty board or a failed generation, 2 for
// options or boards that cannot be used. The engine's own reader, writer and solver build the
// inputs and judge the results. Further helpers cut the usage and the manual page into pieces, so
// that both can be held against one table of commands and options.
std::string emptyBoardText(int size) { return writeBoardText(Grid{}, size); }

// A board text of the given size, empty but for these numbers.
std::string boardText(int size, std::initializer_list<Placed> numbers) {
  // Each entry is row, column, number, counted from 1: {1, 9, 5} puts a 5 in the last column of
  // the first row at size 9.
  Grid g{};
  place(g, numbers);
  return writeBoardText(g, size);
}

// One run that takes no standard input. The name appears only in failure messages, and out must
// match the whole of standard output.
struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string out;
};

// The row case also repeats its 3 in column 2 and in the first block, so it shows that the row is
// reported before them. The block case puts 7 at row 4, column 1 and row 5, column 2: no row or
// column repeats, but blocks of 3 rows by 4 columns hold both in the second block down. In the
// case with extra pieces, a fifth 1 in row 1 and a fifth row "1,1" would be repeats if they
// counted, so exit code 0 shows that they are dropped.
TEST(Tool, ValidatePrintsTheFirstFaultExactly) {
  const std::vector<OutputCase> cases{
      {"no repeat", {"validate", "--size", "4", "1,2,3,4;3,4,1,2;2,1,4,3;4,3,2,1"}, 0, ""},
      {"empty board", {"validate", "--size", "16", "--diagonal", emptyBoardText(16)}, 0, ""},
      {"row", {"validate", "--size", "4", "1,2,3,4;3,3,1,2;2,1,4,3;4,3,2,1"}, 1, "第 2 行的数据有误！\n"},
      {"column", {"validate", "--size", "9", boardText(9, {{1, 9, 5}, {9, 9, 5}})}, 1, "第 9 列的数据有误！\n"},
      {"block with its leading blank", {"validate", "--size", "12", boardText(12, {{4, 1, 7}, {5, 2, 7}})}, 1,
       " 2 - 1 大方块的数据有误！\n"},
      {"diagonal under the rule", {"validate", "--diagonal", "--size", "4", boardText(4, {{1, 1, 2}, {4, 4, 2}})}, 1,
       "第一对角线的数据有误！\n"},
      {"diagonal without the rule", {"validate", "--size", "4", boardText(4, {{1, 1, 2}, {4, 4, 2}})}, 0, ""},
      {"fields read as 0 and extra pieces", {"validate", "--size", "4", "1,2,3,4,1;x,0,,５;5,-2,9,;4,3,2,1;1,1"}, 0, ""},
      {"size given with =", {"validate", "--size=4", "1,1,0,0;0,0,0,0;0,0,0,0;0,0,0,0"}, 1, "第 1 行的数据有误！\n"},
  };
  for (const auto& k : cases) {
    const ToolRun run = runTool(k.args);
    EXPECT_EQ(run.exitCode, k.exitCode) << k.name;
    EXPECT_EQ(run.out, k.out) << k.name;
    EXPECT_EQ(run.err, "") << k.name;
  }
}

// The first two boards repeat nothing, yet cannot be filled. With 1, 3 and 4 in row 1, the cell at
// row 1, column 2 needs a 2, which column 2 already holds in row 2. In the diagonal case row 2
// leaves only a 1 for its second cell, and the diagonal already has a 1 in its first cell. The
// repeated 3 gives two notices, each with its own empty line.
TEST(Tool, GenerateFailuresPrintEveryNoticeFollowedByAnEmptyLine) {
  const std::vector<OutputCase> cases{
      {"column impossible", {"generate", "--size", "4", "--initial", boardText(4, {{1, 1, 1}, {1, 3, 3}, {1, 4, 4}, {2, 2, 2}})},
       1, "本期已执行 800 次循环，\n但未能成功填充某列的数独序列！\n重新运行此过程，有可能会生成正确数据！\n\n"},
      {"first diagonal impossible",
       {"generate", "--size", "4", "--diagonal", "--seed", "3", "--initial",
        boardText(4, {{1, 1, 1}, {2, 1, 2}, {2, 3, 3}, {2, 4, 4}})},
       1, "本期已执行 800 次循环，\n但未能成功填充[第一对角线]数独序列！\n重新运行此过程，有可能会生成正确数据！\n\n"},
      {"initial repeat", {"generate", "--size", "9", "--initial", boardText(9, {{2, 1, 3}, {2, 5, 3}})}, 1,
       "第 2 行的数据有误！\n\n无法完成填充数独数据，主要原因是：初始数据存在错误！请修改初始数据。\n\n"},
  };
  for (const auto& k : cases) {
    const ToolRun run = runTool(k.args);
    EXPECT_EQ(run.exitCode, k.exitCode) << k.name;
    EXPECT_EQ(run.out, k.out) << k.name;
    EXPECT_EQ(run.err, "") << k.name;
  }
}

// The givens are kept apart from the extra arguments because they are used twice: to build the
// --initial board and to check that the result still holds them.
struct GenerateCase {
  int size;
  bool diagonal;
  std::vector<std::string> extra;
  std::vector<Placed> givens;
};

TEST(Tool, GeneratePrintsACompletedBoardThatKeepsTheInitialNumbers) {
  const std::vector<GenerateCase> cases{
      {4, false, {"--seed", "1"}, {}},
      {9, false, {"--seed", "1"}, {}},
      {16, false, {"--seed", "1"}, {}},
      {4, true, {"--seed", "1"}, {}},
      {9, false, {"--seed", "2"}, {{1, 1, 9}, {5, 5, 1}, {9, 2, 4}}},
      {6, false, {}, {{2, 3, 6}}},  // the game's clock-seeded draws
  };
  for (const auto& k : cases) {
    std::vector<std::string> args{"generate", "--size", std::to_string(k.size)};
    if (k.diagonal) args.push_back("--diagonal");
    args.insert(args.end(), k.extra.begin(), k.extra.end());
    // Without givens the option is left out altogether, so those cases cover generating with no
    // initial board at all.
    if (!k.givens.empty()) {
      Grid g{};
      for (const auto& p : k.givens) place(g, {p});
      args.push_back("--initial");
      args.push_back(writeBoardText(g, k.size));
    }
    const ToolRun run = runTool(args);
    ASSERT_EQ(run.exitCode, 0) << k.size << "\n" << run.out << run.err;
    // The calls to back and substr below need at least one character, so an empty output has to
    // end the test here.
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    Grid result{};
    ASSERT_TRUE(parseBoardText(run.out.substr(0, run.out.size() - 1), result, k.size)) << run.out;
    // Writing the parsed board again must give the same text, which a reader that tolerates odd
    // fields or extra pieces would not prove by itself.
    EXPECT_EQ(writeBoardText(result, k.size) + "\n", run.out);
    // The engine judges the board by the rows, columns and blocks, and by the diagonals where the
    // case asked for them, since a random board has no fixed text to compare with.
    EXPECT_TRUE(isCompleteSolution(result, k.size, k.diagonal)) << run.out;
    for (const auto& p : k.givens) EXPECT_EQ(result[p.r][p.c], p.v);
  }
}

// The two runs are separate processes and share no generator state, so the equal boards have to
// come from the seed.
TEST(Tool, GenerateWithTheSameSeedRepeatsItself) {
  const std::vector<std::string> args{"generate", "--size", "12", "--seed", "7"};
  EXPECT_EQ(runTool(args).out, runTool(args).out);
}

// The cases cover sizes that are not offered or not whole numbers, missing and surplus arguments,
// boards that do not fit the size, and numbers out of range: 32768 is one more than a signed
// 16-bit cell can hold, and the long seed is beyond 64 bits. A bare board after generate is
// refused too, as it belongs to --initial.
TEST(Tool, UnusableInputIsRefusedOnOneLineWithExitTwo) {
  const std::string four = emptyBoardText(4);
  const std::vector<std::vector<std::string>> cases{
      {"validate", "--size", "5", four},
      {"validate", "--size", "9x", four},
      {"validate", "--size", "0", four},
      {"validate", "--size", "-4", four},
      {"validate", four},
      {"validate", "--size"},
      {"validate", "--size", "4"},
      {"validate", "--size", "4", four, four},
      {"validate", "--size", "9", four},
      {"validate", "--size", "4", "1,2,3,4;1,2,3,4;1,2,3,4;1,2,3"},
      {"validate", "--size", "4", ""},
      {"validate", "--size", "4", "1,2,3,4;1,32768,3,4;1,2,3,4;1,2,3,4"},
      {"validate", "--size", "4", "--strict", four},
      {"validate", "--size", "4", "-x", four},
      {"generate", "--size", "7"},
      {"generate", "--size", "4", "--seed", "abc"},
      {"generate", "--size", "4", "--seed", "1.5"},
      {"generate", "--size", "4", "--seed", "-1"},
      {"generate", "--size", "4", "--seed", "99999999999999999999"},
      {"generate", "--size", "4", "--initial"},
      {"generate", "--size", "4", "--initial", "1,2;3,4"},
      {"generate", "--size", "4", four},
      {"generate", "--size", "4", "--fast"},
  };
  for (const auto& args : cases) {
    const ToolRun run = runTool(args);
    // The cases have no names, so the joined arguments identify the failing one.
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.rfind("qubrix-levels: ", 0), 0u) << shown << run.err;
    // The first line break must also be the last character, which proves one complete line with
    // nothing after it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << run.err;
  }
}

// One run that reads boards from standard input, used for both count and grade.
struct CountCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int exitCode;
  std::string out;
  int errorLines;  // lines on standard error, one per unreadable line
};

// A count stops at 2, which means two or more: the empty board of size 4 has 288 solutions and
// prints 2. A line that cannot be read prints -1 in its place, adds one line to standard error and
// turns the exit code to 2, while the lines after it are still answered. The first board has a
// single solution, 1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3, whose main diagonal 1, 2, 1, 3 repeats the 1,
// so under the diagonal rule it counts 0.
TEST(Tool, CountPrintsEachLinesSolutionsInInputOrder) {
  const std::string level = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";        // one solution
  const std::string empty = emptyBoardText(4);                        // many
  const std::string repeat = "1,0,1,0;0,0,0,0;0,0,0,0;0,0,0,0";       // none
  const std::string diagonalOnly = "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0";  // one only under the rule
  const std::vector<std::string> four{"count", "--size", "4"};
  const std::vector<std::string> fourDiagonal{"count", "--size", "4", "--diagonal"};
  const std::vector<CountCase> cases{
      {"one of each", four, level + "\n" + empty + "\n" + repeat + "\n", 0, "1\n2\n0\n", 0},
      {"carriage returns and no final line break", four, level + "\r\n" + repeat, 0, "1\n0\n", 0},
      {"the diagonal rule", fourDiagonal, diagonalOnly + "\n" + level + "\n", 0, "1\n0\n", 0},
      {"without it", four, diagonalOnly + "\n", 0, "2\n", 0},
      {"fields read as 0 and extra pieces", four, "1,x,3,,9;0,2,0,1;0,3,0,0;4,0,2,3;7\n", 0, "1\n", 0},
      {"no input", four, "", 0, "", 0},
      {"empty and unreadable lines keep their places", four,
       level + "\n\n1,2;3,4\n\r\n1,32768,0,0;0,0,0,0;0,0,0,0;0,0,0,0\n" + repeat + "\n", 2, "1\n-1\n-1\n-1\n-1\n0\n", 4},
      {"a 4-row text at size 9", {"count", "--size", "9"}, level + "\n", 2, "-1\n", 1},
  };
  for (const auto& k : cases) {
    const ToolRun run = runTool(k.args, k.input);
    EXPECT_EQ(run.exitCode, k.exitCode) << k.name;
    EXPECT_EQ(run.out, k.out) << k.name;
    // Only the number of error lines is compared, so the wording of each may change without
    // breaking the case.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), k.errorLines) << k.name << run.err;
    if (k.errorLines > 0) {
      EXPECT_EQ(run.err.rfind("qubrix-levels: ", 0), 0u) << k.name << run.err;
    }
  }
}

TEST(Tool, CountRefusesUnusableOptionsBeforeReadingAnyLine) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"count"}, {"count", "--size", "5"}, {"count", "--size", "4", "extra"}, {"count", "--size", "4", "--fast"},
           {"count", "--size"}, {"count", "--size", "4", "--diagonal=1"}, {"count", "--size", "4", "--", "--diagonal"}}) {
    // The input is a readable board that would print 2 if it were answered, so the empty output
    // shows that the options were refused first.
    const ToolRun run = runTool(args, emptyBoardText(4) + "\n");
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args.back() << run.err;
  }
}

// The help is asked for after generate, yet it has to show the synopsis of validate as well: it is
// the whole usage and not that of one command.
TEST(Tool, HelpPrintsTheUsage) {
  const ToolRun run = runTool({"generate", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("validate --size N [--diagonal] BOARDTEXT"), std::string::npos);
  EXPECT_NE(run.out.find("generate --size N [--diagonal] [--initial BOARDTEXT]"), std::string::npos);
}

// A board with exactly one solution gets a grade line that ends in the name of a technique, or in
// "none" when no cell is empty. Any other readable board gets "count 0" or "count 2" in place of a
// grade, and an unreadable one gets -1, as with count.
TEST(Tool, GradePrintsEachLinesGradeInInputOrder) {
  const std::string level = "1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";  // eight empty cells, each a hidden single
  const std::string full = "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3";
  const std::string repeat = "1,0,1,0;0,0,0,0;0,0,0,0;0,0,0,0";
  const std::string stalling =  // 12 rows under the diagonal rule: the techniques stall
      "0,0,7,3,8,0,0,0,0,0,1,0;0,0,0,8,0,0,4,0,11,0,0,12;1,0,0,0,3,0,6,0,7,0,0,0;0,3,0,0,0,0,0,6,1,0,0,7;0,0,0,11,0,0,0,2,0,10,0,0;10,0,0,0,0,0,0,0,0,0,0,0;0,0,4,10,0,0,0,0,0,0,0,0;0,0,0,1,0,6,2,8,0,0,0,0;6,0,0,0,11,4,0,0,10,2,0,3;0,0,11,0,0,0,8,5,6,0,0,0;9,0,1,0,0,0,0,0,0,0,0,0;0,0,0,0,6,9,0,0,3,0,0,0";
  const std::string diagonalOnly = "0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0";
  const std::vector<std::string> four{"grade", "--size", "4"};
  const std::vector<CountCase> cases{
      {"graded, full, none, many", four, level + "\n" + full + "\n" + repeat + "\n" + emptyBoardText(4) + "\n", 0,
       "1 12000 hidden single\n1 0 none\ncount 0\ncount 2\n", 0},
      {"the diagonal rule", {"grade", "--size", "4", "--diagonal"}, diagonalOnly + "\r\n", 0, "1 12000 hidden single\n", 0},
      {"unreadable lines keep their places", four, level + "\n\n1,2;3,4\n" + full, 2,
       "1 12000 hidden single\n-1\n-1\n1 0 none\n", 2},
  };
  for (const auto& k : cases) {
    const ToolRun run = runTool(k.args, k.input);
    EXPECT_EQ(run.exitCode, k.exitCode) << k.name;
    EXPECT_EQ(run.out, k.out) << k.name;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), k.errorLines) << k.name << run.err;
  }
  const ToolRun guessing = runTool({"grade", "--size", "12", "--diagonal"}, stalling + "\n");
  EXPECT_EQ(guessing.exitCode, 0);
  // Only the start and the end of this grade line are fixed; the digits between them are left
  // open. The 10 characters compared at the end are the space, the eight letters of "guessing" and
  // the line break.
  EXPECT_EQ(guessing.out.rfind("9 100", 0), 0u) << guessing.out;
  EXPECT_EQ(guessing.out.substr(guessing.out.size() - 10), " guessing\n") << guessing.out;
}

// count, grade and solve read every format import reads, the first board line deciding, and
// answer in input order: a board with one solution, one with many, then one that cannot be read.
TEST(Tool, EveryBoardCommandReadsEveryFormat) {
  // Each entry gives the same three boards in another format. The solution differs between entries
  // because solve answers in the format it read; for grids that includes the empty line that
  // closes each one.
  const struct {
    const char* format;
    std::string boards;
    std::string solution;  // as solve prints it
  } formats[] = {
      {"board text", "# a comment\n1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3\n" + emptyBoardText(4) + "\n1,2;3,4\n",
       "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\n"},
      {"puzzle lines", "# a comment\n1.3..2.1.3..4.23\n0000000000000000\n1.3.\n", "1432324123144123\n"},
      {"grids", "# a comment\n1.|3.\n.2|.1\n--+--\n.3|..\n4.|23\n\n....\n....\n....\n....\n\n1.3.\n.2.\n",
       "1432\n3241\n2314\n4123\n\n"},
  };
  for (const auto& f : formats) {
    SCOPED_TRACE(f.format);
    const ToolRun count = runTool({"count", "--size", "4"}, f.boards);
    EXPECT_EQ(count.out, "1\n2\n-1\n");
    EXPECT_EQ(count.exitCode, 2);
    // The broken grid covers two lines but is one board, so it is reported once, just as a broken
    // single line is.
    EXPECT_EQ(std::count(count.err.begin(), count.err.end(), '\n'), 1) << count.err;
    EXPECT_EQ(runTool({"grade", "--size", "4"}, f.boards).out, "1 12000 hidden single\ncount 2\n-1\n");
    const ToolRun solve = runTool({"solve", "--size", "4"}, f.boards);
    EXPECT_EQ(solve.out, f.solution + "count 2\n-1\n");
    EXPECT_EQ(solve.exitCode, 2);
  }
  // the diagonal rule decides: one solution only under it
  EXPECT_EQ(runTool({"solve", "--size", "4", "--diagonal"}, "...4\n....\n..21\n....\n").out, "1234\n3412\n4321\n2143\n\n");
  EXPECT_EQ(runTool({"solve", "--size", "4"}, "...4........21..\n").out, "count 2\n");
}

// A failed EXPECT is recorded and the function goes on, so a text that cannot be read fails the
// test but still returns a grid. ASSERT cannot be used here, because it needs a function that
// returns nothing.
Grid gridFromText(const std::string& text, int size) {
  Grid grid{};
  EXPECT_TRUE(parseBoardText(text, grid, size)) << text;
  return grid;
}

// The board must have exactly one solution without the diagonal rule. A limit of 2 is enough to
// tell that from several, so the search need not go further.
Grid solvedGrid(const std::string& text, int size) {
  Grid solution{};
  EXPECT_EQ(countSolutions(gridFromText(text, size), size, false, 2, &solution), 1) << text;
  return solution;
}

// The steps --steps prints place every empty cell once with the solution's number and take no
// number of the solution: read back, they solve the board.
TEST(Tool, GradeStepsPlaceTheSolutionAndTakeNothingOfIt) {
  const std::string board = "0,0,2,0,0,4;1,0,0,0,0,0;0,0,0,0,6,0;0,4,0,0,0,2;0,2,0,0,0,5;6,0,0,0,0,0";  // pointing
  const Grid solution = solvedGrid(board, 6);
  // The board is given twice to show that the step numbers start again at 1 for each board and
  // that its steps follow its own grade line.
  const ToolRun run = runTool({"grade", "--size", "6", "--steps"}, board + "\n" + board + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  for (int copy = 0; copy < 2; ++copy) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "3 26001 locked candidates (pointing)");
    Grid placed = gridFromText(board, 6);
    int steps = 0;
    bool pointing = false;
    // Step lines are indented and grade lines are not. Peeking leaves the next board's grade line
    // in the stream for the next round of the outer loop.
    while (lines.peek() == ' ' && std::getline(lines, line)) {
      EXPECT_EQ(line.rfind("  " + std::to_string(++steps) + " ", 0), 0u) << line;
      pointing = pointing || line.find("locked candidates (pointing) (区块摒除（宫对行列）)") != std::string::npos;
      // The placements and removals follow the colon. With no colon, npos + 1 wraps to 0 and the
      // whole line is read, so its step number fails the pattern below.
      std::istringstream fields(line.substr(line.find(':') + 1));
      for (std::string field; fields >> field;) {
        int r = 0, c = 0, v = 0;
        char sign = 0;
        // "r3c4=5" gives row 3, column 4, the sign '=' and number 5. All four values must be read,
        // or the checks below would work on leftover zeros.
        ASSERT_EQ(std::sscanf(field.c_str(), "r%dc%d%c%d", &r, &c, &sign, &v), 4) << field;
        if (sign == '=') {
          // The cell must still be empty, which catches both a step that overwrites a given and
          // one that places the same cell twice.
          EXPECT_EQ(placed[r][c], 0) << field;
          EXPECT_EQ(v, solution[r][c]) << field;
          placed[r][c] = static_cast<std::int16_t>(v);
        } else {
          EXPECT_EQ(sign, '-') << field;
          // A removal may strike out any number but the right one, as striking that would make the
          // solution unreachable.
          EXPECT_NE(v, solution[r][c]) << field;
        }
      }
    }
    EXPECT_TRUE(pointing) << run.out;
    // Equality with the full solution shows that no empty cell was left out of the steps.
    EXPECT_EQ(placed, solution);
  }
}

// Exit code 1 means that the board was read and breaks a rule, with the fault on standard output;
// exit code 2 means that it could not be read, with standard output empty. The short one-line
// board has 15 of its 16 characters.
TEST(Tool, ValidateReadsABoardInEveryFormat) {
  const struct {
    std::string board;
    int exitCode;
    std::string out;
  } cases[] = {
      {"1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", 0, ""},
      {"1.3..2.1.3..4.23", 0, ""},
      {"1.|3.\n.2|.1\n--+--\n.3|..\n4.|23", 0, ""},
      {"1.1..2.1.3..4.23", 1, "第 1 行的数据有误！\n"},
      {"1.3.\n.2.1\n13..\n4.23", 1, "第 1 列的数据有误！\n"},
      {"1.3..2.1.3..4.2", 2, ""},       // a character short
      {"1.3.\n.2.1\n.3..", 2, ""},    // a row short
      {"1.3..2.1.3..4.2X", 2, ""},      // no cell of the size
  };
  for (const auto& k : cases) {
    const ToolRun run = runTool({"validate", "--size", "4", k.board});
    EXPECT_EQ(run.exitCode, k.exitCode) << k.board << run.err;
    EXPECT_EQ(run.out, k.out) << k.board;
  }
}

// The boards come from standard input, so a file name such as levels.txt is a surplus argument and
// is refused like an unknown option.
TEST(Tool, GradeRefusesUnusableOptions) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"grade"}, {"grade", "--size", "10"}, {"grade", "--size", "4", "levels.txt"}, {"grade", "--size", "4", "--fast"}}) {
    const ToolRun run = runTool(args, emptyBoardText(4) + "\n");
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args.back() << run.err;
  }
}

TEST(Tool, HelpNamesEveryTechniqueWithItsRatingAndLevel) {
  const ToolRun run = runTool({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // The technique entries include the line break, so the name must end its line and a longer one
  // does not pass for it. The command entries may stand anywhere in the text.
  for (const char* line : {"       1.2  level 1  hidden single\n", "       3.2  level 4  X-wing\n", "       5.2  level 8  jellyfish\n",
                           "       7.5  level 9  forcing chain\n",
                           "grade --size N [--diagonal]", "import --size N", "export --size N"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// A final line break adds no empty line at the end, and a last line without one is still kept.
// Empty lines in between stay as empty strings.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every "--name" in the text, in order.
std::vector<std::string> optionsIn(const std::string& text) {
  std::vector<std::string> options;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    // The name runs over lowercase letters and hyphens, so "[--diagonal]" yields "--diagonal"
    // without the bracket.
    std::size_t end = at + 2;
    while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    // A bare "--" has no name after it and is passed over.
    if (end > at + 2) options.push_back(text.substr(at, end - at));
    // The loop adds 2 before it searches again, so this resumes right behind the option: for
    // "--size N" end is 6, at becomes 4 and the search goes on from 6.
    at = end - 2;
  }
  return options;
}

// The usage's paragraph of a command: its synopsis line, then the lines indented below it.
std::vector<std::string> helpParagraph(const std::string& help, const std::string& command) {
  std::vector<std::string> paragraph;
  for (const std::string& line : linesOf(help)) {
    // While nothing is found the test looks for the synopsis, and afterwards for lines indented by
    // at least six spaces. The space after the command keeps one name from matching a longer one
    // that starts with it; the comparison of the whole line serves a command without arguments.
    if (paragraph.empty() ? line.rfind("  " + command + " ", 0) == 0 || line == "  " + command
                          : line.rfind("      ", 0) == 0) {
      paragraph.push_back(line);
    } else if (!paragraph.empty()) {
      // The first line with less indentation ends the paragraph. A command that is not in the
      // usage gives an empty result, which the caller has to check.
      break;
    }
  }
  return paragraph;
}

// The manual page's synopsis line of a command ("qubrix-levels COMMAND ..." up to its .br) and
// its entry under COMMANDS (from the .TP that names it in bold to the next such entry), with
// the escaped hyphens plain.
struct ManualEntry {
  std::string synopsis;
  std::string entry;
};

ManualEntry manualEntry(const std::string& manual, const std::string& command) {
  std::string plain = manual;
  // Each pass shortens the text by one backslash, so the loop ends once no escaped hyphen is left.
  // Options then read "--size", the form that optionsIn looks for.
  for (std::size_t at; (at = plain.find("\\-")) != std::string::npos;) plain.replace(at, 2, "-");
  // Matches the whole line or the start followed by a space, so that a longer command name does
  // not count.
  const auto names = [&](const std::string& line, const std::string& start) {
    return line == start || line.rfind(start + " ", 0) == 0;
  };
  ManualEntry found;
  bool inSynopsis = false, inEntry = false;
  int depth = 0;  // of .RS within the entries
  std::string previous;
  for (const std::string& line : linesOf(plain)) {
    if (names(line, ".B qubrix-levels " + command)) inSynopsis = true;
    // This comes before the line is collected, so neither the .br nor the heading that ends a
    // synopsis becomes part of it.
    if (line == ".br" || line.rfind(".SH", 0) == 0) inSynopsis = false;
    if (inSynopsis) found.synopsis += line + "\n";

    if (line.rfind(".RS", 0) == 0) ++depth;
    if (line.rfind(".RE", 0) == 0) --depth;
    // The depth is already updated for this line. A .TP inside an .RS block belongs to a nested
    // list and does not end the entry.
    if (depth == 0 && (line == ".TP" || line.rfind(".SH", 0) == 0)) inEntry = false;
    // An entry starts only on the line straight after an outer .TP, so a bold mention of the
    // command elsewhere is not taken for it. This follows the ending test above, which has closed
    // the previous entry at that .TP.
    if (previous == ".TP" && depth == 0 && (names(line, ".B " + command) || names(line, "\\fB" + command))) inEntry = true;
    if (inEntry) found.entry += line + "\n";
    previous = line;
  }
  return found;
}

// Each command with every option it reads: the tool takes each, and the usage and the manual
// page name each, the command's exit codes and no option the command does not read.
TEST(Tool, UsageAndManualPageDescribeEveryCommandWithItsOptionsAndExitCodes) {
  // The order of the options matters: each list is compared as a whole with the options of the
  // synopsis, in the order they are printed.
  const struct {
    std::string command;
    std::vector<std::string> options;
  } commands[] = {
      {"validate", {"--size", "--diagonal"}},
      {"generate", {"--size", "--diagonal", "--initial", "--seed"}},
      {"count", {"--size", "--diagonal", "--budget"}},
      {"grade", {"--size", "--diagonal", "--steps", "--budget"}},
      {"solve", {"--size", "--diagonal", "--budget"}},
      {"init", {}},
      {"check", {"--budget"}},
      {"build-db", {}},
      {"import", {"--size", "--diagonal", "--difficulty", "--budget"}},
      {"export", {"--size", "--format"}},
      {"stats", {}},
  };
  const std::string help = runTool({"--help"}).out;
  const std::string manual = readWhole(QUBRIX_LEVELS_MANUAL);
  // Stops here on an empty text, as otherwise each command below would fail for this one reason.
  ASSERT_FALSE(manual.empty()) << QUBRIX_LEVELS_MANUAL;
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command);
    for (const std::string& option : c.options) {
      // The run may well fail, since "4" does not suit each option and other arguments are absent.
      // Only the word "unknown" in the error would show that the command does not take the option.
      const ToolRun run = runTool({c.command, option, "4"});
      EXPECT_EQ(run.err.find("unknown"), std::string::npos) << option << ": " << run.err;
    }
    // build-db and init take every argument as a path, so only the others can name one unknown.
    if (!c.options.empty()) {
      EXPECT_NE(runTool({c.command, "--no-such-option"}).err.find("unknown option"), std::string::npos);
    }

    const auto paragraph = helpParagraph(help, c.command);
    ASSERT_FALSE(paragraph.empty()) << help;
    std::string description;
    // Starts at 1 because the first line is the synopsis, which is compared by itself below.
    for (std::size_t i = 1; i < paragraph.size(); ++i) description += paragraph[i] + "\n";
    EXPECT_EQ(optionsIn(paragraph.front()), c.options) << paragraph.front();
    // "xit" finds both "Exit" and "exit".
    EXPECT_NE(description.find("xit"), std::string::npos) << "no exit code in the usage:\n" << description;

    const ManualEntry entry = manualEntry(manual, c.command);
    EXPECT_EQ(optionsIn(entry.synopsis), c.options) << entry.synopsis;
    EXPECT_NE(entry.entry.find("xit"), std::string::npos) << "no exit code in the manual page:\n" << entry.entry;
  }
  for (const char* option : {"--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
    // This searches the page as it is stored, where hyphens are escaped, so "--help" is looked for
    // as "\-\-help".
    EXPECT_NE(manual.find(std::string(option).replace(0, 2, "\\-\\-")), std::string::npos) << option;
  }
}

// The manual page's table of techniques is the grader's table: every technique with its rating
// and level, in the grader's order.
TEST(Tool, TheManualPageListsEveryTechniqueWithItsRatingAndLevelInOrder) {
  const std::string manual = readWhole(QUBRIX_LEVELS_MANUAL);
  std::size_t from = manual.find("rating\tlevel\ttechnique\n");
  ASSERT_NE(from, std::string::npos);
  for (const auto& info : grading::kTechniques) {
    // The rating is held in tenths: 12 becomes "1.2" and 75 becomes "7.5". Tabs separate the
    // columns, as in the header line found above.
    const std::string row = std::to_string(info.rating / 10) + "." + std::to_string(info.rating % 10) + "\t" +
                            std::to_string(info.difficulty) + "\t" + std::string(info.name) + "\n";
    const std::size_t at = manual.find(row, from);
    EXPECT_NE(at, std::string::npos) << row;
    // Searching on from the row just found enforces the order. A row that is not found leaves the
    // position alone, so one gap does not make the rows after it fail as well.
    if (at != std::string::npos) from = at;
  }
}

// The version is printed and the run succeeds even when a command follows the option.
TEST(Tool, VersionPrintsTheProjectVersion) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"--version", "count"}}) {
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("qubrix-levels ") + kVersion + "\n");
    EXPECT_EQ(run.err, "");
  }
}

// The message repeats the option with its own number of hyphens and without a value: "--fast=1" is
// named "--fast", and "-seeds" is named whole, not letter by letter. The comparison covers all of
// standard error, so nothing else may be reported.
TEST(Tool, AnUnknownOptionIsNamedAsWritten) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"count", "--size", "4", "--x"}, "unknown option \"--x\""},
      {{"count", "--size", "4", "-x"}, "unknown option \"-x\""},
      {{"grade", "--size", "4", "--fast=1"}, "unknown option \"--fast\""},
      {{"generate", "--size", "4", "-seeds", "5"}, "unknown option \"-seeds\""},
  };
  for (const auto& c : cases) {
    const ToolRun run = runTool(c.args, emptyBoardText(4) + "\n");
    EXPECT_EQ(run.exitCode, 2) << c.named;
    EXPECT_EQ(run.err, std::string("qubrix-levels: ") + c.named + "\n");
  }
}

// A near miss such as "--versions" is not taken for "--version", solve needs more than its name,
// and a call with no arguments at all is refused too.
TEST(Tool, AnUnknownOptionOrCommandIsRefusedWithExitTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--versions"}, {"-q"}, {"solve"}, {}}) {
    const ToolRun run = runTool(args);
    // The last case has no arguments, and front must not be called on an empty vector.
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args.front());
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

}  // namespace
}  // namespace qubrix::testing
