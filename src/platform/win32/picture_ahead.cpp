#include "platform/win32/picture_ahead.h"

#include <string>

#include "platform/win32/com_apartment.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/upright_picture.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"

namespace vantrel::win32 {

bool PictureAhead::FileStamp::SameAs(const FileStamp& other) const
{
    return Found && other.Found && Volume == other.Volume && IndexHigh == other.IndexHigh
        && IndexLow == other.IndexLow && SizeHigh == other.SizeHigh && SizeLow == other.SizeLow
        && CompareFileTime(&LastWrite, &other.LastWrite) == 0;
}

PictureAhead::FileStamp PictureAhead::StampOf(const Text& path)
{
    FileStamp stamp;
    HANDLE file = CreateFileW(Wide(path), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return stamp;
    BY_HANDLE_FILE_INFORMATION info {};
    if (GetFileInformationByHandle(file, &info)) {
        stamp = { info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, info.nFileSizeHigh,
            info.nFileSizeLow, info.ftLastWriteTime, true };
    }
    CloseHandle(file);
    return stamp;
}

PictureAhead::~PictureAhead() { Wait(); }

void PictureAhead::Start(const Text& path, Rgb backColour)
{
    Wait();
    m_prepared = Prepared { path, backColour, {}, {} };
    try {
        m_worker = std::thread([this] {
            const FileStamp before = StampOf(m_prepared.Path);
            std::string bytes;
            if (!before.Found || Win32FileSystem().ReadWholeFile(m_prepared.Path, bytes) != FileRead::Read)
                return;
            // A file written to while it was read is left to the load.
            if (!StampOf(m_prepared.Path).SameAs(before))
                return;
            // COM for the worker's own use of the picture loader.
            const ComApartment apartment { COINIT_MULTITHREADED };
            m_prepared.Image = RenderUpright(OlePicture::FromBytes(bytes), m_prepared.BackColour);
            m_prepared.Stamp = before;
        });
    } catch (...) {
        // No worker: the next load decodes the picture itself.
        m_prepared = {};
    }
}

Dib PictureAhead::Take(const Text& path, Rgb backColour)
{
    Wait();
    Prepared prepared = std::move(m_prepared);
    m_prepared = {};
    if (!prepared.Image || prepared.Path != path || !(prepared.BackColour == backColour)
        || !StampOf(path).SameAs(prepared.Stamp))
        return {};
    return std::move(prepared.Image);
}

void PictureAhead::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

}
