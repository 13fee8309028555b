// The imaging component's decode of a checked JPEG or GIF into 32-bit pixels,
// its transparent parts in the back colour.
#include "platform/win32/wic_picture.h"

#include <objbase.h>

#include "pictures/jpeg_orientation.h"
#include "platform/win32/ole_picture.h"

namespace vantrel::win32 {

using Microsoft::WRL::ComPtr;

namespace {

// Packs to 0x00RRGGBB with the top byte zero, the layout of the rendered pixels: r 1, g 2, b 3
// give 0x00010203.
constexpr std::uint32_t Packed(Rgb c) { return (std::uint32_t { c.r } << 16) | (std::uint32_t { c.g } << 8) | c.b; }

}

bool WicPicture::Decodes(PictureKind kind) { return kind == PictureKind::Jpeg || kind == PictureKind::Gif; }

WicPicture WicPicture::FromBytes(std::string_view bytes)
{
    // Open moves out of the string it is given, so it gets a private copy here and the caller's
    // view stays intact.
    std::string copy(PictureBytesOf(bytes));
    return Open(copy);
}

WicPicture WicPicture::Open(std::string& bytes)
{
    const std::string_view checked = PictureBytesOf(bytes);
    if (checked.empty())
        return {};
    // Both refusals come before the move below, so the caller's string is untouched by them.
    const PictureCheck check = CheckPictureBytes(checked);
    if (check.Verdict != PictureVerdict::Sound || !Decodes(check.Kind))
        return {};

    WicPicture picture;
    // Read before the move, after which checked may no longer view valid characters.
    const std::size_t length = checked.size();
    picture.m_bytes = std::move(bytes);
    picture.m_bytes.resize(length);
    // Handed back when the component refuses them.
    struct GiveBack {
        WicPicture& picture;
        std::string& bytes;
        ~GiveBack()
        {
            // m_source is set only after the last check, so a null one means that some step
            // failed. Declared after picture, this object is destroyed first, while picture still
            // holds the bytes.
            if (!picture.m_source)
                bytes = std::move(picture.m_bytes);
        }
    } giveBack { picture, bytes };
    // The calling thread needs COM initialised, or no factory is created and the open fails. The
    // stream reads m_bytes in place, so the bytes are moved in beforehand.
    if (FAILED(CoCreateInstance(
            CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(picture.m_factory.GetAddressOf())))
        || FAILED(picture.m_factory->CreateStream(picture.m_stream.GetAddressOf()))
        || FAILED(picture.m_stream->InitializeFromMemory(
            reinterpret_cast<BYTE*>(picture.m_bytes.data()), static_cast<DWORD>(picture.m_bytes.size()))))
        return {};

    // The decoder of the kind the check found, as the OLE loader picks it.
    const GUID container = check.Kind == PictureKind::Jpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatGif;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    // Frame 0 alone is opened, so an animated GIF gives its first image. The converter keeps its
    // own reference to the frame and converts when pixels are copied from it.
    if (FAILED(picture.m_factory->CreateDecoder(container, nullptr, decoder.GetAddressOf()))
        || FAILED(decoder->Initialize(picture.m_stream.Get(), WICDecodeMetadataCacheOnDemand))
        || FAILED(decoder->GetFrame(0, frame.GetAddressOf()))
        || FAILED(picture.m_factory->CreateFormatConverter(converter.GetAddressOf()))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
            0.0, WICBitmapPaletteTypeCustom)))
        return {};

    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || !WithinPictureLimits(width, height))
        return {};
    picture.m_source = std::move(converter);
    picture.m_widthPx = static_cast<std::int32_t>(width);
    picture.m_heightPx = static_cast<std::int32_t>(height);
    picture.m_orientation = ReadJpegOrientation(picture.m_bytes);
    return picture;
}

std::string WicPicture::TakeBytes()
{
    // The objects that read m_bytes go before the bytes do; with no source and a zero size, a
    // later Render returns false.
    m_source.Reset();
    m_stream.Reset();
    m_factory.Reset();
    m_widthPx = 0;
    m_heightPx = 0;
    return std::move(m_bytes);
}

bool WicPicture::Render(std::span<std::uint32_t> pixels, Rgb backColour) const
{
    return RenderRows(0, m_heightPx, 0, m_widthPx, pixels, backColour);
}

bool WicPicture::RenderRows(std::int32_t firstRow, std::int32_t rowCount, std::int32_t firstColumn,
    std::int32_t endColumn, std::span<std::uint32_t> pixels, Rgb backColour) const
{
    if (!m_source || firstRow < 0 || rowCount <= 0 || firstRow + rowCount > m_heightPx || firstColumn < 0
        || endColumn <= firstColumn || endColumn > m_widthPx)
        return false;
    // The end column is exclusive: columns 10 to 30 give a width of 20, and with 5 rows the span
    // must hold 100 pixels, at a stride of 80 bytes.
    const std::int32_t width = endColumn - firstColumn;
    const auto area = static_cast<std::size_t>(width) * static_cast<std::size_t>(rowCount);
    if (pixels.size() < area)
        return false;
    const WICRect part { firstColumn, firstRow, width, rowCount };
    const UINT stride = static_cast<UINT>(width) * 4;
    if (FAILED(
            m_source->CopyPixels(&part, stride, static_cast<UINT>(area * 4), reinterpret_cast<BYTE*>(pixels.data()))))
        return false;
    // What the OLE loader masks out (alpha below half) shows the back
    // colour; everything else its own colour.
    const std::uint32_t back = Packed(backColour);
    // Read as a little-endian integer, BGRA has alpha in its top byte, so one comparison tests it:
    // 0x7F102030 becomes the back colour, 0x80102030 becomes 0x00102030. Pixels past the area stay
    // as they were.
    for (std::uint32_t& pixel : pixels.first(area))
        pixel = pixel < 0x80000000u ? back : pixel & 0x00FFFFFFu;
    return true;
}

}
