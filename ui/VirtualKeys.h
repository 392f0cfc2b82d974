// Key events as the design's virtual key codes, which name the physical key: Left 37, Up 38,
// Right 39, Down 40, the main keyboard's digits 48..57 whatever Shift does to them, the keypad's
// digits 96..105. Words: the scan code is the platform's number of the physical key.
#pragma once

class QKeyEvent;

namespace qubrix::ui {

inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkDigit0 = 48;
inline constexpr int kVkDigit9 = 57;
inline constexpr int kVkKeypad0 = 96;
inline constexpr int kVkNone = 0;  // a key without a code of its own: it counts as any other key

int virtualKeyOf(const QKeyEvent& event);

constexpr bool isMainDigit(int virtualKey) { return virtualKey >= kVkDigit0 && virtualKey <= kVkDigit9; }

}  // namespace qubrix::ui
