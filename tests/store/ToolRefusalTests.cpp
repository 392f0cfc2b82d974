// What the store commands of qubrix-levels refuse, and the files they must not block on, lose
// or leave behind: level texts without levels or level 1, files that are not regular files,
// a database locked by a second connection, a WAL database, and folders whose names are not
// UTF-8. The tool runs as its own process with the arguments as raw bytes and a time limit.
// Words: a byte path is a path as the file system's bytes, which QString could not carry.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "store/LevelStore.h"
#include "tests/store/TestDatabase.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/tools/ToolProcess.h"

namespace qubrix::store {
namespace {

using testing::execSql;

const std::string kFixtureText = QUBRIX_STORE_TEST_DATA "/levels-fixture.txt";
// A folder name holding bytes that are no UTF-8 (Latin-1 "é" and a lone 0xFF).
const std::string kForeignName = "levels-\xe9\xff";

using testing::readWhole;
using testing::ToolRun;

// Runs the tool in the folder with the arguments as given bytes; kills it after the limit.
ToolRun runTool(const std::vector<std::string>& args, const std::string& folder,
                std::chrono::seconds limit = testing::ToolCall{}.limit) {
  return testing::runProgram(QUBRIX_LEVELS_TOOL, args, {{}, folder, limit});
}

// The names in a folder, as bytes.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    closedir(dir);
  }
  return names;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The fixture text without the lines of these level numbers.
std::string fixtureTextWithout(const std::set<std::string>& levels) {
  std::istringstream in(readWhole(kFixtureText));
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!levels.contains(line.substr(0, line.find('\t')))) kept += line + "\n";
  }
  return kept;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Qt cannot name what is in a folder whose name is not UTF-8, so QTemporaryDir cannot remove it.
void removeFolder(const std::string& folder) {
  for (const std::string& name : namesIn(folder)) unlink((folder + "/" + name).c_str());
  rmdir(folder.c_str());
}

class ToolRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void TearDown() override { removeFolder(path(kForeignName)); }
  std::string path(const std::string& name) const { return root + "/" + name; }
  std::string build(const std::string& target) {
    const ToolRun run = runTool({"build-db", kFixtureText, target}, root);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return target;
  }
  QTemporaryDir dir;
  const std::string root = QFile::encodeName(dir.path()).toStdString();
};

