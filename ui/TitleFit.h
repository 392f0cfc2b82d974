// The title's latin name in a right-aligned box narrower than the name: the font is stepped
// down in 0.75 pt steps, no lower than 8 pt, to the first size at which the name fits.
// Words: a step size is the font's size less a whole number of steps; a check measures the
// text at one size, which costs a font engine of its own.
#pragma once

#include <QFont>
#include <QString>

namespace qubrix::ui {

inline constexpr qreal kTitleFitStep = 0.75;
inline constexpr qreal kTitleFitSmallest = 8;

// The first step size at which the text is no wider than the width, or the last step size
// above kTitleFitSmallest when none is. Found from the width at the font's own size and at
// most two further checks: the text's width grows with the size nearly in proportion.
// checks, when given, receives the number of sizes measured beyond the font's own.
qreal fittingPointSize(const QFont& font, const QString& text, qreal width, int* checks = nullptr);

}  // namespace qubrix::ui
