// Pictures decoded by the platform's imaging component (WIC) into memory
// pixels, without a GDI call: JPEG and GIF, as the OLE loader draws them.
#pragma once

#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.h"
#include "pictures/picture_check.h"

namespace vantrel::win32 {

// As the decode makes no GDI call, on a worker thread it leaves the drawing
// of the frames alone: under Wine 8 the OLE loader decodes while it holds the
// process-wide GDI lock, which every drawing call of the user-interface
// thread then waits for. Only the kinds whose pixels come out exactly as the
// OLE loader draws them decode here (JPEG and GIF, the same decoders behind
// both); bitmaps and metafiles stay with the OLE loader.
class WicPicture {
public:
    WicPicture() = default;

    // Whether pictures of this kind decode here.
    static bool Decodes(PictureKind kind);

    // Null when the bytes are not a sound picture of a kind decoded here
    // (the checks and limits of OlePicture), or the imaging component
    // cannot read them. Nothing is decoded yet beyond the headers.
    static WicPicture FromBytes(std::string_view bytes);
    // The same, taking the bytes over when they open (bytes is then empty)
    // rather than copying them; they are left as they were otherwise.
    static WicPicture Open(std::string& bytes);

    explicit operator bool() const { return static_cast<bool>(m_source); }
    // Lets go of the decoder and hands back the file's bytes.
    std::string TakeBytes();

    // The size in pixels, which is the OLE loader's natural size of these
    // kinds; zero when there is no picture.
    std::int32_t WidthPx() const { return m_widthPx; }
    std::int32_t HeightPx() const { return m_heightPx; }
    // The orientation tag of a JPEG's EXIF block, 1 for a GIF.
    int Orientation() const { return m_orientation; }

    // Decodes the picture into pixels (WidthPx x HeightPx of 0x00RRGGBB, rows
    // top-down without padding), its transparent parts in backColour, as the
    // OLE loader renders it over that colour. False when the span is too
    // small or the decode fails.
    bool Render(std::span<std::uint32_t> pixels, Rgb backColour) const;
    // The same for the stored rows [firstRow, firstRow + rowCount) and
    // columns [firstColumn, endColumn), rows of endColumn - firstColumn
    // pixels one after another.
    bool RenderRows(std::int32_t firstRow, std::int32_t rowCount, std::int32_t firstColumn, std::int32_t endColumn,
        std::span<std::uint32_t> pixels, Rgb backColour) const;

private:
    // The file's bytes, which the component's stream reads from; declared
    // first, so that they outlive the objects that read them.
    std::string m_bytes;
    Microsoft::WRL::ComPtr<IWICImagingFactory> m_factory;
    Microsoft::WRL::ComPtr<IWICStream> m_stream;
    Microsoft::WRL::ComPtr<IWICBitmapSource> m_source; // the first frame as 32-bit BGRA
    std::int32_t m_widthPx = 0;
    std::int32_t m_heightPx = 0;
    int m_orientation = 1;
};

}
