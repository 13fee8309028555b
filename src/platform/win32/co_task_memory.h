// Memory that COM or the shell allocated for the caller: CoTaskMemFree on
// release.
#pragma once

#include <objbase.h>

#include <memory>

namespace vantrel::win32 {

struct CoTaskMemoryFree {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};

template<typename T>
using CoTaskMemory = std::unique_ptr<T, CoTaskMemoryFree>;

}
