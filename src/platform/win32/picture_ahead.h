// One picture read and decoded ahead of time on a worker thread, so that the
// picture box that loads it next only takes the finished image. The image is
// used only when the file still holds exactly the bytes it was decoded from
// and the box's back colour is the same; anything else, a file changed,
// removed or replaced in the meantime included, falls back to loading as if
// nothing had been prepared.
#pragma once

#include <string>
#include <thread>

#include "core/colour.h"
#include "core/text.h"
#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {

class PictureAhead {
public:
    PictureAhead() = default;
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    // Starts reading and decoding path on a worker thread, over backColour;
    // what an earlier start prepared is dropped.
    void Start(const Text& path, Rgb backColour);

    // The prepared image, when it was made for path over backColour from
    // exactly these bytes; otherwise an empty image. Waits for the worker
    // when it is still at work, and drops what it prepared either way.
    Dib Take(const Text& path, const std::string& bytes, Rgb backColour);

    // Whether a start is waiting to be taken (for tests and measurements).
    bool Pending() const { return m_worker.joinable(); }

private:
    struct Prepared {
        Text Path;
        Rgb BackColour;
        std::string Bytes;
        Dib Image;
    };

    void Wait();

    std::thread m_worker;
    Prepared m_prepared; // written by the worker only while it runs
};

}
