// The design's fonts: a family, a size in points and boldness. "宋体" (SimSun) and "隶书"
// (LiSu) are found through the substitutes that prepareApplication registers.
#pragma once

#include <QFont>
#include <QStringList>

namespace qubrix::ui {

struct DesignFont {
  const char* family;
  double pointSize;
  bool bold;
};

inline constexpr char kSongTi[] = "宋体";
inline constexpr char kLiShu[] = "隶书";

inline constexpr DesignFont kTitleFont{kLiShu, 21.75, false};
inline constexpr DesignFont kVersionFont{kSongTi, 21.75, true};
inline constexpr DesignFont kTimeFont{kSongTi, 15.75, true};
inline constexpr DesignFont kHelpFont{kSongTi, 12, false};
inline constexpr DesignFont kCheckFont{kSongTi, 12, true};
inline constexpr DesignFont kPanelFont{kSongTi, 14.25, false};
inline constexpr DesignFont kButtonFont{kSongTi, 12, false};
inline constexpr DesignFont kCellFont{kSongTi, 18, true};
// The application's font where the design names none (the web buttons): SimSun 9 pt.
inline constexpr DesignFont kApplicationFont{kSongTi, 9, false};

QFont toQFont(const DesignFont& design);

// From now on the design family's fonts ask for these families instead of its name. Before the
// first of its fonts is made.
void askForFamiliesInstead(const char* designFamily, const QStringList& families);

}  // namespace qubrix::ui
