// Faults returned by the engine, told to the user: each one a notice, in order.
#pragma once

#include "engine/Fault.h"
#include "game/Notices.h"

namespace qubrix::game {

inline void tellFault(Notices& notices, const Fault& fault) { notices.notify(fault.text, fault.title); }

inline void tellFaults(Notices& notices, const Faults& faults) {
  for (const Fault& fault : faults) tellFault(notices, fault);
}

}  // namespace qubrix::game
