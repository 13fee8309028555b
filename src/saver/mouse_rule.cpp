// The rule by which a mouse movement ends the saver.
#include "saver/mouse_rule.h"

namespace vantrel {

MouseVerdict ApplyMouseMove(MouseState& state, bool testRun, float x, float y)
{
    if (testRun)
        return MouseVerdict::KeepRunning;
    if (state.Seen == 0) {
        state.FirstX = x;
        state.FirstY = y;
        state.Seen = -1;
        return MouseVerdict::KeepRunning;
    }
    if (x == state.FirstX || y == state.FirstY)
        return MouseVerdict::KeepRunning;
    return MouseVerdict::End;
}

}
