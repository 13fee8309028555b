// The platform's own decode of a picture file, row by row, as the big
// picture benchmark measures the saver against it: the imaging component
// reads the file, converts its first frame to 32-bit BGRA and copies it out
// one row after another into a buffer of one row, keeping nothing else.
// Prints one line: the seconds from opening the file to its last row, and
// how far the working set and the private bytes rose above what the program
// held before the decode, at their peaks, in MB.
//
//   row_decode_win32 <file>
#include <windows.h>
#include <psapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdio>
#include <vector>

#include "bench_clock.h"

using Microsoft::WRL::ComPtr;

namespace {

PROCESS_MEMORY_COUNTERS Memory()
{
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

bool DecodeRowByRow(IWICImagingFactory& factory, const wchar_t* path)
{
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory.CreateDecoderFromFilename(
            path, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, decoder.GetAddressOf()))
        || FAILED(decoder->GetFrame(0, frame.GetAddressOf()))
        || FAILED(factory.CreateFormatConverter(converter.GetAddressOf()))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
            0.0, WICBitmapPaletteTypeCustom)))
        return false;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0)
        return false;
    std::vector<BYTE> row(static_cast<std::size_t>(width) * 4);
    for (UINT y = 0; y < height; ++y) {
        const WICRect one { 0, static_cast<INT>(y), static_cast<INT>(width), 1 };
        if (FAILED(converter->CopyPixels(&one, width * 4, static_cast<UINT>(row.size()), row.data())))
            return false;
    }
    return true;
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: row_decode_win32 <file>\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 1;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(
            CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.GetAddressOf()))))
        return 1;
    const PROCESS_MEMORY_COUNTERS before = Memory();
    const double start = vantrel::bench::Seconds();
    const bool decoded = DecodeRowByRow(*factory.Get(), argv[1]);
    const double seconds = vantrel::bench::Seconds() - start;
    const PROCESS_MEMORY_COUNTERS after = Memory();
    if (!decoded) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("decode %.3f s, peak working set +%.1f MB, peak private bytes +%.1f MB\n", seconds,
        (after.PeakWorkingSetSize - before.WorkingSetSize) / 1e6,
        (after.PeakPagefileUsage - before.PagefileUsage) / 1e6);
    factory.Reset();
    CoUninitialize();
    return 0;
}
