// A board for the tests of what happens where the techniques stall.
#pragma once

namespace qubrix::testing {

// A 12-row board under the diagonal rule, one solution, that the techniques cannot finish: the
// forcing chains give up within their budget.
inline constexpr const char* kStallingBoard =
    "0,0,7,3,8,0,0,0,0,0,1,0;0,0,0,8,0,0,4,0,11,0,0,12;1,0,0,0,3,0,6,0,7,0,0,0;0,3,0,0,0,0,0,6,1,0,0,7;0,0,0,11,0,0,0,2,0,10,0,0;10,0,0,0,0,0,0,0,0,0,0,0;0,0,4,10,0,0,0,0,0,0,0,0;0,0,0,1,0,6,2,8,0,0,0,0;6,0,0,0,11,4,0,0,10,2,0,3;0,0,11,0,0,0,8,5,6,0,0,0;9,0,1,0,0,0,0,0,0,0,0,0;0,0,0,0,6,9,0,0,3,0,0,0";
inline constexpr int kStallingBoardSize = 12;

}  // namespace qubrix::testing
