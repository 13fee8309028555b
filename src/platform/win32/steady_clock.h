// The one steady clock of the saver and the dialog: milliseconds from an
// arbitrary start, never going back, at the performance counter's resolution.
#pragma once

namespace vantrel::win32 {

// 0 where the system has no performance counter.
double SteadyMilliseconds();

}
