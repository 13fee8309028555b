// The actions behind the settings dialog's controls: the kind toggle, the
// preview, clearing the pictures, the web page, and closing with or without
// saving (the folder pick and its scan are settings_scan.cpp's).
#include <algorithm>

#include "core/each_on_its_own.h"
#include "core/numeric.h"
#include "dialog/dialog_messages.h"
#include "dialog/dialog_text.h"
#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"
#include "settings/folder_scan.h"
#include "settings/picture_paths.h"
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

void SettingsForm::OnKindToggled(std::size_t index)
{
    std::int16_t& kind = m_values.ImageKinds[index];
    const bool on = kind == 0;
    kind = on ? 1 : 0;
    SetToggle(m_kinds[index], on);
    m_values.ImageFolder = m_window.Caption(C::FolderPath);
    // A folder that cannot be listed leaves the list and the count as they are.
    if (!FolderExists(m_files, m_values.ImageFolder))
        return;
    m_images = BuildImageList(m_files, m_values);
    ShowImageList();
}

void SettingsForm::ShowImageList()
{
    m_window.ListClear();
    m_window.SetCaption(C::PictureCount, u"");
    if (!m_images.Empty()) {
        std::vector<Text> names;
        names.reserve(m_images.Count());
        for (const Text& path : m_images.Paths())
            names.push_back(BareFileName(path));
        m_window.ListAddItems(names);
        m_window.SetCaption(C::PictureCount, DecimalText(m_window.ListCount()));
    }
    m_window.Announce(C::PictureCount, ControlChange::Value);
}

void SettingsForm::OnPictureChosen()
{
    const std::optional<Text> selected = m_window.ListSelectedText();
    if (!selected)
        return;
    m_window.SetMousePointer(MousePointer::Hourglass);
    m_window.ShowPicture(C::PreviewBox, false);
    m_window.Picture(C::PreviewSource).KeepWhatIsDrawn(PreviewDrawing);
    // This choice takes the place of any whose decode still runs.
    m_previewPath = m_window.Caption(C::FolderPath) + u"\\" + *selected;
    ContinuePreview();
}

void SettingsForm::OnPreviewWait() { ContinuePreview(); }

void SettingsForm::ContinuePreview()
{
    if (!m_previewPath)
        return;
    PictureBox& full = m_window.Picture(C::PreviewSource);
    const PictureLoad load = full.LoadPictureWithoutWaiting(*m_previewPath);
    if (load == PictureLoad::Pending) {
        if (!m_previewWaiting)
            m_window.StartPreviewWait();
        m_previewWaiting = true;
        return;
    }
    m_previewPath.reset();
    if (m_previewWaiting)
        m_window.StopPreviewWait();
    m_previewWaiting = false;
    ShowPreview(full, m_window.Picture(C::PreviewBox), load == PictureLoad::Loaded);
}

void SettingsForm::ShowPreview(PictureBox& full, PictureBox& preview, bool loaded)
{
    const auto w = static_cast<float>(full.Width());
    const auto h = static_cast<float>(full.Height());
    // What cannot be loaded shows as no picture, not as the one before.
    if (!loaded || !(w > 0) || !(h > 0)) {
        ShowEmptyPreview();
        return;
    }
    m_window.SetCaption(C::PreviewSize, PreviewSizeText(w, h));
    // The extent is the box's outer size; its image is what the border
    // leaves of it, and the picture is stretched over the extent from the
    // image's corner, its right and bottom edges cut off by the border.
    const PixelSize outer = PreviewOuterSize(w, h);
    const std::int32_t outerWidth = outer.Width;
    const std::int32_t outerHeight = outer.Height;
    // A box whose image cannot be made at that size has none: the picture
    // is drawn into nothing, and the box is placed and shown all the same.
    EachOnItsOwn(
        [&] { return preview.Resize(InnerSide(C::PreviewBox, outerWidth), InnerSide(C::PreviewBox, outerHeight)); });
    preview.SetStretchMode(StretchMode::ColorOnColor);
    preview.StretchBltFrom(full, RoundToInt32(w), RoundToInt32(h), 0, 0, outerWidth, outerHeight);
    const ControlLayout& place = LayoutOf(C::PreviewBox);
    m_window.MovePicture(C::PreviewBox, place.Left, place.Top, outerWidth, outerHeight);
    DrawEdgeBox(preview, EdgeRaised);
    m_window.ShowPicture(C::PreviewBox, true);
    m_window.SetMousePointer(MousePointer::Default);
}

void SettingsForm::ShowEmptyPreview()
{
    const ControlLayout& place = LayoutOf(C::PreviewBox);
    PictureBox& preview = m_window.Picture(C::PreviewBox);
    m_window.SetCaption(C::PreviewSize, u"");
    EachOnItsOwn(
        [&] { return preview.Resize(InnerSide(C::PreviewBox, place.Width), InnerSide(C::PreviewBox, place.Height)); });
    preview.SetBackColour(PreviewBackColour);
    preview.Clear();
    m_window.MovePicture(C::PreviewBox, place.Left, place.Top, place.Width, place.Height);
    DrawEdgeBox(preview, EdgeRaised);
    m_window.ShowPicture(C::PreviewBox, true);
    m_window.SetMousePointer(MousePointer::Default);
}

void SettingsForm::ClearPictures()
{
    m_window.ListClear();
    m_window.SetCaption(C::PictureCount, u"");
    m_window.SetCaption(C::FolderPath, u"");
    m_window.Announce(C::PictureCount, ControlChange::Value);
    m_window.Announce(C::FolderPath, ControlChange::Value);
}

void SettingsForm::OnAddressPressed()
{
    m_window.SetMousePointer(MousePointer::Hourglass);
    // An address the system cannot open leaves the dialog as it was; there
    // is nothing to show for it.
    m_shell.OpenAddress(m_window.Caption(C::Address));
    m_window.SetMousePointer(MousePointer::Default);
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
    values.IntervalSeconds = static_cast<std::int16_t>(m_interval.Seconds());
    values.UseSample = m_sample.Stored();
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
    // Not saved: the dialog stays open, to cancel or to try again.
    if (!SaveSettings())
        return;
    Unload();
    m_window.EndProgram();
}

void SettingsForm::Cancel()
{
    Unload();
    m_window.EndProgram();
}

}
