// The preview's start-up: the host pane's number, the window made a child
// of that pane and placed over it.
#include "preview/preview_start.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/decimal_number.h"
#include "core/guard.h"
#include "core/numeric.h"
#include "core/resource_ids.h"

namespace vantrel {

namespace {

// The number text begins at the fourth character, whatever the three before it are.
constexpr std::size_t PaneNumberStart = 3;

constexpr bool IsIgnoredInNumber(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The integer nearest to value (a half to the even neighbour), when it lies
// in the range of T; a failed conversion otherwise.
template<typename T>
T RoundedInto(double value)
{
    if (!std::isfinite(value))
        throw std::range_error("not a number");
    const double rounded = RoundHalfEven(value);
    if (rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max())
        throw std::range_error("out of range");
    return static_cast<T>(rounded);
}

std::int16_t SideInTwips(double twipsPerPixel, std::int32_t from, std::int32_t to)
{
    return RoundedInto<std::int16_t>(twipsPerPixel * (static_cast<double>(to) - from));
}

std::int32_t TwipsToPixels(std::int16_t twips, double twipsPerPixel)
{
    return RoundedInto<std::int32_t>(twips / twipsPerPixel);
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
    Guarded([&] { placement.Width = SideInTwips(screen.TwipsPerPixelX, pane.Left, pane.Right); });
    Guarded([&] { placement.Height = SideInTwips(screen.TwipsPerPixelY, pane.Top, pane.Bottom); });
    return placement;
}

TwipsPlacement PreviewStartUp(const Text& argumentText, PreviewHost& window)
{
    const std::int32_t pane = ReadPaneHandle(argumentText);
    bool paneExists = false;
    Guarded([&] { paneExists = pane != 0 && window.PaneExists(pane); });
    if (!paneExists) {
        window.EndProgram();
        return {};
    }

    ScreenTwips screen;
    TwipsPlacement placement;
    // The pane's size in the pixels the window is made in.
    auto measureHost = [&] {
        PixelRect paneRect;
        Guarded([&] { window.GetPaneRect(pane, paneRect); });
        Guarded([&] {
            // Read into a value of its own first: GCC 12 at -O2 was seen to
            // overwrite a two-double destination assigned straight from a
            // call that threw.
            const ScreenTwips read = window.Screen();
            screen = read;
        });
        placement.Left = 0;
        placement.Top = 0;
        Guarded([&] {
            const TwipsPlacement size = PreviewPlacementFor(paneRect, screen);
            placement.Width = size.Width;
            placement.Height = size.Height;
        });
    };
    measureHost();

    bool loaded = false;
    Guarded([&] { loaded = window.Load(); });
    if (!loaded) {
        window.EndProgram();
        return placement;
    }
    Guarded([&] { window.SetBackColour(PreviewBackColour); });
    Guarded([&] { window.Thumbnail().LoadBuiltInPicture(VANTREL_PREVIEW_THUMBNAIL); });

    Guarded([&] { window.AddChildStyle(); });
    bool parented = false;
    Guarded([&] { parented = window.SetParent(pane); });
    if (!parented) {
        // A host of another DPI awareness may refuse our window: once more,
        // with the window made in the host's own awareness.
        bool reloaded = false;
        Guarded([&] { reloaded = window.LoadInPaneAwareness(pane); });
        if (reloaded) {
            measureHost();
            Guarded([&] { window.AddChildStyle(); });
            Guarded([&] { parented = window.SetParent(pane); });
        }
    }
    if (!parented) {
        window.EndProgram();
        return placement;
    }

    Guarded([&] {
        window.Place(TwipsToPixels(placement.Left, screen.TwipsPerPixelX),
            TwipsToPixels(placement.Top, screen.TwipsPerPixelY), TwipsToPixels(placement.Width, screen.TwipsPerPixelX),
            TwipsToPixels(placement.Height, screen.TwipsPerPixelY));
    });
    Guarded([&] {
        window.PlaceThumbnail(0, 0, TwipsToPixels(placement.Width, screen.TwipsPerPixelX),
            TwipsToPixels(placement.Height, screen.TwipsPerPixelY));
    });
    Guarded([&] { window.Show(); });
    return placement;
}

}
