// The kept part of a drawing gathered from the decoder's rows: the columns
// and rows the platform's stretch picks, or those an unscaled copy puts on
// the destination, through the upright turn.
#include "platform/win32/drawn_picture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "pictures/picture_pick.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/wic_picture.h"

namespace vantrel::win32 {

namespace {

// Numbers up to 2^24 fit a pixel's colour, far beyond the longest side held.
constexpr std::uint32_t NoPick = 0xFFFFFF;

// The destination pixels of one axis that the drawing covers, each with
// the upright picture's pixel it shows.
std::vector<std::int32_t> AxisPicks(
    bool stretch, std::int32_t natural, std::int32_t at, std::int32_t length, std::int32_t destination, bool vertical)
{
    if (stretch)
        return StretchPicks(natural, at, length, destination, vertical);
    std::vector<std::int32_t> picks;
    for (std::int32_t d = std::max(at, 0); d < std::min(at + natural, destination); ++d)
        picks.push_back(d - at);
    return picks;
}

struct Plan {
    PictureDrawing Drawing;
    PixelPick Pick;
};

std::optional<Plan> PlanFor(PixelSize stored, int orientation, const DrawingRule& rule)
{
    const PixelSize upright = UprightSize(stored, orientation);
    Plan plan;
    plan.Drawing = DrawingOf(rule, upright.Width, upright.Height);
    const PictureDrawing& d = plan.Drawing;
    if (d.OnDestination().Empty())
        return std::nullopt;
    plan.Pick
        = PixelPick(stored, orientation, AxisPicks(d.Stretch, upright.Width, d.X, d.Width, d.DestinationWidth, false),
            AxisPicks(d.Stretch, upright.Height, d.Y, d.Height, d.DestinationHeight, true));
    if (!plan.Pick.Valid() || plan.Pick.Kept().Width != d.OnDestination().Width()
        || plan.Pick.Kept().Height != d.OnDestination().Height())
        return std::nullopt;
    return plan;
}

// Reads `count` stored rows from `first`, of the pick's columns, into pixels.
using RowReader = std::function<bool(std::int32_t first, std::int32_t count, std::span<std::uint32_t> pixels)>;

// The kept image, read a band of stored rows at a time: a band holds at most
// as many pixels as the kept image (or one row), so that the reading never
// costs more than the result. With rowsBetween, a band takes in the rows
// between two needed ones too (a reader that pays for each read more than
// for each row); otherwise a band is a run of needed rows.
Dib Gather(const PixelPick& pick, bool rowsBetween, const RowReader& read)
{
    Dib kept(pick.Kept().Width, pick.Kept().Height);
    if (!kept)
        return {};
    const std::size_t keptArea = static_cast<std::size_t>(kept.Width()) * static_cast<std::size_t>(kept.Height());
    const std::span<std::uint32_t> keptPixels(kept.Pixels(), keptArea);
    const auto width = static_cast<std::size_t>(pick.EndStoredColumn() - pick.FirstStoredColumn());
    const auto bandRows = static_cast<std::int32_t>(std::max<std::size_t>(1, keptArea / width));
    const std::vector<std::int32_t>& rows = pick.StoredRows();
    std::vector<std::uint32_t> band;
    for (std::size_t i = 0; i < rows.size();) {
        const std::int32_t first = rows[i];
        std::size_t next = i + 1;
        std::int32_t end = first + 1;
        while (next < rows.size() && rows[next] < first + bandRows && (rowsBetween || rows[next] == end)) {
            end = rows[next] + 1;
            ++next;
        }
        band.resize(static_cast<std::size_t>(end - first) * width);
        if (!read(first, end - first, band))
            return {};
        for (; i < next; ++i) {
            const std::span<const std::uint32_t> row = std::span<const std::uint32_t>(band).subspan(
                static_cast<std::size_t>(rows[i] - first) * width, width);
            if (!pick.Scatter(rows[i], row, keptPixels))
                return {};
        }
    }
    return kept;
}

DrawnPicture Drawn(Dib kept, const Plan& plan, PixelSize stored, int orientation)
{
    if (!kept)
        return {};
    const PixelSize upright = UprightSize(stored, orientation);
    return { std::move(kept), plan.Drawing, upright.Width, upright.Height };
}

DrawnPicture FromImagingComponent(const WicPicture& picture, Rgb backColour, const DrawingRule& rule)
{
    const PixelSize stored { picture.WidthPx(), picture.HeightPx() };
    const std::optional<Plan> plan = PlanFor(stored, picture.Orientation(), rule);
    if (!plan)
        return {};
    const PixelPick& pick = plan->Pick;
    Dib kept = Gather(pick, false, [&](std::int32_t first, std::int32_t count, std::span<std::uint32_t> pixels) {
        return picture.RenderRows(first, count, pick.FirstStoredColumn(), pick.EndStoredColumn(), pixels, backColour);
    });
    return Drawn(std::move(kept), *plan, stored, picture.Orientation());
}

// The OLE loader's picture drawn at its natural size into a band-sized
// image, moved so that the band's part lands on it.
DrawnPicture FromOleLoader(const OlePicture& picture, Rgb backColour, const DrawingRule& rule)
{
    const PixelSize stored { picture.WidthPx(), picture.HeightPx() };
    const std::optional<Plan> plan = PlanFor(stored, picture.Orientation(), rule);
    if (!plan)
        return {};
    const PixelPick& pick = plan->Pick;
    const std::int32_t width = pick.EndStoredColumn() - pick.FirstStoredColumn();
    Dib band;
    Dib kept = Gather(pick, true, [&](std::int32_t first, std::int32_t count, std::span<std::uint32_t> pixels) {
        if (!band || band.Height() < count) {
            band = Dib();
            band = Dib(width, count);
        }
        if (!band)
            return false;
        band.Fill({ 0, 0, band.Width(), band.Height() }, backColour);
        if (!picture.RenderAt(band.Dc(), -pick.FirstStoredColumn(), -first))
            return false;
        const std::uint32_t* from = band.Pixels();
        std::transform(from, from + pixels.size(), pixels.begin(), [](std::uint32_t p) { return p & 0x00FFFFFFu; });
        return true;
    });
    return Drawn(std::move(kept), *plan, stored, picture.Orientation());
}

}

PictureDrawing DrawingOf(const DrawingRule& rule, std::int32_t width, std::int32_t height)
{
    PictureDrawing drawing = rule(width, height);
    if (!drawing.Stretch) {
        drawing.Width = width;
        drawing.Height = height;
    }
    return drawing;
}

std::vector<std::int32_t> StretchPicks(
    std::int32_t source, std::int32_t at, std::int32_t length, std::int32_t destination, bool vertical)
{
    const std::int32_t first = std::max(at, 0);
    const std::int32_t end = std::min(at + length, destination);
    if (source <= 0 || length <= 0 || first >= end)
        return {};
    Dib numbered(vertical ? 1 : source, vertical ? source : 1);
    Dib stretched(vertical ? 1 : destination, vertical ? destination : 1);
    if (!numbered || !stretched)
        return {};
    std::uint32_t* numbers = numbered.Pixels();
    for (std::int32_t i = 0; i < source; ++i)
        numbers[i] = static_cast<std::uint32_t>(i);
    std::uint32_t* picked = stretched.Pixels();
    std::fill(picked, picked + destination, NoPick);
    const bool drawn = SetStretchBltMode(stretched.Dc(), COLORONCOLOR)
        && (vertical ? StretchBlt(stretched.Dc(), 0, at, 1, length, numbered.Dc(), 0, 0, 1, source, SRCCOPY)
                     : StretchBlt(stretched.Dc(), at, 0, length, 1, numbered.Dc(), 0, 0, source, 1, SRCCOPY));
    if (!drawn)
        return {};
    picked = stretched.Pixels();
    std::vector<std::int32_t> picks;
    picks.reserve(static_cast<std::size_t>(end - first));
    for (std::int32_t d = first; d < end; ++d) {
        const std::uint32_t number = picked[d] & 0x00FFFFFFu;
        if (number >= static_cast<std::uint32_t>(source))
            return {};
        picks.push_back(static_cast<std::int32_t>(number));
    }
    return picks;
}

DrawnPicture DecodeDrawn(std::string bytes, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule)
{
    if (!rule)
        return {};
    const PictureKind kind = CheckPictureBytes(PictureBytesOf(bytes)).Kind;
    if (decoder == PictureDecoder::ImagingComponent && WicPicture::Decodes(kind)) {
        WicPicture picture = WicPicture::Open(bytes);
        if (picture) {
            DrawnPicture drawn = FromImagingComponent(picture, backColour, rule);
            if (drawn)
                return drawn;
            // Whatever the OLE loader would show, shows: a file the imaging
            // component fails on goes to it as well.
            bytes = picture.TakeBytes();
        }
    }
    const OlePicture picture = OlePicture::FromBytes(bytes);
    // The loader holds a copy of its own.
    bytes = std::string();
    return FromOleLoader(picture, backColour, rule);
}

}
