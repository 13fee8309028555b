// The preview's start-up: the host pane's number, the window made a child
// of that pane and placed over it.
#include "preview/preview_start.h"

#include <limits>
#include <optional>

#include "core/decimal_number.h"
#include "core/each_on_its_own.h"
#include "core/numeric.h"
#include "core/resource_ids.h"

namespace vantrel {

namespace {

// The number text begins at the fourth character, whatever the three before it are.
constexpr std::size_t PaneNumberStart = 3;

constexpr bool IsIgnoredInNumber(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// A side's twips from its pixels; none when they do not fit 16 signed bits.
std::optional<std::int16_t> SideInTwips(double twipsPerPixel, std::int32_t from, std::int32_t to)
{
    return RoundedInto<std::int16_t>(twipsPerPixel * (static_cast<double>(to) - from));
}

std::optional<std::int32_t> TwipsToPixels(std::int16_t twips, double twipsPerPixel)
{
    return RoundedInto<std::int32_t>(twips / twipsPerPixel);
}

// The window's placement in pixels; none when a side does not convert.
struct PixelPlacement {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

std::optional<PixelPlacement> InPixels(const TwipsPlacement& placement, const ScreenTwips& screen)
{
    const std::optional<std::int32_t> left = TwipsToPixels(placement.Left, screen.TwipsPerPixelX);
    const std::optional<std::int32_t> top = TwipsToPixels(placement.Top, screen.TwipsPerPixelY);
    const std::optional<std::int32_t> width = TwipsToPixels(placement.Width, screen.TwipsPerPixelX);
    const std::optional<std::int32_t> height = TwipsToPixels(placement.Height, screen.TwipsPerPixelY);
    if (!left || !top || !width || !height)
        return std::nullopt;
    return PixelPlacement { *left, *top, *width, *height };
}

}

std::int32_t ReadPaneHandle(TextView argumentText)
{
    if (argumentText.size() <= PaneNumberStart)
        return 0;
    Text number;
    for (char16_t c : argumentText.substr(PaneNumberStart))
        if (!IsIgnoredInNumber(c))
            number.push_back(c);
    const std::optional<DecimalPrefix> read = ReadDecimalPrefix(number);
    if (!read)
        return 0;
    const std::optional<std::int64_t> handle = RoundHalfEvenInRange(
        read->Number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return handle ? static_cast<std::int32_t>(*handle) : 0;
}

TwipsPlacement PreviewPlacementFor(const PixelRect& pane, const ScreenTwips& screen)
{
    TwipsPlacement placement;
    placement.Width = SideInTwips(screen.TwipsPerPixelX, pane.Left, pane.Right).value_or(0);
    placement.Height = SideInTwips(screen.TwipsPerPixelY, pane.Top, pane.Bottom).value_or(0);
    return placement;
}

namespace {

// The pane measured in the pixels the window is made in: the placement that
// covers it and the screen's twips it was taken with. A pane whose
// rectangle cannot be had gives the window no size.
struct PaneMeasure {
    ScreenTwips Screen;
    TwipsPlacement Placement;
    bool Measured = false; // the pane's rectangle was had
};

PaneMeasure MeasurePane(std::int32_t pane, PreviewHost& window)
{
    PaneMeasure measure;
    const std::optional<PixelRect> paneRect = window.PaneRect(pane);
    measure.Measured = paneRect.has_value();
    measure.Screen = window.Screen();
    measure.Placement = PreviewPlacementFor(paneRect.value_or(PixelRect {}), measure.Screen);
    return measure;
}

// The window over the pane from its top-left corner and the image control
// over the window. Sides that do not convert to pixels leave both where and
// as large as they were.
void PlaceInPane(const PaneMeasure& measure, PreviewHost& window)
{
    if (const std::optional<PixelPlacement> pixels = InPixels(measure.Placement, measure.Screen)) {
        EachOnItsOwn([&] { return window.Place(pixels->Left, pixels->Top, pixels->Width, pixels->Height); });
        window.PlaceThumbnail(0, 0, pixels->Width, pixels->Height);
    }
}

}

// The steps that can fail and are not the making or the parenting of the
// window run each on its own: one that fails is skipped and the next runs.
TwipsPlacement PreviewStartUp(const Text& argumentText, PreviewHost& window)
{
    const std::int32_t pane = ReadPaneHandle(argumentText);
    if (pane == 0 || !window.PaneExists(pane)) {
        window.EndProgram();
        return {};
    }

    PaneMeasure measure = MeasurePane(pane, window);
    const TwipsPlacement& placement = measure.Placement;

    if (!window.Load()) {
        window.EndProgram();
        return placement;
    }
    window.SetBackColour(PreviewBackColour);
    // A thumbnail that cannot be loaded leaves the back colour showing.
    EachOnItsOwn([&] { return window.Thumbnail().LoadBuiltInPicture(VANTREL_PREVIEW_THUMBNAIL); },
        [&] { return window.AddChildStyle(); });
    bool parented = window.SetParent(pane);
    // A host of another DPI awareness may refuse our window: once more, with
    // the window made in the host's own awareness.
    if (!parented && window.LoadInPaneAwareness(pane)) {
        measure = MeasurePane(pane, window);
        EachOnItsOwn([&] { return window.AddChildStyle(); });
        parented = window.SetParent(pane);
    }
    if (!parented) {
        window.EndProgram();
        return placement;
    }

    PlaceInPane(measure, window);
    window.Show();
    return placement;
}

TwipsPlacement FollowPaneSize(std::int32_t pane, const TwipsPlacement& placed, PreviewHost& window)
{
    const PaneMeasure measure = MeasurePane(pane, window);
    if (!measure.Measured || measure.Placement == placed)
        return placed;
    PlaceInPane(measure, window);
    return measure.Placement;
}

}
