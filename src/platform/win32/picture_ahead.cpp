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
    // Moves the current worker in with the abandoned ones, so that one loop joins them all;
    // destroying a std::thread that is still joinable would end the program.
    Abandon();
    for (Worker& worker : m_abandoned)
        worker.Thread.join();
}

void PictureAhead::Start(const Text& path, Rgb backColour, PictureDecoder decoder, DrawingRule rule)
{
    StartWorker(path, backColour, decoder, rule, false);
}

void PictureAhead::ReleaseLater(Dib image) noexcept
{
    try {
        m_released.push_back(std::move(image));
    } catch (const std::bad_alloc&) { // NOLINT(bugprone-empty-catch): no room in the list, so it goes here
    }
}

PictureAhead::Started PictureAhead::StartWorker(
    const Text& path, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule, bool forLoad)
{
    Abandon();
    ReapAbandoned();
    if (m_abandoned.size() >= MaxAbandonedWorkers)
        return Started::TooManyAtWork;
    auto picture = std::make_unique<Prepared>();
    picture->Path = path;
    picture->BackColour = backColour;
    picture->Rule = rule;
    picture->ForLoad = forLoad;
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
        picture.Unreadable = before.Found;
        picture.Decided = true;
        return;
    }
    // A file written to while it was read is left to the load.
    if (!StampOf(picture.Path).SameAs(before))
        return;
    // COM for the worker's own use of the decoders.
    const ComApartment apartment { COINIT_MULTITHREADED };
    if (picture.Rule) {
        picture.Made = DecodeDrawn(std::move(bytes), picture.BackColour, decoder, picture.Rule);
    } else {
        Dib whole = DecodeUpright(bytes, picture.BackColour, decoder);
        const std::int32_t width = whole.Width();
        const std::int32_t height = whole.Height();
        picture.Made = { std::move(whole), { false, 0, 0, width, height, width, height }, width, height };
    }
    // Made on this thread, the image is whole before another one reads it.
    GdiFlush();
    picture.Decided = true;
}

bool PictureAhead::DrawnAsRuleSays(const Prepared& picture, const DrawingRule& rule)
{
    if (!rule || !picture.Rule)
        return !rule && !picture.Rule;
    // A picture that did not load fails by any rule.
    return !picture.Made
        || DrawingOf(rule, picture.Made.NaturalWidth, picture.Made.NaturalHeight) == picture.Made.Drawing;
}

DrawnPicture PictureAhead::Take(const Text& path, Rgb backColour, const DrawingRule& rule)
{
    const std::unique_ptr<Prepared> prepared = TakeDone(true);
    if (!prepared || !prepared->Made || prepared->Path != path || !(prepared->BackColour == backColour)
        || !DrawnAsRuleSays(*prepared, rule) || !StampOf(path).SameAs(prepared->Stamp))
        return {};
    return std::move(prepared->Made);
}

PictureLoad PictureAhead::TakeReady(
    const Text& path, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule, DrawnPicture& picture)
{
    ReapAbandoned();
    const bool forThis = m_current.Picture && m_current.Picture->Path == path
        && m_current.Picture->BackColour == backColour && (!rule == !m_current.Picture->Rule);
    if (forThis && !m_current.Picture->Done.load(std::memory_order_acquire))
        return PictureLoad::Pending;
    const std::unique_ptr<Prepared> prepared = forThis ? TakeDone(false) : nullptr;
    if (prepared && prepared->Decided && DrawnAsRuleSays(*prepared, rule)
        && StampOf(path).SameStateAs(prepared->Stamp)) {
        if (prepared->Made) {
            picture = std::move(prepared->Made);
            return PictureLoad::Loaded;
        }
        // A file a hint's worker could not read is read once more for the
        // load: what kept it from being read (a program that had it open to
        // itself) may have let go of it since, and that leaves its stamp as
        // it was.
        if (!prepared->Unreadable || prepared->ForLoad)
            return PictureLoad::Failed;
    }
    const Started started = StartWorker(path, backColour, decoder, rule, true);
    if (started != Started::NoThread)
        return PictureLoad::Pending;
    // No worker to be had: decoded here and now.
    Prepared now;
    now.Path = path;
    now.BackColour = backColour;
    now.Rule = rule;
    Prepare(now, decoder);
    if (!now.Made)
        return PictureLoad::Failed;
    picture = std::move(now.Made);
    return PictureLoad::Loaded;
}

std::unique_ptr<PictureAhead::Prepared> PictureAhead::TakeDone(bool wait)
{
    if (!m_current.Picture)
        return nullptr;
    if (!wait && !m_current.Picture->Done.load(std::memory_order_acquire))
        return nullptr;
    // With wait set, this join is where the caller blocks until the decode ends; without it, Done
    // was already seen and the thread has no work left.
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