TEST_F(ToolRefusalTest, BuildDbRefusesWithExitTwoAndLeavesTheTargetAsItWas) {
  writeFile(path("comments.txt"), "# only a comment\n\n# and another\n");
  writeFile(path("empty.txt"), "");
  writeFile(path("no-level-1.txt"), fixtureTextWithout({"1"}));
  ASSERT_EQ(mkfifo(path("fifo.txt").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
  const struct {
    std::string levels;
    std::string target;
    std::string message;
  } cases[] = {
      {"/dev/null", "target.db", "/dev/null is not a regular file"},
      {path("fifo.txt"), "target.db", "fifo.txt is not a regular file"},
      {path("folder"), "target.db", "folder is not a regular file"},
      {path("comments.txt"), "target.db", "comments.txt: the level text holds no level"},
      {path("empty.txt"), "target.db", "empty.txt: the level text holds no level"},
      {path("no-level-1.txt"), "target.db", "no-level-1.txt: the level text holds no level 1"},
      {kFixtureText, "folder", "folder is not a regular file"},
      {kFixtureText, "fifo.txt", "fifo.txt is not a regular file"},
  };
  for (const auto& c : cases) {
    writeFile(path("target.db"), "an older file");
    const auto before = namesIn(root);
    const ToolRun run = runTool({"build-db", c.levels, c.target}, root, std::chrono::seconds(120));
    ASSERT_TRUE(run.finished) << c.levels << " " << c.target << ": the tool blocked";
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    EXPECT_EQ(readWhole(path("target.db")), "an older file") << c.message;
    EXPECT_EQ(namesIn(root), before) << c.message;
  }
}

TEST_F(ToolRefusalTest, CheckRefusesWhatIsNotARegularFileWithoutBlocking) {
  ASSERT_EQ(mkfifo(path("fifo.db").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(path("folder.db").c_str(), 0700), 0);
  for (const std::string& target : {path("fifo.db"), path("folder.db"), std::string("/dev/null")}) {
    const ToolRun run = runTool({"check", target}, root, std::chrono::seconds(120));
    ASSERT_TRUE(run.finished) << target << ": the tool blocked";
    EXPECT_EQ(run.exitCode, 2) << target;
    EXPECT_TRUE(contains(run.err, target + " is not a regular file")) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST_F(ToolRefusalTest, CheckFindsADatabaseWithoutLevelOneFaulty) {
  const std::string full = build(path("full.db"));
  execSql(QString::fromStdString(full), QStringLiteral("DELETE FROM 关卡表 WHERE 关卡号 = 1"));
  const ToolRun run = runTool({"check", full}, root);
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_TRUE(contains(run.out, "1: no such level")) << run.out;

  execSql(QString::fromStdString(full), QStringLiteral("DELETE FROM 关卡表"));
  const ToolRun empty = runTool({"check", full}, root);
  EXPECT_EQ(empty.exitCode, 1) << "a database of no levels passes no check";
  EXPECT_EQ(empty.out, "1: no such level, and the game opens level 1 while none is cleared\n");
}

TEST_F(ToolRefusalTest, CheckNamesALockHeldByASecondConnection) {
  const std::string db = build(path("locked.db"));
  const QString name = QStringLiteral("holder");
  {
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    holder.setDatabaseName(QString::fromStdString(db));
    ASSERT_TRUE(holder.open());
    QSqlQuery query(holder);
    ASSERT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // The tool waits the whole busy timeout for the lock before it gives up.
    const ToolRun run = runTool({"check", db}, root);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(contains(run.err, "locked") && !contains(run.err, "not a level database")) << run.err;
    EXPECT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    holder.close();
  }
  QSqlDatabase::removeDatabase(name);
  EXPECT_EQ(runTool({"check", db}, root).exitCode, 0) << "once the lock is gone the file is sound";
}

TEST_F(ToolRefusalTest, CheckLeavesNoFileBesideAWalDatabase) {
  const std::string db = build(path("wal.db"));
  const auto mode = testing::selectRows(QString::fromStdString(db), QStringLiteral("PRAGMA journal_mode = WAL"));
  ASSERT_EQ(mode.size(), 1u);
  ASSERT_EQ(mode.front().front().toString(), QStringLiteral("wal"));
  const auto before = namesIn(root);
  ASSERT_EQ(before, std::set<std::string>{"wal.db"});
  const ToolRun run = runTool({"check", db}, root);
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(namesIn(root), before);
}

// A folder name that is not UTF-8 reaches SQLite as it is, named on the command line or as the
// working directory.
TEST_F(ToolRefusalTest, PathsThatAreNotUtf8AreUsedAsTheyAre) {
  const std::string foreign = path(kForeignName);
  ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
  const ToolRun built = runTool({"build-db", kFixtureText, foreign + "/levels.db"}, root);
  ASSERT_EQ(built.exitCode, 0) << built.err;
  EXPECT_EQ(namesIn(foreign), std::set<std::string>{"levels.db"});
  EXPECT_EQ(namesIn(root), std::set<std::string>{kForeignName}) << "nothing written under another name";

  const ToolRun named = runTool({"check", foreign + "/levels.db"}, root);
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_TRUE(contains(named.out, "2000\t6\t2 级\t0\t30\t1")) << named.out;

  const ToolRun relative = runTool({"check", "levels.db"}, foreign);
  EXPECT_EQ(relative.exitCode, 0) << relative.err;
  EXPECT_EQ(relative.out, named.out);

  writeFile(foreign + "/levels \xff.txt", readWhole(kFixtureText));
  const ToolRun fromText = runTool({"build-db", "levels \xff.txt", "again \xfe.db"}, foreign);
  EXPECT_EQ(fromText.exitCode, 0) << fromText.err;
  EXPECT_EQ(namesIn(foreign), (std::set<std::string>{"levels.db", "levels \xff.txt", "again \xfe.db"}));
}

// Runs build-db as a child that first plants a symbolic link, at the name a temporary file
// taken from the process id would have, to a file the build must not touch.
int buildWithPlantedLink(const std::string& target, const std::string& victim) {
  std::string tool = QUBRIX_LEVELS_TOOL;
  std::string command = "build-db";
  std::string levels = kFixtureText;
  std::string out = target;
  char* argv[] = {tool.data(), command.data(), levels.data(), out.data(), nullptr};
  const std::string prefix = target + ".building-";
  const pid_t pid = fork();
  if (pid == 0) {
    // Only calls a child of a threaded program may make: the id written out by hand.
    char name[4096];
    std::size_t length = prefix.copy(name, sizeof name - 16);
    char digits[16];
    int count = 0;
    for (pid_t id = getpid(); id > 0; id /= 10) digits[count++] = static_cast<char>('0' + id % 10);
    while (count > 0) name[length++] = digits[--count];
    name[length] = '\0';
    if (symlink(victim.c_str(), name) != 0) _exit(126);
    execv(argv[0], argv);
    _exit(127);
  }
  int status = -1;
  if (pid > 0) waitpid(pid, &status, 0);
  return pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ToolRefusalTest, BuildDbWritesNothingThroughALinkPlantedBesideTheTarget) {
  writeFile(path("victim"), "another user's file");
  EXPECT_EQ(buildWithPlantedLink(path("levels.db"), path("victim")), 0);
  EXPECT_EQ(readWhole(path("victim")), "another user's file");
  EXPECT_EQ(runTool({"check", path("levels.db")}, root).exitCode, 0) << "the target was built";
  // The planted link stays as it was; nothing else is left beside the target.
  const auto names = namesIn(root);
  ASSERT_EQ(names.size(), 3u);
  const std::string planted = *std::next(names.begin());
  EXPECT_TRUE(planted.starts_with("levels.db.building-")) << planted;
  char pointee[4096] = {};
  EXPECT_GT(readlink(path(planted).c_str(), pointee, sizeof pointee - 1), 0);
  EXPECT_EQ(std::string(pointee), path("victim"));
}

TEST_F(ToolRefusalTest, BuildDbKeepsTheTargetsModeAndRefusesATargetThatIsALink) {
  const mode_t mask = umask(022);
  const struct {
    const char* name;
    bool exists;
    mode_t mode;  // before, and expected after
  } cases[] = {{"private.db", true, 0600}, {"shared.db", true, 0664}, {"new.db", false, 0644}};
  for (const auto& c : cases) {
    if (c.exists) {
      writeFile(path(c.name), "an older file");
      ASSERT_EQ(chmod(path(c.name).c_str(), c.mode), 0);
    }
    build(path(c.name));
    struct stat status {};
    ASSERT_EQ(stat(path(c.name).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.mode) << c.name;
  }
  umask(mask);

  writeFile(path("real.db"), "the file the link names");
  ASSERT_EQ(symlink(path("real.db").c_str(), path("link.db").c_str()), 0);
  const auto before = namesIn(root);
  const ToolRun run = runTool({"build-db", kFixtureText, path("link.db")}, root);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(contains(run.err, "link.db is a symbolic link")) << run.err;
  EXPECT_EQ(readWhole(path("real.db")), "the file the link names");
  struct stat link {};
  ASSERT_EQ(lstat(path("link.db").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_EQ(namesIn(root), before);
}

TEST_F(ToolRefusalTest, BuildDbOnAFullDiskFailsAndLeavesNoTemporaryFile) {
  const std::string small = path("small");
  ASSERT_EQ(mkdir(small.c_str(), 0700), 0);
  const testing::SmallFileSystem disk(QString::fromStdString(small), 64);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason() << " (root may mount one; this user may not)";
  writeFile(small + "/levels.db", "an older file");
  ASSERT_TRUE(disk.fill());
  const ToolRun run = runTool({"build-db", kFixtureText, small + "/levels.db"}, root);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(contains(run.err, "the disk is full")) << run.err;
  EXPECT_EQ(readWhole(small + "/levels.db"), "an older file");
  EXPECT_EQ(namesIn(small), (std::set<std::string>{"filler", "levels.db"}));
}

TEST_F(ToolRefusalTest, BuildDbEndedByASignalLeavesNoTemporaryFile) {
  // Enough levels that the build is still writing when the signal comes.
  std::string text;
  for (int level = 1; level <= 32767; ++level) {
    text += std::to_string(level) + "\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3\n";
  }
  writeFile(path("many.txt"), text);
  writeFile(path("target.db"), "an older file");
  std::string tool = QUBRIX_LEVELS_TOOL;
  std::string command = "build-db";
  std::string levels = path("many.txt");
  std::string target = path("target.db");
  char* argv[] = {tool.data(), command.data(), levels.data(), target.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv);
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  bool seen = false;
  int status = 0;
  while (!seen && waitpid(pid, &status, WNOHANG) == 0) {
    for (const std::string& name : namesIn(root)) seen = seen || name.starts_with("target.db.building-");
    if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!seen) GTEST_SKIP() << "the build ended before its temporary file was seen";
  kill(pid, SIGTERM);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "ends by the signal, as without a handler";
  EXPECT_EQ(namesIn(root), (std::set<std::string>{"many.txt", "target.db"}));
  EXPECT_EQ(readWhole(path("target.db")), "an older file");
}

}  // namespace
}  // namespace qubrix::store
