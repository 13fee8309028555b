// A picture box of the settings dialog: a 32-bit persistent image covering
// the inner area of the box, inside an optional two-pixel sunken border.
// The hosting window paints it; every change invalidates the box there.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/settings_host.h"
#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {

class OlePicture;

class DibDialogBox final : public DialogPictureBox {
public:
    static constexpr std::int32_t BorderPx = 2;

    // width and height: the outer size, border included. A box that sizes
    // itself to its picture takes the picture's size (plus the border) when
    // one is loaded.
    DibDialogBox(std::int32_t width, std::int32_t height, bool border, Rgb back, bool autoSize);

    // The window that shows the box and where the box's inner area lies on
    // its client area; none for a hidden box.
    void SetHost(HWND host, POINT innerOrigin);

    std::int32_t Width() const override { return m_image.Width() + 2 * Border(); }
    std::int32_t Height() const override { return m_image.Height() + 2 * Border(); }
    std::int32_t ScaleWidth() const override { return m_image.Width(); }
    std::int32_t ScaleHeight() const override { return m_image.Height(); }
    void SetBackColour(Rgb colour) override;
    void PaintPicture(const DialogPictureBox& source, std::int32_t x, std::int32_t y) override;
    void DrawEdge(const PixelRect& area, std::int32_t edge) override;
    bool LoadPicture(const Text& path) override;
    void Resize(std::int32_t width, std::int32_t height) override;
    void StretchPicture(const DialogPictureBox& source, std::int32_t sourceWidth, std::int32_t sourceHeight,
        std::int32_t width, std::int32_t height) override;
    // The same for a picture built into the program.
    bool LoadBuiltInPicture(int resourceId);

    std::int32_t Border() const { return m_border ? BorderPx : 0; }
    const Dib& Image() const { return m_image; }

private:
    bool ShowPicture(const OlePicture& picture);
    void Invalidate() const;

    bool m_border;
    bool m_autoSize;
    Rgb m_back;
    Dib m_image;
    HWND m_host = nullptr;
    POINT m_innerOrigin {};
};

}
