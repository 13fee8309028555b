// The picture box's image, backdrop and loads: what each call draws or
// loads, the clear that restores what was drawn, and the decode ahead.
#include "platform/win32/dib_picture_box.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/numeric.h"
#include "platform/win32/dib_picture_box_options.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/picture_ahead.h"
#include "platform/win32/upright_picture.h"

namespace vantrel::win32 {

namespace {

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT out {};
    if (!IntersectRect(&out, &a, &b))
        return RECT {};
    return out;
}

// Gives the bounding rectangle, which also takes in what lies between the two: {0, 0, 10, 10} and
// {90, 90, 100, 100} give {0, 0, 100, 100}.
RECT Union(const RECT& a, const RECT& b)
{
    if (IsRectEmpty(&a))
        return b;
    if (IsRectEmpty(&b))
        return a;
    RECT out {};
    UnionRect(&out, &a, &b);
    return out;
}

}

DibPictureBox::DibPictureBox(HWND host)
    : DibPictureBox(host, DecodeAheadOptions {})
{
}

DibPictureBox::DibPictureBox(HWND host, const DecodeAheadOptions& decodeAhead)
    : m_host(host)
    , m_decodeAheadOn(decodeAhead.On)
    , m_aheadDecoder(decodeAhead.Decoder)
    , m_loadsWait(decodeAhead.LoadsWait)
{
}

// Defined here because the header only declares PictureAhead, and destroying the unique_ptr to it
// needs the complete type.
DibPictureBox::~DibPictureBox() = default;

DibPictureBox& DibPictureBox::BackdropBox()
{
    if (!m_backdropBox) {
        m_backdropBox = std::make_unique<DibPictureBox>();
        // The link back lets drawing into the hidden box reach this one through ImageChanged.
        m_backdropBox->m_backdropOf = this;
    }
    return *m_backdropBox;
}

void DibPictureBox::ShareBackdrop(bool share)
{
    // Makes the box if there is none yet: Backdrop() follows m_backdropBox without a check
    // whenever m_sharing is set.
    BackdropBox();
    m_sharing = share;
    m_backdrop = Dib();
    MarkAllDrawn();
}

const DibPictureBox& DibPictureBox::DibBoxOf(const PictureBox& box) noexcept
{
    const auto* dib = dynamic_cast<const DibPictureBox*>(&box);
    if (!dib)
        std::terminate();
    return *dib;
}

// The result may be an empty Dib, which Clear takes as no backdrop and fills with the back colour.
const Dib& DibPictureBox::Backdrop() const { return m_sharing ? m_backdropBox->m_image : m_backdrop; }

// The owner is told only while this image is its backdrop.
void DibPictureBox::ImageChanged()
{
    if (m_backdropOf && m_backdropOf->m_sharing)
        m_backdropOf->MarkAllDrawn();
}

bool DibPictureBox::Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
{
    m_left = left;
    m_top = top;
    return Resize(width, height);
}

bool DibPictureBox::Resize(std::int32_t width, std::int32_t height) noexcept
{
    // A picture kept as drawn is replaced even at an equal size, since its image is only a part of
    // the picture and Width() reports the natural size.
    if (m_image && !m_keptFor && m_image.Width() == width && m_image.Height() == height)
        return true;
    m_keptFor.reset();
    m_image = Dib(width, height);
    // If the image could not be made, WholeImage() is empty, so this fill and the invalidation
    // below do nothing and the result is false.
    m_image.Fill(WholeImage(), m_backColour);
    m_drawn = RECT {};
    ImageChanged();
    Invalidate(WholeImage());
    return static_cast<bool>(m_image);
}

void DibPictureBox::SetBackColour(Rgb colour) noexcept
{
    m_backColour = colour;
    // The image stays what a full clear gives.
    MarkAllDrawn();
}

