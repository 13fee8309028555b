// The folder pick and its scan: the folder browser, the three passes over
// the picked folder, the count shown as it climbs, and the event pump run
// between the names so that the dialog stays responsive meanwhile.
#include "core/guard.h"
#include "dialog/dialog_messages.h"
#include "dialog/settings_form.h"
#include "settings/image_list.h"

namespace vantrel {

namespace {

using C = DialogControl;

// Marks the form as scanning for as long as it lives.
class ScanRun {
public:
    explicit ScanRun(bool& scanning)
        : m_scanning(scanning)
    {
        m_scanning = true;
    }
    ~ScanRun() { m_scanning = false; }
    ScanRun(const ScanRun&) = delete;
    ScanRun& operator=(const ScanRun&) = delete;

private:
    bool& m_scanning;
};

}

void SettingsForm::BrowseFolder()
{
    m_window.SetMousePointer(MousePointer::Hourglass);
    const std::optional<Text> chosen = m_shell.BrowseForFolder(FolderBrowserInstruction);
    // A cancel, or an item that is not a folder of the file system, keeps
    // the path, the list and the count as they were.
    if (!chosen || chosen->empty()) {
        m_window.SetMousePointer(MousePointer::Default);
        return;
    }
    const Text path = *chosen;
    m_window.SetCaption(C::FolderPath, path);
    m_scanCount = 0;
    {
        const ScanRun run(m_scanning);
        // One look at the folder serves the three passes: each pattern is
        // listed once and each file's attributes are asked once.
        // Clicks are handled within the listing of a pattern too, however
        // many files it lists.
        FolderSnapshot snapshot(m_files, [this] { return PumpWhenDue(); });
        m_lastScanPumpMs = m_window.MillisecondsNow();
        bool goOn = true;
        for (std::int16_t attribute : ScanPassAttributes) {
            if (!goOn)
                break;
            for (std::size_t kind = 0; kind < ImageKindPatterns.size() && goOn; ++kind) {
                // A kind switched on or off inside the pump counts from the
                // next pattern on.
                goOn = PumpWhenDue();
                if (goOn && KindOn(m_values, kind))
                    goOn = ScanFolder(snapshot, path + ImageKindPatterns[kind], attribute);
            }
        }
    }
    // OK or cancel ran inside the scan: the dialog is gone.
    if (m_unloaded)
        return;
    m_window.ListClear();
    std::vector<Text> names;
    names.reserve(static_cast<std::size_t>(m_scanCount));
    // Counted past the 16-bit range: the last entry can be the 32767th.
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_scanCount); ++i)
        names.push_back(BareFileName(m_scanList[i]));
    m_window.ListAddItems(names);
    m_window.SetCaption(C::PictureCount, DecimalText(m_window.ListCount()));
    m_window.SetMousePointer(MousePointer::Default);
}

bool SettingsForm::ScanFolder(FileSystem& files, const Text& pattern, std::int16_t attribute)
{
    const Text prefix = ParentPath(pattern) + u"\\";
    PatternListing listing(files, pattern, attribute);
    for (Text name = listing.NextName(); !name.empty(); name = listing.NextName()) {
        Text path = prefix + name;
        const AttributeQuery query = files.Attributes(path);
        if (!query.Attributes) {
            // This pattern ends here, with the platform's words for why; the
            // entries found so far stay.
            Guarded([&] { m_shell.ShowMessage(m_shell.ErrorDescription(query.Error)); });
            return !m_unloaded;
        }
        if (AttributeValue(*query.Attributes) == attribute) {
            if (m_scanCount >= MaxImageCount) {
                // A full list ends the whole pick's scan, with one message.
                Guarded([&] { m_shell.ShowMessage(m_shell.ErrorDescription(PlatformError::Overflow)); });
                return false;
            }
            const std::size_t entry = static_cast<std::size_t>(m_scanCount);
            if (m_scanList.size() <= entry)
                m_scanList.resize(entry + 1);
            m_scanList[entry] = std::move(path);
            ++m_scanCount;
            Guarded([&] { m_window.SetCaption(C::PictureCount, DecimalText(m_scanCount)); });
        }
        // The count is painted, and clicks meanwhile run their handlers,
        // also while the names listed match nothing.
        if (!PumpWhenDue())
            return false;
    }
    return true;
}

bool SettingsForm::PumpWhenDue()
{
    double now = 0;
    Guarded([&] { now = m_window.MillisecondsNow(); });
    if (now - m_lastScanPumpMs < ScanPumpIntervalMs)
        return !m_unloaded;
    Guarded([&] { m_window.PumpEvents(); });
    // The handlers' own time does not count towards the next pump.
    Guarded([&] { m_lastScanPumpMs = m_window.MillisecondsNow(); });
    return !m_unloaded;
}

}
