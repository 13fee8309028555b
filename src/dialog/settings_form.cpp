// The settings dialog's load step, its unload, the interval bar, the size
// choice, the sample check box, the image buttons and the toggle boxes.
#include "dialog/settings_form.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/guard.h"
#include "core/numeric.h"
#include "dialog/settings_layout.h"
#include "settings/image_list.h"

namespace vantrel {

namespace {

using C = DialogControl;

// A conversion to a 16-bit integer that fails, as the platform's does, when
// the value does not fit.
std::int16_t ToInt16(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw std::overflow_error("16-bit overflow");
    return static_cast<std::int16_t>(value);
}

int ToggleIndex(DialogControl box)
{
    const int id = static_cast<int>(box);
    const int kind0 = static_cast<int>(C::KindBoxBmp);
    const int size0 = static_cast<int>(C::SizeBoxNatural);
    if (id >= kind0 && id < kind0 + 4)
        return id - kind0;
    if (id >= size0 && id < size0 + 2)
        return 4 + id - size0;
    return -1;
}

}

void DrawEdgeBox(PictureBox& box, EdgeStyle edge) { box.Context().Edge(0, 0, box.Width(), box.Height(), edge); }

void ZoomFromCursor(PixelPoint cursor, SettingsHost& window)
{
    const PixelRect from { cursor.X, cursor.Y, cursor.X, cursor.Y };
    window.DrawAnimatedRects(from, window.WindowRect());
}

void ZoomToCursor(PixelPoint cursor, SettingsHost& window)
{
    const PixelRect to { cursor.X, cursor.Y, cursor.X, cursor.Y };
    window.DrawAnimatedRects(window.WindowRect(), to);
}

std::int32_t ListHorizontalExtent(std::int32_t listWidthPx, double twipsPerPixelX)
{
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

const std::array<DialogControl, 23>& SettingsForm::HandCursorControls()
{
    static constexpr std::array<DialogControl, 23> controls
        = { C::PictureList, C::OkCaption, C::CancelCaption, C::FolderButton, C::FolderCaption, C::ClearButton,
              C::ClearCaption, C::KindBoxBmp, C::KindBoxGif, C::KindBoxJpeg, C::KindBoxWmf, C::KindLabelBmp,
              C::KindLabelGif, C::KindLabelJpeg, C::KindLabelWmf, C::IntervalBar, C::SizeBoxNatural, C::SizeBoxFitted,
              C::SizeLabelNatural, C::SizeLabelFitted, C::CancelButton, C::SampleCheck, C::SampleLabel };
    return controls;
}

// Each call of the window is a step of its own: one that fails is skipped
// and the next runs.
void SettingsForm::Start()
{
    const Settings& v = m_values;
    SettingsHost& w = m_window;
    PictureBox& mainPanel = w.Picture(C::MainPanel);

    // A client area of exactly MainPanel's outer size, centred on the screen.
    Guarded([&] { w.SetClientSizePx(LayoutOf(C::MainPanel).Width, LayoutOf(C::MainPanel).Height); });
    Guarded([&] {
        const ScreenTwips screen = w.Screen();
        const PixelRect outer = w.WindowRect();
        const double widthTwips = (outer.Right - outer.Left) * screen.TwipsPerPixelX;
        const double heightTwips = (outer.Bottom - outer.Top) * screen.TwipsPerPixelY;
        const float left = Single((screen.Width - widthTwips) / 2);
        const float top = Single((screen.Height - heightTwips) / 2);
        w.MoveToPx(RoundToInt32(left / screen.TwipsPerPixelX), RoundToInt32(top / screen.TwipsPerPixelY));
    });
    Guarded([&] {
        w.SetListHorizontalExtent(ListHorizontalExtent(LayoutOf(C::PictureList).Width, w.Screen().TwipsPerPixelX));
    });
    Guarded([&] { TileTexture(mainPanel); });
    Guarded([&] { DrawEdgeBox(w.Picture(C::PreviewBox), EdgeRaised); });
    Guarded([&] { w.SetCaption(C::FolderPath, v.ImageFolder); });
    Guarded([&] { w.ListClear(); });
    Guarded([&] { w.SetCaption(C::PictureCount, u""); });
    Guarded([&] {
        if (!FolderExists(m_files, v.ImageFolder))
            return;
        Guarded([&] { m_images = BuildImageList(m_files, v); });
        ShowImageList();
    });
    Guarded([&] { w.SetCaption(C::PreviewSize, u""); });
    for (std::size_t kind = 0; kind < v.ImageKinds.size(); ++kind)
        Guarded([&] { SetToggle(KindBox(static_cast<int>(kind)), KindOn(v, kind)); });
    Guarded([&] { SizeChoice(v.SizeMode); });
    // A number outside the range is not taken, and the label shows it all the same.
    Guarded([&] { SetIntervalBarValue(-static_cast<std::int32_t>(v.IntervalSeconds)); });
    Guarded([&] { w.SetCaption(C::IntervalCaption, DecimalText(v.IntervalSeconds)); });
    Guarded([&] { SetSampleCheckValue(v.UseSample); });
    for (DialogControl control : HandCursorControls())
        Guarded([&] { w.SetHandCursor(control); });
    // The point both zooms use, whatever the pointer does later; each axis
    // that does not fit 16 bits stays 0.
    std::optional<PixelPoint> position;
    Guarded([&] { position = w.CursorPos(); });
    if (position) {
        Guarded([&] { m_cursor.X = ToInt16(position->X); });
        Guarded([&] { m_cursor.Y = ToInt16(position->Y); });
    }
    Guarded([&] { ZoomFromCursor(m_cursor, w); });
    Guarded([&] { w.SetMousePointer(MousePointer::Default); });
}

void SettingsForm::OnUnload()
{
    Guarded([&] { ZoomToCursor(m_cursor, m_window); });
}

void SettingsForm::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    OnUnload();
    Guarded([&] { m_window.Unload(); });
}

void SettingsForm::OnIntervalChanged()
{
    Guarded(
        [&] { m_window.SetCaption(C::IntervalCaption, DecimalText(-static_cast<std::int32_t>(m_intervalBar.Value))); });
}

void SettingsForm::OnIntervalScrolled(ScrollStep step)
{
    std::int32_t value = m_intervalBar.Value;
    switch (step) {
    case ScrollStep::LineUp:
        value -= m_intervalBar.SmallChange;
        break;
    case ScrollStep::LineDown:
        value += m_intervalBar.SmallChange;
        break;
    case ScrollStep::PageUp:
        value -= m_intervalBar.LargeChange;
        break;
    case ScrollStep::PageDown:
        value += m_intervalBar.LargeChange;
        break;
    }
    value = std::clamp<std::int32_t>(value, m_intervalBar.Min, m_intervalBar.Max);
    if (value == m_intervalBar.Value)
        return;
    SetIntervalBarValue(value);
}

void SettingsForm::SetIntervalBarValue(std::int32_t value)
{
    if (!m_intervalBar.Accepts(value))
        throw std::out_of_range("scroll bar value");
    const bool changed = value != m_intervalBar.Value;
    m_intervalBar.Value = static_cast<std::int16_t>(value);
    Guarded([&] { m_window.ShowIntervalBarValue(m_intervalBar.Value); });
    if (changed)
        OnIntervalChanged();
}

void SettingsForm::SetSampleCheckValue(std::int32_t value)
{
    // Unchecked, checked and greyed.
    if (value < 0 || value > 2)
        throw std::out_of_range("check box value");
    m_sampleCheck = static_cast<std::int16_t>(value);
    Guarded([&] { m_window.ShowSampleCheckValue(m_sampleCheck); });
}

void SettingsForm::OnSizeBoxClicked(std::int16_t index) { SizeChoice(index); }

void SettingsForm::OnSizeLabelClicked(std::int16_t index) { SizeChoice(index); }

void SettingsForm::OnSampleCheckClicked()
{
    // The box's own click: checked becomes unchecked, anything else checked.
    Guarded([&] { SetSampleCheckValue(m_sampleCheck == 1 ? 0 : 1); });
}

void SettingsForm::OnSampleLabelClicked()
{
    // 0 and 1 swap; the greyed box (2) does not take 3 and stays greyed.
    Guarded([&] { SetSampleCheckValue(m_sampleCheck ^ 1); });
}

void SettingsForm::OnButtonPressed(DialogControl control)
{
    const DialogControl button = ImageButtonOf(control);
    if (button == C::Count)
        return;
    Guarded([&] { m_window.SetButtonFace(button, ButtonFace::Pressed); });
}

void SettingsForm::OnButtonReleased(DialogControl control)
{
    const DialogControl button = ImageButtonOf(control);
    if (button == C::Count)
        return;
    Guarded([&] { m_window.SetButtonFace(button, ButtonFace::Normal); });
    // The normal face is painted before the action starts.
    Guarded([&] { m_window.PumpEvents(); });
    if (m_unloaded)
        return;
    switch (button) {
    case C::OkButton:
        Confirm();
        break;
    case C::CancelButton:
        Cancel();
        break;
    case C::FolderButton:
        // A second pick inside a running scan would mix two folders' names.
        if (!m_scanning)
            Guarded([&] { BrowseFolder(); });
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
    case PointerAction::LinkPress:
        OnAddressPressed();
        break;
    case PointerAction::ButtonDown:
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
    for (std::int16_t i = 0; i < 4; ++i) {
        if (control == KindBox(i))
            return OnKindToggled(i);
        if (control == KindLabel(i))
            return OnKindLabelClicked(i);
    }
    for (std::int16_t i = 0; i < 2; ++i) {
        if (control == SizeBox(i))
            return OnSizeBoxClicked(i);
        if (control == SizeLabel(i))
            return OnSizeLabelClicked(i);
    }
    if (control == C::SampleLabel)
        OnSampleLabelClicked();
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

void SettingsForm::SizeChoice(std::int16_t index)
{
    // An index that names no box leaves both boxes as they are.
    if (index == 0 || index == 1) {
        Guarded([&] { SetToggle(SizeBox(index), true); });
        Guarded([&] { SetToggle(SizeBox(index ^ 1), false); });
    }
    m_values.SizeMode = index;
}

void SettingsForm::SetToggle(DialogControl box, bool on)
{
    const int index = ToggleIndex(box);
    if (index < 0)
        return;
    m_toggles[static_cast<std::size_t>(index)] = on ? ToggleState::On : ToggleState::Off;
    PictureBox& picture = m_window.Picture(box);
    // The colour repaints the whole box; the bevel goes on top.
    Guarded([&] {
        picture.SetBackColour(on ? ToggleOnColour : ToggleOffColour);
        picture.Clear();
    });
    Guarded([&] { DrawEdgeBox(picture, on ? EdgeSunken : EdgeRaised); });
}

ToggleState SettingsForm::Toggle(DialogControl box) const
{
    const int index = ToggleIndex(box);
    return index < 0 ? ToggleState::Unset : m_toggles[static_cast<std::size_t>(index)];
}

}
