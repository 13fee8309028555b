// The kept part of a drawing gathered from the decoder's rows: the columns
// and rows the platform's stretch picks, or those an unscaled copy puts on
// the destination, through the upright turn.
#include "platform/win32/drawn_picture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "pictures/bitmap_rows.h"
#include "pictures/jpeg_orientation.h"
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

// How a reader takes the stored rows: a run of needed rows one after
// another, a range of rows from one needed row to another (the rows between
// included: a reader that pays for each read more than for each row), or
// any needed rows together.
enum class Bands { Runs, Ranges, AnyRows };

// Reads the band's stored rows into pixels, of the pick's columns: for Runs
// and Ranges every row from rows.front() to rows.back(), for AnyRows the
// rows given.
using RowReader = std::function<bool(std::span<const std::int32_t> rows, std::span<std::uint32_t> pixels)>;

// The kept image, read a band of stored rows at a time: a band costs the
// reader at most as many pixels as the kept image holds (or one row), so
// that the reading never costs more than the result. A row costs rowCost
// pixels: the pick's columns, or more for a reader that makes whole rows.
Dib Gather(const PixelPick& pick, Bands bands, const RowReader& read, std::size_t rowCost = 0)
{
    Dib kept(pick.Kept().Width, pick.Kept().Height);
    if (!kept)
        return {};
    const std::size_t keptArea = static_cast<std::size_t>(kept.Width()) * static_cast<std::size_t>(kept.Height());
    const std::span<std::uint32_t> keptPixels(kept.Pixels(), keptArea);
    const auto width = static_cast<std::size_t>(pick.EndStoredColumn() - pick.FirstStoredColumn());
    const auto bandRows = static_cast<std::int32_t>(std::max<std::size_t>(1, keptArea / std::max(width, rowCost)));
    const std::vector<std::int32_t>& rows = pick.StoredRows();
    std::vector<std::uint32_t> band;
    for (std::size_t i = 0; i < rows.size();) {
        const std::int32_t first = rows[i];
        std::size_t next = i + 1;
        const auto fits = [&](std::int32_t row) {
            switch (bands) {
            case Bands::Runs:
                return row == rows[next - 1] + 1 && row < first + bandRows;
            case Bands::Ranges:
                return row < first + bandRows;
            case Bands::AnyRows:
                return static_cast<std::int32_t>(next - i) < bandRows;
            }
            return false;
        };
        while (next < rows.size() && fits(rows[next]))
            ++next;
        const std::span<const std::int32_t> taken(rows.data() + i, next - i);
        const std::size_t height
            = bands == Bands::AnyRows ? taken.size() : static_cast<std::size_t>(taken.back() - first + 1);
        band.resize(height * width);
        if (!read(taken, band))
            return {};
        for (std::size_t j = 0; j < taken.size(); ++j) {
            const std::size_t at = bands == Bands::AnyRows ? j : static_cast<std::size_t>(taken[j] - first);
            if (!pick.Scatter(taken[j], std::span<const std::uint32_t>(band).subspan(at * width, width), keptPixels))
                return {};
        }
        i = next;
    }
    return kept;
}

// The rows of an OLE loader's picture of width x rows pixels drawn into
// pixels: its columns from `left` on, over backColour.
bool RenderOleRows(const OlePicture& picture, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t rows, Rgb backColour, Dib& band, std::span<std::uint32_t> pixels)
{
    if (!band || band.Width() != width || band.Height() < rows) {
        band = Dib();
        band = Dib(width, rows);
    }
    if (!band)
        return false;
    band.Fill({ 0, 0, band.Width(), band.Height() }, backColour);
    if (!picture.RenderAt(band.Dc(), -left, -top))
        return false;
    const std::uint32_t* from = band.Pixels();
    std::transform(from, from + pixels.size(), pixels.begin(), [](std::uint32_t p) { return p & 0x00FFFFFFu; });
    return true;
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
    Dib kept = Gather(pick, Bands::Runs, [&](std::span<const std::int32_t> rows, std::span<std::uint32_t> pixels) {
        return picture.RenderRows(rows.front(), rows.back() - rows.front() + 1, pick.FirstStoredColumn(),
            pick.EndStoredColumn(), pixels, backColour);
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
    Dib kept = Gather(pick, Bands::Ranges, [&](std::span<const std::int32_t> rows, std::span<std::uint32_t> pixels) {
        return RenderOleRows(picture, pick.FirstStoredColumn(), rows.front(), width, rows.back() - rows.front() + 1,
            backColour, band, pixels);
    });
    return Drawn(std::move(kept), *plan, stored, picture.Orientation());
}

// A bitmap a band of rows at a time: each band a bitmap of its own rows
// alone (bitmap_rows.h), which the OLE loader decodes, so that neither the
// loader nor the program ever holds more of the picture than the band, a
// run-length picture of a header's enormous size included.
DrawnPicture FromBitmapRows(std::string_view bytes, Rgb backColour, const DrawingRule& rule)
{
    const BitmapRows bitmap(bytes);
    if (!bitmap.Valid())
        return {};
    const PixelSize stored { bitmap.Width(), bitmap.Height() };
    const std::optional<Plan> plan = PlanFor(stored, UprightOrientation, rule);
    if (!plan)
        return {};
    const PixelPick& pick = plan->Pick;
    const std::int32_t width = pick.EndStoredColumn() - pick.FirstStoredColumn();
    Dib band;
    Dib kept = Gather(
        pick, Bands::AnyRows,
        [&](std::span<const std::int32_t> rows, std::span<std::uint32_t> pixels) {
            const OlePicture part = OlePicture::FromBytes(bitmap.FileOf(rows));
            if (part.WidthPx() != stored.Width || part.HeightPx() != static_cast<std::int32_t>(rows.size()))
                return false;
            return RenderOleRows(part, pick.FirstStoredColumn(), 0, width, part.HeightPx(), backColour, band, pixels);
        },
        // The loader makes each band's rows whole.
        static_cast<std::size_t>(stored.Width));
    return Drawn(std::move(kept), *plan, stored, UprightOrientation);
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
    if (kind == PictureKind::Bitmap)
        return FromBitmapRows(PictureBytesOf(bytes), backColour, rule);
    const OlePicture picture = OlePicture::FromBytes(bytes);
    // The loader holds a copy of its own.
    bytes = std::string();
    return FromOleLoader(picture, backColour, rule);
}

}
