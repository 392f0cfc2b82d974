// What the commands of qubrix-levels share: reading --size N and --diagonal with a command's
// own options, refusing unusable input, and printing notices.
// Words: options are read by QCommandLineParser ("--name value" or "--name=value"); the other arguments are
// positionals, kept in order. A refusal is the one-line error on standard error with exit 2.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Commands.h"

namespace qubrix::tools {

inline constexpr int kExitUnusable = 2;

struct ToolOptions {
  int size = 0;           // one of the seven board sizes once parsing succeeds
  bool diagonal = false;  // --diagonal
  std::map<std::string, std::string, std::less<>> values;  // the command's own options ("--seed") and values
  std::set<std::string, std::less<>> flags;                // the command's own options without a value ("--steps") given
  std::vector<std::string> positionals;
};

// Reads --size N (required, one of the seven sizes), --diagonal and each option named in
// valueOptions, which takes the argument after it ("--seed 5" or "--seed=5"). The error of the
// first unusable argument is returned, ready for refuse(); nothing when all is well.
std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            ToolOptions& out);
// The same with the command's own flags, options that take no value.
std::optional<std::string> parseToolOptions(const Args& args, std::initializer_list<std::string_view> valueOptions,
                                            std::initializer_list<std::string_view> flagOptions, ToolOptions& out);

// Prints "qubrix-levels: " and the message on one line of standard error; returns exit code 2.
int refuse(std::string_view message);

// The error for board text that parseBoardText cannot read at this size.
std::string unreadableBoardText(int size);

// A notice text as the tool prints it: every "\r\n" line break becomes "\n".
std::string printedText(std::string_view text);

}  // namespace qubrix::tools
