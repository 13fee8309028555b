/*
 * Runs the settings dialog's own state: it fills the controls from MainModule at load, tracks the
 * scroll bar, check box and toggle boxes, and sends mouse input to the actions. Pointer hands a
 * press or release to the button handlers and a click to Control_Click, which reach the same
 * setters that Form_Load uses. Those setters record the value and then show it on the window.
 * Steps are wrapped in Guarded one at a time, so that one failing step does not keep the later
 * ones from running. Form_Load must come before Unload, because the closing zoom returns to the
 * cursor point stored at load.
 */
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
    // Checked before the cast, which would otherwise change the number silently: 32767 passes,
    // 40000 throws.
    if (value < INT16_MIN || value > INT16_MAX)
        throw std::overflow_error("16-bit overflow");
    return static_cast<std::int16_t>(value);
}

// Gives a toggle box its slot in m_toggles: 0 to 3 for the kind boxes, 4 and 5 for the size boxes,
// -1 for other controls. This needs the enumerators of each group to be consecutive, in index
// order.
int ToggleIndex(DialogControl box)
{
    const int id = static_cast<int>(box);
    const int kind0 = static_cast<int>(C::Pic_kind0);
    const int size0 = static_cast<int>(C::Pic_Size0);
    if (id >= kind0 && id < kind0 + 4)
        return id - kind0;
    // The second size box has id size0 + 1, so it gets 4 + 1 = 5, the last slot of the array.
    if (id >= size0 && id < size0 + 2)
        return 4 + id - size0;
    return -1;
}

}

// Uses the box's size at the time of the call, so it has to follow a resize, and also a Cls, which
// would wipe the bevel.
void DrawEdgeBox(PictureBox& box, EdgeStyle edge)
{
    box.Context().Edge(0, 0, box.Width(), box.Height(), edge);
}

void ZoomFromCursor(const MainModule& module, SettingsHost& window)
{
    // Left equals right and top equals bottom, so the animation grows out of a single point.
    const PixelRect from { module.CursorX, module.CursorY, module.CursorX, module.CursorY };
    window.DrawAnimatedRects(from, window.WindowRect());
}

void ZoomToCursor(const MainModule& module, SettingsHost& window)
{
    const PixelRect to { module.CursorX, module.CursorY, module.CursorX, module.CursorY };
    window.DrawAnimatedRects(window.WindowRect(), to);
}

std::int32_t ListHorizontalExtent(std::int32_t listWidthPx, double twipsPerPixelX)
{
    // At 15 twips per pixel a list 120 wide gives 120 / 15 + 300 = 308.
    return RoundToInt32(listWidthPx / twipsPerPixelX + 300);
}

Text BareFileName(TextView path)
{
    // The colon counts as a separator too, so both "C:\pics\a.bmp" and "C:a.bmp" give "a.bmp". A
    // path without either comes back whole, and one that ends in a separator gives an empty text.
    const std::size_t last = path.find_last_of(u":\\");
    return Text(last == TextView::npos ? path : path.substr(last + 1));
}

Text DecimalText(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    // The digits and the minus sign are plain ASCII, so widening them one character at a time is
    // enough.
    return Text(digits.begin(), digits.end());
}

// All five arguments are kept as references, so the objects behind them must outlive the form.
SettingsForm::SettingsForm(MainModule& module, SettingsHost& window, ShellServices& shell, FileSystem& files,
    const SettingsPlatform& settings)
    : m_module(module)
    , m_window(window)
    , m_shell(shell)
    , m_files(files)
    , m_settings(settings)
{
}

const std::array<DialogControl, 23>& SettingsForm::HandCursorControls()
{
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<DialogControl, 23> controls = { C::List_1, C::lbl_ok, C::lbl_can, C::Folder,
        C::lbl_folder, C::Cmd_Clear, C::lbl_clear, C::Pic_kind0, C::Pic_kind1, C::Pic_kind2, C::Pic_kind3,
        C::lbl_Kind0, C::lbl_Kind1, C::lbl_Kind2, C::lbl_Kind3, C::Intval, C::Pic_Size0, C::Pic_Size1, C::lbl_Size0,
        C::lbl_Size1, C::Image_can, C::Chk_Sample, C::lbl_Sample };
    return controls;
}

