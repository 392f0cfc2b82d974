// Board text: reading it into a grid with its failures, and writing it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/BoardText.h"

namespace qubrix {
namespace {

// Checks reading and writing of board text, mostly on 4-row boards, with the reader's target
// filled with a marker beforehand. The texts read at size 4 can store at most 4, so a 9 left in
// the grid proves that the cell was not written. A table of cases compares both the return value
// and the grid left behind, failures included. The remaining tests cover sizes that do not fit the
// text or the grid, and a round trip at size 16.
constexpr std::int16_t kOld = 9;  // what the target held before the read

// The shape of expected decides how much of the target is compared. A fifth column or row of kOld
// shows that nothing was written beyond size 4.
struct ReadCase {
  const char* name;
  const char* text;
  int rowCount;
  bool ok;
  std::vector<std::vector<int>> expected;  // rows 1.. of the target, columns 1..
};

// Row and column 0 are filled too, so a stray write there is noticed.
Grid oldGrid() {
  Grid g{};
  for (auto& row : g) row.fill(kOld);
  return g;
}

std::vector<std::vector<int>> square(const Grid& g, int rows, int cols) {
  std::vector<std::vector<int>> out;
  for (int r = 1; r <= rows; ++r) {
    out.emplace_back();
    for (int c = 1; c <= cols; ++c) out.back().push_back(g[r][c]);
  }
  return out;
}

// A field counts by its leading number, so "2.5" reads as 2 and "1e1" as 1, and a number outside
// the size becomes 0. The 16-bit limit is a separate rule: 32767 reads as 0, while 32768 fails the
// read. Fields before a failure stay written.
TEST(BoardText, ReadsFieldsThroughTheLeadingNumberAndFailsAtTheFirstMissingPiece) {
  const std::vector<ReadCase> cases{
      {"delivered solution", "1,4,3,2;3,2,4,1;2,3,1,4;4,1,2,3", 4, true, {{1, 4, 3, 2}, {3, 2, 4, 1}, {2, 3, 1, 4}, {4, 1, 2, 3}}},
      {"fields read as 0", "0,,x5, 3;3x,2.5,3.5,-1;4.6,９,1e1,4;0,0,0,0", 4, true,
       {{0, 0, 0, 3}, {3, 2, 4, 0}, {0, 0, 1, 4}, {0, 0, 0, 0}}},
      {"numbers above the size", "12,1,1,1;1,1,1,1;1,1,1,1;1,1,1,5", 4, true, {{0, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}}},
      {"trailing pieces ignored", "1,2,3,4,;1,2,3,4,5,6;1,2,3,4;1,2,3,4;7,7", 4, true,
       {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
      {"larger text fills the top-left square", "1,2,3,4,5,6,7,8,9;2,2,2,2,2,2,2,2,2;3,3,3,3,3,3,3,3,3;4,4,4,4,4,4,4,4,4;"
       "5,5,5,5,5,5,5,5,5;6,6,6,6,6,6,6,6,6;7,7,7,7,7,7,7,7,7;8,8,8,8,8,8,8,8,8;9,9,9,9,9,9,9,9,9", 4, true,
       {{1, 2, 3, 4, kOld}, {2, 2, 2, 2, kOld}, {3, 3, 3, 3, kOld}, {4, 4, 4, 4, kOld}, {kOld, kOld, kOld, kOld, kOld}}},
      {"empty text fails at row 1", "", 4, false, {{kOld, kOld, kOld, kOld}}},
      {"missing field keeps the fields before it", "1,2,3;1,2,3,4;1,2,3,4;1,2,3,4", 4, false,
       {{1, 2, 3, kOld}, {kOld, kOld, kOld, kOld}}},
      {"missing row", "1,2,3,4;4,3,2,1;1,2,3,4", 4, false,
       {{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}, {kOld, kOld, kOld, kOld}}},
      {"empty row piece", "1,2,3,4;;1,2,3,4;1,2,3,4", 4, false, {{1, 2, 3, 4}, {0, kOld, kOld, kOld}}},
      {"field beyond 16 bits", "1,2,3,4;1,32768,3,4;1,2,3,4;1,2,3,4", 4, false, {{1, 2, 3, 4}, {1, kOld, kOld, kOld}}},
      {"field at the 16-bit edge", "1,2,3,4;1,-32768,32767,4;1,2,3,4;1,2,3,4", 4, true,
       {{1, 2, 3, 4}, {1, 0, 0, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
      {"huge field", "99999999999999999999999,2,3,4;1,2,3,4;1,2,3,4;1,2,3,4", 4, false, {{kOld, kOld, kOld, kOld}}},
  };
  for (const auto& k : cases) {
    Grid target = oldGrid();
    EXPECT_EQ(parseBoardText(k.text, target, k.rowCount), k.ok) << k.name;
    // The first row's length is used for all rows, so the rows of one case must be equally long.
    const int cols = static_cast<int>(k.expected.front().size());
    EXPECT_EQ(square(target, static_cast<int>(k.expected.size()), cols), k.expected) << k.name;
    EXPECT_EQ(target[0][0], kOld) << k.name;
  }
}

TEST(BoardText, SmallerTextFailsAtTheFirstMissingRowOfALargerSize) {
  Grid target = oldGrid();
  EXPECT_FALSE(parseBoardText("1,2,3,4;3,4,1,2;2,1,4,3;4,3,2,1", target, 9));
  // Rows 1..4 fail at their fifth field: only the first row was written before that.
  EXPECT_EQ(square(target, 2, 5), (std::vector<std::vector<int>>{{1, 2, 3, 4, kOld}, {kOld, kOld, kOld, kOld, kOld}}));
}

TEST(BoardText, SizesOutsideTheGridReadNothing) {
  // 17 is one more than the size the round trip reads successfully. The whole grid is compared,
  // index 0 included.
  for (int size : {0, -1, 17, 32767}) {
    Grid target = oldGrid();
    EXPECT_FALSE(parseBoardText("1,2;2,1", target, size)) << size;
    EXPECT_EQ(target, oldGrid()) << size;
  }
}

TEST(BoardText, WriterGivesDigitsOrZeroAndRoundTrips) {
  Grid g{};
  EXPECT_EQ(writeBoardText(g, 4), "0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0");
  g[1][1] = 1;
  g[1][3] = 3;
  g[2][2] = 5;   // above the size
  g[3][4] = -2;  // below
  g[4][4] = 4;
  EXPECT_EQ(writeBoardText(g, 4), "1,0,3,0;0,0,0,0;0,0,0,0;0,0,0,4");

  Grid big{};
  for (int r = 1; r <= 16; ++r) {
    // Covers every value from 0 to 16: row 1, column 16 sums to 17 and gives an open cell, and row
    // 8, column 8 gives the two-digit 16.
    for (int c = 1; c <= 16; ++c) big[r][c] = static_cast<std::int16_t>((r + c) % 17);
  }
  const std::string text = writeBoardText(big, 16);
  Grid back{};
  ASSERT_TRUE(parseBoardText(text, back, 16));
  EXPECT_EQ(back, big);
  // Separators stand only between pieces: 16 rows need 15 semicolons, and each row of 16 fields
  // needs 15 commas, 240 in all.
  EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 15);
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 16 * 15);
}

}  // namespace
}  // namespace qubrix
