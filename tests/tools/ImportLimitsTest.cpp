// qubrix-levels import at its limits: the level numbers left, checked before any puzzle is
// solved; two imports into one database at once, both landing; and a large file read in
// bounded memory, measured as the tool's peak resident set.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "tests/store/TestDatabase.h"
#include "tests/tools/ToolRun.h"

namespace qubrix::testing {
namespace {

// A 12-row board on which the exact solver runs for minutes under the diagonal rule.
constexpr const char* kSlowTwelveRowDiagonal =
    "0,0,0,1,0,0,0,0,6,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0;0,0,4,0,0,0,0,0,0,0,0,0;4,2,9,11,0,0,0,0,0,0,0,0;"
    "0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,12,4,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,0,0,0,0,0,0,0,0,0;"
    "0,0,0,0,0,0,0,0,0,0,0,0;0,0,0,2,0,0,0,0,0,0,0,4;0,0,0,0,0,0,0,0,0,10,9,12;10,0,0,0,0,0,0,0,0,0,0,0";
// A 9-row puzzle with one solution; its digits relabelled give as many more as needed.
const std::string kNineRow = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

class ImportLimits : public ::testing::Test {
 protected:
  std::string file(const std::string& name, const std::string& content) const {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  QTemporaryDir dir;
  QString database = makeFixtureDatabase(dir);
};

// The puzzles numbered first to first + count - 1 among the relabellings of kNineRow.
std::string relabelledPuzzles(int first, int count) {
  std::array<char, 9> digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  for (int skipped = 0; skipped < first; ++skipped) std::next_permutation(digits.begin(), digits.end());
  std::string lines;
  for (int i = 0; i < count; ++i, std::next_permutation(digits.begin(), digits.end())) {
    for (const char ch : kNineRow) lines += ch == '.' ? '.' : digits[static_cast<std::size_t>(ch - '1')];
    lines += '\n';
  }
  return lines;
}

TEST_F(ImportLimits, MorePuzzlesThanLevelNumbersLeftAreRefusedBeforeAnyIsSolved) {
  // One number is left above 32766.
  execSql(database, QStringLiteral("INSERT INTO 关卡表 SELECT 通关否, 通关秒数, 通关日期, 32766, 行数, 难度, 对角线,"
                                   " 正确数据, 数独数据, 游戏数据, 说明 FROM 关卡表 WHERE 关卡号 = 3"));
  const QByteArray before = fileBytes(database);
  // Solving the first would take minutes: the refusal comes first.
  const std::string two = file("two.txt", std::string(kSlowTwelveRowDiagonal) + "\n" + kSlowTwelveRowDiagonal + " difficulty=3\n" +
                                              "0,0,0,0,0,0,0,0,0,0,0,0;" + std::string(kSlowTwelveRowDiagonal).substr(24) + "\n");
  const ToolRun refused = runTool({"import", "--size", "12", "--diagonal", two, database.toStdString()});
  EXPECT_TRUE(refused.finished);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("the file holds 2 new puzzles, but only 1 level numbers are left above 32766; nothing imported"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(fileBytes(database), before);

  // A stored level takes no number: one new puzzle beside it fits.
  const ToolRun fits = runTool({"import", "--size", "4", file("fits.txt", "1.3..2.1.3..4.23\n..3..2.1.3..4.23\n"),
                                database.toStdString()});
  EXPECT_EQ(fits.exitCode, 0) << fits.err;
  EXPECT_EQ(fits.out, "imported 1 (levels 32767-32767), skipped as duplicates 1, refused 0\n");
}

TEST_F(ImportLimits, TwoImportsStartedTogetherBothLandOneAfterTheOther) {
  constexpr int kEach = 1500;
  const std::vector<std::string> files{file("first.txt", relabelledPuzzles(0, kEach)),
                                       file("second.txt", relabelledPuzzles(kEach, kEach))};
  std::vector<ToolRun> runs(2);
  std::vector<std::thread> imports;
  for (std::size_t i = 0; i < 2; ++i) {
    imports.emplace_back([&, i] { runs[i] = runTool({"import", "--size", "9", files[i], database.toStdString()}); });
  }
  for (auto& import : imports) import.join();
  for (const ToolRun& run : runs) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("imported 1500 (levels "), std::string::npos) << run.out;
  }
  const auto numbers = selectRows(database, QStringLiteral("SELECT MIN(关卡号), MAX(关卡号), COUNT(*) FROM 关卡表 WHERE 关卡号 > 2000"));
  EXPECT_EQ(numbers, (std::vector<QVariantList>{{2001, 2000 + 2 * kEach, 2 * kEach}}));
}

// A file of 64 MB, each line a puzzle already stored: the tool's peak stays near what a tiny
// import takes, far below the file's size.
TEST_F(ImportLimits, ALargeFileIsReadInBoundedMemory) {
  // A sanitizer build keeps what is freed in a quarantine of 256 MB before reusing it, which
  // would measure the quarantine; the tool's own memory is what counts here.
  const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
  qputenv("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "quarantine_size_mb=1");
  const auto restore = qScopeGuard([&] { qputenv("ASAN_OPTIONS", sanitizer); });
  const std::string small = file("small.txt", "1.3..2.1.3..4.23\n");
  const ToolRun tiny = runTool({"import", "--size", "4", small, database.toStdString()});
  ASSERT_EQ(tiny.exitCode, 0) << tiny.err;

  const std::string line = "1.3..2.1.3..4.23 difficulty=1\n";
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  const std::string large = dir.filePath(QStringLiteral("large.txt")).toStdString();
  {
    std::ofstream out(large, std::ios::binary);
    std::string block;
    for (std::size_t i = 0; i < (1u << 20) / line.size(); ++i) block += line;
    for (std::size_t written = 0; written < kBytes; written += block.size()) out << block;
  }
  const ToolRun run = runProgram(QUBRIX_LEVELS_PATH, {"import", "--size", "4", large, database.toStdString()});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 500);
  EXPECT_NE(run.out.find("imported 0, skipped as duplicates "), std::string::npos) << run.out;
  const long boundKilobytes = tiny.peakKilobytes + 24 * 1024;
  EXPECT_LT(run.peakKilobytes, boundKilobytes) << "a tiny import peaks at " << tiny.peakKilobytes << " kB";
}

}  // namespace
}  // namespace qubrix::testing