void SettingsForm::Form_Load()
{
    MainModule& m = m_module;
    SettingsHost& w = m_window;
    PictureBox& picC = w.Picture(C::Pic_C);

    // 1-2: a client area of exactly Pic_C's outer size, centred on the screen.
    Guarded([&] { w.SetClientSizePx(LayoutOf(C::Pic_C).Width, LayoutOf(C::Pic_C).Height); });
    Guarded([&] {
        const ScreenTwips screen = w.Screen();
        // Read after the client size has been set, since centring needs the final outer size,
        // borders included.
        const PixelRect outer = w.WindowRect();
        const double widthTwips = (outer.Right - outer.Left) * screen.TwipsPerPixelX;
        const double heightTwips = (outer.Bottom - outer.Top) * screen.TwipsPerPixelY;
        // With a screen 28800 twips wide, 15 twips per pixel and a window of 400 pixels (6000
        // twips), left is (28800 - 6000) / 2 = 11400 twips, which is moved to as pixel 760.
        const float left = Single((screen.Width - widthTwips) / 2);
        const float top = Single((screen.Height - heightTwips) / 2);
        w.MoveToPx(RoundToInt32(left / screen.TwipsPerPixelX), RoundToInt32(top / screen.TwipsPerPixelY));
    });
    // 3
    Guarded([&] {
        w.SetListHorizontalExtent(ListHorizontalExtent(LayoutOf(C::List_1).Width, w.Screen().TwipsPerPixelX));
    });
    // 4-5
    Guarded([&] { TileTexture(picC); });
    Guarded([&] { DrawEdgeBox(w.Picture(C::Pic_K), EdgeRaised); });
    // 6
    Guarded([&] { w.SetCaption(C::Folder_Path, m.ImageFolder); });
    Guarded([&] { w.ListClear(); });
    Guarded([&] { w.SetCaption(C::lbl_Kei, u""); });
    // 7
    Guarded([&] {
        if (!FolderExists(m_files, m.ImageFolder))
            return;
        // Has its own guard inside the step, so ShowImageList still runs when building the list
        // fails.
        Guarded([&] { BuildImageList(m, m_files, m.ImageFolder); });
        ShowImageList();
    });
    // 8
    Guarded([&] { w.SetCaption(C::lbl_PreSize, u""); });
    // 9
    for (int i = 0; i < 4; ++i)
        Guarded([&] { SetToggle(PicKind(i), m.ImageKinds[static_cast<std::size_t>(i)] == 1); });
    // 10
    Guarded([&] { SizeChoice(m.SizeMode); });
    // 11: a number outside the range is not taken, and the label shows it all the same.
    Guarded([&] { SetIntvalValue(-static_cast<std::int32_t>(m.IntervalSeconds)); });
    // Written here as well because SetIntvalValue calls Intval_Change only for a changed value; a
    // stored interval equal to the bar's starting value would leave the label unset.
    Guarded([&] { w.SetCaption(C::lbl_intval, DecimalText(m.IntervalSeconds)); });
    // 12
    Guarded([&] { SetChkSampleValue(m.UseSample); });
    // 13
    for (DialogControl control : HandCursorControls())
        Guarded([&] { w.SetHandCursor(control); });
    // 14: the point both zooms use, whatever the pointer does later.
    Guarded([&] {
        const std::optional<PixelPoint> position = w.CursorPos();
        if (!position) {
            m.CursorX = 0;
            m.CursorY = 0;
            return;
        }
        // Each coordinate is guarded separately: one that does not fit 16 bits keeps its former
        // value and does not stop the other.
        Guarded([&] { m.CursorX = ToInt16(position->X); });
        Guarded([&] { m.CursorY = ToInt16(position->Y); });
    });
    // 15-16
    Guarded([&] { ZoomFromCursor(m, w); });
    Guarded([&] { w.SetMousePointer(MousePointer::Default); });
}

