// A Notices that records what would have been shown, for tests. Notices and confirmations are
// kept in the order they came, each with its text and title (empty: the application's title).
// Confirmations take their answers from a queue, then the default answer.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "game/Notices.h"

namespace qubrix::testing {

struct RecordedNotice {
  std::string text;
  std::string title;
  friend bool operator==(const RecordedNotice&, const RecordedNotice&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RecordedNotice& n) {
    return out << "{\"" << n.text << "\", title \"" << n.title << "\"}";
  }
};

class RecordingNotices final : public game::Notices {
 public:
  void notify(const std::string& text, const std::string& title = {}) override { notices.push_back({text, title}); }

  bool confirm(const std::string& text, const std::string& title = {}, game::Stakes = game::Stakes::harmless) override {
    confirmations.push_back({text, title});
    if (answers.empty()) return defaultAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<RecordedNotice> notices;
  std::vector<RecordedNotice> confirmations;
  std::deque<bool> answers;
  bool defaultAnswer = false;
};

}  // namespace qubrix::testing
