// The one picture box of every window: a 32-bit DIB section in a memory DC,
// with an optional backdrop that clearing restores.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/picture_box.h"
#include "platform/win32/dib.h"
#include "platform/win32/dib_drawing_context.h"
#include "platform/win32/drawn_picture.h"
#include "platform/win32/gdi.h"
#include "platform/win32/upright_picture.h"

namespace vantrel::win32 {

class OlePicture;
class PictureAhead;

struct DecodeAheadOptions;
struct DibPictureBoxReferences;

// The backdrop is a copy of another box's image, or the image of a box this
// box owns for it, itself.
// Clearing restores only what was drawn since the previous clear, and only
// the changed rectangles are invalidated in the hosting window, so a frame
// costs the same on any screen size; the image is always exactly what a full
// clear would give.
class DibPictureBox final : public PictureBox {
public:
    // host: the window that shows this box, or null for a hidden box.
    explicit DibPictureBox(HWND host = nullptr);
    // With another decode ahead than the product's (dib_picture_box_options.h).
    DibPictureBox(HWND host, const DecodeAheadOptions& decodeAhead);
    ~DibPictureBox() override;

    DibPictureBox(const DibPictureBox&) = delete;
    DibPictureBox& operator=(const DibPictureBox&) = delete;

    void SetHost(HWND host) { m_host = host; }
    // A hidden box of this box's own, made at the first call and gone with
    // this box, whose image can be this box's backdrop itself.
    DibPictureBox& BackdropBox();
    // On: BackdropBox's image is the backdrop itself, without a copy of it.
    // Then SetBackdropFrom(BackdropBox()) shows it whole at once, and once
    // anything is drawn into BackdropBox the next clear restores the whole
    // image from it, never a part, until a SetBackdropFrom of another box.
    // Off: SetBackdropFrom makes a copy, whichever box it is given.
    void ShareBackdrop(bool share);
    // Where the image lies on the host's client area, without resizing it.
    void MoveOnHost(std::int32_t left, std::int32_t top)
    {
        m_left = left;
        m_top = top;
    }

    bool Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept override;
    bool Resize(std::int32_t width, std::int32_t height) noexcept override;
    void SetBackColour(Rgb colour) noexcept override;
    void Clear() noexcept override;
    void SetLineColour(Rgb colour) noexcept override;
    void SetDrawWidth(std::int32_t width) noexcept override;
    void Line(float x1, float y1, float x2, float y2) noexcept override;
    bool SetBackdropFrom(const PictureBox& source) noexcept override;
    // The natural size of a picture kept as drawn; the image's otherwise.
    std::int32_t Width() const noexcept override { return m_keptFor ? m_keptFor->NaturalWidth : m_image.Width(); }
    std::int32_t Height() const noexcept override { return m_keptFor ? m_keptFor->NaturalHeight : m_image.Height(); }
    // With a rule, the pictures loaded from files are kept as drawn: the
    // image holds only the part of the rule's drawing on its destination
    // (drawn_picture.h). A copy from the box made as the rule says shows it
    // exactly; any other stretch of it is made from that part, and a block
    // copy of a picture kept for a stretch copies nothing.
    void KeepWhatIsDrawn(const DrawingRule& rule) override { m_rule = rule; }
    bool LoadPicture(const Text& path) override;
    bool LoadBuiltInPicture(int resourceId) override;
    // Starts decoding path, to what the rule keeps of it, on a worker thread
    // for the next load; what that load and the copies from the box show
    // are the same as without it.
    void LoadPictureAhead(const Text& path) override;
    // Never waits for the worker: Pending while it decodes the picture.
    PictureLoad LoadPictureWithoutWaiting(const Text& path) override;

    // Copies from another box's image.
    void SetStretchMode(StretchMode mode) noexcept override;
    void StretchBltFrom(const PictureBox& source, std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t x,
        std::int32_t y, std::int32_t width, std::int32_t height) noexcept override;

    // Sprites.
    DibDrawingContext& Context() noexcept override { return m_context; }
    void Blit(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, const PictureBox& source,
        std::int32_t sourceLeft, std::int32_t sourceTop, RasterOp op) noexcept override;

    // A host that brings the image to the screen itself, once after each
    // handler, gathers the changes instead of having each drawing call
    // invalidate its window: a frame's many changes then cost one transfer.
    void GatherChanges() { m_gather = true; }
    // What changed since the last call, in the box's own pixels.
    RECT TakeChanged();

    const Dib& Image() const { return m_image; }
    // The copy SetBackdropFrom made; empty while the backdrop is shared.
    const Dib& OwnBackdrop() const { return m_backdrop; }
    POINT Origin() const { return { m_left, m_top }; }

private:
    bool ShowPicture(const OlePicture& picture);
    PictureAhead& Ahead();
    bool ShowImage(Dib image);
    // Shows what a load by the rule made.
    bool ShowDrawn(DrawnPicture picture);
    // The natural picture's block at (sourceLeft, sourceTop), in this image's
    // pixels: false when it has none there.
    bool KeptBlock(std::int32_t& left, std::int32_t& top, std::int32_t& width, std::int32_t& height,
        std::int32_t& sourceLeft, std::int32_t& sourceTop) const noexcept;
    // Lets go of an image done with: on the worker when there is one.
    void Release(Dib image) const noexcept;
    friend class DibDrawingContext;
    friend struct DibPictureBoxReferences;

    // Every box a DibPictureBox is given is one too: the program has no
    // other. Another is a fault of the program, which ends here.
    static const DibPictureBox& DibBoxOf(const PictureBox& box) noexcept;

    // Forgets what the last clear restored, so that the next clear restores
    // the whole image.
    void MarkAllDrawn();
    RECT WholeImage() const;
    // The image every clear restores, when there is one.
    const Dib& Backdrop() const;
    // The image changed: a box that shows it as its backdrop restores it
    // whole at its next clear.
    void ImageChanged();
    void AddDrawn(RECT area);
    void Invalidate(const RECT& area);
    void AddDrawnAndInvalidate(const RECT& area);

    HWND m_host;
    DibDrawingContext m_context { *this }; // before the images: outlives their contexts
    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
    Dib m_image;
    // How the pictures loaded from files are drawn; and, for a picture kept
    // as drawn, the drawing and natural size (the image holds the part on
    // the drawing's destination).
    DrawingRule m_rule;
    struct KeptFor {
        PictureDrawing Drawing;
        std::int32_t NaturalWidth = 0;
        std::int32_t NaturalHeight = 0;
    };
    std::optional<KeptFor> m_keptFor;
    Dib m_backdrop;
    // The box whose image the backdrop can be, and whether it is; and for
    // that box, the box that owns it and outlives it.
    std::unique_ptr<DibPictureBox> m_backdropBox;
    bool m_sharing = false;
    DibPictureBox* m_backdropOf = nullptr;
    Rgb m_backColour;
    Rgb m_foreColour;
    std::int32_t m_drawWidth = 1;
    RECT m_drawn {}; // what has been drawn since the last clear
    bool m_gather = false;
    RECT m_changed {}; // what has changed since the host last took it

    // The picture decoded ahead for the next load, once one was asked for,
    // and how: on a worker with the decoder, or not at all; and whether a
    // load that need not wait for the worker waits all the same.
    std::unique_ptr<PictureAhead> m_ahead;
    bool m_decodeAheadOn = true;
    PictureDecoder m_aheadDecoder = PictureDecoder::ImagingComponent;
    bool m_loadsWait = false;
    std::function<void(const Text& path)> m_hold;
};

}
