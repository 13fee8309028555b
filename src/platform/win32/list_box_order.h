// The order a sorted list box holds its entries in, worked out once for a
// whole set of them, so that they go in at its end without a search each.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "core/text.h"

namespace vantrel::win32 {

// The entries' indices in the order a list box with LBS_SORT and the locale
// keeps them: the order of CompareStringW with NORM_IGNORECASE, the list
// box's own comparison. None when two entries compare equal (the list box
// then places them by the order it was given them in) or the locale gives no
// sort keys: only the list box's own inserts give its order then.
std::optional<std::vector<std::size_t>> SortedListBoxOrder(LCID locale, const std::vector<Text>& entries);

}
