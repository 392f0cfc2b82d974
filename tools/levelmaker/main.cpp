// qubrix-levelmaker [--seed S] [--report]: writes the delivered level text to standard output;
// with --report, each level's grade goes to standard error.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/levelmaker/LevelFile.h"
#include "tools/levelmaker/LevelMaking.h"

namespace {

// The seed of the delivered data/levels.txt.
constexpr std::uint64_t kDeliveredSeed = 20120610;

// The whole text must be digits: "12x" stops short of the end and is refused, as are an empty
// text, a sign, a blank and a number beyond 64 bits. After trailing characters seed already holds
// the parsed part, so a caller must not go on with it on false.
bool readSeed(std::string_view text, std::uint64_t& seed) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc{} && end == text.data() + text.size();
}

void reportGrades(const std::vector<qubrix::levelmaker::Level>& levels) {
  for (const auto& level : levels) {
    // Tab-separated, one line per level; "none" keeps the last column filled when hardest() is
    // empty.
    std::cerr << level.number << "\tempty " << level.grade.emptyCells << "\tbranchings " << level.grade.branchings
              << "\tlevel " << level.grade.level() << "\tscore " << level.grade.score() << "\thardest "
              << (level.grade.hardest().empty() ? "none" : level.grade.hardest()) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = kDeliveredSeed;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The bound is tested before argv[i + 1] is read. A missing or unreadable seed falls through
    // to the usage text and status 2; of repeated seeds the last one counts.
    if (arg == "--seed" && i + 1 < argc && readSeed(argv[i + 1], seed)) {
      ++i;
    } else if (arg == "--report") {
      report = true;
    } else {
      std::cerr << "usage: qubrix-levelmaker [--seed S] [--report] > data/levels.txt\n";
      return 2;
    }
  }
  // All levels are made before the first byte goes out, so a failure leaves standard output empty
  // and ends with status 1.
  const auto made = qubrix::levelmaker::makeDeliveredLevels(seed);
  if (!made.error.empty()) {
    std::cerr << "qubrix-levelmaker: " << made.error << '\n';
    return 1;
  }
  if (report) reportGrades(made.levels);
  const std::string text = qubrix::levelmaker::levelFileText(made.levels, seed);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
