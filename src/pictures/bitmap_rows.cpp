// A bitmap's rows apart: stored rows copied, run-length rows found once by
// a walk of the runs and taken from where each begins.
#include "pictures/bitmap_rows.h"

#include <algorithm>

#include "pictures/picture_check.h"

namespace vantrel {

namespace {

std::uint32_t Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint32_t Le16(std::string_view b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Le32(std::string_view b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

void PutLe32(std::string& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

constexpr std::size_t FileHeader = 14;
enum Compression : std::uint32_t { Rle8 = 1, Rle4 = 2 };

// The bytes of an absolute run of `count` pixels: padded to a whole word.
std::size_t AbsoluteBytes(std::uint32_t count, bool fourBits)
{
    const std::size_t bytes = fourBits ? (count + 1) / 2 : count;
    return (bytes + 1) & ~std::size_t { 1 };
}

}

BitmapRows::BitmapRows(std::string_view bytes)
    : m_bytes(bytes)
{
    const PictureCheck check = CheckPictureBytes(bytes);
    if (check.Kind != PictureKind::Bitmap || check.Verdict != PictureVerdict::Sound)
        return;
    m_width = check.Width;
    m_height = check.Height;
    m_offBits = Le32(bytes, 10);
    const std::uint32_t infoSize = Le32(bytes, 14);
    m_coreHeader = infoSize == 12;
    const std::uint32_t bitCount = m_coreHeader ? Le16(bytes, 24) : Le16(bytes, 28);
    const std::uint32_t compression = m_coreHeader ? 0 : Le32(bytes, 30);
    m_topDown = !m_coreHeader && static_cast<std::int32_t>(Le32(bytes, 22)) < 0;
    m_runLength = compression == Rle8 || compression == Rle4;
    m_fourBits = compression == Rle4;
    m_stride = (static_cast<std::uint64_t>(m_width) * bitCount + 31) / 32 * 4;
    if (m_runLength)
        WalkRuns();
    m_valid = true;
}

// The runs' codes, from the bottom row up: a count and a colour; or 0 and
// then 0 (the row's end), 1 (the picture's end), 2 and a step right and up,
// or a count of 3 or more pixels given one by one.
void BitmapRows::WalkRuns()
{
    m_runStarts.assign(static_cast<std::size_t>(m_height), RunStart {});
    std::size_t at = m_offBits;
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool entered = false; // the codes of row y have begun
    const std::string_view b = m_bytes;
    while (at + 1 < b.size() && y < m_height) {
        if (!entered) {
            m_runStarts[static_cast<std::size_t>(y)]
                = { at, static_cast<std::int32_t>(std::min<std::int64_t>(x, m_width)), true };
            entered = true;
        }
        const std::uint32_t first = Byte(b, at);
        const std::uint32_t second = Byte(b, at + 1);
        at += 2;
        if (first != 0) {
            x += first;
            continue;
        }
        if (second == 0) {
            x = 0;
            ++y;
            entered = false;
        } else if (second == 1) {
            return;
        } else if (second == 2) {
            if (at + 1 >= b.size())
                return;
            x += Byte(b, at);
            const std::uint32_t up = Byte(b, at + 1);
            at += 2;
            if (up != 0) {
                y += up;
                entered = false;
            }
        } else {
            at += AbsoluteBytes(second, m_fourBits);
            x += second;
        }
    }
}

// One stored row's codes, from where it begins to the code that leaves it,
// then its end: a row the runs never enter is all skipped pixels.
void BitmapRows::AppendRunRow(std::string& out, std::int32_t fileRow) const
{
    const RunStart& start = m_runStarts[static_cast<std::size_t>(fileRow)];
    if (start.Entered) {
        for (std::int32_t skip = start.Column; skip > 0; skip -= 255) {
            out += std::string("\0\x02", 2);
            out += static_cast<char>(std::min(skip, 255));
            out += '\0';
        }
        const std::string_view b = m_bytes;
        std::size_t at = start.Offset;
        while (at + 1 < b.size()) {
            const std::uint32_t first = Byte(b, at);
            const std::uint32_t second = Byte(b, at + 1);
            std::size_t length = 2;
            if (first == 0) {
                if (second == 0 || second == 1)
                    break;
                if (second == 2) {
                    if (at + 3 >= b.size() || Byte(b, at + 3) != 0)
                        break; // a step up leaves the row
                    length = 4;
                } else {
                    length = 2 + AbsoluteBytes(second, m_fourBits);
                }
            }
            length = std::min(length, b.size() - at);
            out.append(b.substr(at, length));
            at += length;
        }
    }
    out += std::string("\0\0", 2);
}

std::string BitmapRows::FileOf(std::span<const std::int32_t> rows) const
{
    if (!m_valid || rows.empty() || rows.front() < 0 || rows.back() >= m_height
        || !std::is_sorted(rows.begin(), rows.end()) || std::adjacent_find(rows.begin(), rows.end()) != rows.end())
        return {};
    // The rows as the file stores them: bottom-up unless the header says
    // top-down, so the new file's stored order is the rows' reversed.
    std::vector<std::int32_t> stored(rows.begin(), rows.end());
    if (!m_topDown) {
        for (std::int32_t& row : stored)
            row = m_height - 1 - row;
        std::reverse(stored.begin(), stored.end());
    }
    std::string out(m_bytes.substr(0, m_offBits));
    for (const std::int32_t row : stored) {
        if (m_runLength) {
            AppendRunRow(out, row);
        } else {
            out.append(m_bytes.substr(static_cast<std::size_t>(m_offBits + m_stride * static_cast<std::uint64_t>(row)),
                static_cast<std::size_t>(m_stride)));
        }
    }
    if (m_runLength) {
        // The picture's end in place of the last row's.
        out.resize(out.size() - 2);
        out += std::string("\0\x01", 2);
    }
    const auto count = static_cast<std::int32_t>(rows.size());
    PutLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    if (m_coreHeader) {
        out[20] = static_cast<char>(count & 0xFF);
        out[21] = static_cast<char>((count >> 8) & 0xFF);
    } else {
        PutLe32(out, 22, static_cast<std::uint32_t>(m_topDown ? -count : count));
        PutLe32(out, 34, static_cast<std::uint32_t>(out.size() - m_offBits));
    }
    return out;
}

}