void SettingsForm::Form_Unload()
{
    Guarded([&] { ZoomToCursor(m_module, m_window); });
}

void SettingsForm::Unload()
{
    if (m_unloaded)
        return;
    // Set before anything else runs, so a second close arriving during the zoom or the window's
    // unload returns at once. The folder scan and Button_MouseUp also read this flag after pumping
    // events, to stop working on a closed dialog.
    m_unloaded = true;
    Form_Unload();
    Guarded([&] { m_window.Unload(); });
}

void SettingsForm::Intval_Change()
{
    // The bar holds the interval negated, so a value of -5 is shown as 5.
    Guarded([&] { m_window.SetCaption(C::lbl_intval, DecimalText(-static_cast<std::int32_t>(m_intval.Value))); });
}

void SettingsForm::Intval_Scroll(ScrollStep step)
{
    // Worked out in 32 bits, so that a step beyond the 16-bit range is clamped instead of
    // wrapping.
    std::int32_t value = m_intval.Value;
    switch (step) {
    case ScrollStep::LineUp:
        value -= m_intval.SmallChange;
        break;
    case ScrollStep::LineDown:
        value += m_intval.SmallChange;
        break;
    case ScrollStep::PageUp:
        value -= m_intval.LargeChange;
        break;
    case ScrollStep::PageDown:
        value += m_intval.LargeChange;
        break;
    }
    // std::clamp requires Min to be no greater than Max. A step that overshoots lands on the end
    // itself.
    value = std::clamp<std::int32_t>(value, m_intval.Min, m_intval.Max);
    if (value == m_intval.Value)
        return;
    SetIntvalValue(value);
}

void SettingsForm::SetIntvalValue(std::int32_t value)
{
    // Refused before anything is stored, so a throw leaves the value, the bar and the label as
    // they were.
    if (!m_intval.Accepts(value))
        throw std::out_of_range("scroll bar value");
    // Compared before the assignment below, which would make the two equal.
    const bool changed = value != m_intval.Value;
    m_intval.Value = static_cast<std::int16_t>(value);
    Guarded([&] { m_window.ShowIntvalValue(m_intval.Value); });
    if (changed)
        Intval_Change();
}

void SettingsForm::SetChkSampleValue(std::int32_t value)
{
    // Unchecked, checked and greyed.
    if (value < 0 || value > 2)
        throw std::out_of_range("check box value");
    // Reached only with 0, 1 or 2; a refused value leaves the earlier state in place.
    m_chkSample = static_cast<std::int16_t>(value);
    Guarded([&] { m_window.ShowCheckValue(m_chkSample); });
}

void SettingsForm::Pic_Size_Click(std::int16_t index) { SizeChoice(index); }

void SettingsForm::lbl_Size_Click(std::int16_t index) { SizeChoice(index); }

void SettingsForm::Chk_Sample_Click()
{
    // The box's own click: checked becomes unchecked, anything else checked.
    Guarded([&] { SetChkSampleValue(m_chkSample == 1 ? 0 : 1); });
}

void SettingsForm::lbl_Sample_Click()
{
    // 0 and 1 swap; the greyed box (2) does not take 3 and stays greyed.
    Guarded([&] { SetChkSampleValue(m_chkSample ^ 1); });
}

void SettingsForm::Button_MouseDown(DialogControl control)
{
    // A caption label and its image button lead to the same button here, and Count stands for a
    // control that belongs to neither.
    const DialogControl button = ImageButtonOf(control);
    if (button == C::Count)
        return;
    Guarded([&] { m_window.SetButtonFace(button, ButtonFace::Pressed); });
}

