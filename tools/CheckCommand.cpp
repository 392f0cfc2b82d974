// qubrix-levels check [--budget G] DB: every level of a level database, one line each ending in
// its grade, then the faults, then the warnings of levels out of order in their band. A level the
// exact solver gives up on within its budget is a fault that names it.
// Exit 0 when every level is sound with one solution and level 1 is there, 1 otherwise, 2 when
// the file is missing, is not a regular file, is locked by another program or is no level
// database. The check writes nothing and leaves no file beside the database.
// Words: the path is taken as the bytes of the argument, never decoded.
#include <iostream>

#include "store/ApplicationScope.h"
#include "store/LevelCheck.h"
#include "tools/CheckGrades.h"
#include "tools/Commands.h"
#include "tools/ToolOptions.h"

namespace qubrix::tools {

int runCheck(const Args& args) {
  ToolOptions options;
  if (const auto error = parseToolOptions(args, {kBudgetOption}, options, SizeOption::none)) return refuse(*error);
  if (const auto error = readBudget(options)) return refuse(*error);
  if (options.positionals.size() != 1) {
    std::cerr << "usage: qubrix-levels check [--budget G] DB\n";
    return 2;
  }
  const std::string& path = options.positionals[0];
  const store::ApplicationScope application;
  const auto report = store::checkLevelDatabase(QByteArray::fromStdString(path), options.budget);
  if (!report.readable) {
    std::cerr << "qubrix-levels check: " << path << ": " << report.error << "\n";
    return 2;
  }
  const GradedLevels graded = gradeCheckedLevels(report.levels, options.budget);
  for (const auto& line : graded.levelLines) std::cout << line << "\n";
  for (const auto& line : report.faultLines) std::cout << line << "\n";
  for (const auto& line : graded.warningLines) std::cout << line << "\n";
  return report.allSound() ? 0 : 1;
}

}  // namespace qubrix::tools
