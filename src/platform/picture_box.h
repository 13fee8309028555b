// A picture box: a persistent image the window shows, with a backdrop that
// every clear restores. A call that makes an image (a size, a backdrop, a
// picture) can fail: it says whether it went through, and a box it failed
// for is as it was. Drawing into the image the box holds cannot fail: what
// lies outside the image, or a box without one, is left undrawn.
#pragma once

#include <cstdint>
#include <functional>

#include "core/colour.h"
#include "core/picture_drawing.h"
#include "core/text.h"
#include "platform/drawing_context.h"

namespace vantrel {

// How a stretch copy scales: ColorOnColor drops or repeats whole rows and
// columns of pixels and never blends them.
enum class StretchMode { ColorOnColor };

// How a block copied between picture boxes combines with what is there.
enum class RasterOp {
    SrcCopy,   // the source
    SrcAnd,    // destination AND source
    SrcInvert, // destination XOR source
};

// How a load that does not wait for a decode ends.
enum class PictureLoad {
    Loaded,  // the box shows the picture
    Failed,  // as LoadPicture's false: the box is as it was
    Pending, // still being decoded: the box is as it was; ask again later
};

class PictureBox {
public:
    virtual ~PictureBox() = default;

    // Places and sizes the box in its window's pixels; the image is resized
    // with it and filled with the back colour.
    // False when no image of that size can be made (none can of no width or
    // height); the box then has none, and is 0 x 0 (a place is taken all the
    // same).
    virtual bool Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept = 0;
    virtual bool Resize(std::int32_t width, std::int32_t height) noexcept = 0;
    // The colour of the image where no picture or backdrop lies; the next
    // clear restores the whole image, in it.
    virtual void SetBackColour(Rgb colour) noexcept = 0;

    // Restores the backdrop (or the back colour when there is none).
    virtual void Clear() noexcept = 0;
    virtual void SetLineColour(Rgb colour) noexcept = 0;
    // The width in pixels of the lines drawn next; 1 until it is set.
    virtual void SetDrawWidth(std::int32_t width) noexcept = 0;
    // A solid line of the draw width in the fore colour between floating
    // pixel points.
    virtual void Line(float x1, float y1, float x2, float y2) noexcept = 0;

    // Makes a copy of the source's current image this box's backdrop; false,
    // with the backdrop as it was, when the copy cannot be made.
    virtual bool SetBackdropFrom(const PictureBox& source) noexcept = 0;

    // The size of the box's image in pixels.
    virtual std::int32_t Width() const noexcept = 0;
    virtual std::int32_t Height() const noexcept = 0;

    // Loads a picture (BMP, GIF, JPEG, WMF) into the box, which takes the
    // picture's natural size in pixels; the image shows it from (0, 0) over
    // the back colour, which fills its transparent parts. False, with the box
    // as it was, when the file is missing, unreadable, not a picture of its
    // kind, empty in either direction or too large to hold.
    virtual bool LoadPicture(const Text& path) = 0;
    // The same for one of the pictures built into the program.
    virtual bool LoadBuiltInPicture(int resourceId) = 0;
    // A hint of how the pictures loaded from files next will be drawn from
    // this box (a copy of it onto another box, as the rule says): a box may
    // then keep only what that drawing shows, and no more than its
    // destination holds. Width and Height stay the picture's natural size,
    // and what the copies the rule names show is the same either way. An
    // empty rule: whole pictures again.
    virtual void KeepWhatIsDrawn(const DrawingRule& rule) { static_cast<void>(rule); }
    // A hint that path is the picture LoadPicture will be asked for next: a
    // box may start decoding it, as the rule says, now. What that load and
    // the copies from the box show are the same.
    virtual void LoadPictureAhead(const Text& path) { static_cast<void>(path); }
    // LoadPicture without waiting for a decode: Pending while the picture is
    // still being decoded (a box starts decoding it when it is not), the
    // outcome of the load once it is done. Loaded or failed, what the box
    // shows is what LoadPicture shows. A box without a decode of its own
    // loads at once.
    virtual PictureLoad LoadPictureWithoutWaiting(const Text& path)
    {
        return LoadPicture(path) ? PictureLoad::Loaded : PictureLoad::Failed;
    }

    // The drawing context of the persistent image, and blocks of another
    // box's image copied unscaled or combined into this one: width x height
    // pixels from (sourceLeft, sourceTop) of the source to (left, top).
    // Nothing is read from outside the source, parts outside this image are
    // clipped, and what changes counts as drawn for the next clear.
    virtual DrawingContext& Context() noexcept = 0;
    virtual void Blit(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
        const PictureBox& source, std::int32_t sourceLeft, std::int32_t sourceTop, RasterOp op) noexcept
        = 0;

    // Copies between picture boxes: the source rectangle starts at the
    // source's (0, 0); the destination is this box's image, given by its top
    // left corner and size, and what falls outside it is clipped.
    virtual void SetStretchMode(StretchMode mode) noexcept = 0;
    // Scales (0, 0, sourceWidth, sourceHeight) of the source onto
    // (x, y, width, height), each axis on its own, in the stretch mode set.
    virtual void StretchBltFrom(const PictureBox& source, std::int32_t sourceWidth, std::int32_t sourceHeight,
        std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) noexcept
        = 0;
};

}
