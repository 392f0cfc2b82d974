// The subcommands of qubrix-levels. Each takes the arguments after its name, writes to
// standard output and standard error, and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace qubrix::tools {

using Args = std::vector<std::string>;

int runValidate(const Args& args);  // validate --size N [--diagonal] BOARDTEXT
int runGenerate(const Args& args);  // generate --size N [--diagonal] [--initial BOARDTEXT] [--seed S]
int runCheck(const Args& args);     // check DB
int runCount(const Args& args);     // count --size N [--diagonal] < boards
int runGrade(const Args& args);     // grade --size N [--diagonal] < boards
int runSolve(const Args& args);     // solve --size N [--diagonal] < boards
int runInit(const Args& args);      // init DB
int runBuildDb(const Args& args);   // build-db LEVELS.txt OUT.db
int runImport(const Args& args);    // import --size N [--diagonal] [--difficulty D] FILE DB
int runExport(const Args& args);    // export --size N [--format line|board] DB

}  // namespace qubrix::tools
