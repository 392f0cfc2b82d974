// What the hint says, in Chinese: a cell named as the screen reader names it ("第 3 行第 5 列"),
// a unit as players name it (第 3 行, 第 4 列, 第 2 宫, 第一对角线), a technique by its Chinese name.
// Words: a block's number counts the blocks band by band from the top, left to right, from 1.
#pragma once

#include <string>

#include "engine/HintFinder.h"

namespace qubrix::game {

// "第 r 行第 c 列".
std::string cellName(int row, int column);

// The unit of the layout of this size and rule, by the layout's unit index.
std::string unitName(int unit, int rowCount, bool diagonal);

// The text of a wrong number or a placement; the lines are joined by the notices' line break.
std::string hintText(const HintFinding& hint, int rowCount, bool diagonal);

}  // namespace qubrix::game
