// What the suites on a display scaled to 200 % share: the build runs them in
// a Wine prefix of their own whose dots per inch are 192
// (tests/wine-run-scaled) with VANTREL_SCALED_RUN set; anywhere else they
// skip.
#pragma once

#include <windows.h>

#include <shellscalingapi.h>

#include <gtest/gtest.h>

#include "e2e/saver_driver.h"

namespace vantrel::e2e {

// Set where the build runs the scaled suites at 192 dots per inch: a run
// without that resolution is then a failure, not a skip.
inline constexpr char ScaledRunVariable[] = "VANTREL_SCALED_RUN";
inline constexpr int ScaledDpi = 192;

// The calling thread in a DPI awareness while the owner lives.
class ThreadAwareness {
public:
    explicit ThreadAwareness(DPI_AWARENESS_CONTEXT awareness)
        : m_previous(SetThreadDpiAwarenessContext(awareness))
    {
    }
    ThreadAwareness(const ThreadAwareness&) = delete;
    ThreadAwareness& operator=(const ThreadAwareness&) = delete;
    ~ThreadAwareness()
    {
        if (m_previous)
            SetThreadDpiAwarenessContext(m_previous);
    }

private:
    DPI_AWARENESS_CONTEXT m_previous;
};

// The set-up's check that the display is scaled to the given dots per inch
// (192 unless said otherwise): the system's dots per inch
// and the primary monitor's, which the saver and the system's scaling of a
// DPI-unaware window go by. The two can differ: Wine 10 gives a monitor its
// dots per inch when the Wine server starts, so a LogPixels written while a
// server was running reaches the system's value but not the monitor's.
// Asked in per-monitor awareness, in which neither is virtualised.
inline void AssertScaledDisplay(int dpi = ScaledDpi)
{
    int system = 0;
    UINT monitorX = 0;
    UINT monitorY = 0;
    HRESULT asked = E_FAIL;
    {
        const ThreadAwareness aware(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        system = static_cast<int>(GetDpiForSystem());
        asked = GetDpiForMonitor(
            MonitorFromPoint({ 0, 0 }, MONITOR_DEFAULTTOPRIMARY), MDT_EFFECTIVE_DPI, &monitorX, &monitorY);
    }
    ASSERT_EQ(system, dpi) << "the system's dots per inch: the prefix's LogPixels was not taken up";
    ASSERT_EQ(asked, S_OK) << "the primary monitor's dots per inch could not be read";
    ASSERT_EQ(static_cast<int>(monitorX), dpi)
        << "the primary monitor's dots per inch: the LogPixels written for the run did not reach the monitor "
           "(Wine 10 reads it when the Wine server starts)";
    ASSERT_EQ(static_cast<int>(monitorY), dpi);
}

}
