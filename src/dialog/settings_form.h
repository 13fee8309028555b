// The settings dialog: its fields, the load step, the toggle boxes, the size
// choice, the interval scroll bar, the sample check box, the image buttons
// and the zoom animations. The hosting window turns platform messages into
// these calls and decides nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/text.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "dialog/dialog_text.h"
#include "dialog/settings_host.h"
#include "dialog/settings_layout.h"
#include "platform/file_system.h"
#include "platform/shell_services.h"
#include "settings/image_list.h"
#include "settings/settings_file.h"

namespace vantrel {

// Edge styles of DrawEdgeBox.
inline constexpr EdgeStyle EdgeRaised = EdgeStyle::Raised;
inline constexpr EdgeStyle EdgeSunken = EdgeStyle::Sunken;

inline constexpr Rgb ToggleOnColour { 255, 255, 0 }; // entry 14 of the 16-colour palette
inline constexpr Rgb ToggleOffColour { 192, 192, 192 };

// A bevel round the box's whole inner area, on its persistent image.
void DrawEdgeBox(PictureBox& box, EdgeStyle edge);

// The caption animation from the pointer's point at the load step to the
// window's outer rectangle, and back.
void ZoomFromCursor(PixelPoint cursor, SettingsHost& window);
void ZoomToCursor(PixelPoint cursor, SettingsHost& window);

// The sideways scroll range of a list: its width divided by the twips per
// pixel, plus 300, rounded half to even.
std::int32_t ListHorizontalExtent(std::int32_t listWidthPx, double twipsPerPixelX);

// The preview's size for a picture of width x height: 100 on the longer
// side (the width for a square), the other side in proportion, in single
// precision.
struct PreviewExtent {
    float Width = 0;
    float Height = 0;
};
PreviewExtent PreviewExtentOf(float width, float height);

// The arrows and the track of a vertical scroll bar: the upper arrow and the
// track above the thumb move towards Min.
enum class ScrollStep : std::uint8_t { LineUp, LineDown, PageUp, PageDown };

enum class ToggleState : std::uint8_t { Unset, On, Off };

// How long the pick's scan runs between two event pumps at most, in
// milliseconds: the count is painted and clicks are handled within a frame,
// while the pumps (each a repaint of the count) take a small share of it.
inline constexpr double ScanPumpIntervalMs = 12;

class SettingsForm {
public:
    // settings: what the file in use held at start, which the form keeps
    // and changes; shell: the folder browser, the web page, messages and
    // error texts; settingsFiles: where the confirmation writes them.
    SettingsForm(Settings settings, SettingsHost& window, ShellServices& shell, FileSystem& files,
        const SettingsPlatform& settingsFiles);

    void Start();
    void OnUnload();
    // Unloads the window: OnUnload, then the window goes. Whatever
    // closes the dialog comes here, once.
    void Unload();

    void OnIntervalChanged();
    // An arrow or the track of IntervalBar: the value moves and stops at the ends.
    void OnIntervalScrolled(ScrollStep step);

    void OnSizeBoxClicked(std::int16_t index);
    void OnSizeLabelClicked(std::int16_t index);
    void OnSampleCheckClicked();
    void OnSampleLabelClicked();

    // A press of any mouse button on an image button or its caption label
    // (OkButton, OkCaption, CancelButton, CancelCaption, FolderButton, FolderCaption, ClearButton,
    // ClearCaption), and the release that the same control receives.
    void OnButtonPressed(DialogControl control);
    void OnButtonReleased(DialogControl control);

    // What a press or a release over the windowless controls came to.
    void Pointer(PointerAction action, DialogControl control);
    // A click on a toggle box, its label or the sample label.
    void OnControlClicked(DialogControl control);

    // The actions behind the controls.
    void OnKindToggled(std::int16_t index);
    void OnKindLabelClicked(std::int16_t index);
    // The preview of the picture chosen in the list. Its decode never holds
    // the dialog: while it runs, the dialog handles everything as ever, a
    // newer choice takes its place and Cancel ends the program at once.
    void OnPictureChosen();
    // Asks again for the picture the preview waits for; shows it once it is
    // there.
    void OnPreviewWait();
    void OnAddressPressed();
    void Confirm();
    void Cancel();
    void BrowseFolder();
    void ClearPictures();

    // Procedures of the form.
    void TileTexture(PictureBox& box);
    // Appends the files matching pattern whose attribute value is exactly
    // attribute to ScanList, as files shows them, showing the count after
    // each and running the event pump after every listed name once
    // ScanPumpIntervalMs have passed since the last. False when the pick's
    // scan must end: the list is full, or the dialog was unloaded from
    // inside the pump.
    bool ScanFolder(FileSystem& files, const Text& pattern, std::int16_t attribute);
    // Stores FolderPath and the settings in the settings file. False, with
    // a message shown and the file as it was, when the folder cannot be
    // stored faithfully or the file cannot be written.
    bool SaveSettings();
    void SizeChoice(std::int16_t index);
    void SetToggle(DialogControl box, bool on);

    // What the controls hold.
    const ScrollBarValue& IntervalBar() const { return m_intervalBar; }
    std::int16_t SampleCheckValue() const { return m_sampleCheck; }
    ToggleState Toggle(DialogControl box) const;
    bool Unloaded() const { return m_unloaded; }
    const std::vector<Text>& ScanList() const { return m_scanList; }
    std::int16_t ScanCount() const { return m_scanCount; }
    bool Scanning() const { return m_scanning; }
    // The settings as the form holds them, and the folder's pictures as the
    // load step or a kind's toggle listed them last.
    const Settings& Values() const { return m_values; }
    const ImageList& Images() const { return m_images; }
    // The pointer's point at the load step, where both zooms start or end:
    // (0, 0) when it could not be read.
    PixelPoint CursorPoint() const { return m_cursor; }

    // The controls that get the hand pointer from the load step.
    static const std::array<DialogControl, 23>& HandCursorControls();

private:
    void SetIntervalBarValue(std::int32_t value);
    void SetSampleCheckValue(std::int32_t value);
    // PictureList and PictureCount from the form's image list.
    void ShowImageList();
    // PreviewBox at its design size and place, black with its bevel, and an
    // empty size text.
    void ShowEmptyPreview();
    // The chosen picture's load asked for again; the preview shown once it
    // is done, loaded or not.
    void ContinuePreview();
    void ShowPreview(PictureBox& full, PictureBox& preview, bool loaded);
    // The pick's scan runs the event pump when ScanPumpIntervalMs have
    // passed since the last; false when the dialog was unloaded inside it.
    bool PumpWhenDue();

    Settings m_values;
    ImageList m_images;
    PixelPoint m_cursor {};
    SettingsHost& m_window;
    ShellServices& m_shell;
    FileSystem& m_files;

    ScrollBarValue m_intervalBar = IntervalBarDesign;
    std::int16_t m_sampleCheck = SampleCheckDesignValue;
    std::array<ToggleState, 6> m_toggles {}; // KindBox(0..3), SizeBox(0..1)
    bool m_unloaded = false;

    // The actions.
    const SettingsPlatform& m_settingsFiles;
    std::vector<Text> m_scanList;
    std::int16_t m_scanCount = 0;
    bool m_scanning = false;
    double m_lastScanPumpMs = 0; // on the window's clock
    // The picture the preview waits for, while its decode runs.
    std::optional<Text> m_previewPath;
    bool m_previewWaiting = false;
};

}
