// Picture files made by the tests themselves, byte by byte, of known sizes
// and colours: 24-bit BMPs, GIFs (optionally with a transparent colour) and
// placeable WMFs of filled rectangles. Colours are 0xRRGGBB.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::test {

using PixelColour = std::function<std::uint32_t(int x, int y)>;

inline void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up BMP whose pixel (x, y) has colour(x, y).
inline std::string BmpBytes(int width, int height, const PixelColour& colour)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    std::string out = "BM";
    PutLe(out, 54 + rowBytes * height, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, width, 4);
    PutLe(out, height, 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    for (int i = 0; i < 6; ++i)
        PutLe(out, 0, 4);
    out.reserve(out.size() + static_cast<std::size_t>(rowBytes) * height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            PutLe(out, c & 0xFF, 1);
            PutLe(out, (c >> 8) & 0xFF, 1);
            PutLe(out, (c >> 16) & 0xFF, 1);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

inline std::string SolidBmpBytes(int width, int height, std::uint32_t colour)
{
    return BmpBytes(width, height, [colour](int, int) { return colour; });
}

// A GIF89a with a 256-entry colour table (palette, padded with black) whose
// pixel (x, y) is palette entry index(x, y); transparentIndex >= 0 marks that
// entry transparent. The image data is LZW with a clear code before the
// code table would grow, so every code is 9 bits wide.
inline std::string GifBytes(int width, int height, const std::vector<std::uint32_t>& palette,
    const std::function<int(int x, int y)>& index, int transparentIndex = -1)
{
    std::string out = "GIF89a";
    PutLe(out, width, 2);
    PutLe(out, height, 2);
    out.push_back(static_cast<char>(0xF7)); // global table of 256 entries, 8 bits of colour
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
        out.push_back(static_cast<char>((c >> 16) & 0xFF));
        out.push_back(static_cast<char>((c >> 8) & 0xFF));
        out.push_back(static_cast<char>(c & 0xFF));
    }
    if (transparentIndex >= 0) {
        out += "\x21\xF9\x04\x01";
        PutLe(out, 0, 2);
        out.push_back(static_cast<char>(transparentIndex));
        out.push_back(0);
    }
    out.push_back(0x2C);
    PutLe(out, 0, 2);
    PutLe(out, 0, 2);
    PutLe(out, width, 2);
    PutLe(out, height, 2);
    out.push_back(0);
    out.push_back(8); // minimum code size

    std::string data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    auto emit = [&](std::uint32_t code) {
        bits |= code << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            data.push_back(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    constexpr std::uint32_t Clear = 256, End = 257;
    int sinceClear = 0;
    emit(Clear);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (sinceClear == 250) {
                emit(Clear);
                sinceClear = 0;
            }
            emit(static_cast<std::uint32_t>(index(x, y)));
            ++sinceClear;
        }
    emit(End);
    if (bitCount > 0)
        data.push_back(static_cast<char>(bits & 0xFF));
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<char>(length));
        out.append(data, at, length);
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}

struct MetafileRect {
    int left, top, right, bottom; // in the metafile's own units, right and bottom outside
    std::uint32_t colour;
};

// A placeable WMF of width x height units at unitsPerInch, its window set to
// those units, filled rectangles drawn without an outline; what no rectangle
// covers is left unpainted.
inline std::string PlaceableWmfBytes(int width, int height, int unitsPerInch, const std::vector<MetafileRect>& rects)
{
    std::vector<std::vector<std::uint16_t>> records;
    auto colourWords = [](std::uint32_t c) {
        const std::uint32_t colourRef = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
        return std::vector<std::uint16_t> { static_cast<std::uint16_t>(colourRef & 0xFFFF),
            static_cast<std::uint16_t>(colourRef >> 16) };
    };
    records.push_back({ 0x020B, 0, 0 }); // SetWindowOrg y, x
    records.push_back(
        { 0x020C, static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width) }); // SetWindowExt
    records.push_back({ 0x02FA, 5, 0, 0, 0, 0 }); // CreatePenIndirect, a null pen
    records.push_back({ 0x012D, 0 });             // SelectObject 0
    std::uint16_t object = 1;
    for (const MetafileRect& r : rects) {
        std::vector<std::uint16_t> brush { 0x02FC, 0 }; // CreateBrushIndirect, solid
        for (std::uint16_t w : colourWords(r.colour))
            brush.push_back(w);
        brush.push_back(0);
        records.push_back(brush);
        records.push_back({ 0x012D, object++ });
        // A rectangle without an outline fills up to one unit short of its
        // right and bottom edges.
        records.push_back({ 0x041B, static_cast<std::uint16_t>(r.bottom + 1), static_cast<std::uint16_t>(r.right + 1),
            static_cast<std::uint16_t>(r.top), static_cast<std::uint16_t>(r.left) });
    }
    records.push_back({ 0x0000 }); // end of file

    std::string body;
    std::uint32_t totalWords = 9;
    std::uint32_t largest = 0;
    for (const auto& record : records) {
        const std::uint32_t words = 2 + static_cast<std::uint32_t>(record.size());
        PutLe(body, words, 4);
        for (std::uint16_t w : record)
            PutLe(body, w, 2);
        totalWords += words;
        largest = std::max(largest, words);
    }

    std::string out;
    std::vector<std::uint16_t> placeable { 0xCDD7, 0x9AC6, 0, 0, 0, static_cast<std::uint16_t>(width),
        static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(unitsPerInch), 0, 0 };
    std::uint16_t checksum = 0;
    for (std::uint16_t w : placeable) {
        PutLe(out, w, 2);
        checksum ^= w;
    }
    PutLe(out, checksum, 2);
    PutLe(out, 1, 2);      // in memory
    PutLe(out, 9, 2);      // header words
    PutLe(out, 0x0300, 2); // version
    PutLe(out, totalWords, 4);
    PutLe(out, object, 2); // objects
    PutLe(out, largest, 4);
    PutLe(out, 0, 2);
    return out + body;
}

}
