// The picture list: full picture paths, at most MaxImageCount of them, in
// the order a scan found them or sorted ascending by UTF-16 code unit.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"

namespace vantrel {

inline constexpr std::int16_t MaxImageCount = 32767;

// Full picture paths in the order a scan found them, or sorted; at most
// MaxImageCount of them.
class ImageList {
public:
    std::size_t Count() const { return m_paths.size(); }
    bool Empty() const { return m_paths.empty(); }
    bool Full() const { return m_paths.size() >= static_cast<std::size_t>(MaxImageCount); }
    const Text& operator[](std::size_t index) const { return m_paths[index]; }
    const std::vector<Text>& Paths() const { return m_paths; }

    // False, with the list as it was, when it is full.
    bool Add(Text path);
    // Ascending by UTF-16 code unit.
    void Sort();

    bool operator==(const ImageList&) const = default;

private:
    std::vector<Text> m_paths;
};

// Sorts the list ascending by code unit.
void SortImageList(ImageList& list);

}
