// The imaging component's decode of a checked JPEG or GIF into 32-bit pixels,
// its transparent parts in the back colour.
#include "platform/win32/wic_picture.h"

#include <objbase.h>

#include "pictures/jpeg_orientation.h"
#include "platform/win32/ole_picture.h"

namespace vantrel::win32 {

using Microsoft::WRL::ComPtr;

namespace {

constexpr std::uint32_t Packed(Rgb c) { return (std::uint32_t { c.r } << 16) | (std::uint32_t { c.g } << 8) | c.b; }

}

bool WicPicture::Decodes(PictureKind kind) { return kind == PictureKind::Jpeg || kind == PictureKind::Gif; }

WicPicture WicPicture::FromBytes(std::string_view bytes)
{
    bytes = PictureBytesOf(bytes);
    if (bytes.empty())
        return {};
    const PictureCheck check = CheckPictureBytes(bytes);
    if (check.Verdict != PictureVerdict::Sound || !Decodes(check.Kind))
        return {};

    WicPicture picture;
    picture.m_bytes.assign(bytes.begin(), bytes.end());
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
    picture.m_orientation = ReadJpegOrientation(bytes);
    return picture;
}

bool WicPicture::Render(std::span<std::uint32_t> pixels, Rgb backColour) const
{
    if (!m_source)
        return false;
    const auto area = static_cast<std::size_t>(m_widthPx) * static_cast<std::size_t>(m_heightPx);
    if (pixels.size() < area)
        return false;
    const WICRect whole { 0, 0, m_widthPx, m_heightPx };
    const UINT stride = static_cast<UINT>(m_widthPx) * 4;
    if (FAILED(
            m_source->CopyPixels(&whole, stride, static_cast<UINT>(area * 4), reinterpret_cast<BYTE*>(pixels.data()))))
        return false;
    // What the OLE loader masks out (alpha below half) shows the back
    // colour; everything else its own colour.
    const std::uint32_t back = Packed(backColour);
    for (std::uint32_t& pixel : pixels.first(area))
        pixel = pixel < 0x80000000u ? back : pixel & 0x00FFFFFFu;
    return true;
}

}