void SettingsForm::Button_MouseUp(DialogControl control)
{
    const DialogControl button = ImageButtonOf(control);
    if (button == C::Count)
        return;
    Guarded([&] { m_window.SetButtonFace(button, ButtonFace::Normal); });
    // The normal face is painted before the action starts.
    Guarded([&] { m_window.PumpEvents(); });
    // The pump above can run other handlers, and one of them may have closed the dialog.
    if (m_unloaded)
        return;
    // Only the folder pick is held back while a scan runs. Confirm and Cancel stay available, and
    // unloading through them is what makes the scan stop at its next check.
    switch (button) {
    case C::Image_ok:
        Confirm();
        break;
    case C::Image_can:
        Cancel();
        break;
    case C::Folder:
        // A second pick inside a running scan would mix two folders' names.
        if (!m_scanning)
            Guarded([&] { BrowseFolder(); });
        break;
    case C::Cmd_Clear:
        Clear();
        break;
    default:
        break;
    }
}

void SettingsForm::Pointer(PointerAction action, DialogControl control)
{
    switch (action) {
    case PointerAction::LinkPress:
        lbl_URL_MouseDown();
        break;
    case PointerAction::ButtonDown:
        Button_MouseDown(control);
        break;
    case PointerAction::ButtonUp:
        Button_MouseUp(control);
        break;
    case PointerAction::Click:
        Control_Click(control);
        break;
    case PointerAction::None:
        break;
    }
}

void SettingsForm::Control_Click(DialogControl control)
{
    // A box and its label act alike, so either one reaches the same action with the same index. A
    // control that matches nothing here is ignored.
    for (std::int16_t i = 0; i < 4; ++i) {
        if (control == PicKind(i))
            return Pic_kind_Click(i);
        if (control == LblKind(i))
            return lbl_Kind_Click(i);
    }
    for (std::int16_t i = 0; i < 2; ++i) {
        if (control == PicSize(i))
            return Pic_Size_Click(i);
        if (control == LblSize(i))
            return lbl_Size_Click(i);
    }
    if (control == C::lbl_Sample)
        lbl_Sample_Click();
}

void SettingsForm::TileTexture(PictureBox& box)
{
    const PictureBox& texture = m_window.Picture(C::Pic_Mbl);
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
        // Tested after drawing, so each column ends with a tile wholly below the image. With a
        // height of 100 and tiles of 64, tiles go at y = 0, 64 and 128, and then the next column
        // starts. The loop ends after the first column whose x is past the width.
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
        Guarded([&] { SetToggle(PicSize(index), true); });
        // The exclusive or turns 0 into 1 and 1 into 0, naming the other box, so exactly one of
        // the pair is set to on.
        Guarded([&] { SetToggle(PicSize(index ^ 1), false); });
    }
    // Stored even when the index names no box, so an unusual mode loaded from the settings is
    // still there for SaveSettings to write.
    Guarded([&] { m_module.SizeMode = index; });
}

void SettingsForm::SetToggle(DialogControl box, bool on)
{
    const int index = ToggleIndex(box);
    if (index < 0)
        return;
    // Recorded before the painting, so Toggle reports the new state even if drawing fails.
    m_toggles[static_cast<std::size_t>(index)] = on ? ToggleState::On : ToggleState::Off;
    PictureBox& picture = m_window.Picture(box);
    // The colour repaints the whole box; the bevel goes on top.
    Guarded([&] {
        picture.SetBackColour(on ? ToggleOnColour : ToggleOffColour);
        picture.Cls();
    });
    Guarded([&] { DrawEdgeBox(picture, on ? EdgeSunken : EdgeRaised); });
}

ToggleState SettingsForm::Toggle(DialogControl box) const
{
    const int index = ToggleIndex(box);
    // Unset covers both a control that is no toggle box and a toggle box that SetToggle has not
    // reached yet.
    return index < 0 ? ToggleState::Unset : m_toggles[static_cast<std::size_t>(index)];
}

}