// Works on m_drawn, the bounding rectangle of what was drawn since the last clear. The part the
// backdrop covers is copied from it at the same coordinates, and the rest gets the back colour. An
// area of {30, 30, 60, 60} over a 40 by 40 backdrop is first filled whole, then {30, 30, 40, 40}
// is copied over it.
void DibPictureBox::Clear() noexcept
{
    const RECT area = Intersection(m_drawn, WholeImage());
    m_drawn = RECT {};
    if (IsRectEmpty(&area))
        return;
    const Dib& backdrop = Backdrop();
    const RECT fromBackdrop = backdrop ? Intersection(area, { 0, 0, backdrop.Width(), backdrop.Height() }) : RECT {};
    // The fill is skipped when the backdrop covers the whole area, because the copy overwrites
    // every pixel of it.
    if (!EqualRect(&fromBackdrop, &area))
        m_image.Fill(area, m_backColour);
    if (!IsRectEmpty(&fromBackdrop)) {
        BitBlt(m_image.Dc(), fromBackdrop.left, fromBackdrop.top, fromBackdrop.right - fromBackdrop.left,
            fromBackdrop.bottom - fromBackdrop.top, backdrop.Dc(), fromBackdrop.left, fromBackdrop.top, SRCCOPY);
    }
    ImageChanged();
    Invalidate(area);
}

void DibPictureBox::SetLineColour(Rgb colour) noexcept { m_foreColour = colour; }

void DibPictureBox::SetDrawWidth(std::int32_t width) noexcept { m_drawWidth = std::max(width, 1); }

void DibPictureBox::Line(float x1, float y1, float x2, float y2) noexcept
{
    if (!m_image)
        return;
    const int ax = RoundToInt32(x1);
    const int ay = RoundToInt32(y1);
    const int bx = RoundToInt32(x2);
    const int by = RoundToInt32(y2);
    {
        // The inner block ends the selection before the pen: locals go in reverse order, so the
        // old pen is back in the DC when this one is deleted.
        Pen pen { CreatePen(PS_SOLID, m_drawWidth, RGB(m_foreColour.r, m_foreColour.g, m_foreColour.b)) };
        if (!pen)
            return;
        Selection selected { m_image.Dc(), pen.Get() };
        MoveToEx(m_image.Dc(), ax, ay, nullptr);
        LineTo(m_image.Dc(), bx, by);
    }
    // Half the pen's width and one pixel of margin round the end points
    // cover every pixel the pen sets (its round ends included).
    const int margin = m_drawWidth / 2 + 1;
    // The further 1 on the right and bottom is there because a RECT leaves those edges out. A
    // width of 3 from (10, 10) to (20, 10) has a margin of 2 and gives {8, 8, 23, 13}.
    const RECT area { std::min(ax, bx) - margin, std::min(ay, by) - margin, std::max(ax, bx) + margin + 1,
        std::max(ay, by) + margin + 1 };
    AddDrawn(area);
    Invalidate(Intersection(area, WholeImage()));
}

bool DibPictureBox::SetBackdropFrom(const PictureBox& source) noexcept
{
    const DibPictureBox& box = DibBoxOf(source);
    if (m_sharing && &box == m_backdropBox.get()) {
        // Already the backdrop: it shows whole at once.
        MarkAllDrawn();
        Clear();
        return true;
    }
    // Another box's picture: a copy of it, in place of the shared one.
    m_sharing = false;
    const Dib& from = box.m_image;
    // A backdrop of the same size is overwritten in place: a slideshow
    // change makes no new screen-sized image.
    if (!m_backdrop || m_backdrop.Width() != from.Width() || m_backdrop.Height() != from.Height()) {
        // Made apart from m_backdrop, so a failure does not destroy the copy held there. An empty
        // source ends here too, as a 0 by 0 Dib is never created.
        Dib copy(from.Width(), from.Height());
        if (!copy)
            return false;
        m_backdrop = std::move(copy);
    }
    BitBlt(m_backdrop.Dc(), 0, 0, from.Width(), from.Height(), from.Dc(), 0, 0, SRCCOPY);
    // The box shows its new picture at once.
    MarkAllDrawn();
    Clear();
    return true;
}

