// The rule by which mouse movement ends the saver: the first reported
// position is stored and never replaced; the saver ends once a report
// differs from it on both axes. A test run (no argument text) ignores moves.
#pragma once

#include <cstdint>

namespace vantrel {

struct MouseState {
    float FirstX = 0;
    float FirstY = 0;
    std::int16_t Seen = 0; // -1 once the first position is stored
};

enum class MouseVerdict { KeepRunning, End };

MouseVerdict ApplyMouseMove(MouseState& state, bool testRun, float x, float y);

}
