// The order in which a sorted list box holds its entries, worked out once
// for a whole set of them, so that each can be added at its end.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "core/text.h"

namespace vantrel::win32 {

// Added in this order, the entries need no search of the list box for their
// places. The entries' indices in the order a list box with LBS_SORT and the locale
// keeps them: the order of CompareStringW with NORM_IGNORECASE, the list
// box's own comparison. None when two entries compare equal (the list box
// then places them by the order it was given them in) or the locale gives no
// sort keys: only the list box's own inserts give its order then.
std::optional<std::vector<std::size_t>> SortedListBoxOrder(LCID locale, const std::vector<Text>& entries);

}
