// A settings window for the native tests: its picture boxes (the shared
// fake, sized and coloured by the design) log their drawing calls as text
// ("<box> <call>") into one shared log, its labels, list and faces keep what
// they are given, its controls lie on a ControlSurface as in the product's
// window, and its event pump runs the events a test has queued, so a test
// can script what happens inside a handler's pump.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "dialog/settings_host.h"
#include "dialog/settings_layout.h"

#include "support/fake_picture_box.h"

namespace vantrel::test {

class FakeSettingsHost final : public SettingsHost {
public:
    FakeSettingsHost()
    {
        for (const ControlLayout& control : SettingsLayout())
            if (control.Kind == ControlKind::PictureBox) {
                auto box = std::make_unique<FakePictureBox>(control.Name, log, &pictures);
                box->Preset(
                    InnerSide(control.Id, control.Width), InnerSide(control.Id, control.Height), control.BackColour);
                m_boxes.emplace(control.Id, std::move(box));
            }
        for (const ControlLayout& control : SettingsLayout())
            if (control.Kind == ControlKind::Label)
                captions[control.Id] = control.Caption;
    }

    // The screen and the frame allowance, as the platform reports them.
    ScreenTwips screen { 1024 * 15.0, 768 * 15.0, 15, 15 };
    std::int32_t frameWidth = 8;
    std::int32_t frameHeight = 27;
    std::optional<PixelPoint> cursor = PixelPoint { 100, 200 };

    std::vector<std::string> log;
    // The picture files PreviewSource can load.
    FakePictureFiles pictures;
    PixelRect outer {};
    std::int32_t horizontalExtent = 0;
    std::map<DialogControl, Text> captions;
    std::map<DialogControl, ButtonFace> faces;
    std::vector<Text> list; // sorted, as the list box keeps it
    std::int16_t intervalShown = -5;
    std::int16_t checkShown = 1;
    std::vector<MousePointer> pointers;
    std::vector<std::pair<PixelRect, PixelRect>> animations;
    int pumps = 0;
    // The window's clock. Each count given to PictureCount moves it on by
    // countShownMs: by default a count takes longer to show than the scan
    // waits between two pumps, so the scan pumps after every file it finds
    // and nowhere else. A test of the pacing sets countShownMs to 0 and
    // gives the clock (called at each reading) instead.
    double clockMs = 0;
    double countShownMs = 1000;
    std::function<double()> clock;
    bool unloaded = false;
    int endCalls = 0;

    // The index of PictureList's selected entry; none when none is selected.
    std::optional<std::size_t> selectedEntry;
    std::map<DialogControl, PixelPoint> places;
    std::map<DialogControl, std::pair<std::int32_t, std::int32_t>> outerSizes;
    std::map<DialogControl, bool> visible;
    // Where the controls lie, moved and hidden as the actions ask, with the
    // pointer shapes the form gives them.
    ControlSurface surface;

    // Events the next pumps dispatch, one queue per pump: each pump runs
    // the front batch.
    std::deque<std::function<void()>> pendingEvents;

    // The steps that fail, by name: "client size", "window rect", "move",
    // "cursor".
    std::set<std::string> failing;
    // The focus as the window was last told, whether the focus mark shows,
    // and what the screen reader was told.
    DialogControl focus = DialogControl::Count;
    bool cuesShown = false;
    std::vector<std::pair<DialogControl, ControlChange>> announced;

    FakePictureBox& Box(DialogControl box) { return *m_boxes.at(box); }

