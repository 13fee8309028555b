// The pixels of a picture kept for one drawing of it, taken from the stored
// rows as a decoder gives them, one after another. Kept pixel (x, y) shows
// the upright pixel (columns[x], rows[y]) of the picture that the
// orientation tag stands upright (picture_orientation.h), so the kept image
// is what the drawing shows: for a stretch, the columns and rows it picks,
// repeated or dropped; for an unscaled copy, the ones that land on the
// destination. Nothing of the picture is held beyond the kept image and the
// one row at hand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/picture_orientation.h"

namespace vantrel {

class PixelPick {
public:
    PixelPick() = default;
    // Invalid (Valid() false) when the stored size has no area or an upright
    // column or row lies outside the upright picture.
    PixelPick(PixelSize stored, int orientation, std::vector<std::int32_t> columns, std::vector<std::int32_t> rows);

    bool Valid() const { return m_valid; }
    // columns.size() x rows.size().
    PixelSize Kept() const { return m_kept; }
    // The stored rows the kept pixels come from, ascending, each once.
    const std::vector<std::int32_t>& StoredRows() const { return m_storedRows; }
    // The stored columns they come from lie in [FirstStoredColumn,
    // EndStoredColumn).
    std::int32_t FirstStoredColumn() const { return m_firstColumn; }
    std::int32_t EndStoredColumn() const { return m_endColumn; }

    // Writes the kept pixels that come from stored row `row` into kept
    // (Kept().Width x Kept().Height pixels, rows top-down); rowPixels holds
    // that row's stored columns from FirstStoredColumn to EndStoredColumn.
    // False, writing nothing, for a row not among StoredRows or spans that
    // are too short.
    bool Scatter(std::int32_t row, std::span<const std::uint32_t> rowPixels, std::span<std::uint32_t> kept) const;

private:
    bool m_valid = false;
    bool m_swapsAxes = false;
    PixelSize m_kept;
    // Along the kept axis that runs with the stored rows (the kept rows, or
    // the kept columns when the tag swaps the axes): the stored row of each
    // entry; along the other, the stored column.
    std::vector<std::int32_t> m_storedRowOf;
    std::vector<std::int32_t> m_storedColumnOf;
    std::vector<std::int32_t> m_storedRows;
    // The entries of each stored row, grouped in the order of m_storedRows:
    // those of m_storedRows[i] are m_entries[m_groupStart[i] ..
    // m_groupStart[i + 1]).
    std::vector<std::int32_t> m_entries;
    std::vector<std::size_t> m_groupStart;
    std::int32_t m_firstColumn = 0;
    std::int32_t m_endColumn = 0;
};

}
