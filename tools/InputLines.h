// Standard input read whole, then taken line by line: how count and grade read their boards.
// Words: an unreadable line is empty or not board text of the size; a board-line command
// (count, grade) takes --size N and --diagonal and reads its boards from standard input.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "tools/Commands.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

// Everything left on the stream, read in large blocks.
std::string readAllInput(std::FILE* in);

// The next line of the text from start, without its "\n" or a trailing "\r"; start moves past it.
std::string_view nextLine(std::string_view text, std::size_t& start);

// Reads board texts of the size from standard input, one a line, and writes one answer a line in
// input order, all at once: answer's for a readable line, "-1" and a refusal naming the line for
// an empty or unreadable one. An answer returns false when the exact solver left the board
// undecided. Returns 0; 1 when a board was left undecided; 2 when any line was unreadable.
using BoardAnswer = std::function<bool(const Grid& givens, std::string& answers)>;
int answerBoardLines(int rowCount, const BoardAnswer& answer);

// The whole of a board-line command: its options (--budget among them) read, any other argument
// refused (exit 2), then answerBoardLines with the board size. Returns the exit code.
int runBoardLineCommand(const Args& args, std::string_view command,
                        const std::function<bool(const ToolOptions& options, const Grid& givens, std::string& answers)>& answer);

}  // namespace qubrix::tools
