// Standard input read whole, then taken board by board: how count, grade and solve read.
// Words: an unreadable line is empty or no board of the size in the input's format; a
// board-line command (count, grade, solve) takes --size N and --diagonal and reads its boards
// from standard input.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Board.h"
#include "tools/Commands.h"
#include "tools/PuzzleFile.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

// Everything left on the stream, read in large blocks.
std::string readAllInput(std::FILE* in);

// The next line of the text from start, without its "\n" or a trailing "\r"; start moves past it.
std::string_view nextLine(std::string_view text, std::size_t& start);

using BoardAnswer = std::function<bool(const Grid& givens, PuzzleFormat format, std::string& answers)>;
using OptionsBoardAnswer =
    std::function<bool(const ToolOptions& options, const Grid& givens, PuzzleFormat format, std::string& answers)>;

// Reads the boards of the size from standard input in any format import reads, the format
// taken from the first line that may hold a board: board texts and puzzle lines one a line,
// grids of N rows ("|" and band rules left out, blank lines between them skipped); "#" lines
// are skipped in every format. Writes one answer a board, in input order, all at once: answer's
// for a readable board, "-1" and a refusal naming the line for an empty or unreadable line or
// grid. An answer returns false when the exact solver left the board undecided. Returns 0; 1
// when a board was left undecided; 2 when any was unreadable.
int answerBoardLines(int rowCount, const BoardAnswer& answer);

// The whole of a board-line command: its options (--budget among them) read, any other
// argument refused (exit 2), then answerBoardLines with the board size. Returns the exit code.
int runBoardLineCommand(const Args& args, std::string_view command, const OptionsBoardAnswer& answer,
                        std::initializer_list<std::string_view> flagOptions = {});

}  // namespace qubrix::tools
