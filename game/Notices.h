// How the game tells the player something: a notice with one OK button, a Yes/No
// confirmation, or a choice between named buttons. The window shows modal message boxes; tests record them.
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
  // True for the accepting button; the other one, Esc and closing the box answer false. An empty
  // accept leaves only the other button, a notice that keeps the keystroke that closes it from the
  // board. Notices that have no named buttons ask it as a confirmation.
  virtual bool choose(const std::string& text, const std::string& accept, const std::string& reject,
                      const std::string& title = {}) {
    (void)accept;
    (void)reject;
    return confirm(text, title);
  }
};

}  // namespace qubrix::game
