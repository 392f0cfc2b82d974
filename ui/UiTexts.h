// Every text the window shows: its title, the controls' texts and tooltips, the help text and
// the list entries, exactly as designed (blanks and full-width punctuation included).
#pragma once

#include <array>

#include "engine/Difficulty.h"

namespace qubrix::ui::texts {

inline constexpr char kWindowTitle[] =
    " Qubrix数独 3.00 版       总共有4-16行，难度逐步加大，开发智力、挑战自我！";

inline constexpr char kProgram[] = "Qubrix";
inline constexpr char kVersion[] = "数独";
inline constexpr char kTimeAtStart[] = "0 分钟";
inline constexpr char kMinutesSuffix[] = " 分钟";  // after the minutes the time label shows
inline constexpr char kSavedLevelSuffix[] = "关";   // after the number of a level the editor saved
inline constexpr char kWeb1[] = "Lumora";
inline constexpr char kWeb2[] = "Pexlin";
inline constexpr char kWeb3[] = "Kelvaro";
inline constexpr char kWeb4[] = "Dorvel.KQ";
inline constexpr char kHelp[] =
    "  每行、每列、被红线划分的方块内需填充不重复的数字；某些关卡要求两个对角线也必须符合数独规则；"
    "攻克上关后，下一关自动出现；游戏最大难度为16x16个方格。开始挑战自我吧！";
inline constexpr char kDiagonalRule[] = "启用对角线规则";
inline constexpr char kLevelLabel[] = "选关";
inline constexpr char kDifficultyLabel[] = "难度";
inline constexpr char kRowsLabel[] = "行数";
inline constexpr char kRestart[] = "重新开始 (&S)";
inline constexpr char kSubmit[] = "提交本关 (&W)";
inline constexpr char kBestScore[] = "最好成绩 (&G)";
inline constexpr char kLevelNumber[] = "关数";
inline constexpr char kEditState[] = "数独编辑状态";
inline constexpr char kPrevious[] = "上一步";
inline constexpr char kNext[] = "下一步";

// Tooltips.
inline constexpr char kTipNewLevels[] = "完成一关后，新关才能出现，最多16行";
inline constexpr char kTipTime[] = "游戏用时";
inline constexpr char kTipDiagonal[] = "就是两个【对角线】也必须符合数独要求";
inline constexpr char kTipSubmit[] = "将本关数据保存到数据库中";
inline constexpr char kTipLevelNumber[] = "输入关卡号，点击最好纪录保存数据！";

// List entries.
inline constexpr const auto& kDifficultyEntries = qubrix::kDifficultyTexts;
inline constexpr std::array<const char*, 7> kRowEntries{
    " 4 行", " 6 行", " 8 行", " 9 行", " 12 行", " 15 行", " 16 行"};
inline constexpr std::array<const char*, 20> kDesignLevelEntries{
    " 001 关", " 002 关", " 003 关", " 004 关", " 005 关", " 006 关", " 007 关",
    " 008 关", " 009 关", " 010 关", "5001 关", "5002 关", "5003 关", "5004 关",
    "5005 关", "5006 关", "5007 关", "5008 关", "5009 关", "5010 关"};

// The screen reader's name of a cell: "第 3 行第 5 列"; %1 is the row, %2 the column.
inline constexpr char kCellAccessibleName[] = "第 %1 行第 %2 列";
// What it says of a green and of a cyan cell beside the name; nothing of a white one.
inline constexpr char kGivenCellDescription[] = "给定数字";
inline constexpr char kConflictCellDescription[] = "数字冲突";
// The screen reader's names of the two frames, by what they hold.
inline constexpr char kPanelFrameName[] = "控制面板";
inline constexpr char kBoardFrameName[] = "数独盘面";

}  // namespace qubrix::ui::texts
