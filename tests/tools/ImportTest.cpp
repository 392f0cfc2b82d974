// qubrix-levels import and export on real level databases in temporary folders: each puzzle
// format, refusals and duplicates, malformed files and failing databases that must be left as
// they were, the export–import round trip, and imported levels played through the store.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "store/LevelStore.h"
#include "store/Schema.h"
#include "tests/store/TestDatabase.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/tools/ToolRun.h"

namespace qubrix::testing {
namespace {

// Three hard 9-row boards of a public collection, each with one solution.
const std::vector<std::string> kNineRowLines{
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
    "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........",
    "8.5.....2...4.1...3.........6.7..4..2...5...........6....38.....1....9...9.....7.",
};
// 81 characters, one per cell: a single given leaves many ways to fill the board, so the solver
// finds a second solution.
const std::string kManySolutions = "1" + std::string(80, '.');
// Two 1s in the same row contradict each other before any cell is filled, so no solution exists.
// The length is again 81, so the line passes as a well-formed puzzle and only the solver can
// refuse it.
const std::string kNoSolution = "11" + std::string(79, '.');
// Already in the tool's board text: cells parted by commas, rows by semicolons, 0 for an empty
// cell. Because export writes the same form, this one string serves as both input and expected
// output.
const std::string kSixRowGivens = "5,1,0,4,0,2;0,2,3,0,0,0;3,4,0,1,0,5;0,0,0,0,4,3;0,0,5,6,2,0;2,0,0,3,5,1";

// The board text of a puzzle line: "." and "0" empty, 1-9 then A-G.
std::string boardTextOfLine(const std::string& line, int size) {
  // Boards are indexed from 1, so row 0 and column 0 stay at the zero set here. The line must hold
  // at least size * size characters, since the loop does not check its length.
  Grid grid{};
  for (int i = 0; i < size * size; ++i) {
    const char ch = line[static_cast<std::size_t>(i)];
    // 'A' gives 10 and 'G' gives 16, which covers the 16-row boards. Any other character, not just
    // "." and "0", becomes an empty cell, so a typing slip in a test line shows up as a missing
    // given.
    const int value = ch >= '1' && ch <= '9' ? ch - '0' : (ch >= 'A' && ch <= 'G' ? ch - 'A' + 10 : 0);
    // For size 9, i = 0 lands on [1][1] and i = 80 on [9][9], since 80 / 9 + 1 and 80 % 9 + 1 are
    // both 9.
    grid[static_cast<std::size_t>(i / size + 1)][static_cast<std::size_t>(i % size + 1)] = static_cast<std::int16_t>(value);
  }
  return writeBoardText(grid, size);
}

// A 9-row puzzle line as a Simple Sudoku grid: "|" between stacks, a rule between bands.
std::string simpleSudokuGrid(const std::string& line) {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) grid += "---+---+---\n";
    for (int c = 0; c < 9; ++c) {
      if (c == 3 || c == 6) grid += '|';
      grid += line[static_cast<std::size_t>(r * 9 + c)];
    }
    grid += '\n';
  }
  return grid;
}

// The grade check prints for each level: the last of the seven fields of the level's line.
std::map<int, std::string> gradesInCheck(const std::string& out) {
  // Keyed by level number, so a test can look a level up whatever the order of the output.
  std::map<int, std::string> grades;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // Seven fields have six tabs between them. Warnings, faults and other lines with a different
    // count are passed over here, which also keeps std::stoi below from throwing on text that does
    // not start with a number.
    if (std::count(line.begin(), line.end(), '\t') != 6) continue;
    grades[std::stoi(line.substr(0, line.find('\t')))] = line.substr(line.rfind('\t') + 1);
  }
  return grades;
}

