// One row of 关卡表 held in memory, checked before anyone sees it: a field per column, in the
// columns' order, typed as the game reads them, plus the two board texts already read into
// grids of rowCount rows. Each field's column is named beside it.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "engine/Board.h"

namespace qubrix::store {

struct LevelRecord {
  bool cleared = false;          // 通关否
  std::int32_t bestSeconds = 0;  // 通关秒数
  QDateTime clearDate;           // 通关日期
  std::int16_t levelNumber = 0;  // 关卡号
  std::int16_t rowCount = 0;     // 行数
  QString difficulty;            // 难度
  bool diagonal = false;         // 对角线
  QString solutionText;          // 正确数据
  QString givensText;            // 数独数据
  QString gameText;              // 游戏数据
  QString note;                  // 说明

  Grid solution{};  // solutionText read as board text
  Grid puzzle{};    // givensText read as board text
};

}  // namespace qubrix::store
