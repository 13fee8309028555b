// One picture read and decoded ahead of time on a worker thread, so that the
// picture box that loads it next only takes the finished image. The image is
// used only when the file is still the one it was decoded from (the same
// file of the same volume, with the same size and time of the last write,
// before and after the worker read it, and at the load) and the box's back
// colour is the same; anything else, a file changed, removed or replaced in
// the meantime included, falls back to loading as if nothing had been
// prepared.
#pragma once

#include <windows.h>

#include <thread>

#include "core/colour.h"
#include "core/text.h"
#include "platform/win32/dib.h"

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

    // The prepared image, when it was made for path over backColour from the
    // file as it is now; otherwise an empty image. Waits for the worker when
    // it is still at work, and drops what it prepared either way.
    Dib Take(const Text& path, Rgb backColour);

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
    };
    static FileStamp StampOf(const Text& path);

    struct Prepared {
        Text Path;
        Rgb BackColour;
        FileStamp Stamp;
        Dib Image;
    };

    void Wait();

    std::thread m_worker;
    Prepared m_prepared; // written by the worker only while it runs
};

}
