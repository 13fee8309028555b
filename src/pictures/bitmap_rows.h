// Some rows of a bitmap file apart from the others: a bitmap file of the
// same kind, its headers and colour table as they are, that holds only the
// rows asked for, one after another, so that a decoder gives exactly those
// rows' pixels and never makes the others. Rows stored as they are copied;
// run-length rows are taken from where each begins in the runs, with the
// pixels the runs skip left skipped. The program holds then what the rows
// asked for need, whatever size the header declares.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class BitmapRows {
public:
    // Walks the bytes of a sound bitmap (picture_check.h) once; invalid for
    // anything else. The bytes must outlive the object.
    explicit BitmapRows(std::string_view bytes);

    bool Valid() const { return m_valid; }
    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }

    // The bitmap file whose row j (counted from the top) is the picture's
    // row rows[j]; rows ascending, each once, within the picture. Empty when
    // they are not.
    std::string FileOf(std::span<const std::int32_t> rows) const;

private:
    // Where a row's runs begin: the offset of its first code in the bytes
    // and the column it starts at; a row the runs never enter has none.
    struct RunStart {
        std::size_t Offset = 0;
        std::int32_t Column = 0;
        bool Entered = false;
    };
    void WalkRuns();
    void AppendRunRow(std::string& out, std::int32_t fileRow) const;

    std::string_view m_bytes;
    bool m_valid = false;
    bool m_runLength = false;
    bool m_fourBits = false;
    bool m_topDown = false;
    bool m_coreHeader = false;
    std::uint32_t m_offBits = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::uint64_t m_stride = 0;
    // By row as the file stores it (bottom-up for run-length rows).
    std::vector<RunStart> m_runStarts;
};

}