// Tries the picture decoded ahead first, matched by path, back colour and rule. When that gives
// nothing, the file is loaded here on the calling thread: whole through OlePicture without a rule,
// or through DecodeDrawn with one.
bool DibPictureBox::LoadPicture(const Text& path)
{
    if (m_ahead) {
        DrawnPicture prepared = m_ahead->Take(path, m_backColour, m_rule);
        if (prepared)
            return m_rule ? ShowDrawn(std::move(prepared)) : ShowImage(std::move(prepared.Kept));
    }
    if (!m_rule)
        return ShowPicture(OlePicture::FromFile(path));
    // The file's bytes go to the decoder, and with it once the kept part is made.
    std::string bytes;
    if (!ReadPictureFile(path, bytes))
        return false;
    return ShowDrawn(DecodeDrawn(std::move(bytes), m_backColour, PictureDecoder::ImagingComponent, m_rule));
}

void DibPictureBox::LoadPictureAhead(const Text& path)
{
    if (!m_decodeAheadOn)
        return;
    Ahead().Start(path, m_backColour, m_aheadDecoder, m_rule);
}

PictureLoad DibPictureBox::LoadPictureWithoutWaiting(const Text& path)
{
    if (!m_decodeAheadOn || m_loadsWait)
        return LoadPicture(path) ? PictureLoad::Loaded : PictureLoad::Failed;
    DrawnPicture prepared;
    // The back colour and rule go along with the path because the prepared pixels depend on them.
    const PictureLoad load = Ahead().TakeReady(path, m_backColour, m_aheadDecoder, m_rule, prepared);
    if (load != PictureLoad::Loaded)
        return load;
    // Loaded with an empty picture means that the decode yielded no image, so the box keeps the
    // one it has.
    if (!prepared)
        return PictureLoad::Failed;
    // The image replaced is let go of on the worker.
    Release(std::exchange(m_image, std::move(prepared.Kept)));
    // Only Kept was moved out above, so the drawing and sizes can still be read. Without a rule an
    // earlier picture's entry must go, or Width() and the copies would go on using its natural
    // size.
    if (m_rule)
        m_keptFor = KeptFor { prepared.Drawing, prepared.NaturalWidth, prepared.NaturalHeight };
    else
        m_keptFor.reset();
    m_drawn = RECT {};
    ImageChanged();
    Invalidate(WholeImage());
    return load;
}

void DibPictureBoxReferences::MarkAllDrawn(DibPictureBox& box) { box.MarkAllDrawn(); }

bool DibPictureBoxReferences::DecodingAhead(const DibPictureBox& box) { return box.m_ahead && box.m_ahead->AtWork(); }

void DibPictureBoxReferences::HoldDecodesAhead(DibPictureBox& box, std::function<void(const Text& path)> hold)
{
    // Stored as well as passed on, so that a PictureAhead made later by Ahead() gets the same
    // hold.
    box.m_hold = std::move(hold);
    if (box.m_ahead)
        box.m_ahead->HoldWorkers(box.m_hold);
}

PictureAhead& DibPictureBox::Ahead()
{
    // Made on first use, so a box that never decodes ahead has no PictureAhead and LoadPicture
    // goes straight to the file.
    if (!m_ahead) {
        m_ahead = std::make_unique<PictureAhead>();
        m_ahead->HoldWorkers(m_hold);
    }
    return *m_ahead;
}

bool DibPictureBox::LoadBuiltInPicture(int resourceId) { return ShowPicture(OlePicture::FromResource(resourceId)); }

bool DibPictureBox::ShowPicture(const OlePicture& picture) { return ShowImage(RenderUpright(picture, m_backColour)); }

bool DibPictureBox::ShowDrawn(DrawnPicture picture)
{
    if (!picture)
        return false;
    // Read out before the picture's image is moved away. It is assigned only after ShowImage,
    // which resets m_keptFor for every image it shows.
    const KeptFor kept { picture.Drawing, picture.NaturalWidth, picture.NaturalHeight };
    ShowImage(std::move(picture.Kept));
    m_keptFor = kept;
    return true;
}

bool DibPictureBox::ShowImage(Dib image)
{
    // A failed load stops here with the old image, its kept drawing and m_drawn untouched.
    if (!image)
        return false;
    m_image = std::move(image);
    m_keptFor.reset();
    m_drawn = RECT {};
    ImageChanged();
    Invalidate(WholeImage());
    return true;
}

