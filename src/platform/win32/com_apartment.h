// COM on the calling thread for as long as the owner lives: CoInitializeEx
// on construction and, when that call began it, CoUninitialize at the end.
#pragma once

#include <objbase.h>

namespace vantrel::win32 {

class ComApartment {
public:
    explicit ComApartment(DWORD model)
        : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, model)))
    {
    }
    ~ComApartment()
    {
        if (m_initialised)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialised;
};

}
