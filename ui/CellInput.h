// What happens while the player works inside the board: entering and leaving cells, clicks,
// and key releases, with the leaving check and its colours, the arrows without wrap-around and
// the editor's green marking. Words: the current cell is (currentRow, currentCol) of the
// window, the cell that last received the focus; a released key is Qt's key, keypad or not,
// and whether it is a digit of the main keyboard.
#pragma once

#include <cstdint>

#include "ui/ReleasedKey.h"

namespace qubrix::ui {

class FormSD;
class CellBox;

class CellInput {
 public:
  explicit CellInput(FormSD& form) : form_(form) {}

  void enterCell(int cellIndex);
  void leaveCell(int cellIndex);
  void clickCell(int cellIndex);
  void releaseKey(int cellIndex, const ReleasedKey& released);
  void setCurrentCell(int cellIndex);

 private:
  void selectText(CellBox& box);
  void moveFocus(int r, int c);
  void markGiven(CellBox& box);

  FormSD& form_;
};

}  // namespace qubrix::ui
