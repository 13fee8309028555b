// The list box's order from the locale's sort keys, checked entry by entry
// against the list box's own comparison.
#include "platform/win32/list_box_order.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

constexpr DWORD ListBoxComparison = NORM_IGNORECASE;

// The entry's sort key under the list box's comparison: byte strings whose
// order is that of CompareStringW with the same flags. None when the
// locale gives none.
std::optional<std::string> SortKey(LCID locale, const Text& entry)
{
    const int size = LCMapStringW(locale, LCMAP_SORTKEY | ListBoxComparison, Wide(entry), -1, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::string key(static_cast<std::size_t>(size), '\0');
    if (LCMapStringW(
            locale, LCMAP_SORTKEY | ListBoxComparison, Wide(entry), -1, reinterpret_cast<wchar_t*>(key.data()), size)
        != size)
        return std::nullopt;
    return key;
}

}

std::optional<std::vector<std::size_t>> SortedListBoxOrder(LCID locale, const std::vector<Text>& entries)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const Text& entry : entries) {
        std::optional<std::string> key = SortKey(locale, entry);
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // Each entry must come strictly before the next by the list box's own
    // comparison; anything else (two equal entries, keys that disagree with
    // it) leaves the order to the list box.
    for (std::size_t i = 1; i < order.size(); ++i)
        if (CompareStringW(locale, ListBoxComparison, Wide(entries[order[i - 1]]), -1, Wide(entries[order[i]]), -1)
            != CSTR_LESS_THAN)
            return std::nullopt;
    return order;
}

}
