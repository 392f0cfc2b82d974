// One row of 关卡表 held in memory, checked before anyone sees it: a field per column, named
// and ordered as the columns, typed as the game reads them, plus the two board texts already
// read into grids of 行数 rows.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "engine/Board.h"

namespace qubrix::store {

struct LevelRecord {
  bool 通关否 = false;
  std::int32_t 通关秒数 = 0;
  QDateTime 通关日期;
  std::int16_t 关卡号 = 0;
  std::int16_t 行数 = 0;
  QString 难度;
  bool 对角线 = false;
  QString 正确数据;
  QString 数独数据;
  QString 游戏数据;
  QString 说明;

  Grid solution{};  // 正确数据 read as board text
  Grid puzzle{};    // 数独数据 read as board text
};

}  // namespace qubrix::store
