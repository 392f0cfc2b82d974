// What the commands of qubrix-levels share: reading --size N and --diagonal with a command's
// own options, refusing unusable input, and printing notices.
// Words: an option is "--name value" or "--name=value", one dash or two; the other arguments are
// positionals, kept in order. A refusal is the one-line error on standard error with exit 2.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Commands.h"

namespace qubrix::tools {

inline constexpr int kExitUnusable = 2;

// --budget G: the guesses the exact solver may make on one board before it is left undecided.
inline constexpr std::string_view kBudgetOption = "--budget";

struct ToolOptions {
  int size = 0;           // one of the seven board sizes once parsing succeeds
  bool diagonal = false;  // --diagonal
  std::map<std::string, std::string, std::less<>> values;  // the command's own options ("--seed") and values
  std::set<std::string, std::less<>> flags;                // the command's own options without a value ("--steps") given
  std::vector<std::string> positionals;
  std::int64_t budget = 0;  // --budget's value, or the tool's budget; read by readBudget
};

// Arguments as readArguments finds them: the flags and value options given, by their names
// with two dashes, and the positionals in order.
struct ReadArguments {
  std::set<std::string, std::less<>> flags;
  std::map<std::string, std::string, std::less<>> values;  // the last value given of each
  std::vector<std::string> positionals;
};

// Reads the flags and value options named (with one dash or two), everything after "--" and
// every argument that is no option as positionals. The error names the first unknown option, a
// value option without its value or a flag given one, as written.
std::optional<std::string> readArguments(const Args& args, std::span<const std::string_view> flags,
                                         std::span<const std::string_view> valueOptions, ReadArguments& out);

// Whether a command takes --size N.
enum class SizeOption { required, none };

// Reads --size N (required, one of the seven sizes), --diagonal and each option named in
// valueOptions, which takes the argument after it ("--seed 5" or "--seed=5"). The error of the
// first unusable argument is returned, ready for refuse(); nothing when all is well.
// A command without a size (SizeOption::none) refuses --size as an unknown option.
std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            ToolOptions& out, SizeOption sizeOption = SizeOption::required);
// The same with the command's own flags, options that take no value ("--steps").
std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            std::initializer_list<std::string_view> flagOptions, ToolOptions& out,
                                            SizeOption sizeOption = SizeOption::required);

// Sets out.budget from --budget (a whole number from 1), or to the tool's budget when it is not
// given; the error when its value is unusable.
std::optional<std::string> readBudget(ToolOptions& out);

// Prints "qubrix-levels: " and the message on one line of standard error; returns exit code 2.
int refuse(std::string_view message);

// The error for board text that parseBoardText cannot read at this size.
std::string unreadableBoardText(int size);

// A notice text as the tool prints it: every "\r\n" line break becomes "\n".
std::string printedText(std::string_view text);

}  // namespace qubrix::tools
