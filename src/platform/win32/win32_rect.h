// The program's pixel rectangles as the platform's: both hold their left
// and top edges and not their right and bottom ones.
#pragma once

#include <windows.h>

#include "core/pixel_rect.h"

namespace vantrel::win32 {

inline RECT ToRect(const PixelRect& rect) noexcept { return { rect.Left, rect.Top, rect.Right, rect.Bottom }; }

}
