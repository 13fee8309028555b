// The folder pick and its scan: the folder browser, the three passes over
// the picked folder, the count shown as it climbs, and the event pump run
// between the names so that the dialog stays responsive meanwhile.
#include "dialog/dialog_messages.h"
#include "dialog/dialog_text.h"
#include "dialog/settings_form.h"
#include "settings/folder_scan.h"
#include "settings/folder_snapshot.h"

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

// What the pick's scan does between its steps: the kinds as they are at
// each pattern, the count after each file found, the event pump when it is
// due, and a message for each failure.
class SettingsForm::PickScan final : public ScanWatch {
public:
    explicit PickScan(SettingsForm& form)
        : m_form(form)
    {
    }

    bool KindOn(std::size_t kind) override { return vantrel::KindOn(m_form.m_values, kind); }
    bool Meanwhile() override { return m_form.PumpWhenDue(); }
    void Added(const ImageList& list) override
    {
        m_form.m_window.SetCaption(C::PictureCount, DecimalText(static_cast<std::int32_t>(list.Count())));
    }
    bool PatternFailed(const PatternEnd& end) override
    {
        if (end.End == PatternEnd::Outcome::ListFull) {
            // A full list ends the whole pick's scan, with one message.
            m_form.m_shell.ShowMessage(m_form.m_shell.ErrorDescription(PlatformError::Overflow));
            return false;
        }
        // This pattern ends here, with the platform's words for why; the
        // entries found so far stay, and the next pattern goes on unless
        // the dialog was closed meanwhile.
        m_form.m_shell.ShowMessage(m_form.m_shell.ErrorDescription(end.Error));
        return !m_form.m_unloaded;
    }

private:
    SettingsForm& m_form;
};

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
    const Text& path = *chosen;
    m_window.SetCaption(C::FolderPath, path);
    m_window.Announce(C::FolderPath, ControlChange::Value);
    m_scanList = {};
    {
        const ScanRun run(m_scanning);
        m_window.Announce(C::FolderButton, ControlChange::State);
        // One look at the folder serves the three passes: each pattern is
        // listed once and each file's attributes are asked once. Clicks
        // and keys are handled within the listing of a pattern too, however
        // many files it lists.
        FolderSnapshot snapshot(m_files, [this] { return PumpWhenDue(); });
        m_lastScanPumpMs = m_window.MillisecondsNow();
        PickScan watch(*this);
        ScanFolderPasses(m_scanList, snapshot, path, watch);
    }
    // OK or cancel ran inside the scan: the dialog is gone.
    if (m_unloaded)
        return;
    m_window.Announce(C::FolderButton, ControlChange::State);
    m_window.ListClear();
    std::vector<Text> names;
    names.reserve(m_scanList.Count());
    for (const Text& found : m_scanList.Paths())
        names.push_back(BareFileName(found));
    m_window.ListAddItems(names);
    m_window.SetCaption(C::PictureCount, DecimalText(m_window.ListCount()));
    m_window.Announce(C::PictureCount, ControlChange::Value);
    m_window.SetMousePointer(MousePointer::Default);
}

bool SettingsForm::PumpWhenDue()
{
    if (m_window.MillisecondsNow() - m_lastScanPumpMs < ScanPumpIntervalMs)
        return !m_unloaded;
    m_window.PumpEvents();
    // The handlers' own time does not count towards the next pump.
    m_lastScanPumpMs = m_window.MillisecondsNow();
    return !m_unloaded;
}

}
