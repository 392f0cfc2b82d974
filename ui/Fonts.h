// The design's fonts: a family, a size in points and boldness. "宋体" (SimSun) and "隶书"
// (LiSu) are found through the substitutes that prepareApplication registers.
#pragma once

#include <QFont>

namespace qubrix::ui {

struct FontSpec {
  const char* family;
  double pointSize;
  bool bold;
};

inline constexpr char kSongTi[] = "宋体";
inline constexpr char kLiShu[] = "隶书";

inline constexpr FontSpec kTitleFont{kLiShu, 21.75, false};
inline constexpr FontSpec kVersionFont{kSongTi, 21.75, true};
inline constexpr FontSpec kTimeFont{kSongTi, 15.75, true};
inline constexpr FontSpec kHelpFont{kSongTi, 12, false};
inline constexpr FontSpec kCheckFont{kSongTi, 12, true};
inline constexpr FontSpec kPanelFont{kSongTi, 14.25, false};
inline constexpr FontSpec kButtonFont{kSongTi, 12, false};
inline constexpr FontSpec kCellFont{kSongTi, 18, true};
// The application's font where the design names none (the web buttons): SimSun 9 pt.
inline constexpr FontSpec kApplicationFont{kSongTi, 9, false};

QFont toQFont(const FontSpec& spec);

}  // namespace qubrix::ui
