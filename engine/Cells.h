// The board cells as the engine sees them: a text, a background colour and a lock for each
// cell (r, c), r and c in 1..16. The window's 256 text boxes implement this; tests and the
// authors' tool use MemoryCells. Colours are 0x00BBGGRR values.
#pragma once

#include <cstdint>
#include <string>

namespace qubrix {

using Colour = std::uint32_t;  // 0x00BBGGRR

inline constexpr Colour plainColor = 0xFFFFFF;     // white: an ordinary cell
inline constexpr Colour givenColor = 0x00FF00;     // green: a given cell
inline constexpr Colour conflictColor = 0xFFFF00;  // cyan: failed the conflict check when left

class Cells {
 public:
  virtual ~Cells() = default;
  // Texts are UTF-8. Writing the text a cell already holds must be cheap: the generator
  // re-shows the whole board at every attempt.
  virtual std::string text(int r, int c) const = 0;
  virtual void setText(int r, int c, const std::string& text) = 0;
  virtual Colour background(int r, int c) const = 0;
  virtual void setBackground(int r, int c, Colour colour) = 0;
  virtual bool locked(int r, int c) const = 0;
  virtual void setLocked(int r, int c, bool locked) = 0;
};

}  // namespace qubrix
