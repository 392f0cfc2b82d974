// The hint's sentences, built from its finding and the techniques' Chinese names.
#include "game/HintText.h"

#include "engine/CandidateGrid.h"
#include "engine/TechniqueNames.h"
#include "game/Texts.h"

namespace qubrix::game {
namespace {

std::string number(int v) { return std::to_string(v); }

// The separator is added only once something has been written, so it stands between names and
// never at either end; an empty list gives an empty string.
std::string joined(const std::vector<grading::Technique>& techniques) {
  std::string out;
  for (const auto t : techniques) {
    if (!out.empty()) out += texts::kHintTechniqueSeparator;
    out += grading::chineseNameOf(t);
  }
  return out;
}

// Why the placing step's number goes into its cell.
std::string placingReason(const HintFinding& hint, int rowCount, bool diagonal) {
  // The placing step must be present: hintText returns before calling this when there is none.
  const grading::Step& step = *hint.placing;
  const std::string name(grading::chineseNameOf(step.technique));
  // A unit index of 0 or more means the step rests on a unit, and the reason is that this cell is
  // the only one there for the number. A negative index falls through to the reasons that name no
  // unit.
  if (step.unit >= 0) {
    return name + "：" + unitName(step.unit, rowCount, diagonal) + std::string(texts::kHintOnlyCellIn) + number(hint.number) + "。";
  }
  // Here the reason lies in the cell itself, where just one number is left; other techniques
  // without a unit get the general phrase below.
  if (step.technique == grading::Technique::NakedSingle) {
    return name + std::string(texts::kHintOnlyNumberBefore) + number(hint.number) + std::string(texts::kHintOnlyNumberAfter);
  }
  return name + std::string(texts::kHintPlacedBy);
}

}  // namespace

std::string cellName(int row, int column) { return "第 " + number(row) + " 行第 " + number(column) + " 列"; }

std::string unitName(int unit, int rowCount, bool diagonal) {
  const grading::Layout& layout = grading::layoutOf(rowCount, diagonal);
  const auto at = static_cast<std::size_t>(unit);
  // One cell is enough to name the unit. Cells are numbered row by row from 0, so with 9 rows a
  // row starting at cell 27 is 27 / 9 + 1 = 4, and a column starting at cell 3 is 3 % 9 + 1 = 4.
  const int first = layout.unitCells[at].front();
  switch (layout.unitKinds[at]) {
    case grading::UnitKind::Row: return "第 " + number(first / rowCount + 1) + " 行";
    case grading::UnitKind::Column: return "第 " + number(first % rowCount + 1) + " 列";
    case grading::UnitKind::Block: return "第 " + number(layout.familyIndex[static_cast<std::size_t>(first)][2] + 1) + " 宫";
    case grading::UnitKind::Diagonal: break;
  }
  // The first diagonal runs from the top left corner, the second from the top right one.
  return std::string(first == 0 ? texts::kHintFirstDiagonal : texts::kHintSecondDiagonal);
}

std::string hintText(const HintFinding& hint, int rowCount, bool diagonal) {
  const std::string cell = cellName(hint.row, hint.column);
  const std::string lineBreak(texts::kLineBreak);
  if (hint.kind == HintKind::WrongNumber) {
    return cell + "的 " + number(hint.wrongNumber) + std::string(texts::kHintWrongMiddle) + number(hint.number) + "。";
  }
  std::string text = cell + std::string(texts::kHintFillBefore) + number(hint.number) + "。";
  // Without a placing step there is no technique to explain, so the text ends with the number and
  // the remark on guessing.
  if (!hint.placing) return text + lineBreak + std::string(texts::kHintNeedsGuessing);
  // A single technique gets no list, because the reason on the last line already opens with the
  // placing step's technique.
  if (hint.techniques.size() > 1) text += lineBreak + std::string(texts::kHintTechniquesBefore) + joined(hint.techniques) + "。";
  return text + lineBreak + placingReason(hint, rowCount, diagonal);
}

}  // namespace qubrix::game
