// How the game tells the player something: a notice with one OK button, or a Yes/No
// confirmation. The window shows modal message boxes; tests record them.
// An empty title stands for the application's title, which only the front end knows.
#pragma once

#include <string>

namespace qubrix::game {

// What a confirmation puts at stake. A destructive one's Yes deletes or replaces stored data:
// Enter and Esc both answer No, so that a key meant for something else destroys nothing.
enum class Stakes { harmless, destructive };

class Notices {
 public:
  virtual ~Notices() = default;
  // Returns once the user has dismissed the notice.
  virtual void notify(const std::string& text, const std::string& title = {}) = 0;
  // True for Yes.
  virtual bool confirm(const std::string& text, const std::string& title = {}, Stakes stakes = Stakes::harmless) = 0;
};

}  // namespace qubrix::game
