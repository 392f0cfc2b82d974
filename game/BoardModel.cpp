// The board's cells (see BoardModel.h).
#include "game/BoardModel.h"

namespace qubrix::game {
namespace {

// One shared empty cell, so that cell() can return a reference for a position off the board too.
const CellState kOffBoard{};

std::string placeholderOf(int r, int c) { return std::to_string(c == 1 ? r : c); }

}  // namespace

// Fills every cell up to the largest size, writing through at() so that no cellChanged goes out;
// (3, 1) gets "3" and (3, 5) gets "5".
BoardModel::BoardModel() {
  for (int r = 1; r <= kMaxSize; ++r) {
    for (int c = 1; c <= kMaxSize; ++c) at(r, c)->text = placeholderOf(r, c);
  }
}

CellState* BoardModel::at(int r, int c) {
  const auto slot = slotOf(r, c);
  return slot ? &cells_[static_cast<std::size_t>(*slot)] : nullptr;
}

const CellState& BoardModel::cell(int r, int c) const {
  const auto slot = slotOf(r, c);
  return slot ? cells_[static_cast<std::size_t>(*slot)] : kOffBoard;
}

void BoardModel::setText(int r, int c, const std::string& text) {
  CellState* state = at(r, c);
  if (!state || state->text == text) return;
  // Stored before the signal, so a slot that reads the cell back finds the new text; setMark and
  // setLocked keep the same order.
  state->text = text;
  emit cellChanged(r, c);
}

void BoardModel::setMark(int r, int c, Mark mark) {
  CellState* state = at(r, c);
  if (!state || state->mark == mark) return;
  state->mark = mark;
  emit cellChanged(r, c);
}

void BoardModel::setLocked(int r, int c, bool locked) {
  CellState* state = at(r, c);
  if (!state || state->locked == locked) return;
  state->locked = locked;
  emit cellChanged(r, c);
}

}  // namespace qubrix::game
