// Writing the level text.
#include "tools/levelmaker/LevelFile.h"

#include "engine/BoardText.h"

namespace qubrix::levelmaker {

// Writes the header and then the levels in the order given, without sorting or checking them. The
// seed is only quoted in the command line of the header, so the caller must pass the one the
// levels were made from.
std::string levelFileText(const std::vector<Level>& levels, std::uint64_t seed) {
  std::string out;
  out += "# Qubrix数独: the delivered levels, one level a line, six fields separated by tabs:\n";
  out += "# 关卡号\t行数\t难度\t对角线 (0/1)\t正确数据 (solution)\t数独数据 (givens, 0 = not given)\n";
  out += "# Made by: qubrix-levelmaker --seed " + std::to_string(seed) + " > data/levels.txt\n";
  out += "# Within a series levels are ordered by the grade of qubrix-levels grade (see data/README.md).\n";
  for (const Level& level : levels) {
    out += std::to_string(level.number);
    out += '\t';
    out += std::to_string(level.rowCount);
    out += '\t';
    // Written unchanged, including the leading space of band texts such as " 1 级".
    out += level.difficulty;
    out += '\t';
    out += level.diagonal ? '1' : '0';
    out += '\t';
    out += writeBoardText(level.solution, level.rowCount);
    out += '\t';
    out += writeBoardText(level.givens, level.rowCount);
    out += '\n';
  }
  return out;
}

}  // namespace qubrix::levelmaker