    ScreenTwips Screen() noexcept override { return screen; }
    bool SetClientSizePx(std::int32_t width, std::int32_t height) noexcept override
    {
        if (Fails("client size"))
            return false;
        outer.Right = outer.Left + width + frameWidth;
        outer.Bottom = outer.Top + height + frameHeight;
        log.push_back("window client " + std::to_string(width) + "x" + std::to_string(height));
        return true;
    }
    std::optional<PixelRect> WindowRect() noexcept override
    {
        if (Fails("window rect"))
            return std::nullopt;
        return outer;
    }
    bool MoveToPx(std::int32_t left, std::int32_t top) noexcept override
    {
        if (Fails("move"))
            return false;
        outer = { left, top, left + outer.Right - outer.Left, top + outer.Bottom - outer.Top };
        return true;
    }
    PictureBox& Picture(DialogControl box) noexcept override { return *m_boxes.at(box); }
    void SetCaption(DialogControl label, const Text& text) noexcept override
    {
        if (label == DialogControl::PictureCount)
            clockMs += countShownMs;
        captions[label] = text;
    }
    Text Caption(DialogControl label) noexcept override { return captions[label]; }
    void SetButtonFace(DialogControl image, ButtonFace face) noexcept override
    {
        faces[image] = face;
        log.push_back(std::string(LayoutOf(image).Name) + (face == ButtonFace::Pressed ? " pressed" : " normal"));
    }
    void ListClear() noexcept override { list.clear(); }
    void ListAddItems(const std::vector<Text>& items) noexcept override
    {
        for (const Text& item : items)
            list.insert(std::upper_bound(list.begin(), list.end(), item), item);
    }
    std::int32_t ListCount() noexcept override { return static_cast<std::int32_t>(list.size()); }
    void SetListHorizontalExtent(std::int32_t extent) noexcept override { horizontalExtent = extent; }
    void ShowIntervalBarValue(std::int16_t value) noexcept override { intervalShown = value; }
    void ShowSampleCheckValue(std::int16_t value) noexcept override { checkShown = value; }
    void SetHandCursor(DialogControl control) noexcept override { surface.SetHandPointer(control); }
    void SetMousePointer(MousePointer pointer) noexcept override
    {
        pointers.push_back(pointer);
        surface.SetMousePointer(pointer);
        log.push_back(pointer == MousePointer::Hourglass ? "hourglass" : "arrow");
    }
    std::optional<PixelPoint> CursorPos() noexcept override
    {
        if (Fails("cursor"))
            return std::nullopt;
        return cursor;
    }
    void DrawAnimatedRects(const PixelRect& from, const PixelRect& to) noexcept override
    {
        animations.emplace_back(from, to);
    }
    void MovePicture(DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width,
        std::int32_t height) noexcept override
    {
        places[box] = { left, top };
        outerSizes[box] = { width, height };
        surface.Move(box, { left, top }, { width, height });
        log.push_back(std::string(LayoutOf(box).Name) + " move " + std::to_string(left) + "," + std::to_string(top)
            + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void ShowPicture(DialogControl box, bool shown) noexcept override
    {
        visible[box] = shown;
        surface.SetShown(box, shown);
        log.push_back(std::string(LayoutOf(box).Name) + (shown ? " show" : " hide"));
    }
    std::optional<Text> ListSelectedText() noexcept override
    {
        if (!selectedEntry || *selectedEntry >= list.size())
            return std::nullopt;
        return list[*selectedEntry];
    }
    bool previewWaiting = false;
    void StartPreviewWait() noexcept override
    {
        previewWaiting = true;
        log.push_back("preview wait start");
    }
    void StopPreviewWait() noexcept override
    {
        previewWaiting = false;
        log.push_back("preview wait stop");
    }
    void MoveFocus(DialogControl control) noexcept override
    {
        focus = control;
        log.push_back("focus " + std::string(control == DialogControl::Count ? "none" : LayoutOf(control).Name));
    }
    void ShowFocusCues() noexcept override { cuesShown = true; }
    void Announce(DialogControl control, ControlChange change) noexcept override
    {
        announced.emplace_back(control, change);
    }
    void PumpEvents() noexcept override
    {
        ++pumps;
        log.push_back("pump");
        if (pendingEvents.empty())
            return;
        auto event = std::move(pendingEvents.front());
        pendingEvents.pop_front();
        event();
    }
    double MillisecondsNow() noexcept override { return clock ? clock() : clockMs; }
    void Unload() noexcept override
    {
        unloaded = true;
        log.push_back("unload");
    }
    void EndProgram() noexcept override
    {
        ++endCalls;
        log.push_back("end");
    }

private:
    bool Fails(const std::string& step)
    {
        if (failing.count(step) == 0)
            return false;
        log.push_back(step + " failed");
        return true;
    }

    std::map<DialogControl, std::unique_ptr<FakePictureBox>> m_boxes;
};

}