void DibPictureBox::Release(Dib image) const noexcept
{
    // Without a PictureAhead the image is simply destroyed with the parameter, on the calling
    // thread.
    if (image && m_ahead)
        m_ahead->ReleaseLater(std::move(image));
}

void DibPictureBox::SetStretchMode(StretchMode mode) noexcept
{
    // The mode belongs to the image's DC. A resize or load that replaces the image brings a new DC
    // with the default mode, so the mode has to be set again. Any other mode asked for changes
    // nothing.
    if (m_image && mode == StretchMode::ColorOnColor)
        SetStretchBltMode(m_image.Dc(), COLORONCOLOR);
}

void DibPictureBox::StretchBltFrom(const PictureBox& source, std::int32_t sourceWidth, std::int32_t sourceHeight,
    std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) noexcept
{
    const DibPictureBox& box = DibBoxOf(source);
    const Dib& from = box.m_image;
    // The source size is checked against the box's Width() and Height(), so for a picture kept as
    // drawn it is given in natural pixels, not in those of the smaller image held.
    if (!m_image || !from || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0
        || sourceWidth > box.Width() || sourceHeight > box.Height())
        return;
    if (!box.m_keptFor) {
        StretchBlt(m_image.Dc(), x, y, width, height, from.Dc(), 0, 0, sourceWidth, sourceHeight, SRCCOPY);
        AddDrawnAndInvalidate({ x, y, x + width, y + height });
        return;
    }
    const KeptFor& kept = *box.m_keptFor;
    const PictureDrawing& d = kept.Drawing;
    const PixelRect on = d.OnDestination();
    // The kept pixels can be copied one to one only if everything that shaped them is the same:
    // the whole natural picture as source, the same target rectangle, the same destination size
    // and the COLORONCOLOR mode. One difference sends the call to the general stretch below.
    const bool asDrawn = d.Stretch && sourceWidth == kept.NaturalWidth && sourceHeight == kept.NaturalHeight && x == d.X
        && y == d.Y && width == d.Width && height == d.Height && m_image.Width() == d.DestinationWidth
        && m_image.Height() == d.DestinationHeight && GetStretchBltMode(m_image.Dc()) == COLORONCOLOR;
    if (asDrawn) {
        // The drawing the picture was kept for: its part, already made.
        BitBlt(m_image.Dc(), on.Left, on.Top, on.Width(), on.Height(), from.Dc(), 0, 0, SRCCOPY);
        AddDrawnAndInvalidate({ on.Left, on.Top, on.Right, on.Bottom });
        return;
    }
    // Another stretch: the part kept, where it lies in the natural picture,
    // stretched to where that lands now.
    const double naturalPerDrawnX = static_cast<double>(kept.NaturalWidth) / d.Width;
    // The edges of the kept part go from drawn pixels to natural ones, then to the new target.
    // With a picture 4000 wide drawn 1000 wide, an edge 100 from d.X is natural pixel 400;
    // stretching all 4000 to 2000 puts it at x + 200.
    const double naturalPerDrawnY = static_cast<double>(kept.NaturalHeight) / d.Height;
    const double scaleX = static_cast<double>(width) / sourceWidth;
    const double scaleY = static_cast<double>(height) / sourceHeight;
    const RECT target { x + RoundToInt32((on.Left - d.X) * naturalPerDrawnX * scaleX),
        y + RoundToInt32((on.Top - d.Y) * naturalPerDrawnY * scaleY),
        x + RoundToInt32((on.Right - d.X) * naturalPerDrawnX * scaleX),
        y + RoundToInt32((on.Bottom - d.Y) * naturalPerDrawnY * scaleY) };
    // A strong reduction can round both edges to the same pixel, which leaves nothing to draw.
    if (IsRectEmpty(&target))
        return;
    StretchBlt(m_image.Dc(), target.left, target.top, target.right - target.left, target.bottom - target.top, from.Dc(),
        0, 0, from.Width(), from.Height(), SRCCOPY);
    AddDrawnAndInvalidate(target);
}

