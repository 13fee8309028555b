// Set-up procedures run each statement on its own: one that fails is skipped
// and the next one runs, without any report.
#pragma once

namespace vantrel {

template<typename Step>
void Guarded(Step&& step) noexcept
{
    try {
        step();
    } catch (...) { // NOLINT(bugprone-empty-catch): skipped without a report, as above
    }
}

}
