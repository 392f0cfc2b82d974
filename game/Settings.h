// The game's fixed settings, in one place: the title on notices, the level database file, the
// three hidden click codes and what the four web buttons open.
// Words: a click code is a string of the digits that clicks on the labels append ("1", "2",
// "3"); the web buttons append "5" to "8" and open pages, so no code uses those digits.
#pragma once

#include <string_view>

#include "store/Schema.h"

namespace qubrix::game::settings {

// The title of every notice and confirmation that names no other.
inline constexpr std::string_view kApplicationTitle = "Qubrix数独";

// The level database, looked up in the working directory.
inline constexpr std::string_view kDatabaseFile = store::kDefaultDatabaseFile;

// Compared with the whole click sequence on a double-click of the title. The labels' clicks
// show nothing, so a player has no reason to make them; the two short codes only ask a
// question before they act, and the editor's needs six clicks in a mixed order.
inline constexpr std::string_view kRevealCode = "32";
inline constexpr std::string_view kResetCode = "21";
inline constexpr std::string_view kEditorCode = "312213";

// A search engine that reads GBK queries; the query follows "wd=" GBK-encoded.
inline constexpr std::string_view kSearchAddressPrefix = "https://www.baidu.com/s?ie=gbk&wd=";
inline constexpr std::string_view kFirstProductSearch = "Lumora 软件下载";
inline constexpr std::string_view kSecondProductSearch = "Pexlin转换";
// The maker's home page, opened by Command3 and Command4.
inline constexpr std::string_view kHomePage = "https://www.qubrix.example/";

}  // namespace qubrix::game::settings
