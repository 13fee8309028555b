// One picture read, decoded and stretched ahead of time on a worker thread,
// so that the picture box that loads it next only takes the finished images.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/colour.h"
#include "core/text.h"
#include "platform/picture_box.h"
#include "platform/win32/dib.h"
#include "platform/win32/drawn_picture.h"
#include "platform/win32/upright_picture.h"

namespace vantrel::win32 {

// The picture is decoded to what the box's drawing rule keeps of it
// (drawn_picture.h), or whole for a box without one. The image is used only
// when the file is still the one it was decoded from (the same file of the
// same volume, with the same size and time of the last write, before and
// after the worker read it, and at the load), the box's back colour is the
// same and its rule gives the same drawing; anything else, a file changed,
// removed or replaced in the meantime included, is loaded as if nothing had
// been prepared. So is a file that was there and could not be read when the
// worker of a hint came to it, since whatever kept it from being read (a
// program that had it open to itself) changes nothing a stamp shows.
class PictureAhead {
public:
    PictureAhead() = default;
    // Waits for every worker still at work.
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    // Starts reading and decoding path on a worker thread, over backColour,
    // through the decoder given, to what the rule keeps of it (the whole
    // picture for an empty rule). What an earlier start prepared is dropped;
    // a worker still at work on it is not waited for: it finishes on its own.
    void Start(const Text& path, Rgb backColour, PictureDecoder decoder, DrawingRule rule);

    // The prepared picture, when it was made for path over backColour by the
    // rule from the file as it is now; otherwise an empty one. Waits for the
    // worker when it is still at work, and drops what it prepared either way.
    DrawnPicture Take(const Text& path, Rgb backColour, const DrawingRule& rule);

    // What a load of path over backColour by the rule gives, without
    // waiting: Pending while the worker is at work on it. A picture not
    // being prepared, or prepared from another file, another state of the
    // file, over another colour or by a rule that draws it otherwise, is
    // started now (Pending), and so is a file the hint's worker could not
    // read. Once it is done, Loaded with the picture in `picture`, or Failed
    // when the file as it is now does not load.
    PictureLoad TakeReady(
        const Text& path, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule, DrawnPicture& picture);

    // Whether a worker is at work on the picture last started.
    bool AtWork() const { return m_current.Picture && !m_current.Picture->Done.load(std::memory_order_acquire); }

    // An image done with, released by the next worker rather than here: the
    // release of a large image takes the user-interface thread milliseconds.
    void ReleaseLater(Dib image) noexcept;

    // For tests: every worker runs hold with its path before it reads the
    // file, so that a test can keep a decode at work for as long as it likes.
    void HoldWorkers(std::function<void(const Text& path)> hold) { m_hold = std::move(hold); }

private:
    // What tells one state of a file from another.
    struct FileStamp {
        DWORD Volume = 0;
        DWORD IndexHigh = 0;
        DWORD IndexLow = 0;
        DWORD SizeHigh = 0;
        DWORD SizeLow = 0;
        FILETIME LastWrite {};
        bool Found = false;
        bool SameAs(const FileStamp& other) const;
        // The same file in the same state, or missing both times.
        bool SameStateAs(const FileStamp& other) const;
    };
    static FileStamp StampOf(const Text& path);

    // One worker's picture; the worker writes it until it sets Done.
    struct Prepared {
        Text Path;
        Rgb BackColour;
        FileStamp Stamp;
        DrawingRule Rule;
        DrawnPicture Made;
        // The worker saw the file in one state throughout (or missing), so
        // that a missing image means the file in that state does not load.
        bool Decided = false;
        // The file was there, and could not be opened or read.
        bool Unreadable = false;
        // Started by a load, not by a hint: its outcome is the load's.
        bool ForLoad = false;
        std::atomic<bool> Done = false;
    };
    struct Worker {
        std::unique_ptr<Prepared> Picture;
        std::thread Thread;
    };

    // Workers left at work on pictures that nobody waits for any more, at
    // most: a decode stuck for good (a network folder that stopped
    // answering) holds up a few threads, not one more at every change.
    static constexpr std::size_t MaxAbandonedWorkers = 4;

    enum class Started { Yes, TooManyAtWork, NoThread };
    Started StartWorker(
        const Text& path, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule, bool forLoad);
    // Whether the prepared picture is what the rule draws (both whole, or
    // the same drawing of it).
    static bool DrawnAsRuleSays(const Prepared& picture, const DrawingRule& rule);
    static void Prepare(Prepared& picture, PictureDecoder decoder);
    // Lets the current worker finish on its own, its picture dropped.
    void Abandon();
    // Joins the abandoned workers that are done.
    void ReapAbandoned();
    // The current worker's picture, once it is done; null otherwise.
    std::unique_ptr<Prepared> TakeDone(bool wait);

    Worker m_current;
    std::vector<Worker> m_abandoned;
    std::vector<Dib> m_released;
    std::function<void(const Text& path)> m_hold;
};

}
