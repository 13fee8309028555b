// The settings dialog's load step, its unload, and the controls of the form:
// the toggle boxes, the size choice, the interval bar, the sample check and
// the image buttons.
#include "dialog/settings_form.h"
#include "dialog/dialog_text.h"

#include <cstdint>
#include <optional>

#include "core/each_on_its_own.h"
#include "core/numeric.h"
#include "dialog/settings_layout.h"
#include "settings/folder_scan.h"
#include "settings/picture_paths.h"

namespace vantrel {

namespace {

using C = DialogControl;

// A conversion to a 16-bit integer: none when the value does not fit.
std::optional<std::int16_t> ToInt16(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}

void ZoomFromCursor(PixelPoint cursor, SettingsHost& window)
{
    const std::optional<PixelRect> outer = window.WindowRect();
    if (!outer)
        return;
    window.DrawAnimatedRects({ cursor.X, cursor.Y, cursor.X, cursor.Y }, *outer);
}

void ZoomToCursor(PixelPoint cursor, SettingsHost& window)
{
    const std::optional<PixelRect> outer = window.WindowRect();
    if (!outer)
        return;
    window.DrawAnimatedRects(*outer, { cursor.X, cursor.Y, cursor.X, cursor.Y });
}

std::int32_t ListHorizontalExtent(std::int32_t listWidthPx, double twipsPerPixelX)
{
    // At 15 twips per pixel a list 120 wide gives 120 / 15 + 300 = 308.
    return RoundToInt32(listWidthPx / twipsPerPixelX + 300);
}

SettingsForm::SettingsForm(Settings settings, SettingsHost& window, ShellServices& shell, FileSystem& files,
    const SettingsPlatform& settingsFiles)
    : m_values(std::move(settings))
    , m_window(window)
    , m_shell(shell)
    , m_files(files)
    , m_settingsFiles(settingsFiles)
{
}

// The steps that can fail run each on its own: one that fails leaves its
// own part undone and nothing else.
void SettingsForm::Start()
{
    const Settings& v = m_values;
    SettingsHost& w = m_window;

    // A refused size leaves the window at the size it has, which the
    // centring works from.
    EachOnItsOwn([&] { return w.SetClientSizePx(LayoutOf(C::MainPanel).Width, LayoutOf(C::MainPanel).Height); },
        [&] { return CentreOnScreen(); });
    w.SetListHorizontalExtent(ListHorizontalExtent(LayoutOf(C::PictureList).Width, w.Screen().TwipsPerPixelX));
    TileTexture(w.Picture(C::MainPanel));
    DrawEdgeBox(w.Picture(C::PreviewBox), EdgeRaised);
    w.SetCaption(C::FolderPath, v.ImageFolder);
    w.ListClear();
    w.SetCaption(C::PictureCount, u"");
    // A folder that cannot be listed leaves the list and the count empty.
    if (FolderExists(m_files, v.ImageFolder)) {
        m_images = BuildImageList(m_files, v);
        ShowImageList();
    }
    w.SetCaption(C::PreviewSize, u"");
    for (std::size_t kind = 0; kind < m_kinds.size(); ++kind)
        SetToggle(m_kinds[kind], KindOn(v, kind));
    SizeChoice(v.SizeMode);
    // A number outside the bar's range is not taken: the bar stays at its
    // first position, and the label shows the stored number all the same.
    TakeIntervalPosition(-static_cast<std::int32_t>(v.IntervalSeconds));
    w.SetCaption(C::IntervalCaption, DecimalText(v.IntervalSeconds));
    // A number the box does not hold is not taken: it stays checked.
    if (m_sample.Take(v.UseSample))
        ShowSampleCheck();
    for (const ControlLayout& layout : SettingsLayout())
        if (layout.HandPointer)
            w.SetHandCursor(layout.Id);
    // A pointer that cannot be read leaves the point at (0, 0).
    EachOnItsOwn([&] { return TakeCursorPoint(); });
    ZoomFromCursor(m_cursor, w);
    w.SetMousePointer(MousePointer::Default);
}

bool SettingsForm::CentreOnScreen()
{
    SettingsHost& w = m_window;
    // In twips; a rectangle that cannot be read leaves the window where it
    // is.
    const std::optional<PixelRect> outer = w.WindowRect();
    if (!outer)
        return false;
    const ScreenTwips screen = w.Screen();
    const double widthTwips = (outer->Right - outer->Left) * screen.TwipsPerPixelX;
    const double heightTwips = (outer->Bottom - outer->Top) * screen.TwipsPerPixelY;
    const float left = Single((screen.Width - widthTwips) / 2);
    const float top = Single((screen.Height - heightTwips) / 2);
    return w.MoveToPx(RoundToInt32(left / screen.TwipsPerPixelX), RoundToInt32(top / screen.TwipsPerPixelY));
}

bool SettingsForm::TakeCursorPoint()
{
    // The point both zooms use, whatever the pointer does later; each axis
    // that does not fit 16 bits stays 0.
    const std::optional<PixelPoint> position = m_window.CursorPos();
    if (!position)
        return false;
    m_cursor.X = ToInt16(position->X).value_or(0);
    m_cursor.Y = ToInt16(position->Y).value_or(0);
    return true;
}

void SettingsForm::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    ZoomToCursor(m_cursor, m_window);
    m_window.Unload();
}

void SettingsForm::TileTexture(PictureBox& box)
{
    const PictureBox& texture = m_window.Picture(C::PanelTexture);
    const std::int32_t tileWidth = texture.Width();
    const std::int32_t tileHeight = texture.Height();
    // An empty texture would never reach the box's edge.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Columns of tiles until one starts past the image's right and bottom
    // edges; what falls outside the image is clipped.
    for (;;) {
        box.Blit(x, y, tileWidth, tileHeight, texture, 0, 0, RasterOp::SrcCopy);
        if (y > box.Height()) {
            if (x > box.Width())
                return;
            x += tileWidth;
            y = 0;
        } else {
            y += tileHeight;
        }
    }
}

void SettingsForm::OnIntervalScrolled(ScrollStep step)
{
    if (!m_interval.Step(step))
        return;
    m_window.ShowIntervalBarValue(m_interval.Position());
    ShowIntervalSeconds();
}

void SettingsForm::TakeIntervalPosition(std::int32_t position)
{
    const std::int16_t before = m_interval.Position();
    if (!m_interval.Take(position))
        return;
    m_window.ShowIntervalBarValue(m_interval.Position());
    if (m_interval.Position() != before)
        ShowIntervalSeconds();
}

void SettingsForm::ShowIntervalSeconds()
{
    m_window.SetCaption(C::IntervalCaption, DecimalText(m_interval.Seconds()));
    m_window.Announce(C::IntervalBar, ControlChange::Value);
}

void SettingsForm::ShowSampleCheck()
{
    m_window.ShowSampleCheckValue(m_sample.Stored());
    m_window.Announce(C::SampleCheck, ControlChange::State);
}

void SettingsForm::OnSampleCheckClicked()
{
    m_sample.ClickBox();
    ShowSampleCheck();
}

void SettingsForm::OnSampleLabelClicked()
{
    // A greyed box stays greyed: the label's swap would give 3, a number
    // the box does not hold.
    if (m_sample.ClickLabel())
        ShowSampleCheck();
}

void SettingsForm::OnButtonPressed(DialogControl control)
{
    ImageButton* button = ButtonOf(control);
    if (!button)
        return;
    button->Show(ButtonFace::Pressed);
    m_window.SetButtonFace(button->Image(), ButtonFace::Pressed);
    m_window.Announce(button->Image(), ControlChange::State);
}

void SettingsForm::OnButtonReleased(DialogControl control)
{
    ImageButton* button = ButtonOf(control);
    if (!button)
        return;
    button->Show(ButtonFace::Normal);
    m_window.SetButtonFace(button->Image(), ButtonFace::Normal);
    m_window.Announce(button->Image(), ControlChange::State);
    // The normal face is painted before the action starts.
    m_window.PumpEvents();
    if (m_unloaded)
        return;
    switch (button->Image()) {
    case C::OkButton:
        Confirm();
        break;
    case C::CancelButton:
        Cancel();
        break;
    case C::FolderButton:
        // A second pick inside a running scan would mix two folders' names.
        if (!m_scanning)
            BrowseFolder();
        break;
    case C::ClearButton:
        ClearPictures();
        break;
    default:
        break;
    }
}

void SettingsForm::Pointer(PointerAction action, DialogControl control)
{
    switch (action) {
    case PointerAction::Press:
        MoveFocus(FocusTargetOf(control));
        break;
    case PointerAction::LinkPress:
        MoveFocus(C::Address);
        OnAddressPressed();
        break;
    case PointerAction::ButtonDown:
        MoveFocus(FocusTargetOf(control));
        OnButtonPressed(control);
        break;
    case PointerAction::ButtonUp:
        OnButtonReleased(control);
        break;
    case PointerAction::Click:
        OnControlClicked(control);
        break;
    case PointerAction::None:
        break;
    }
}

void SettingsForm::OnControlClicked(DialogControl control)
{
    for (ToggleBox& kind : m_kinds)
        if (control == kind.Box() || control == kind.Label())
            return OnKindToggled(static_cast<std::size_t>(&kind - m_kinds.data()));
    for (ToggleBox& size : m_sizes)
        if (control == size.Box() || control == size.Label())
            return SizeChoice(static_cast<std::int16_t>(&size - m_sizes.data()));
    if (control == C::SampleLabel)
        OnSampleLabelClicked();
}

void SettingsForm::SizeChoice(std::int16_t index)
{
    // An index that names no box leaves both boxes as they are, and the
    // value is stored all the same.
    if (index == 0 || index == 1) {
        SetToggle(m_sizes[static_cast<std::size_t>(index)], true);
        SetToggle(m_sizes[static_cast<std::size_t>(index ^ 1)], false);
    }
    m_values.SizeMode = index;
}

void SettingsForm::SetToggle(ToggleBox& box, bool on)
{
    box.Set(on, m_window.Picture(box.Box()));
    m_window.Announce(box.Box(), ControlChange::State);
}

ToggleState SettingsForm::Toggle(DialogControl box) const
{
    const ToggleBox* toggle = ToggleOf(box);
    return toggle ? toggle->State() : ToggleState::Unset;
}

ToggleBox* SettingsForm::ToggleOf(DialogControl box)
{
    return const_cast<ToggleBox*>(static_cast<const SettingsForm&>(*this).ToggleOf(box));
}

const ToggleBox* SettingsForm::ToggleOf(DialogControl box) const
{
    for (const ToggleBox& kind : m_kinds)
        if (kind.Box() == box)
            return &kind;
    for (const ToggleBox& size : m_sizes)
        if (size.Box() == box)
            return &size;
    return nullptr;
}

ImageButton* SettingsForm::ButtonOf(DialogControl control)
{
    for (ImageButton& button : m_buttons)
        if (button.Image() == control || button.Caption() == control)
            return &button;
    return nullptr;
}

}
