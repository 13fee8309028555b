// The kept pixels of a drawing, gathered stored row by stored row.
#include "pictures/picture_pick.h"

#include "pictures/jpeg_orientation.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

bool SwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

// The tags that count an axis from its far end: the stored row of upright
// row y (or of upright column x, axes swapped) and the stored column of
// upright column x (or of upright row y).
bool FlipsRows(int orientation) { return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7; }
bool FlipsColumns(int orientation)
{
    return orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
}

bool AllWithin(const std::vector<std::int32_t>& values, std::int32_t end)
{
    return std::all_of(values.begin(), values.end(), [end](std::int32_t v) { return v >= 0 && v < end; });
}

}

PixelPick::PixelPick(
    PixelSize stored, int orientation, std::vector<std::int32_t> columns, std::vector<std::int32_t> rows)
{
    if (orientation < 1 || orientation > 8)
        orientation = UprightOrientation;
    const PixelSize upright = UprightSize(stored, orientation);
    if (stored.Width <= 0 || stored.Height <= 0 || columns.empty() || rows.empty() || !AllWithin(columns, upright.Width)
        || !AllWithin(rows, upright.Height))
        return;
    m_swapsAxes = SwapsAxes(orientation);
    m_kept = { static_cast<std::int32_t>(columns.size()), static_cast<std::int32_t>(rows.size()) };
    // The upright axis that runs with the stored rows, and the other.
    std::vector<std::int32_t>& alongRows = m_swapsAxes ? columns : rows;
    std::vector<std::int32_t>& alongColumns = m_swapsAxes ? rows : columns;
    for (std::int32_t& row : alongRows)
        row = FlipsRows(orientation) ? stored.Height - 1 - row : row;
    for (std::int32_t& column : alongColumns)
        column = FlipsColumns(orientation) ? stored.Width - 1 - column : column;
    m_storedRowOf = std::move(alongRows);
    m_storedColumnOf = std::move(alongColumns);
    const auto [first, last] = std::minmax_element(m_storedColumnOf.begin(), m_storedColumnOf.end());
    m_firstColumn = *first;
    m_endColumn = *last + 1;

    m_entries.resize(m_storedRowOf.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i] = static_cast<std::int32_t>(i);
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [&](std::int32_t a, std::int32_t b) { return m_storedRowOf[a] < m_storedRowOf[b]; });
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const std::int32_t row = m_storedRowOf[static_cast<std::size_t>(m_entries[i])];
        if (m_storedRows.empty() || m_storedRows.back() != row) {
            m_storedRows.push_back(row);
            m_groupStart.push_back(i);
        }
    }
    m_groupStart.push_back(m_entries.size());
    m_valid = true;
}

bool PixelPick::Scatter(std::int32_t row, std::span<const std::uint32_t> rowPixels, std::span<std::uint32_t> kept) const
{
    const auto found = std::lower_bound(m_storedRows.begin(), m_storedRows.end(), row);
    const auto width = static_cast<std::size_t>(m_kept.Width);
    if (!m_valid || found == m_storedRows.end() || *found != row
        || rowPixels.size() < static_cast<std::size_t>(m_endColumn - m_firstColumn)
        || kept.size() < width * static_cast<std::size_t>(m_kept.Height))
        return false;
    const auto group = static_cast<std::size_t>(found - m_storedRows.begin());
    for (std::size_t i = m_groupStart[group]; i < m_groupStart[group + 1]; ++i) {
        const auto entry = static_cast<std::size_t>(m_entries[i]);
        if (!m_swapsAxes) {
            // A kept row: across it, the stored columns of the kept columns.
            std::uint32_t* out = kept.data() + entry * width;
            for (std::size_t x = 0; x < width; ++x)
                out[x] = rowPixels[static_cast<std::size_t>(m_storedColumnOf[x] - m_firstColumn)];
        } else {
            // A kept column: down it, the stored columns of the kept rows.
            for (std::size_t y = 0; y < m_storedColumnOf.size(); ++y)
                kept[y * width + entry] = rowPixels[static_cast<std::size_t>(m_storedColumnOf[y] - m_firstColumn)];
        }
    }
    return true;
}

}
