// The folder scan's passes and the collection of one pattern.
#include "settings/folder_scan.h"

#include "settings/folder_snapshot.h"
#include "settings/pattern_listing.h"
#include "settings/picture_paths.h"

namespace vantrel {

namespace {

// The scan of the settings' kinds, with nothing between its steps; a failed
// pattern ends that pattern alone.
class SettingsKinds final : public ScanWatch {
public:
    explicit SettingsKinds(const Settings& settings)
        : m_settings(settings)
    {
    }
    bool KindOn(std::size_t kind) override { return vantrel::KindOn(m_settings, kind); }
    bool Meanwhile() override { return true; }
    void Added(const ImageList&) override { }
    bool PatternFailed(const PatternEnd&) override { return true; }

private:
    // Held by reference, so the settings must outlive the scan and a change made to them meanwhile
    // shows at the next KindOn.
    const Settings& m_settings;
};

}

PatternEnd CollectFiles(
    ImageList& list, FileSystem& files, const Text& pattern, std::int16_t attribute, ScanWatch* watch)
{
    using Outcome = PatternEnd::Outcome;
    // ParentPath drops the last backslash, so it is put back here: "C:\Pics\*.bmp" gives
    // "C:\Pics\", and a listed "a.bmp" becomes "C:\Pics\a.bmp".
    const Text prefix = ParentPath(pattern) + u"\\";
    PatternListing listing(files, pattern, attribute);
    for (Text name = listing.NextName(); !name.empty(); name = listing.NextName()) {
        Text path = prefix + name;
        const AttributeQuery query = files.Attributes(path);
        if (!query.Attributes)
            return { Outcome::QueryFailed, query.Error };
        // The whole value must be equal, not just hold the bit: a file that is read-only and
        // archive has 33 and is taken by none of the passes 0, 32 and 1.
        if (AttributeValue(*query.Attributes) == attribute) {
            if (!list.Add(std::move(path)))
                return { Outcome::ListFull, {} };
            if (watch)
                watch->Added(list);
        }
        // Asked for names that did not match as well, so a long listing without pictures can still
        // be stopped.
        if (watch && !watch->Meanwhile())
            return { Outcome::Stopped, {} };
    }
    return {};
}

bool ScanFolderPasses(ImageList& list, FileSystem& files, const Text& folder, ScanWatch& watch)
{
    // The attribute is the outer loop, so the list holds the files of value 0 of all kinds before
    // the first of value 32.
    for (std::int16_t attribute : ScanPassAttributes)
        for (std::size_t kind = 0; kind < ImageKindPatterns.size(); ++kind) {
            // A kind switched on or off meanwhile counts from its next
            // pattern on.
            if (!watch.Meanwhile())
                return false;
            if (!watch.KindOn(kind))
                continue;
            const PatternEnd end = CollectFiles(list, files, folder + ImageKindPatterns[kind], attribute, &watch);
            if (end.End == PatternEnd::Outcome::Stopped)
                return false;
            if (end.End != PatternEnd::Outcome::Listed && !watch.PatternFailed(end))
                return false;
        }
    return true;
}

ImageList BuildImageList(FileSystem& files, const Settings& settings)
{
    ImageList list;
    // Stands between the scan and the file system so that the second and third pass are answered
    // from memory.
    FolderSnapshot snapshot(files);
    SettingsKinds kinds(settings);
    // The result can be dropped: SettingsKinds answers true to Meanwhile and PatternFailed, so
    // this scan is not ended early.
    ScanFolderPasses(list, snapshot, settings.ImageFolder, kinds);
    SortImageList(list);
    return list;
}

}
