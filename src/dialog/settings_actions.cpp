// The actions behind the settings dialog's controls: the folder pick with
// its scan, the kind toggle, the preview, ClearPictures, the web page, and closing
// with or without saving.
#include <cstdio>
#include <string>

#include "core/guard.h"
#include "core/numeric.h"
#include "dialog/dialog_messages.h"
#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"
#include "settings/image_list.h"
#include "settings/stored_folder.h"

namespace vantrel {

namespace {

using C = DialogControl;

constexpr Rgb PreviewBackColour { 0, 0, 0 };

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

Text SingleText(float value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(value));
    const std::string text = digits;
    return Text(text.begin(), text.end());
}

Text PreviewSizeText(float width, float height)
{
    return u"Size \uFF1A " + SingleText(width) + u" * " + SingleText(height);
}

PreviewExtent PreviewExtentOf(float width, float height)
{
    if (width > height)
        return { 100.0f, Single(100.0 * height / width) };
    return { Single(100.0 * width / height), 100.0f };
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
        m_lastScanPumpMs = m_window.ClockMs();
        bool goOn = true;
        // The pass's attribute stays this scan's own: a handler run inside
        // the pump may start a scan of its own that sets AttributeFilter.
        for (std::int16_t attribute : ScanPassAttributes) {
            if (!goOn)
                break;
            m_module.AttributeFilter = attribute;
            for (std::size_t kind = 0; kind < ImageKindPatterns.size() && goOn; ++kind) {
                // A kind switched on or off inside the pump counts from the
                // next pattern on.
                goOn = PumpWhenDue();
                if (goOn && m_module.ImageKinds[kind] == 1)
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
    Guarded([&] { now = m_window.ClockMs(); });
    if (now - m_lastScanPumpMs < ScanPumpIntervalMs)
        return !m_unloaded;
    Guarded([&] { m_window.PumpEvents(); });
    // The handlers' own time does not count towards the next pump.
    Guarded([&] { m_lastScanPumpMs = m_window.ClockMs(); });
    return !m_unloaded;
}

void SettingsForm::OnKindToggled(std::int16_t index)
{
    if (index < 0 || index > 3)
        return;
    MainModule& m = m_module;
    std::int16_t& kind = m.ImageKinds[static_cast<std::size_t>(index)];
    Guarded([&] {
        const bool on = kind == 0;
        kind = on ? 1 : 0;
        SetToggle(KindBox(index), on);
    });
    Guarded([&] { m.ImageFolder = m_window.Caption(C::FolderPath); });
    if (!FolderExists(m_files, m.ImageFolder))
        return;
    Guarded([&] { BuildImageList(m, m_files, m.ImageFolder); });
    ShowImageList();
}

void SettingsForm::OnKindLabelClicked(std::int16_t index) { OnKindToggled(index); }

void SettingsForm::ShowImageList()
{
    MainModule& m = m_module;
    Guarded([&] { m_window.ListClear(); });
    Guarded([&] { m_window.SetCaption(C::PictureCount, u""); });
    if (m.ImageCount == 0)
        return;
    Guarded([&] {
        std::vector<Text> names;
        names.reserve(static_cast<std::size_t>(m.ImageCount));
        // Counted past the 16-bit range: a 16-bit count would wrap after
        // entry 32767 and never end.
        for (std::size_t i = 1; i <= static_cast<std::size_t>(m.ImageCount); ++i)
            names.push_back(BareFileName(m.ImageList.at(i)));
        m_window.ListAddItems(names);
    });
    Guarded([&] { m_window.SetCaption(C::PictureCount, DecimalText(m_window.ListCount())); });
}

void SettingsForm::OnPictureChosen()
{
    std::optional<Text> selected;
    Guarded([&] { selected = m_window.ListSelectedText(); });
    if (!selected)
        return;
    Guarded([&] { m_window.SetMousePointer(MousePointer::Hourglass); });
    Guarded([&] { m_window.ShowPicture(C::PreviewBox, false); });
    Text path;
    Guarded([&] { path = m_window.Caption(C::FolderPath) + u"\\" + *selected; });
    PictureBox* full = nullptr;
    PictureBox* preview = nullptr;
    Guarded([&] { full = &m_window.Picture(C::PreviewSource); });
    Guarded([&] { preview = &m_window.Picture(C::PreviewBox); });
    if (!full || !preview)
        return;
    bool loaded = false;
    Guarded([&] { loaded = full->LoadPicture(path); });
    float w = 0;
    float h = 0;
    Guarded([&] {
        w = static_cast<float>(full->Width());
        h = static_cast<float>(full->Height());
    });
    // What cannot be loaded shows as no picture, not as the one before.
    if (!loaded || !(w > 0) || !(h > 0)) {
        ShowEmptyPreview();
        return;
    }
    Guarded([&] { m_window.SetCaption(C::PreviewSize, PreviewSizeText(w, h)); });
    const PreviewExtent extent = PreviewExtentOf(w, h);
    // The extent is the box's outer size; its image is what the border
    // leaves of it, and the picture is stretched over the extent from the
    // image's corner, its right and bottom edges cut off by the border.
    const std::int32_t outerWidth = RoundToInt32(extent.Width);
    const std::int32_t outerHeight = RoundToInt32(extent.Height);
    Guarded([&] { preview->Resize(InnerSide(C::PreviewBox, outerWidth), InnerSide(C::PreviewBox, outerHeight)); });
    Guarded([&] {
        preview->SetStretchMode(StretchMode::ColorOnColor);
        preview->StretchBltFrom(*full, RoundToInt32(w), RoundToInt32(h), 0, 0, outerWidth, outerHeight);
    });
    const ControlLayout& place = LayoutOf(C::PreviewBox);
    Guarded([&] { m_window.MovePicture(C::PreviewBox, place.Left, place.Top, outerWidth, outerHeight); });
    Guarded([&] { DrawEdgeBox(*preview, EdgeRaised); });
    Guarded([&] { m_window.ShowPicture(C::PreviewBox, true); });
    Guarded([&] { m_window.SetMousePointer(MousePointer::Default); });
}

void SettingsForm::ShowEmptyPreview()
{
    const ControlLayout& place = LayoutOf(C::PreviewBox);
    PictureBox* preview = nullptr;
    Guarded([&] { preview = &m_window.Picture(C::PreviewBox); });
    Guarded([&] { m_window.SetCaption(C::PreviewSize, u""); });
    if (preview) {
        Guarded([&] { preview->Resize(InnerSide(C::PreviewBox, place.Width), InnerSide(C::PreviewBox, place.Height)); });
        Guarded([&] {
            preview->SetBackColour(PreviewBackColour);
            preview->Clear();
        });
    }
    Guarded([&] { m_window.MovePicture(C::PreviewBox, place.Left, place.Top, place.Width, place.Height); });
    if (preview)
        Guarded([&] { DrawEdgeBox(*preview, EdgeRaised); });
    Guarded([&] { m_window.ShowPicture(C::PreviewBox, true); });
    Guarded([&] { m_window.SetMousePointer(MousePointer::Default); });
}

void SettingsForm::ClearPictures()
{
    Guarded([&] { m_window.ListClear(); });
    Guarded([&] { m_window.SetCaption(C::PictureCount, u""); });
    Guarded([&] { m_window.SetCaption(C::FolderPath, u""); });
}

void SettingsForm::OnAddressPressed()
{
    Guarded([&] { m_window.SetMousePointer(MousePointer::Hourglass); });
    Guarded([&] { m_shell.OpenAddress(m_window.Caption(C::Address)); });
    Guarded([&] { m_window.SetMousePointer(MousePointer::Default); });
}

bool SettingsForm::SaveSettings()
{
    const Text folder = m_window.Caption(C::FolderPath);
    // A path the file cannot hold would come back as another folder.
    const FolderFit fit = CheckFolderFits(m_settings, folder);
    if (fit.Outcome == FolderFit::Result::CharacterNotKept) {
        m_shell.ShowMessage(FolderCharacterNotKeptMessage(folder, fit.Character));
        return false;
    }
    if (fit.Outcome == FolderFit::Result::TooLong) {
        m_shell.ShowMessage(FolderTooLongMessage(folder));
        return false;
    }
    m_module.ImageFolder = folder;
    SettingsValues values;
    values.ImageFolder = m_module.ImageFolder;
    values.ImageKinds = m_module.ImageKinds;
    values.SizeMode = m_module.SizeMode;
    values.IntervalSeconds = static_cast<std::int16_t>(-m_intervalBar.Value);
    values.UseSample = m_sampleCheck;
    const SettingsSave save = WriteSettings(m_settings, values);
    if (save.Saved)
        return true;
    const Text reason = save.FileInPlaceOfUserFolder.empty() ? m_shell.LastFailureDescription()
                                                             : FileInPlaceOfUserFolderReason(save.FileInPlaceOfUserFolder);
    m_shell.ShowMessage(SaveFailedMessage(save.File, save.UserFile, reason));
    return false;
}

void SettingsForm::Confirm()
{
    bool saved = false;
    Guarded([&] { saved = SaveSettings(); });
    // Not saved: the dialog stays open, to cancel or to try again.
    if (!saved)
        return;
    Guarded([&] { Unload(); });
    m_window.EndProgram();
}

void SettingsForm::Cancel()
{
    Guarded([&] { Unload(); });
    m_window.EndProgram();
}

}