// Gives each test its own temporary folder with a fixture database in it, so no test sees
// another's levels. The fixture's highest level is 2000 and it holds no 9-row levels; the expected
// numbers from 2001 and the exact 9-row lists depend on both.
class Import : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with a folder that
  // could not be made.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    database = makeFixtureDatabase(dir);
  }

  // Writes the bytes exactly as given, so CRLF, a byte order mark or broken UTF-8 reach the tool
  // unchanged. The unnamed stream closes at the end of its statement, so the content is on disk
  // before the path is handed on. A name used twice replaces the earlier file.
  std::string file(const std::string& name, const std::string& content) const {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Reads the member at each call, so after a test points database at another file, later runs and
  // exported() follow it.
  std::string db() const { return database.toStdString(); }

  // The givens of the levels of a size, as board text, in level order; with withMarks, each
  // followed by its marks.
  std::vector<std::string> exported(int size, bool withMarks = false) const {
    // Asks the tool itself instead of the tables, so a test that compares this list checks export
    // along with import.
    const ToolRun run = runTool({"export", "--size", std::to_string(size), "--format", "board", db()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Takes only lines closed by a line feed; text after the last one would be dropped.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = run.out.substr(start, end - start);
      // Marks follow the board after a space. A line without marks has no space, and substr with
      // npos then keeps it whole.
      lines.push_back(withMarks ? line : line.substr(0, line.find(' ')));
    }
    return lines;
  }

  // Removes the folder and everything in it when the test object is destroyed, including the extra
  // databases and puzzle files that tests put there.
  QTemporaryDir dir;
  QString database;
};

// One input file and the levels it must become. The name labels failures, and its first six
// characters also name the case's database.
struct FormatCase {
  const char* name;
  std::string fileName;
  std::string content;
  int size;
  std::vector<std::string> givens;  // board texts of the new levels, in order
};

// Every case must end in the same summary form and in the same board text, whatever notation the
// file used. In the first case the third puzzle has its second cell written as "0" while the
// expected board comes from the line with ".", which shows that both mean empty.
TEST_F(Import, EachFormatBecomesNewLevelsAfterTheHighest) {
  const std::vector<FormatCase> cases{
      {"puzzle lines with comments, CRLF, \"0\" for empty", "lines.txt",
       "# three boards\r\n" + kNineRowLines[0] + "\r\n\r\n" + kNineRowLines[1] + "\n" +
           std::string(kNineRowLines[2]).replace(1, 1, "0") + "\n",
       9, {boardTextOfLine(kNineRowLines[0], 9), boardTextOfLine(kNineRowLines[1], 9), boardTextOfLine(kNineRowLines[2], 9)}},
      {"a .ss grid with stack and band rules", "board.ss", simpleSudokuGrid(kNineRowLines[0]), 9,
       {boardTextOfLine(kNineRowLines[0], 9)}},
      {"a bordered .ss grid", "bordered.ss", "*-----*\n|..|3.|\n|.2|.1|\n|--+--|\n|.3|..|\n|4.|23|\n*-----*\n", 4,
       {"0,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"}},
      {"an .sdk grid", "small.sdk", "#A an author\n1...\n.2.1\n.3..\n4.23\n", 4, {"1,0,0,0;0,2,0,1;0,3,0,0;4,0,2,3"}},
      {"a grid known by its rows of N cells", "grid.txt", "..3.\n.2.1\n.3..\n4.23\n", 4, {"0,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3"}},
      {"board text", "boards.txt", kSixRowGivens + "\n", 6, {kSixRowGivens}},
      {"BOM + board text (the mark skipped)", "bom.txt", "\xEF\xBB\xBF" + kSixRowGivens + "\r\n", 6, {kSixRowGivens}},
  };
  for (const auto& k : cases) {
    // A new database for each case lets numbering start at 2001 again. The first six characters of
    // the names must stay distinct ("a bord", "a grid", "board "), or two cases would name the
    // same file.
    database = makeFixtureDatabase(dir, QString::fromLatin1(k.name).left(6) + QStringLiteral(".db"));
    // The fixture may already hold levels of this size, so the test compares the old list plus the
    // new boards. This also proves that the old levels kept their content and order.
    const auto before = exported(k.size);
    const ToolRun run = runTool({"import", "--size", std::to_string(k.size), file(k.fileName, k.content), db()});
    EXPECT_EQ(run.exitCode, 0) << k.name << "\n" << run.err;
    // Covers just the two counts in the table, one and three; a case with another number of
    // puzzles needs its own range here.
    const std::string numbers = k.givens.size() == 1 ? "2001-2001" : "2001-2003";
    EXPECT_EQ(run.out, "imported " + std::to_string(k.givens.size()) + " (levels " + numbers +
                           "), skipped as duplicates 0, refused 0\n")
        << k.name;
    auto expected = before;
    expected.insert(expected.end(), k.givens.begin(), k.givens.end());
    EXPECT_EQ(exported(k.size), expected) << k.name;
  }
}

TEST_F(Import, PuzzlesWithoutOneSolutionAreRefusedAndDuplicatesSkippedWhileTheRestGoIn) {
  const std::string path = file("mixed.txt", kNineRowLines[0] + "\n" + kManySolutions + "\n" + kNineRowLines[1] + "\n" +
                                                 kNoSolution + "\n" + kNineRowLines[0] + "\n");
  const ToolRun run = runTool({"import", "--size", "9", path, db()});
  // A refused puzzle turns the exit code to 1 even though others went in. Duplicates alone do not,
  // as the second run shows with 0.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "imported 2 (levels 2001-2002), skipped as duplicates 1, refused 2\n");
  EXPECT_NE(run.err.find("mixed.txt:2: refused, more than one solution"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("mixed.txt:4: refused, no solution"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("mixed.txt:5: skipped, the same as level 2001"), std::string::npos) << run.err;
  // Comparing the whole list shows that neither the refused puzzles nor the repeat left a level
  // behind.
  EXPECT_EQ(exported(9), (std::vector<std::string>{boardTextOfLine(kNineRowLines[0], 9), boardTextOfLine(kNineRowLines[1], 9)}));

  // the stored levels are duplicates too, whatever file they come from
  const ToolRun again = runTool({"import", "--size", "4", file("again.sdk", "1.3.\n.2.1\n.3..\n4.23\n"), db()});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, "imported 0, skipped as duplicates 1, refused 0\n");
  // The grid covers four lines of the file, and the message points to the first of them.
  EXPECT_NE(again.err.find("again.sdk:1: skipped, the same as level 1"), std::string::npos) << again.err;
}

TEST_F(Import, TheDiagonalRuleDecidesWhetherAPuzzleHasOneSolution) {
  // Row 3 ends in 2, 1, so its first two cells hold 3 and 4. Without the rule both orders work.
  // With it, the 4 in the top right corner shares a diagonal with row 3, column 2, so that cell
  // must be 3, and the rest follows.
  const std::string path = file("diagonal.txt", "...4......21....\n");  // one solution only under the rule
  const ToolRun plain = runTool({"import", "--size", "4", path, db()});
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_EQ(plain.out, "imported 0, skipped as duplicates 0, refused 1\n");
  const ToolRun diagonal = runTool({"import", "--size", "4", "--diagonal", path, db()});
  EXPECT_EQ(diagonal.exitCode, 0) << diagonal.err;
  // The same file is now accepted as 2001, so the refused attempt used up no number. Loading
  // through the store shows that the game sees the rule as well as the board.
  const auto level = store::LevelStore(database).loadLevel(2001);
  ASSERT_TRUE(level.has_value());
  EXPECT_TRUE(level->diagonal);
  EXPECT_EQ(level->givensText, QStringLiteral("0,0,0,4;0,0,0,0;0,0,2,1;0,0,0,0"));
}

TEST_F(Import, ALineThatIsNoPuzzleStopsEverythingWithExitTwo) {
  const struct {
    std::string name;
    std::string content;
    std::string line;  // where the message points
    std::string cause;  // what it says
  } cases[] = {
      {"short.txt", kNineRowLines[0] + "\n" + kNineRowLines[1].substr(0, 80) + "\n", ":2: ", "81 characters, not 80"},
      {"letter.txt", kNineRowLines[0] + "\n" + std::string(kNineRowLines[1]).replace(5, 1, "A") + "\n", ":2: ",
       "(\"A\") is no cell"},
      {"bytes.txt", kNineRowLines[0] + "\n" + std::string(kNineRowLines[1]).replace(5, 2, "\xE4\xB9") + "\n", ":2: ",
       "(\\xE4) is no cell"},
      {"trailing.txt", kNineRowLines[0] + "\n" + kNineRowLines[1] + " 4.5\n", ":2: ", "\"4.5\" after the puzzle is no mark"},
      {"mark.txt", kNineRowLines[0] + " difficulty=10\n", ":1: ", "\"difficulty=10\" after the puzzle is no mark"},
      {"boards.txt", boardTextOfLine(kNineRowLines[0], 9) + "\n" + "1,2,x" + boardTextOfLine(kNineRowLines[1], 9) + "\n",
       ":2: ", "row 1 is not 9 numbers"},
      {"cut.ss", simpleSudokuGrid(kNineRowLines[0]) + simpleSudokuGrid(kNineRowLines[1]).substr(0, 40), ":12: ",
       "ends after 3 of 9 rows"},
      {"cr.txt", "# made elsewhere\r" + kNineRowLines[0] + "\r" + kNineRowLines[1] + "\r", ":1: ", "not in CR alone"},
      {"long.txt", kNineRowLines[0] + "\n" + std::string(1 << 20, '.') + "\n", ":2: ", "more than 4096 characters"},
  };
  // One snapshot serves all cases, because none of them may change the database.
  const QByteArray before = fileBytes(database);
  for (const auto& [name, content, line, cause] : cases) {
    const ToolRun run = runTool({"import", "--size", "9", file(name, content), db()});
    EXPECT_EQ(run.exitCode, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_NE(run.err.find(name + line), std::string::npos) << name << ": " << run.err;
    EXPECT_NE(run.err.find(cause), std::string::npos) << name << ": " << run.err;
    // One line feed means one message: the tool stops at the first bad line and does not list what
    // follows from it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(fileBytes(database), before) << name;
  }
}

// Level 2001 can be inserted before the trigger aborts 2002, so this fails unless the import
// stores all its levels or none.
TEST_F(Import, ADatabaseFailingHalfWayKeepsNoneOfTheLevels) {
  // the second new level cannot be stored
  execSql(database, QStringLiteral("CREATE TRIGGER refuse_second BEFORE INSERT ON 关卡表 WHEN NEW.关卡号 = 2002 "
                                   "BEGIN SELECT RAISE(ABORT, 'full'); END"));
  // Taken after the trigger is created, since that statement itself changes the file.
  const QByteArray before = fileBytes(database);
  const std::string path = file("three.txt", kNineRowLines[0] + "\n" + kNineRowLines[1] + "\n" + kNineRowLines[2] + "\n");
  const ToolRun run = runTool({"import", "--size", "9", path, db()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("nothing imported"), std::string::npos) << run.err;
  EXPECT_EQ(fileBytes(database), before);
}

TEST_F(Import, ADatabaseThatCannotBeWrittenIsLeftAsItWas) {
  const std::string puzzles = file("one.txt", kNineRowLines[0] + "\n");
  const std::string notADatabase = file("notes.db", "not a level database\n");
  const std::string missing = dir.filePath(QStringLiteral("missing.db")).toStdString();
  // Three kinds of unusable target: a file of plain text, a path where nothing exists, and a
  // folder.
  for (const std::string& target : {notADatabase, missing, dir.path().toStdString()}) {
    const ToolRun run = runTool({"import", "--size", "9", puzzles, target});
    EXPECT_EQ(run.exitCode, 1) << target;
    EXPECT_EQ(run.out, "") << target;
  }
  EXPECT_EQ(readWhole(notADatabase), "not a level database\n");
  // SQLite creates a missing file when it opens one with default options, so a mistyped path could
  // leave an empty database behind.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

// Every delivered size, in both formats, into an empty database: the same boards, rules and
// difficulties come back in the same order.
TEST_F(Import, ExportThenImportReproducesEveryDeliveredSizeWithItsRuleAndDifficulty) {
  const QString delivered = dir.filePath(QStringLiteral("delivered.db"));
  ASSERT_EQ(runTool({"build-db", QUBRIX_LEVELS_TEXT, delivered.toStdString()}).exitCode, 0);
  // The level number orders the rows but is not selected: the copy numbers its levels from 1, so
  // the numbers may differ while content and order must not.
  const QString levelsOfSize = QStringLiteral("SELECT 行数, 难度, 对角线, 数独数据 FROM 关卡表 WHERE 行数 = :n ORDER BY 关卡号");
  for (const int size : {4, 6, 9, 16}) {
    const auto expected = selectRows(delivered, levelsOfSize, {{":n", size}});
    // Without this, a size with no levels would compare two empty lists and pass.
    ASSERT_FALSE(expected.empty()) << size;
    for (const std::string format : {"line", "board"}) {
      SCOPED_TRACE(std::to_string(size) + " " + format);
      const ToolRun out = runTool({"export", "--size", std::to_string(size), "--format", format, delivered.toStdString()});
      ASSERT_EQ(out.exitCode, 0) << out.err;
      // Each size and format gets a database of its own, such as copy-4-line.db. In a shared one,
      // the second format would find every board already stored and skip it.
      const QString copy = dir.filePath(QStringLiteral("copy-%1-%2.db").arg(size).arg(QString::fromStdString(format)));
      ASSERT_TRUE(store::createLevelDatabase(QFile::encodeName(copy)));
      // Neither --diagonal nor --difficulty is given, so rule and difficulty can reach the copy
      // only through the marks in the exported text.
      const ToolRun in = runTool({"import", "--size", std::to_string(size), file("exported.txt", out.out), copy.toStdString()});
      EXPECT_EQ(in.exitCode, 0) << in.err;
      EXPECT_EQ(selectRows(copy, levelsOfSize, {{":n", size}}), expected);
    }
  }
}

TEST_F(Import, MarksAfterAPuzzleGiveItsRuleAndDifficultyAndTheOptionsOverrideThem) {
  const std::string diagonalOnly = "...4......21....";  // one solution only under the rule
  const std::string plain = "..3..2.1.3..4.23";
  // If the diagonal mark were ignored, the second puzzle would have several solutions and be
  // refused, so its import already proves that the mark reaches the solver.
  const std::string path = file("marked.txt", plain + " difficulty=7\n" + diagonalOnly + " diagonal difficulty=4\n");
  const ToolRun run = runTool({"import", "--size", "4", path, db()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QString levels = QStringLiteral("SELECT 关卡号, 难度, 对角线 FROM 关卡表 WHERE 关卡号 > 2000 ORDER BY 关卡号");
  // The diagonal column holds 0 for no and -1 for yes, and the difficulty is stored as text with a
  // leading space; both must match exactly.
  EXPECT_EQ(selectRows(database, levels),
            (std::vector<QVariantList>{{2001, QStringLiteral(" 7 级"), 0}, {2002, QStringLiteral(" 4 级"), -1}}));

  // In the first database these puzzles would now meet their own stored copies. A second one keeps
  // duplicates out of the result and starts again at 2001.
  database = makeFixtureDatabase(dir, QStringLiteral("options.db"));
  const ToolRun forced = runTool({"import", "--size", "4", "--diagonal", "--difficulty", "2", path, db()});
  // The plain puzzle's only solution is 1432, 3241, 2314, 4123, which has 1 at both row 1, column
  // 1 and row 3, column 3. These share a diagonal, so forcing the rule leaves no solution.
  ASSERT_EQ(forced.exitCode, 1) << "the plain puzzle has no one solution under the rule";
  EXPECT_EQ(forced.out, "imported 1 (levels 2001-2001), skipped as duplicates 0, refused 1\n");
  // The remaining puzzle carries difficulty=4 but is stored with 2: the option wins over the mark.
  EXPECT_EQ(selectRows(database, levels), (std::vector<QVariantList>{{2001, QStringLiteral(" 2 级"), -1}}));
}

// The refusal names the cause the database gave: a full disk, a read-only file system, a lock
// another program holds past the wait.
TEST_F(Import, ADatabaseThatRefusesTheWriteIsNamedByItsCauseAndKeepsNothing) {
  const std::string puzzles = file("one.txt", kNineRowLines[0] + "\n");
  const struct {
    const char* name;
    const char* cause;
  } cases[] = {{"full", "the disk is full"}, {"read-only", "the database is read-only"},
               {"locked", "the database is locked by another program (database is locked)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = dir.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Lives for one pass of the loop, so a full or read-only disk does not carry over to the next
    // cause.
    const SmallFileSystem disk(folder, 256);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason() << " (root may mount one; this user may not)";
    const QString target = folder + QStringLiteral("/levels.db");
    // The copy and its snapshot come before the disk is filled or made read-only, since the copy
    // itself has to be written.
    ASSERT_TRUE(QFile::copy(database, target));
    const QByteArray before = fileBytes(target);
    // Stays empty except in the locked case, where this second connection plays the other program.
    std::optional<QSqlDatabase> holder;
    if (std::string(c.name) == "full") {
      ASSERT_TRUE(disk.fill());
    }
    if (std::string(c.name) == "read-only") {
      ASSERT_TRUE(disk.makeReadOnly());
    }
    if (std::string(c.name) == "locked") {
      holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
      holder->setDatabaseName(target);
      ASSERT_TRUE(holder->open());
      // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait for the first
      // statement, and the tool would meet no lock.
      ASSERT_TRUE(QSqlQuery(*holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    // A lock is waited for 20 s before the tool gives up.
    const ToolRun run = runProgram(QUBRIX_LEVELS_PATH, {"import", "--size", "9", puzzles, target.toStdString()});
    // The lock goes before the checks, so a failed one cannot leave it held. Qt wants no
    // QSqlDatabase copies left when a connection is removed, hence the reset before
    // removeDatabase.
    if (holder) {
      QSqlQuery(*holder).exec(QStringLiteral("ROLLBACK"));
      holder->close();
      holder.reset();
      QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing imported"), std::string::npos) << run.err;
    EXPECT_EQ(fileBytes(target), before);
  }
}

TEST_F(Import, AStoredLevelNumberPast16BitsIsNamedWhole) {
  // 70536 cut to 16 bits is 70536 - 65536 = 5000, so a number narrowed anywhere on its way to the
  // message would name the wrong level.
  execSql(database, QStringLiteral("UPDATE 关卡表 SET 关卡号 = 70536 WHERE 关卡号 = 10"));
  const ToolRun run = runTool({"import", "--size", "4", "--diagonal", file("same.txt", "0,2,3,4;3,4,1,0;4,3,0,1;2,0,4,3\n"), db()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("same.txt:1: skipped, the same as level 70536"), std::string::npos) << run.err;
}

TEST_F(Import, OnlyARegularFileIsReadAsPuzzles) {
  const std::string fifo = dir.filePath(QStringLiteral("fifo")).toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const QByteArray before = fileBytes(database);
  // Opening a fifo that has no writer blocks, so the kind of file has to be known before it is
  // read. A run stuck there would reach its time limit and come back with finished false.
  for (const std::string& input : {dir.path().toStdString(), fifo, std::string("/dev/null")}) {
    const ToolRun run = runTool({"import", "--size", "9", input, db()});
    EXPECT_TRUE(run.finished) << input;
    EXPECT_EQ(run.exitCode, 2) << input;
    EXPECT_NE(run.err.find(input + " is not a regular file"), std::string::npos) << run.err;
  }
  // A path with nothing there gets the system's own reason instead of the message about regular
  // files, with the same exit code 2.
  const ToolRun missing = runTool({"import", "--size", "9", dir.filePath(QStringLiteral("none.txt")).toStdString(), db()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
  EXPECT_EQ(fileBytes(database), before);
}

TEST_F(Import, ImportedLevelsPlayInTheGame) {
  const std::string path = file("play.txt", kNineRowLines[0] + "\n" + "..3..2.1.3..4.23" + "\n");
  // The second line has 16 cells where --size 9 needs 81, so the good first line is not stored
  // either. The next import therefore still begins at 2001.
  ASSERT_EQ(runTool({"import", "--size", "9", path, db()}).exitCode, 2);  // one size a file
  ASSERT_EQ(runTool({"import", "--size", "9", file("nine.txt", kNineRowLines[0] + "\n"), db()}).exitCode, 0);
  ASSERT_EQ(runTool({"import", "--size", "4", "--difficulty", "3", file("four.txt", "..3..2.1.3..4.23\n"), db()}).exitCode, 0);

  const store::LevelStore store(database);
  const auto nine = store.loadLevel(2001);
  ASSERT_TRUE(nine.has_value());
  EXPECT_EQ(nine->rowCount, 9);
  EXPECT_EQ(nine->difficulty, QStringLiteral(" 9 级"));  // the techniques stall on it
  EXPECT_FALSE(nine->diagonal);
  EXPECT_FALSE(nine->cleared);
  EXPECT_EQ(writeBoardText(nine->puzzle, 9), boardTextOfLine(kNineRowLines[0], 9));
  // Rows and columns run from 1 to 9, as in boardTextOfLine. Every given must reappear in the
  // stored solution; empty cells have nothing to compare.
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      if (nine->puzzle[r][c] != 0) {
        EXPECT_EQ(nine->solution[r][c], nine->puzzle[r][c]);
      }
    }
  }
  const auto four = store.loadLevel(2002);
  ASSERT_TRUE(four.has_value());
  EXPECT_EQ(four->difficulty, QStringLiteral(" 3 级"));
  // This is the fixture's level 1 without its first given. The solution stays the same, since
  // column 2 forces 4 into row 1 and that leaves 1 for the corner.
  EXPECT_EQ(four->solutionText, QString::fromLatin1(kLevel1Solution));

  // cleared in turn, each opens the next in the level list
  EXPECT_EQ(store.nextLevelNumber(2000), std::optional<store::NextLevel>{store::NextLevel{2001}});
  const QDateTime now = QDateTime::currentDateTime();
  // Clearing 2000 opens 2001 and clearing 2001 opens 2002, which then stands at the front of the
  // list.
  for (const std::int16_t level : {std::int16_t{2000}, std::int16_t{2001}}) store.recordClear(level, 90, QString(), now);
  const auto list = store.levelListNumbers();
  ASSERT_TRUE(list.has_value());
  ASSERT_FALSE(list->empty());
  EXPECT_EQ(list->front(), 2002);
  EXPECT_TRUE(store.loadLevel(2001)->cleared);
}

// A budget of one guess cannot decide a board that needs a search: count, grade and solve say
// "undecided" and exit 1, import refuses the puzzles, check names the levels as faults; a budget
// large enough decides them again. A budget that is no whole number from 1 is refused.
TEST_F(Import, ABoardPastTheBudgetIsLeftUndecidedByEveryCommand) {
  const std::string hard = boardTextOfLine(kNineRowLines[0], 9);
  // Two boards go in on standard input and both get an answer, so one undecided board does not end
  // the run.
  const ToolRun count = runTool({"count", "--size", "9", "--budget", "1"}, hard + "\n" + hard + "\n");
  EXPECT_EQ(count.exitCode, 1);
  EXPECT_EQ(count.out, "undecided\nundecided\n");
  // Also shows that the value may be joined to the option by "=".
  const ToolRun enough = runTool({"count", "--size", "9", "--budget=100000"}, hard + "\n");
  EXPECT_EQ(enough.exitCode, 0);
  EXPECT_EQ(enough.out, "1\n");
  const ToolRun grade = runTool({"grade", "--size", "9", "--budget", "1"}, hard + "\n");
  EXPECT_EQ(grade.exitCode, 1);
  EXPECT_EQ(grade.out, "undecided\n");
  const ToolRun steps = runTool({"grade", "--size", "9", "--steps", "--budget", "1"}, hard + "\n");
  EXPECT_EQ(steps.exitCode, 1);
  EXPECT_EQ(steps.out, "undecided\n");
  const ToolRun unsolved = runTool({"solve", "--size", "9", "--budget", "1"}, kNineRowLines[0] + "\n");
  EXPECT_EQ(unsolved.exitCode, 1);
  EXPECT_EQ(unsolved.out, "undecided\n");
  const ToolRun solved = runTool({"solve", "--size", "9", "--budget", "100000"}, kNineRowLines[0] + "\n");
  EXPECT_EQ(solved.exitCode, 0);
  // 81 digits and a line feed. Board text would be longer, since it has a separator between the
  // cells.
  ASSERT_EQ(solved.out.size(), 82u) << solved.out;  // a puzzle line of 81 numbers answered in kind
  EXPECT_EQ(solved.out.find('.'), std::string::npos) << solved.out;

  std::string lines;
  for (const auto& line : kNineRowLines) lines += line + "\n";
  const std::string path = file("hard.txt", lines);
  const ToolRun refused = runTool({"import", "--size", "9", "--budget", "1", path, db()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "imported 0, skipped as duplicates 0, refused 3\n");
  EXPECT_NE(refused.err.find("hard.txt:1: refused, undecided: the exact solver gave up after 1 guesses"), std::string::npos)
      << refused.err;
  // An undecided puzzle is never stored: uniqueness must be proved, and giving up after finding
  // too little is not proof.
  EXPECT_TRUE(exported(9).empty());

  // The same file without --budget goes in, so the refusal came from the budget and not from the
  // puzzles.
  ASSERT_EQ(runTool({"import", "--size", "9", path, db()}).exitCode, 0);
  const ToolRun decided = runTool({"check", db()});  // the fixture's own faults aside
  EXPECT_EQ(decided.out.find("undecided"), std::string::npos) << decided.out;
  // The solution count has its own column, so a decided level shows a 1 between two tabs.
  EXPECT_NE(decided.out.find("\t1\t"), std::string::npos) << decided.out;
  const ToolRun check = runTool({"check", "--budget", "1", db()});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.out.find("2001: the exact solver gave up after 1 guesses: the solutions are undecided"), std::string::npos)
      << check.out;
  // The expected end of the level's line is its number of givens, then "undecided" for both
  // solution count and grade. Counting the digits 1 to 9 in the board text gives 18 for this
  // board.
  EXPECT_NE(check.out.find("\t" + std::to_string(std::count_if(hard.begin(), hard.end(), [](char ch) { return ch >= '1' && ch <= '9'; })) +
                               "\tundecided\tundecided\n"),
            std::string::npos)
      << check.out;

  // "+5" is refused although many number parsers accept it, and the last value does not fit in 64
  // bits, so it must be rejected and not wrapped or cut down.
  for (const char* budget : {"0", "-3", "+5", "x", "", "99999999999999999999"}) {
    const ToolRun unusable = runTool({"count", "--size", "9", "--budget", budget}, hard + "\n");
    EXPECT_EQ(unusable.exitCode, 2) << budget;
    EXPECT_EQ(unusable.out, "") << budget;
    EXPECT_NE(unusable.err.find("--budget must be"), std::string::npos) << budget << unusable.err;
  }
}

TEST(CheckGrades, EveryDeliveredLevelIsGradedInOrderWithinItsBand) {
  QTemporaryDir dir;
  const std::string delivered = dir.filePath(QStringLiteral("delivered.db")).toStdString();
  ASSERT_EQ(runTool({"build-db", QUBRIX_LEVELS_TEXT, delivered}).exitCode, 0);
  const ToolRun check = runTool({"check", delivered});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  const auto grades = gradesInCheck(check.out);
  // The number of delivered levels; it has to change together with the levels text.
  EXPECT_EQ(grades.size(), 89u) << check.out;
  EXPECT_EQ(check.out.find("warning"), std::string::npos) << check.out;
  // at() throws when level 1 is missing, which fails the test instead of comparing with an empty
  // grade.
  EXPECT_EQ(grades.at(1), "1 12000 hidden single");
}

TEST_F(Import, CheckWarnsOfALevelGradedBelowTheOneBeforeItInItsBand) {
  // level 2000 needs hidden singles only; imported into its band, a naked-single board, then a
  // hidden-single one, which falls below it
  const std::string nakedSingle = "6,3,2,0,0,0;1,0,0,0,0,0;3,0,0,4,0,6;0,6,0,1,0,2;2,1,0,0,0,0;5,4,6,0,0,0";
  const std::string hiddenSingle = "0,3,2,5,1,4;1,0,4,2,6,3;3,2,0,4,5,6;4,6,5,0,3,2;2,1,3,6,0,5;5,4,6,3,2,0";
  // Both boards get difficulty 2 to share a band with level 2000. File order decides the numbers:
  // the harder naked-single board becomes 2001 and the easier one 2002.
  const ToolRun imported =
      runTool({"import", "--size", "6", "--difficulty", "2", file("two.txt", nakedSingle + "\n" + hiddenSingle + "\n"), db()});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  const ToolRun outOfOrder = runTool({"check", db()});
  EXPECT_EQ(gradesInCheck(outOfOrder.out).at(2001), "2 23001 naked single") << outOfOrder.out;
  EXPECT_NE(outOfOrder.out.find("warning 2002: grade 1 12000 hidden single falls below level 2001's 2 23001 naked single"),
            std::string::npos)
      << outOfOrder.out;
  // Level 2001 is harder than the level before it, and a rise in grade is no cause for a warning.
  EXPECT_EQ(outOfOrder.out.find("warning 2001"), std::string::npos) << outOfOrder.out;

  // with 2001 in a band of its own, 2002 follows 2000 in its band, as hard
  execSql(database, QStringLiteral("UPDATE 关卡表 SET 难度 = ' 3 级' WHERE 关卡号 = 2001"));
  const ToolRun inOrder = runTool({"check", db()});
  EXPECT_EQ(inOrder.out.find("warning"), std::string::npos) << inOrder.out;
}

TEST(Init, AnEmptyDatabaseTakesAnImportFromLevelOneAndPassesCheck) {
  QTemporaryDir dir;
  const std::string db = dir.filePath(QStringLiteral("mine.db")).toStdString();
  const std::string puzzles = dir.filePath(QStringLiteral("mine.txt")).toStdString();
  std::ofstream(puzzles, std::ios::binary) << "1.3..2.1.3..4.23\n12.43.12214..321\n";
  ASSERT_EQ(runTool({"init", db}).exitCode, 0);
  const ToolRun imported = runTool({"import", "--size", "4", puzzles, db});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  // With no level stored there is no highest number to follow, so the first puzzle becomes level
  // 1.
  EXPECT_EQ(imported.out, "imported 2 (levels 1-2), skipped as duplicates 0, refused 0\n");
  const ToolRun check = runTool({"check", db});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_EQ(gradesInCheck(check.out).size(), 2u) << check.out;
}

TEST(Init, RefusesAFileThatIsThereAndLeavesItAsItWas) {
  QTemporaryDir dir;
  const std::string there = dir.filePath(QStringLiteral("there.db")).toStdString();
  std::ofstream(there, std::ios::binary) << "a player's file";
  const ToolRun run = runTool({"init", there});
  // Exit code 2, as for other unusable arguments. A folder that does not exist gives 1 further
  // down, because there the creation itself fails.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("exists"), std::string::npos) << run.err;
  std::ifstream in(there, std::ios::binary);
  // Compares the whole content, so a file that was emptied, extended or replaced would be noticed.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "a player's file");

  const ToolRun noFolder = runTool({"init", dir.filePath(QStringLiteral("no/such/folder.db")).toStdString()});
  EXPECT_EQ(noFolder.exitCode, 1) << noFolder.err;
  EXPECT_EQ(runTool({"init"}).exitCode, 2);
}

}  // namespace
}  // namespace qubrix::testing
