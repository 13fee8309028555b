// A gate that stalls the decodes ahead of one picture until the test opens
// it: the stand-in for a decode that hangs (a file on a network folder that
// does not answer, a decoder stuck on a file). A held decode waits at most
// MaxHoldMs, so that a test that fails cannot hang the run.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

#include "core/text.h"

namespace vantrel::test {

class DecodeGate {
public:
    static constexpr DWORD MaxHoldMs = 60'000;

    DecodeGate()
        : m_open(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
    }
    ~DecodeGate()
    {
        Open();
        CloseHandle(m_open);
    }
    DecodeGate(const DecodeGate&) = delete;
    DecodeGate& operator=(const DecodeGate&) = delete;

    // The hold for a picture box's workers: a decode of path waits here.
    std::function<void(const Text&)> HoldFor(Text path)
    {
        return [this, path](const Text& decoding) {
            if (decoding != path)
                return;
            ++m_held;
            WaitForSingleObject(m_open, MaxHoldMs);
        };
    }
    void Open() { SetEvent(m_open); }
    // How many decodes have come to the gate.
    int Held() const { return m_held; }

private:
    HANDLE m_open;
    std::atomic<int> m_held = 0;
};

}
