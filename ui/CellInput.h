// What happens while the player works inside the board: entering and leaving cells, clicks,
// and key releases, with the leaving check and its colours, the arrows without wrap-around and
// the editor's green marking. Words: the current cell is (currentRow, currentCol) of the
// window, the cell that last received the focus; key codes are virtual key codes.
#pragma once

#include <cstdint>

namespace qubrix::ui {

class FormSD;
class CellBox;

class CellInput {
 public:
  explicit CellInput(FormSD& form) : form_(form) {}

  void enterCell(int cellIndex);
  void leaveCell(int cellIndex);
  void clickCell(int cellIndex);
  void releaseKey(int cellIndex, int virtualKey);
  void setCurrentCell(int cellIndex);

 private:
  void selectText(CellBox& box);
  void moveFocus(int r, int c);
  void markGiven(CellBox& box);

  FormSD& form_;
};

}  // namespace qubrix::ui
