// The OLE loader's decode of a checked file's bytes through a stream, its
// natural size in pixels, and its rendering into a DC.
#include "platform/win32/ole_picture.h"

#include <cstring>
#include <string>

#include "core/numeric.h"
#include "pictures/jpeg_orientation.h"
#include "platform/win32/gdi.h"
#include "platform/win32/win32_file_system.h"

namespace vantrel::win32 {

namespace {

using Microsoft::WRL::ComPtr;

// Global memory handed to a stream that frees it when released.
struct GlobalMemory {
    HGLOBAL handle = nullptr;
    ~GlobalMemory()
    {
        if (handle)
            GlobalFree(handle);
    }
};

// Checks the bytes, copies them into global memory, wraps that in a stream and has the OLE loader
// read it; null as soon as one step fails.
ComPtr<IPicture> Decode(std::string_view bytes)
{
    // Cut down before the check, so that the check, the copy and the length given to the loader
    // all cover the same bytes.
    bytes = PictureBytesOf(bytes);
    if (bytes.empty())
        return nullptr;
    // The decoder sees only complete pictures of the four kinds, of a size
    // the program can hold.
    if (CheckPictureBytes(bytes).Verdict != PictureVerdict::Sound)
        return nullptr;
    // CreateStreamOnHGlobal needs movable memory, which has to be locked to get a pointer for the
    // copy.
    GlobalMemory memory { GlobalAlloc(GMEM_MOVEABLE, bytes.size()) };
    if (!memory.handle)
        return nullptr;
    void* target = GlobalLock(memory.handle);
    if (!target)
        return nullptr;
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory.handle);

    ComPtr<IStream> stream;
    // TRUE makes the stream free the memory on its release. Ownership passes only on success:
    // after a failure the handle is still set and GlobalMemory frees it.
    if (FAILED(CreateStreamOnHGlobal(memory.handle, TRUE, &stream)))
        return nullptr;
    memory.handle = nullptr; // the stream owns it now

    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicture(stream.Get(), static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
            reinterpret_cast<void**>(picture.GetAddressOf()))))
        return nullptr;
    return picture;
}

std::int32_t HimetricToPixels(long himetric, int dotsPerInch)
{
    // An inch is 2540 HIMETRIC units: at 96 dots per inch an extent of 1000 gives 37.8, so 38
    // pixels.
    return RoundToInt32(static_cast<double>(himetric) * dotsPerInch / 2540.0);
}

}

// The members are set only after every check has passed, so a refused picture leaves the object
// empty, with both sizes zero.
OlePicture::OlePicture(ComPtr<IPicture> picture)
{
    if (!picture)
        return;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (FAILED(picture->get_Width(&width)) || FAILED(picture->get_Height(&height)) || width <= 0 || height <= 0)
        return;
    // A null window gives the screen's context; without one, or with a resolution that is not
    // positive, 96 dots per inch stands in.
    WindowDc screen { nullptr };
    const int dpiX = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 96;
    const int dpiY = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
    const std::int32_t widthPx = HimetricToPixels(width, dpiX > 0 ? dpiX : 96);
    const std::int32_t heightPx = HimetricToPixels(height, dpiY > 0 ? dpiY : 96);
    if (!WithinPictureLimits(widthPx, heightPx))
        return;
    m_picture = std::move(picture);
    m_widthHimetric = width;
    m_heightHimetric = height;
    m_widthPx = widthPx;
    m_heightPx = heightPx;
}

OlePicture OlePicture::FromBytes(std::string_view bytes)
{
    OlePicture picture(Decode(bytes));
    // Read only for a picture that loaded; otherwise the orientation keeps its default of 1.
    if (picture)
        picture.m_orientation = ReadJpegOrientation(bytes);
    return picture;
}

bool ReadPictureFile(const Text& path, std::string& bytes)
{
    Win32FileSystem files;
    if (files.ReadFileStart(path, PictureHeadBytes, bytes) != FileRead::Read)
        return false;
    // The file's first bytes tell how many are needed: a shorter length cuts off the surplus
    // already read, a longer one takes a second read with the full length.
    const std::uint64_t length = PictureBytesToRead(bytes);
    if (length <= bytes.size()) {
        bytes.resize(static_cast<std::size_t>(length));
        return true;
    }
    return files.ReadFileStart(path, length, bytes) == FileRead::Read;
}

OlePicture OlePicture::FromFile(const Text& path)
{
    std::string content;
    if (!ReadPictureFile(path, content))
        return {};
    return FromBytes(content);
}

OlePicture OlePicture::FromResource(int resourceId)
{
    // A null name gives the module of the running executable.
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const DWORD size = SizeofResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0)
        return {};
    // Resource memory stays with the module and is not freed here; Decode makes its own copy for
    // the stream.
    return FromBytes(std::string_view(static_cast<const char*>(data), size));
}

bool OlePicture::Render(HDC dc, std::int32_t width, std::int32_t height) const { return Draw(dc, 0, 0, width, height); }

bool OlePicture::RenderAt(HDC dc, std::int32_t left, std::int32_t top) const
{
    // Negative offsets bring an inner part into view: with left -10 and top -200, the picture's
    // pixel (10, 200) lands on the context's (0, 0).
    return Draw(dc, left, top, m_widthPx, m_heightPx);
}

bool OlePicture::Draw(HDC dc, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) const
{
    if (!m_picture || !dc)
        return false;
    // The source rectangle runs bottom-up in HIMETRIC: it starts at the
    // picture's height and has a negative extent.
    return SUCCEEDED(m_picture->Render(
        dc, left, top, width, height, 0, m_heightHimetric, m_widthHimetric, -m_heightHimetric, nullptr));
}

}