// Rewrites the caller's block in place, from natural coordinates to those of the kept image. A box
// with no kept picture leaves the block as it is, since its image is the whole picture.
bool DibPictureBox::KeptBlock(std::int32_t& left, std::int32_t& top, std::int32_t& width, std::int32_t& height,
    std::int32_t& sourceLeft, std::int32_t& sourceTop) const noexcept
{
    if (!m_keptFor)
        return true;
    const PictureDrawing& d = m_keptFor->Drawing;
    // The pixels of a stretched part do not match natural ones one to one, so no block can be cut
    // from it.
    if (d.Stretch)
        return false;
    // The kept part starts at this pixel of the natural picture; what lies
    // before it was never kept, and is not copied.
    const PixelRect on = d.OnDestination();
    // If the drawing starts at X -100 and its kept part at 0, the image begins at natural pixel
    // 100. A block with left 10, width 50 and sourceLeft 80 gets sourceLeft -20, and the step
    // below turns it into left 30, width 30, sourceLeft 0.
    sourceLeft -= on.Left - d.X;
    sourceTop -= on.Top - d.Y;
    if (sourceLeft < 0) {
        left -= sourceLeft;
        width += sourceLeft;
        sourceLeft = 0;
    }
    if (sourceTop < 0) {
        top -= sourceTop;
        height += sourceTop;
        sourceTop = 0;
    }
    // The width or height may now be zero or negative, and the right and bottom are not cut yet;
    // Blit sees to both.
    return true;
}

void DibPictureBox::AddDrawnAndInvalidate(const RECT& area)
{
    AddDrawn(area);
    Invalidate(Intersection(area, WholeImage()));
}

void DibPictureBox::MarkAllDrawn() { m_drawn = WholeImage(); }

RECT DibPictureBox::WholeImage() const { return { 0, 0, m_image.Width(), m_image.Height() }; }

void DibPictureBox::AddDrawn(RECT area)
{
    // Clipped first, so m_drawn stays inside the image however far outside it a caller draws.
    m_drawn = Union(m_drawn, Intersection(area, WholeImage()));
    ImageChanged();
}

void DibPictureBox::Invalidate(const RECT& area)
{
    // A box without a host gathers nothing either, so TakeChanged stays empty for it.
    if (!m_host || IsRectEmpty(&area))
        return;
    if (m_gather) {
        // Gathered in the image's own pixels; only the direct path below moves the area by the
        // box's origin.
        m_changed = Union(m_changed, area);
        return;
    }
    RECT onWindow = area;
    OffsetRect(&onWindow, m_left, m_top);
    // FALSE leaves the background unerased, which avoids a flash before the image is painted over
    // it. With the origin at (100, 50), {0, 0, 10, 10} invalidates {100, 50, 110, 60}.
    InvalidateRect(m_host, &onWindow, FALSE);
}

// Taking the area also empties it, so each change is handed over once.
RECT DibPictureBox::TakeChanged() { return std::exchange(m_changed, RECT {}); }

// Sprites.

void DibPictureBox::Blit(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
    const PictureBox& source, std::int32_t sourceLeft, std::int32_t sourceTop, RasterOp op) noexcept
{
    const DibPictureBox& box = DibBoxOf(source);
    const Dib& from = box.m_image;
    // This may move and shrink the block, so it has to come before the clipping against the source
    // image's real size.
    if (!box.KeptBlock(left, top, width, height, sourceLeft, sourceTop))
        return;
    // Nothing is read from outside the source.
    width = std::min(width, from.Width() - sourceLeft);
    height = std::min(height, from.Height() - sourceTop);
    // A block that still starts left of or above the source is dropped whole, not trimmed.
    if (!m_image || !from || width <= 0 || height <= 0 || sourceLeft < 0 || sourceTop < 0)
        return;
    // Indexed by the value of op, so the order here and that of RasterOp must change together.
    static constexpr DWORD codes[] = { SRCCOPY, SRCAND, SRCINVERT };
    ::BitBlt(m_image.Dc(), left, top, width, height, from.Dc(), sourceLeft, sourceTop, codes[static_cast<int>(op)]);
    const RECT area { left, top, left + width, top + height };
    AddDrawn(area);
    Invalidate(Intersection(area, WholeImage()));
}

}
