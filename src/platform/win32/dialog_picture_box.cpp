/*
 * Keeps a dialog box's picture in an off-screen image and asks the hosting window to repaint when
 * that image changes. Drawing, copying and stretching work on the image's DC, while a resize or a
 * loaded picture builds a new image and moves it into place. The changes end in Invalidate, which
 * does nothing until SetHost has named a window.
 */
#include "platform/win32/dialog_picture_box.h"

#include "platform/win32/ole_picture.h"

namespace vantrel::win32 {

// Border() reads m_border, which is declared ahead of m_image and so is already set here. A
// bordered box of 100 by 50 gets an image of 96 by 46.
DibDialogBox::DibDialogBox(std::int32_t width, std::int32_t height, bool border, Rgb back, bool autoSize)
    : m_border(border)
    , m_autoSize(autoSize)
    , m_back(back)
    , m_image(width - 2 * Border(), height - 2 * Border())
{
    m_image.Fill({ 0, 0, m_image.Width(), m_image.Height() }, m_back);
}

void DibDialogBox::SetHost(HWND host, POINT innerOrigin)
{
    m_host = host;
    m_innerOrigin = innerOrigin;
}

void DibDialogBox::SetBackColour(Rgb colour)
{
    m_back = colour;
    m_image.Fill({ 0, 0, m_image.Width(), m_image.Height() }, colour);
    Invalidate();
}

void DibDialogBox::PaintPicture(const DialogPictureBox& source, std::int32_t x, std::int32_t y)
{
    const Dib& from = static_cast<const DibDialogBox&>(source).m_image;
    if (!m_image || !from)
        return;
    BitBlt(m_image.Dc(), x, y, from.Width(), from.Height(), from.Dc(), 0, 0, SRCCOPY);
    Invalidate();
}

void DibDialogBox::DrawEdge(const PixelRect& area, std::int32_t edge)
{
    if (!m_image)
        return;
    RECT rect { area.Left, area.Top, area.Right, area.Bottom };
    ::DrawEdge(m_image.Dc(), &rect, static_cast<UINT>(edge), BF_RECT);
    Invalidate();
}

void DibDialogBox::Resize(std::int32_t width, std::int32_t height)
{
    // The old area is repainted too, in case the box shrinks.
    Invalidate();
    Dib image(width - 2 * Border(), height - 2 * Border());
    image.Fill({ 0, 0, image.Width(), image.Height() }, m_back);
    m_image = std::move(image);
    Invalidate();
}

void DibDialogBox::StretchPicture(const DialogPictureBox& source, std::int32_t sourceWidth,
    std::int32_t sourceHeight, std::int32_t width, std::int32_t height)
{
    const Dib& from = static_cast<const DibDialogBox&>(source).m_image;
    if (!m_image || !from)
        return;
    // Rows and columns are dropped or repeated, never blended.
    SetStretchBltMode(m_image.Dc(), COLORONCOLOR);
    StretchBlt(m_image.Dc(), 0, 0, width, height, from.Dc(), 0, 0, sourceWidth, sourceHeight, SRCCOPY);
    Invalidate();
}

bool DibDialogBox::LoadPicture(const Text& path) { return ShowPicture(OlePicture::FromFile(path)); }

bool DibDialogBox::LoadBuiltInPicture(int resourceId) { return ShowPicture(OlePicture::FromResource(resourceId)); }

bool DibDialogBox::ShowPicture(const OlePicture& picture)
{
    if (!picture)
        return false;
    // Built apart from the shown image, so that a failure below leaves the old picture in place.
    Dib image = m_autoSize ? Dib(picture.WidthPx(), picture.HeightPx()) : Dib(m_image.Width(), m_image.Height());
    if (!image)
        return false;
    image.Fill({ 0, 0, image.Width(), image.Height() }, m_back);
    if (!picture.Render(image.Dc(), picture.WidthPx(), picture.HeightPx()))
        return false;
    m_image = std::move(image);
    Invalidate();
    return true;
}

void DibDialogBox::Invalidate() const
{
    if (!m_host)
        return;
    // The area is widened by the border on each side: an image of 96 by 46 at (12, 22) with a
    // border of 2 gives (10, 20) to (110, 70), the outer 100 by 50.
    RECT area { m_innerOrigin.x - Border(), m_innerOrigin.y - Border(), m_innerOrigin.x + m_image.Width() + Border(),
        m_innerOrigin.y + m_image.Height() + Border() };
    InvalidateRect(m_host, &area, FALSE);
}

}
