// The worker threads that prepare a picture ahead, the stamps that tell
// whether its file is still the same, and the take of what they made.
#include "platform/win32/picture_ahead.h"

#include <new>
#include <string>
#include <system_error>

#include "platform/win32/com_apartment.h"
#include "platform/win32/file_handle.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

// The image stretched to size in the ColorOnColor mode; empty for a zero size.
Dib StretchedCopy(const Dib& image, StretchedSize size)
{
    if (!image || size.Width <= 0 || size.Height <= 0)
        return {};
    Dib copy(size.Width, size.Height);
    if (!copy || !SetStretchBltMode(copy.Dc(), COLORONCOLOR)
        || !StretchBlt(
            copy.Dc(), 0, 0, size.Width, size.Height, image.Dc(), 0, 0, image.Width(), image.Height(), SRCCOPY))
        return {};
    GdiFlush();
    return copy;
}

}

bool PictureAhead::FileStamp::SameAs(const FileStamp& other) const
{
    return Found && other.Found && Volume == other.Volume && IndexHigh == other.IndexHigh && IndexLow == other.IndexLow
        && SizeHigh == other.SizeHigh && SizeLow == other.SizeLow && CompareFileTime(&LastWrite, &other.LastWrite) == 0;
}

bool PictureAhead::FileStamp::SameStateAs(const FileStamp& other) const
{
    return (!Found && !other.Found) || SameAs(other);
}

PictureAhead::FileStamp PictureAhead::StampOf(const Text& path)
{
    FileStamp stamp;
    const FileHandle file(
        CreateFileW(Wide(path), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return stamp;
    BY_HANDLE_FILE_INFORMATION info {};
    if (GetFileInformationByHandle(file.Get(), &info)) {
        stamp = { info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, info.nFileSizeHigh,
            info.nFileSizeLow, info.ftLastWriteTime, true };
    }
    return stamp;
}

PictureAhead::~PictureAhead()
{
    Abandon();
    for (Worker& worker : m_abandoned)
        worker.Thread.join();
}

void PictureAhead::Start(const Text& path, Rgb backColour, PictureDecoder decoder, StretchRule stretch)
{
    m_stretch = std::move(stretch);
    StartWorker(path, backColour, decoder);
}

void PictureAhead::ReleaseLater(Dib image) noexcept
{
    try {
        m_released.push_back(std::move(image));
    } catch (const std::bad_alloc&) { // NOLINT(bugprone-empty-catch): no room in the list, so it goes here
    }
}

PictureAhead::Started PictureAhead::StartWorker(const Text& path, Rgb backColour, PictureDecoder decoder)
{
    Abandon();
    ReapAbandoned();
    if (m_abandoned.size() >= MaxAbandonedWorkers)
        return Started::TooManyAtWork;
    auto picture = std::make_unique<Prepared>();
    picture->Path = path;
    picture->BackColour = backColour;
    picture->Stretch = m_stretch;
    try {
        Prepared& target = *picture;
        std::thread thread([&target, decoder, hold = m_hold, released = std::move(m_released)]() mutable {
            released.clear();
            if (hold)
                hold(target.Path);
            Prepare(target, decoder);
            target.Done.store(true, std::memory_order_release);
        });
        m_current = Worker { std::move(picture), std::move(thread) };
        m_released.clear();
        return Started::Yes;
    } catch (const std::system_error&) {
        // No worker: the next load decodes the picture itself.
        return Started::NoThread;
    } catch (const std::bad_alloc&) {
        return Started::NoThread;
    }
}

void PictureAhead::Prepare(Prepared& picture, PictureDecoder decoder)
{
    const FileStamp before = StampOf(picture.Path);
    picture.Stamp = before;
    std::string bytes;
    if (!before.Found || !ReadPictureFile(picture.Path, bytes)) {
        // Missing, or there and unreadable: either fails the load.
        picture.Decided = true;
        return;
    }
    // A file written to while it was read is left to the load.
    if (!StampOf(picture.Path).SameAs(before))
        return;
    // COM for the worker's own use of the decoders.
    const ComApartment apartment { COINIT_MULTITHREADED };
    picture.Made.Image = DecodeUpright(bytes, picture.BackColour, decoder);
    if (picture.Made.Image && picture.Stretch)
        picture.Made.Stretched = StretchedCopy(
            picture.Made.Image, picture.Stretch(picture.Made.Image.Width(), picture.Made.Image.Height()));
    picture.Decided = true;
}

Dib PictureAhead::Take(const Text& path, Rgb backColour)
{
    const std::unique_ptr<Prepared> prepared = TakeDone(true);
    if (!prepared || !prepared->Made.Image || prepared->Path != path || !(prepared->BackColour == backColour)
        || !StampOf(path).SameAs(prepared->Stamp))
        return {};
    return std::move(prepared->Made.Image);
}

PictureLoad PictureAhead::TakeReady(const Text& path, Rgb backColour, PictureDecoder decoder, Images& images)
{
    ReapAbandoned();
    const bool forThis
        = m_current.Picture && m_current.Picture->Path == path && m_current.Picture->BackColour == backColour;
    if (forThis && !m_current.Picture->Done.load(std::memory_order_acquire))
        return PictureLoad::Pending;
    const std::unique_ptr<Prepared> prepared = forThis ? TakeDone(false) : nullptr;
    if (prepared && prepared->Decided && StampOf(path).SameStateAs(prepared->Stamp)) {
        if (!prepared->Made.Image)
            return PictureLoad::Failed;
        images = std::move(prepared->Made);
        return PictureLoad::Loaded;
    }
    const Started started = StartWorker(path, backColour, decoder);
    if (started != Started::NoThread)
        return PictureLoad::Pending;
    // No worker to be had: decoded here and now.
    Prepared now;
    now.Path = path;
    now.BackColour = backColour;
    Prepare(now, decoder);
    if (!now.Made.Image)
        return PictureLoad::Failed;
    images = std::move(now.Made);
    return PictureLoad::Loaded;
}

std::unique_ptr<PictureAhead::Prepared> PictureAhead::TakeDone(bool wait)
{
    if (!m_current.Picture)
        return nullptr;
    if (!wait && !m_current.Picture->Done.load(std::memory_order_acquire))
        return nullptr;
    m_current.Thread.join();
    Worker done = std::move(m_current);
    m_current = {};
    return std::move(done.Picture);
}

void PictureAhead::Abandon()
{
    if (m_current.Picture)
        m_abandoned.push_back(std::move(m_current));
    m_current = {};
}

void PictureAhead::ReapAbandoned()
{
    std::erase_if(m_abandoned, [](Worker& worker) {
        if (!worker.Picture->Done.load(std::memory_order_acquire))
            return false;
        worker.Thread.join();
        return true;
    });
}

}
