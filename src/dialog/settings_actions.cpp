// The actions behind the settings dialog's controls: the kind toggle, the
// preview, clearing the pictures, the web page, and closing with or without
// saving (the folder pick and its scan are settings_scan.cpp's).
#include <algorithm>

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

// The preview box's outer size for a picture of width x height.
PixelSize PreviewOuterSize(float width, float height)
{
    const PreviewExtent extent = PreviewExtentOf(width, height);
    return { RoundToInt32(extent.Width), RoundToInt32(extent.Height) };
}

// How the preview draws a picture from PreviewSource: stretched over the
// extent from the corner of PreviewBox's image, which the border makes
// smaller; so PreviewSource keeps no more of a picture than the preview shows.
// A box all border (a thin strip's) shows none of it: a pixel is kept all the
// same, so that the picture loads and its size shows.
PictureDrawing PreviewDrawing(std::int32_t width, std::int32_t height)
{
    const PixelSize outer = PreviewOuterSize(static_cast<float>(width), static_cast<float>(height));
    return { true, 0, 0, outer.Width, outer.Height, std::max(InnerSide(C::PreviewBox, outer.Width), 1),
        std::max(InnerSide(C::PreviewBox, outer.Height), 1) };
}

}

PreviewExtent PreviewExtentOf(float width, float height)
{
    if (width > height)
        return { 100.0f, Single(100.0 * height / width) };
    return { Single(100.0 * width / height), 100.0f };
}

void SettingsForm::OnKindToggled(std::int16_t index)
{
    if (index < 0 || index > 3)
        return;
    std::int16_t& kind = m_values.ImageKinds[static_cast<std::size_t>(index)];
    const bool on = kind == 0;
    kind = on ? 1 : 0;
    Guarded([&] { SetToggle(KindBox(index), on); });
    Guarded([&] { m_values.ImageFolder = m_window.Caption(C::FolderPath); });
    if (!FolderExists(m_files, m_values.ImageFolder))
        return;
    Guarded([&] { m_images = BuildImageList(m_files, m_values); });
    ShowImageList();
}

void SettingsForm::OnKindLabelClicked(std::int16_t index) { OnKindToggled(index); }

void SettingsForm::ShowImageList()
{
    Guarded([&] { m_window.ListClear(); });
    Guarded([&] { m_window.SetCaption(C::PictureCount, u""); });
    if (m_images.Empty())
        return;
    Guarded([&] {
        std::vector<Text> names;
        names.reserve(m_images.Count());
        for (const Text& path : m_images.Paths())
            names.push_back(BareFileName(path));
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
    Guarded([&] { full = &m_window.Picture(C::PreviewSource); });
    if (!full)
        return;
    Guarded([&] { full->KeepWhatIsDrawn(PreviewDrawing); });
    // This choice takes the place of any whose decode still runs.
    m_previewPath = path;
    ContinuePreview();
}

void SettingsForm::OnPreviewWait()
{
    if (m_previewPath)
        ContinuePreview();
}

void SettingsForm::ContinuePreview()
{
    PictureBox* full = nullptr;
    PictureBox* preview = nullptr;
    Guarded([&] { full = &m_window.Picture(C::PreviewSource); });
    Guarded([&] { preview = &m_window.Picture(C::PreviewBox); });
    PictureLoad load = PictureLoad::Failed;
    if (full && m_previewPath)
        Guarded([&] { load = full->LoadPictureWithoutWaiting(*m_previewPath); });
    if (load == PictureLoad::Pending) {
        if (!m_previewWaiting)
            Guarded([&] { m_window.StartPreviewWait(); });
        m_previewWaiting = true;
        return;
    }
    m_previewPath.reset();
    if (m_previewWaiting)
        Guarded([&] { m_window.StopPreviewWait(); });
    m_previewWaiting = false;
    if (full && preview)
        ShowPreview(*full, *preview, load == PictureLoad::Loaded);
}

void SettingsForm::ShowPreview(PictureBox& full, PictureBox& preview, bool loaded)
{
    float w = 0;
    float h = 0;
    Guarded([&] {
        w = static_cast<float>(full.Width());
        h = static_cast<float>(full.Height());
    });
    // What cannot be loaded shows as no picture, not as the one before.
    if (!loaded || !(w > 0) || !(h > 0)) {
        ShowEmptyPreview();
        return;
    }
    Guarded([&] { m_window.SetCaption(C::PreviewSize, PreviewSizeText(w, h)); });
    // The extent is the box's outer size; its image is what the border
    // leaves of it, and the picture is stretched over the extent from the
    // image's corner, its right and bottom edges cut off by the border.
    const PixelSize outer = PreviewOuterSize(w, h);
    const std::int32_t outerWidth = outer.Width;
    const std::int32_t outerHeight = outer.Height;
    Guarded([&] { preview.Resize(InnerSide(C::PreviewBox, outerWidth), InnerSide(C::PreviewBox, outerHeight)); });
    Guarded([&] {
        preview.SetStretchMode(StretchMode::ColorOnColor);
        preview.StretchBltFrom(full, RoundToInt32(w), RoundToInt32(h), 0, 0, outerWidth, outerHeight);
    });
    const ControlLayout& place = LayoutOf(C::PreviewBox);
    Guarded([&] { m_window.MovePicture(C::PreviewBox, place.Left, place.Top, outerWidth, outerHeight); });
    Guarded([&] { DrawEdgeBox(preview, EdgeRaised); });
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
        Guarded(
            [&] { preview->Resize(InnerSide(C::PreviewBox, place.Width), InnerSide(C::PreviewBox, place.Height)); });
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
    const FolderFit fit = CheckFolderFits(m_settingsFiles, folder);
    if (fit.Outcome == FolderFit::Result::CharacterNotKept) {
        m_shell.ShowMessage(FolderCharacterNotKeptMessage(folder, fit.Character));
        return false;
    }
    if (fit.Outcome == FolderFit::Result::TooLong) {
        m_shell.ShowMessage(FolderTooLongMessage(folder));
        return false;
    }
    m_values.ImageFolder = folder;
    Settings values = m_values;
    values.IntervalSeconds = static_cast<std::int16_t>(-m_intervalBar.Value);
    values.UseSample = m_sampleCheck;
    const SettingsSave save = WriteSettings(m_settingsFiles, values);
    if (save.Saved)
        return true;
    const Text reason = save.FileInPlaceOfUserFolder.empty()
        ? m_shell.LastFailureDescription()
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
