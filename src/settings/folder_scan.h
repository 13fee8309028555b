// The scan of the picture folder: three passes, for the attribute values 0,
// 32 and 1, each collecting the four kinds in order. BuildImageList runs it
// for the saver and the dialog's list; the dialog's folder pick runs the
// same scan with its event pump and its count between the steps.
#pragma once

#include <array>
#include <cstdint>

#include "core/text.h"
#include "platform/file_system.h"
#include "settings/image_list.h"
#include "settings/settings.h"

namespace vantrel {

// What each picture kind appends to the folder: BMP, GIF, JPEG, WMF.
inline constexpr std::array<const char16_t*, 4> ImageKindPatterns = { u"\\*.bmp", u"\\*.gif", u"\\*.jpg", u"\\*.wmf" };

// The attribute value of each pass of a scan.
inline constexpr std::array<std::int16_t, 3> ScanPassAttributes = { 0, 32, 1 };

// How the collection of one pattern ended.
struct PatternEnd {
    enum class Outcome : std::uint8_t {
        Listed,      // every listed name was looked at
        QueryFailed, // a listed file's attributes could not be read (Error says why)
        ListFull,    // a match found the list full
        Stopped,     // the watch's Meanwhile answered false
    };
    Outcome End = Outcome::Listed;
    PlatformErrorCode Error;
};

// What the caller of a scan does between its steps. The scan without one
// (BuildImageList) runs to its end on its own.
class ScanWatch {
public:
    virtual ~ScanWatch() = default;
    // Whether the kind is collected, asked before each of its patterns.
    virtual bool KindOn(std::size_t kind) = 0;
    // Before each pattern and after each listed name: false ends the scan.
    virtual bool Meanwhile() = 0;
    // After each file the list takes.
    virtual void Added(const ImageList& list) = 0;
    // A pattern ended by a failure; false ends the scan, true goes on with
    // the next pattern.
    virtual bool PatternFailed(const PatternEnd& end) = 0;
};

// Appends to the list every file matching pattern whose attribute value is
// exactly attribute. Ends at its first failure (a failed attribute query, a
// list already full), keeping what it added.
PatternEnd CollectFiles(
    ImageList& list, FileSystem& files, const Text& pattern, std::int16_t attribute, ScanWatch* watch = nullptr);

// The three passes over folder (used as given, the patterns appended to it),
// appending to the list in the order found. False when the watch ended it.
bool ScanFolderPasses(ImageList& list, FileSystem& files, const Text& folder, ScanWatch& watch);

// The sorted list of the pictures of the settings' ImageFolder of the kinds
// switched on. The passes work on one FolderSnapshot, so a file changed
// during the scan is seen as it was first found.
ImageList BuildImageList(FileSystem& files, const Settings& settings);

}
