// The settings dialog: its load step, its controls (the toggle boxes, the
// sample check, the interval bar, the image buttons) and what their events
// do, by mouse and by keyboard, with what a screen reader is told of them.
// The hosting window turns platform messages into these calls and decides
// nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/text.h"
#include "dialog/control_access.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "dialog/dialog_keys.h"
#include "dialog/image_button.h"
#include "dialog/interval_bar.h"
#include "dialog/sample_check.h"
#include "dialog/settings_host.h"
#include "dialog/settings_layout.h"
#include "dialog/toggle_box.h"
#include "platform/file_system.h"
#include "platform/shell_services.h"
#include "settings/image_list.h"
#include "settings/settings_file.h"

namespace vantrel {

// The caption animation from the pointer's point at the load step to the
// window's outer rectangle, and back; nothing when the window's rectangle
// cannot be read.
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

    // The load step.
    void Start();
    // Unloads the window: the closing zoom, then the window goes. Whatever
    // closes the dialog comes here, once.
    void Unload();

    // The mouse over the windowless controls, as the control surface
    // reports it: a press moves the focus to the control it lands on, then
    // the press or the click acts.
    void Pointer(PointerAction action, DialogControl control);
    // The events of the child windows: the check box's own click, a choice
    // in the list, an arrow or the track of the interval bar.
    void OnSampleCheckClicked();
    // The preview of the picture chosen in the list. Its decode never holds
    // the dialog: while it runs, the dialog handles everything as ever, a
    // newer choice takes its place and Cancel ends the program at once.
    void OnPictureChosen();
    void OnIntervalScrolled(ScrollStep step);
    // Asks again for the picture the preview waits for; shows it once it is
    // there.
    void OnPreviewWait();

    // A key pressed or let go while the dialog is active: true when the form
    // took it, false when it goes on to the child window with the focus.
    bool OnKeyDown(DialogKey key, bool shift);
    bool OnKeyUp(DialogKey key);
    // A child window took the focus on its own (a mouse press on the list,
    // the check box or the scroll bar).
    void OnFocusTaken(DialogControl control);

    // The control with the keyboard focus; Count for none (as the dialog
    // opens).
    DialogControl Focused() const noexcept { return m_focus; }
    // What a screen reader is told about a control.
    ControlAccess Access(DialogControl control);
    // The reader's default action of a control: what a click does.
    void DoDefaultAction(DialogControl control);

    // What the controls hold.
    ToggleState Toggle(DialogControl box) const;
    SampleCheckState SampleState() const noexcept { return m_sample.State(); }
    std::int16_t IntervalPosition() const noexcept { return m_interval.Position(); }
    bool Unloaded() const noexcept { return m_unloaded; }
    // The settings as the form holds them, and the folder's pictures as the
    // load step or a kind's toggle listed them last.
    const Settings& Values() const noexcept { return m_values; }
    const ImageList& Images() const noexcept { return m_images; }
    // The pick's own list, in the order found.
    const ImageList& ScanList() const noexcept { return m_scanList; }
    // The pointer's point at the load step, where both zooms start or end:
    // (0, 0) when it could not be read.
    PixelPoint CursorPoint() const noexcept { return m_cursor; }

private:
    class PickScan;

    // The load step's parts.
    // False when the window's rectangle cannot be read or the move is
    // refused.
    bool CentreOnScreen();
    void TileTexture(PictureBox& box);
    // False when the pointer cannot be read.
    bool TakeCursorPoint();

    // The controls' actions.
    void OnButtonPressed(DialogControl control);
    void OnButtonReleased(DialogControl control);
    void OnControlClicked(DialogControl control);
    void OnKindToggled(std::size_t index);
    void OnSampleLabelClicked();
    void OnAddressPressed();
    void SizeChoice(std::int16_t index);
    void SetToggle(ToggleBox& box, bool on);
    void TakeIntervalPosition(std::int32_t position);
    void ShowIntervalSeconds();
    void ShowSampleCheck();
    void Confirm();
    void Cancel();
    void BrowseFolder();
    void ClearPictures();
    // Stores FolderPath and the settings in the settings file. False, with
    // a message shown and the file as it was, when the folder cannot be
    // stored faithfully or the file cannot be written.
    bool SaveSettings();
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

    // The keyboard.
    void MoveFocus(DialogControl control);
    void MoveFocusBy(int direction);
    // The control that gets the focus for a press on control (a label
    // gives it to its box, a caption to its button); Count for none.
    DialogControl FocusTargetOf(DialogControl control) const;
    bool OnFocusedKey(DialogKey key);
    // What a screen reader is told of a control that is no typed control
    // of the form: the list, the address, the preview, the texts.
    ControlAccess DescribeOther(DialogControl control);
    void LetGoOfSpace();

    ToggleBox* ToggleOf(DialogControl box);
    const ToggleBox* ToggleOf(DialogControl box) const;
    ImageButton* ButtonOf(DialogControl control);

    Settings m_values;
    ImageList m_images;
    PixelPoint m_cursor {};
    SettingsHost& m_window;
    ShellServices& m_shell;
    FileSystem& m_files;
    const SettingsPlatform& m_settingsFiles;

    std::array<ToggleBox, 4> m_kinds { ToggleBox { DialogControl::KindBoxBmp, DialogControl::KindLabelBmp,
                                           ControlRole::CheckButton },
        ToggleBox { DialogControl::KindBoxGif, DialogControl::KindLabelGif, ControlRole::CheckButton },
        ToggleBox { DialogControl::KindBoxJpeg, DialogControl::KindLabelJpeg, ControlRole::CheckButton },
        ToggleBox { DialogControl::KindBoxWmf, DialogControl::KindLabelWmf, ControlRole::CheckButton } };
    std::array<ToggleBox, 2> m_sizes { ToggleBox { DialogControl::SizeBoxNatural, DialogControl::SizeLabelNatural,
                                           ControlRole::RadioButton },
        ToggleBox { DialogControl::SizeBoxFitted, DialogControl::SizeLabelFitted, ControlRole::RadioButton } };
    SampleCheck m_sample;
    IntervalBar m_interval;
    std::array<ImageButton, 4> m_buttons { ImageButton { DialogControl::OkButton, DialogControl::OkCaption },
        ImageButton { DialogControl::CancelButton, DialogControl::CancelCaption },
        ImageButton { DialogControl::FolderButton, DialogControl::FolderCaption },
        ImageButton { DialogControl::ClearButton, DialogControl::ClearCaption } };
    bool m_unloaded = false;

    DialogControl m_focus = DialogControl::Count;
    // The button that Space pressed and whose release it waits for.
    DialogControl m_spacePressed = DialogControl::Count;

    // The pick.
    ImageList m_scanList;
    bool m_scanning = false;
    double m_lastScanPumpMs = 0; // on the window's clock

    // The picture the preview waits for, while its decode runs.
    std::optional<Text> m_previewPath;
    bool m_previewWaiting = false;
};

}
