// The level text reader: the fixture file, and every kind of malformed line named by its number.
#include <gtest/gtest.h>

#include "store/LevelText.h"

namespace qubrix::store {
namespace {

// Gives the level text reader a fixture file and texts put together in memory, then checks the
// levels it returns and the error's line number and wording. This line is the well-formed base: it
// stands before and after each malformed line, so one text shows that the levels before a fault
// are kept and that reading stops there. An unreadable file is reported through the same error
// field.
constexpr const char* kGoodLine = "5\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3";

TEST(LevelText, ReadsTheFixtureFile) {
  const LevelText text = readLevelTextFile(QByteArray(QUBRIX_STORE_TEST_DATA "/levels-fixture.txt"));
  // The message is evaluated only when the assertion fails, so the error is dereferenced only when
  // there is one.
  ASSERT_FALSE(text.error.has_value()) << text.error->what;
  ASSERT_EQ(text.levels.size(), 4u);
  const LevelLine& first = text.levels[0];
  EXPECT_EQ(first.lineNumber, 3);
  EXPECT_EQ(first.levelNumber, 1);
  EXPECT_EQ(first.rowCount, 4);
  EXPECT_EQ(first.difficulty, QString::fromUtf8(" 1 级"));
  EXPECT_FALSE(first.diagonal);
  EXPECT_EQ(first.solution, QStringLiteral("1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3"));
  EXPECT_EQ(first.givens, QStringLiteral("1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3")) << "no carriage return left";
  EXPECT_TRUE(text.levels[2].diagonal);
  EXPECT_EQ(text.levels[3].levelNumber, 2000);
  EXPECT_EQ(text.levels[3].rowCount, 6);
}

TEST(LevelText, NamesTheFirstMalformedLine) {
  // Each entry pairs a line with a piece of the message it must cause. 40000 is a plain number but
  // lies above 32767, the largest signed 16-bit value. The diagonal -1 is refused here although
  // the database stores a diagonal board that way.
  const struct {
    const char* line;
    const char* fault;
  } cases[] = {
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3", "6 tab-separated fields"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3\textra", "found 7"},
      {"6x\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "level number"},
      {"40000\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "level number"},
      {"6\t5\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "size"},
      {"6\t4\t1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "difficulty"},
      {"6\t4\t 1 级\t-1\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "diagonal"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "solution"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2", "givens"},
      // Read leniently these would be stored as written and played as something else.
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,13,0;0,2,0,1;0,3,0,0;4,0,2,3", "givens"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3,", "givens"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3;", "givens"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2, 4,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "solution"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,04,1;2,3,1,4;4,1,2,3\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "solution"},
      {"6\t4\t 1 级\t0\t1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3;1,2,3,4\t1,0,3,0;0,2,0,1;0,3,0,0;4,0,2,3", "solution"},
      {kGoodLine, "level 5 appears twice"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("# levels\n") + kGoodLine + "\n\n" + c.line + "\n" + kGoodLine + "\n";
    const LevelText read = readLevelText(text);
    ASSERT_TRUE(read.error.has_value()) << c.line;
    EXPECT_EQ(read.error->lineNumber, 4) << c.line;
    EXPECT_NE(read.error->what.find(c.fault), std::string::npos) << read.error->what;
    EXPECT_EQ(read.levels.size(), 1u) << "the levels before the fault";
  }
}

TEST(LevelText, AFileThatCannotBeReadIsAnError) {
  const LevelText text = readLevelTextFile(QByteArray("/nonexistent/levels.txt"));
  ASSERT_TRUE(text.error.has_value());
  // Lines count from 1, so 0 says that the fault lies with the file and not with a line in it.
  EXPECT_EQ(text.error->lineNumber, 0);
}

}  // namespace
}  // namespace qubrix::store
