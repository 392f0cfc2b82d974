// Numbers read from text and the level-list entry text.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Numbers.h"

namespace qubrix {
namespace {

// A text and the whole number expected from its start. The value needs 64 bits because some rows
// expect results past 32 bits, such as 99999999999.
struct NumberCase {
  const char* text;
  std::int64_t value;
};

// Leading blanks and tabs are skipped, and reading ends at the first character that does not fit,
// so 1e5 gives 1. Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.500001 is
// past the tie and gives 3. Without an ASCII digit the result is 0, and huge values stop at 10^15
// on either side.
TEST(LeadingNumber, ReadsTheNumberAtTheStartRoundingHalvesToEven) {
  const std::vector<NumberCase> cases{
      {"7", 7},           {"  12", 12},       {"\t5", 5},          {"5x", 5},          {"05", 5},
      {"x5", 0},          {"", 0},            {"   ", 0},          {"abc", 0},         {"０", 0},
      {"５", 0},          {"1５", 1},         {"2.5", 2},          {"3.5", 4},         {"0.5", 0},
      {"1.5", 2},         {"2.51", 3},        {"2.500001", 3},     {"2.4999", 2},      {"2.50000", 2},
      {".5", 0},          {".6", 1},          {"5.", 5},           {".", 0},           {"-", 0},
      {"-3", -3},         {"-2.5", -2},       {"-3.5", -4},        {"+4", 4},          {"1.2.3", 1},
      {"32767", 32767},   {"32768", 32768},   {"-32769", -32769},  {"99999999999", 99999999999},
      {"1e5", 1},         {"0x10", 0},        {"3 4", 3},          {"4,5", 4},
      {"99999999999999999999999999", 1'000'000'000'000'000},
      {"-99999999999999999999999999", -1'000'000'000'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// The range applies after rounding: 32767.5 becomes 32768 and is refused, while -32768.5 becomes
// -32768 and fits. A text without a number is 0, not nullopt.
TEST(LeadingNumber, SixteenBitReadingReportsValuesOutsideTheRange) {
  const std::vector<std::pair<const char*, std::optional<std::int16_t>>> cases{
      {"32767", 32767},          {"32767.4", 32767},        {"32767.5", std::nullopt}, {"-32768", -32768},
      {"-32768.5", -32768},      {"-32769", std::nullopt},  {"65537", std::nullopt},   {"abc", 0},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumber16(text), value) << '"' << text << '"';
}

// Padding counts digits without the sign, so -5 gives -0005. The 64-bit minimum is included
// because its magnitude has no positive 64-bit counterpart.
TEST(LevelEntryText, WritesAtLeastFourDigitsThenTheLevelWord) {
  const std::vector<std::pair<std::int64_t, const char*>> cases{
      {1, "0001 关"},   {12, "0012 关"},   {999, "0999 关"},  {1234, "1234 关"},  {32767, "32767 关"},
      {0, "0000 关"},   {-5, "-0005 关"},  {-32768, "-32768 关"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808 关"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(levelEntryText(n), text) << n;
}

}  // namespace
}  // namespace qubrix
