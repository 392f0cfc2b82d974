// Every notice and confirmation text of the game flow, exactly as shown (blanks and full-width
// punctuation included), and the fixed parts of the texts it writes into controls.
#pragma once

#include <string_view>

#include "engine/Messages.h"

namespace qubrix::game::texts {

using messages::kLineBreak;

// Submit.
inline constexpr std::string_view kBoardIncomplete = "你还没有完成所有空格，请继续填充数字 ! ";
inline constexpr std::string_view kBoardWrong = "你填充的数独数据有误，不能完成本关 ! ";
inline constexpr std::string_view kLevelCleared = "你太棒了! 顺利完成本关，即将开始新关卡！";
inline constexpr std::string_view kAllLevelsClearedFirst = "你太有才了！！！已完成本游戏的所有关卡。";
inline constexpr std::string_view kAllLevelsClearedSecond = "如果对数独游戏感兴趣，请下载、安装该游戏的更新版本。";

// Time and best score.
inline constexpr std::string_view kBestScoreBefore = "最好成绩：";
inline constexpr std::string_view kBestScoreSeconds = " 秒";
inline constexpr std::string_view kClearDateBefore = "通关日期：";
inline constexpr std::string_view kClearDatePattern = "yyyy-MM-dd";
inline constexpr std::string_view kNoScoreYet = "本关还未完成，没有成绩记录！";

// Level start in editor mode.
inline constexpr std::string_view kNoLevelNumberToLoad = "未输入关数,无法进行存储！";
inline constexpr std::string_view kNoSuchLevel = "关卡号错误，没有当前关卡,无法进行读取！";

// Editor save.
inline constexpr std::string_view kConfirmSave = "请确认：是否将现有数据存入该关卡的数据库中？";
inline constexpr std::string_view kNoLevelNumberToSave = "未输入关数！无法保存！";
inline constexpr std::string_view kLevelNotSaved = "没有存储该关卡数据！";

// A write the database refused: the cause, then what was not stored ("磁盘空间不足，无法记录本关
// 成绩！"). Shown in place of the congratulation, so a clear that was not kept never looks kept.
inline constexpr std::string_view kDatabaseReadOnly = "数据库文件是只读的";
inline constexpr std::string_view kDiskFull = "磁盘空间不足";
inline constexpr std::string_view kDatabaseLocked = "数据库文件正被其他程序占用";
inline constexpr std::string_view kDatabaseGone = "找不到数据库文件";
inline constexpr std::string_view kDatabaseDamaged = "数据库文件已损坏";
inline constexpr std::string_view kLevelNotInDatabase = "数据库中没有当前关卡";
inline constexpr std::string_view kDatabaseFailed = "数据库出错";
inline constexpr std::string_view kClearNotRecorded = "，无法记录本关成绩！";
inline constexpr std::string_view kProgressNotReset = "，无法清除游戏记录！";

// Hidden codes.
inline constexpr std::string_view kRevealTitle = "懒人的选择：";
inline constexpr std::string_view kConfirmReveal = "是否显示正确填充的例子？";
inline constexpr std::string_view kConfirmReset = "是否清除所有的游戏记录，恢复初始状态？";

}  // namespace qubrix::game::texts
