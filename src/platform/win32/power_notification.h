// A window's registration for the changes of the console display's power
// state (off, on, dimmed), which the system then reports to it in
// WM_POWERBROADCAST / PBT_POWERSETTINGCHANGE; the owner undoes it once.
#pragma once

#include <windows.h>

#include <utility>

namespace vantrel::win32 {

// The two calls of a registration: the system's in the program, a test's own
// where it makes the registration fail or counts the calls. Register gives
// null when the window cannot be registered.
struct DisplayStateRegistration {
    HPOWERNOTIFY (*Register)(HWND window) = nullptr;
    BOOL (*Unregister)(HPOWERNOTIFY registration) = nullptr;
};

inline HPOWERNOTIFY RegisterForConsoleDisplayState(HWND window)
{
    return RegisterPowerSettingNotification(window, &GUID_CONSOLE_DISPLAY_STATE, DEVICE_NOTIFY_WINDOW_HANDLE);
}

inline BOOL UnregisterPowerSetting(HPOWERNOTIFY registration)
{
    return UnregisterPowerSettingNotification(registration);
}

inline constexpr DisplayStateRegistration SystemDisplayStateRegistration { &RegisterForConsoleDisplayState,
    &UnregisterPowerSetting };

// Sole owner of one registration: undone exactly once, by Reset or at the
// owner's end. Holds nothing when the registration failed.
class PowerNotification {
public:
    PowerNotification() = default;
    PowerNotification(HPOWERNOTIFY registration, BOOL (*unregister)(HPOWERNOTIFY))
        : m_registration(registration)
        , m_unregister(unregister)
    {
    }
    PowerNotification(PowerNotification&& other) noexcept
        : m_registration(std::exchange(other.m_registration, nullptr))
        , m_unregister(other.m_unregister)
    {
    }
    PowerNotification& operator=(PowerNotification&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_registration = std::exchange(other.m_registration, nullptr);
            m_unregister = other.m_unregister;
        }
        return *this;
    }
    PowerNotification(const PowerNotification&) = delete;
    PowerNotification& operator=(const PowerNotification&) = delete;
    ~PowerNotification() { Reset(); }

    explicit operator bool() const { return m_registration != nullptr; }
    void Reset()
    {
        if (m_registration && m_unregister)
            m_unregister(m_registration);
        m_registration = nullptr;
    }

private:
    HPOWERNOTIFY m_registration = nullptr;
    BOOL (*m_unregister)(HPOWERNOTIFY) = nullptr;
};

}
