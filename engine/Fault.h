// A fault found by the engine, returned to the caller as a value: the text of the notice that
// tells the user, and its title (empty: the application's title). The engine shows nothing;
// the game turns faults into notices, the authors' tool prints them.
#pragma once

#include <string>
#include <vector>

namespace qubrix {

struct Fault {
  std::string text;
  std::string title;
  friend bool operator==(const Fault&, const Fault&) = default;
};

// The faults of one run, in the order the user is to read them; empty when nothing failed.
using Faults = std::vector<Fault>;

}  // namespace qubrix
