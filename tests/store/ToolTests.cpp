// The store commands of qubrix-levels, run as a program: build-db from the fixture text, and
// check on sound, faulty and foreign files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"

namespace qubrix::store {
namespace {

using testing::execSql;
using testing::fileBytes;

// The macro expands to a string literal, so the compiler joins it with the file name and the path
// is fixed at build time.
const QString kFixtureText = QStringLiteral(QUBRIX_STORE_TEST_DATA "/levels-fixture.txt");

// The exit code starts at -1, which no test expects, so a run that never ended normally cannot
// pass for one of the tool's own results 0, 1 or 2.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Waits up to 60 seconds. A tool that fails to start, hangs or crashes gives the untouched
// ToolRun, with both texts empty, so a failure message that prints only those texts says nothing
// in that case.
ToolRun runTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(QUBRIX_LEVELS_TOOL), arguments);
  ToolRun run;
  if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = tool.exitCode();
  run.out = tool.readAllStandardOutput().toStdString();
  run.err = tool.readAllStandardError().toStdString();
  return run;
}

// A line counts only once its newline is found: "a\nb" gives just "a", while "a\n\n" gives "a" and
// an empty line. Output cut off before its last newline therefore comes up one line short.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Hidden entries are included so that a leftover dot file shows too. QDir sorts by name by
// default, which lets callers compare with a fixed list.
QStringList entriesIn(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

class ToolTest : public ::testing::Test {
 protected:
  // The EXPECT checks do not stop the caller, so the path comes back even when the build failed;
  // later steps then fail on the file itself.
  QString built() {
    const QString path = dir.filePath(QStringLiteral("built.db"));
    const ToolRun run = runTool({QStringLiteral("build-db"), kFixtureText, path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(ToolTest, BuildDbWritesEveryLevelWithoutProgressAndCheckPassesIt) {
  const QString path = built();
  const LevelStore store(path);
  for (const std::int16_t n : {1, 2, 7, 2000}) {
    const auto level = store.loadLevel(n);
    // Must stop the test here, because the lines below dereference the level, as does the later
    // look at level 7.
    ASSERT_TRUE(level.has_value()) << n;
    EXPECT_FALSE(level->cleared);
    EXPECT_EQ(level->bestSeconds, 0);
    EXPECT_EQ(level->clearDate, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(level->note.isEmpty());
    EXPECT_TRUE(level->gameText.isEmpty());
  }
  EXPECT_TRUE(store.loadLevel(7)->diagonal);
  EXPECT_EQ(store.loadLevel(1)->solutionText, QString::fromLatin1(testing::kLevel1Solution));

  const ToolRun check = runTool({QStringLiteral("check"), path});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_TRUE(check.err.empty()) << "nothing on standard error, Qt's warnings included: " << check.err;
  // The fields are number, rows, difficulty without its leading blank, diagonal, count of givens,
  // count of solutions and grade. Comparing the whole list also proves that a sound file gets no
  // line beyond its levels.
  EXPECT_EQ(linesOf(check.out),
            (std::vector<std::string>{"1\t4\t1 级\t0\t8\t1\t1 12000 hidden single", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single",
                                      "7\t4\t2 级\t1\t12\t1\t1 12000 hidden single",
                                      "2000\t6\t2 级\t0\t30\t1\t1 12000 hidden single"}));
  EXPECT_EQ(entriesIn(dir), QStringList{QStringLiteral("built.db")}) << "no temporary file left";
}

TEST_F(ToolTest, BuildDbReplacesAnExistingFileOnlyWhenItSucceeds) {
  const QString path = dir.filePath(QStringLiteral("built.db"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older file");
  old.close();

  const QString broken = dir.filePath(QStringLiteral("broken.txt"));
  QFile text(broken);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // The appended line has 2 in the diagonal field, where a level text has 1 or 0. It comes after
  // the sound fixture lines, so the build fails only once it has read good levels.
  text.write(fileBytes(kFixtureText) + "9\t4\t 1 级\t2\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3\n");
  text.close();
  const ToolRun failed = runTool({QStringLiteral("build-db"), broken, path});
  EXPECT_EQ(failed.exitCode, 2);
  EXPECT_NE(failed.err.find("broken.txt:7:"), std::string::npos) << failed.err;
  EXPECT_EQ(fileBytes(path), QByteArray("an older file"));

  EXPECT_EQ(runTool({QStringLiteral("build-db"), kFixtureText, path}).exitCode, 0);
  // Shows that the old bytes gave way to a real database: the numbers between 2 and 7 are unused,
  // so 7 comes next.
  EXPECT_EQ(LevelStore(path).nextLevelNumber(2), testing::follows(7));
  EXPECT_EQ(entriesIn(dir), (QStringList{QStringLiteral("broken.txt"), QStringLiteral("built.db")}));
}

TEST_F(ToolTest, CheckNamesEveryFaultAndExitsWithOne) {
  const struct {
    const char* column;
    // A nullptr stores Null.
    const char* value;
    // Givens count, solution count and grade come from the givens, so a spoilt solution leaves
    // them at 12, 1 and the same grade. A dash stands where a value cannot be had, as with givens
    // of "1,2".
    const char* levelLine;  // what check prints for level 2, its grade last
    const char* fault;      // the start of its fault line
  } cases[] = {
      {"正确数据", "1,1,3,4;3,4,1,2;2,1,4,3;4,3,2,1", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: solution breaks a rule: 第 1 行的数据有误！"},
      {"正确数据", "1,2,3,4;3,4,1,2;2,1,4,3;4,3,2,0", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: solution incomplete: cell (4, 4)"},
      {"数独数据", "2,1,0,4;3,0,1,2;1,2,4,0;0,3,2,1", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: given 2 at (1, 1) disagrees"},
      {"数独数据", "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", "2\t4\t1 级\t0\t0\t2\tcount 2", "2: the givens have more than one solution"},
      {"数独数据", "1,1,0,0;0,0,0,0;0,0,0,0;0,0,0,0", "2\t4\t1 级\t0\t2\t0\tcount 0", "2: the givens have no solution"},
      {"数独数据", "1,2", "2\t4\t1 级\t0\t-\t-\t-", "2: 数独数据 is not board text of 4 rows"},
      {"行数", nullptr, "2\t-\t1 级\t0\t-\t-\t-", "2: 行数 is Null"},
      {"对角线", nullptr, "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: 对角线 is Null"},
      {"对角线", "x", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: 对角线 holds \"x\", neither true (-1) nor false (0)"},
      {"对角线", "1", "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: 对角线 holds \"1\", neither true (-1) nor false (0)"},
      {"游戏数据", nullptr, "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: 游戏数据 is Null"},
      {"说明", nullptr, "2\t4\t1 级\t0\t12\t1\t1 12000 hidden single", "2: 说明 is Null"},
      {"难度", " 11 级", "2\t4\t11 级\t0\t-\t-\t-", "2: 难度 \" 11 级\" is not a difficulty"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh build and removes it at the end, so faults never add up.
    const QString path = built();
    // A column name cannot be a bound parameter, so it is put into the statement text; only the
    // value is bound.
    execSql(path, QStringLiteral("UPDATE 关卡表 SET %1 = :v WHERE 关卡号 = 2").arg(QString::fromUtf8(c.column)),
            {{":v", c.value ? QVariant(QString::fromUtf8(c.value)) : QVariant()}});
    const QByteArray before = fileBytes(path);
    const ToolRun check = runTool({QStringLiteral("check"), path});
    EXPECT_EQ(check.exitCode, 1) << c.fault;
    const auto lines = linesOf(check.out);
    // Four level lines and at least one fault line. Without this guard, lines[1] and begin() + 4
    // could reach past the end.
    ASSERT_GE(lines.size(), 5u) << check.out;
    EXPECT_EQ(lines[1], c.levelLine);
    // Searches only after the four level lines, and accepts the fault anywhere among them, since
    // one changed value may raise several.
    const bool named = std::any_of(lines.begin() + 4, lines.end(),
                                   [&](const std::string& line) { return line.rfind(c.fault, 0) == 0; });
    EXPECT_TRUE(named) << c.fault << " not in:\n" << check.out;
    // Checking must leave even a faulty file byte for byte as it was.
    EXPECT_EQ(fileBytes(path), before);
    QFile::remove(path);
  }
}

TEST_F(ToolTest, CheckRefusesAFileThatIsNoLevelDatabase) {
  const QString text = dir.filePath(QStringLiteral("text.db"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a database\n");
  file.close();
  const QString other = dir.filePath(QStringLiteral("other.db"));
  // The column name matches the level table's, but the table name does not.
  execSql(other, QStringLiteral("CREATE TABLE 其他表 (关卡号 INTEGER)"));
  const QString missing = dir.filePath(QStringLiteral("missing.db"));

  for (const QString& path : {text, other, missing}) {
    const QByteArray before = fileBytes(path);
    const ToolRun check = runTool({QStringLiteral("check"), path});
    // Exit code 2 means the file could not be checked at all, as against 1 for a level database
    // with faults.
    EXPECT_EQ(check.exitCode, 2) << path.toStdString();
    EXPECT_TRUE(check.out.empty()) << check.out;
    EXPECT_FALSE(check.err.empty());
    EXPECT_EQ(fileBytes(path), before);
  }
  // Checking a path with no file must not create one there.
  EXPECT_FALSE(QFile::exists(missing));
  // Too few arguments end with 2 as well: here the database is left out, below the output path.
  EXPECT_EQ(runTool({QStringLiteral("check")}).exitCode, 2);
  EXPECT_EQ(runTool({QStringLiteral("build-db"), kFixtureText}).exitCode, 2);
}

}  // namespace
}  // namespace qubrix::store
