// The families the design's fonts ask for. Where no font answers to a design family's name
// ("宋体", "隶书"), Qt would first sort every font by fontconfig's rules for the missing name, once
// per script, before it tried the substitutes; the design's fonts then ask for the substitutes
// themselves, and meet the same faces in the same order. Where a font does answer, they ask for
// it by the design's name, as before.
// Words: a font answers to a name it lists among its family names, as Qt matches a family.
#pragma once

#include <QStringList>

namespace qubrix::ui {

// Whether a font fontconfig lists answers to the family name.
bool fontAnswersTo(const QString& family);

// What a design family's fonts ask for where no font answers to it: its first substitute and the
// substitutes after it that Qt does not add to that one of its own; none where it has none.
QStringList substitutesAskedFor(const QString& family);

}  // namespace qubrix::ui
