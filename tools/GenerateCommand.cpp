// generate --size N [--diagonal] [--initial BOARDTEXT] [--seed S]: the editor's randomised
// fill on an in-memory board. Prints the completed board as board text, exit 0; or every
// notice of the run, each followed by an empty line, exit 1. Without --seed the draws are the
// game's own, reseeded from the clock.
#include <charconv>
#include <iostream>
#include <memory>

#include "engine/BoardText.h"
#include "engine/Generator.h"
#include "engine/MemoryCells.h"
#include "engine/Transfer.h"
#include "tools/Commands.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {
namespace {

constexpr std::string_view kInitialOption = "--initial";
constexpr std::string_view kSeedOption = "--seed";

std::optional<std::uint64_t> seedValue(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seed;
}

}  // namespace

int runGenerate(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kInitialOption, kSeedOption}, options)) return refuse(*error);
  if (!options.positionals.empty()) return refuse("unexpected argument \"" + options.positionals.front() + "\"");

  Board board;
  board.rowCount = static_cast<std::int16_t>(options.size);
  MemoryCells cells;
  if (const auto initial = options.values.find(kInitialOption); initial != options.values.end()) {
    Grid given{};
    if (!parseBoardText(initial->second, given, options.size)) return refuse(unreadableBoardText(options.size));
    for (int r = 1; r <= options.size; ++r) {
      for (int c = 1; c <= options.size; ++c) cells.setText(r, c, cellText(given[r][c], options.size));
    }
  }

  std::unique_ptr<RandomSource> random;
  if (const auto seed = options.values.find(kSeedOption); seed != options.values.end()) {
    const auto value = seedValue(seed->second);
    if (!value) return refuse("--seed must be a whole number from 0 to 18446744073709551615");
    random = std::make_unique<SeededRandom>(*value);
  } else {
    random = std::make_unique<ClockRandom>();
  }

  board.diagonal = options.diagonal;
  Rules rules{board};
  Generator generator{rules, cells, *random};
  const Faults faults = generator.generateSolution();
  if (faults.empty()) {
    std::cout << writeBoardText(board.puzzleGrid, options.size) << '\n';
    return 0;
  }
  for (const auto& fault : faults) std::cout << printedText(fault.text) << "\n\n";
  return 1;
}

}  // namespace qubrix::tools
