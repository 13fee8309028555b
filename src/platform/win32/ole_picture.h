// Pictures decoded by the platform's OLE picture loader: BMP, GIF, JPEG,
// placeable WMF (and icons), from a file or from the program's resources.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text.h"
#include "pictures/picture_check.h"

namespace vantrel::win32 {

// Reads of the picture file at path what loading it looks at
// (PictureBytesToRead): a file is never read further than its kind may be
// long, and a bitmap's bytes after its rows are left unread. False when the
// file is missing or cannot be read.
bool ReadPictureFile(const Text& path, std::string& bytes);

// The natural size is the picture's HIMETRIC extent converted to pixels at
// the screen's resolution, rounded half to even.
class OlePicture {
public:
    // Natural sizes beyond the program's picture limits (WithinPictureLimits)
    // are refused: the image that holds the picture could not be made.
    // Raster pictures are refused on their headers' size already, before
    // anything is decoded. Of a file's bytes the decoder sees those loading
    // reads (PictureBytesOf), as many as its kind may have.

    OlePicture() = default;

    // Null when the file is missing, empty, unreadable, not a sound picture
    // of the four kinds (see picture_check.h) or not one the loader accepts.
    static OlePicture FromFile(const Text& path);
    // A picture stored as an RCDATA resource of the running program.
    static OlePicture FromResource(int resourceId);
    // A picture held in memory as the file's bytes.
    static OlePicture FromBytes(std::string_view bytes);

    explicit operator bool() const { return static_cast<bool>(m_picture); }

    // The natural size in pixels; zero when there is no picture or its size
    // is out of range.
    std::int32_t WidthPx() const { return m_widthPx; }
    std::int32_t HeightPx() const { return m_heightPx; }

    // Draws the whole picture into the rectangle (0, 0, width, height) of dc.
    bool Render(HDC dc, std::int32_t width, std::int32_t height) const;
    // Draws the whole picture at its natural size with its top-left corner
    // at (left, top) of dc, which clips it: a part of the picture drawn into
    // an image of that part's size.
    bool RenderAt(HDC dc, std::int32_t left, std::int32_t top) const;

    // The orientation tag of a JPEG's EXIF block (jpeg_orientation.h), 1 for
    // every other picture: the decoder draws the stored pixels, which this
    // tells how to stand upright.
    int Orientation() const { return m_orientation; }

private:
    explicit OlePicture(Microsoft::WRL::ComPtr<IPicture> picture);
    bool Draw(HDC dc, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) const;

    Microsoft::WRL::ComPtr<IPicture> m_picture;
    OLE_XSIZE_HIMETRIC m_widthHimetric = 0;
    OLE_YSIZE_HIMETRIC m_heightHimetric = 0;
    std::int32_t m_widthPx = 0;
    std::int32_t m_heightPx = 0;
    int m_orientation = 1;
};

}
