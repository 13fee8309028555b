// The settings dialog's windowless controls painted with GDI, off screen
// first and then onto the window's paint context.
#include "app/win32/settings_painter.h"

#include "core/resource_ids.h"
#include "platform/win32/dib.h"
#include "platform/win32/gdi.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_rect.h"

namespace vantrel::win32 {

SettingsPainter::SettingsPainter(const ControlSurface& surface, const PictureBoxes& boxes, const Captions& captions,
    const Font& font, const Font& underlinedFont)
    : m_surface(surface)
    , m_boxes(boxes)
    , m_captions(captions)
    , m_font(font)
    , m_underlinedFont(underlinedFont)
{
}

void SettingsPainter::LoadPictures()
{
    const auto builtIn = [](int resourceId) {
        auto box = std::make_unique<DibPictureBox>();
        box->LoadBuiltInPicture(resourceId);
        return box;
    };
    m_normalFace = builtIn(VANTREL_BUTTON_NORMAL);
    m_pressedFace = builtIn(VANTREL_BUTTON_PRESSED);
    m_sample = builtIn(VANTREL_SAMPLE_PICTURE);
}

void SettingsPainter::SetButtonFace(DialogControl image, ButtonFace face) { m_faces[At(image)] = face; }

void SettingsPainter::Paint(HDC target, const RECT& area) const
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // The area is composed off screen, then shown at once.
    Dib buffer(width, height);
    if (!buffer)
        return;
    HDC dc = buffer.Dc();
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    for (const PaintedControl& control : m_surface.ControlsIn({ area.left, area.top, area.right, area.bottom })) {
        SaveDC(dc);
        IntersectClipRect(dc, control.Clip.Left, control.Clip.Top, control.Clip.Right, control.Clip.Bottom);
        switch (control.Layout->Kind) {
        case ControlKind::PictureBox:
            PaintBox(dc, control);
            break;
        case ControlKind::Image:
            PaintImage(dc, control);
            break;
        case ControlKind::Label:
            PaintLabel(dc, control);
            break;
        default:
            break;
        }
        RestoreDC(dc, -1);
    }
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
}

const DibPictureBox& SettingsPainter::ImagePicture(DialogControl image) const
{
    switch (LayoutOf(image).Picture) {
    case ImagePicture::Sample:
        return *m_sample;
    case ImagePicture::PressedFace:
        return *m_pressedFace;
    default:
        return m_faces[At(image)] == ButtonFace::Pressed ? *m_pressedFace : *m_normalFace;
    }
}

void SettingsPainter::PaintEdge(HDC dc, const PaintedControl& control) const
{
    if (!control.Layout->Border)
        return;
    RECT place = ToRect(control.Place);
    DrawEdge(dc, &place, EDGE_SUNKEN, BF_RECT);
}

void SettingsPainter::PaintBox(HDC dc, const PaintedControl& control) const
{
    const DibPictureBox& box = *m_boxes[At(control.Layout->Id)];
    PaintEdge(dc, control);
    const PixelRect inner = m_surface.InnerRect(control.Layout->Id);
    if (box.Image())
        BitBlt(dc, inner.Left, inner.Top, box.Width(), box.Height(), box.Image().Dc(), 0, 0, SRCCOPY);
}

void SettingsPainter::PaintImage(HDC dc, const PaintedControl& control) const
{
    const ControlLayout& layout = *control.Layout;
    PaintEdge(dc, control);
    const RECT place = ToRect(m_surface.InnerRect(layout.Id));
    const Dib& picture = ImagePicture(layout.Id).Image();
    if (!picture)
        return;
    if (layout.Stretch) {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, picture.Dc(), 0, 0,
            picture.Width(), picture.Height(), SRCCOPY);
    } else {
        BitBlt(dc, place.left, place.top, picture.Width(), picture.Height(), picture.Dc(), 0, 0, SRCCOPY);
    }
}

void SettingsPainter::PaintLabel(HDC dc, const PaintedControl& control) const
{
    const ControlLayout& layout = *control.Layout;
    PaintEdge(dc, control);
    RECT place = ToRect(m_surface.InnerRect(layout.Id));
    const Text& text = m_captions[At(layout.Id)];
    if (text.empty())
        return;
    const HFONT font = (layout.Underline ? m_underlinedFont : m_font).Get();
    const Selection selected { dc, font };
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, layout.Style == LabelStyle::White ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNTEXT));
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
    if (layout.SizedToText) {
        format |= DT_LEFT | DT_NOCLIP;
    } else {
        format |= layout.Align == LabelAlign::Centre ? DT_CENTER
            : layout.Align == LabelAlign::Right      ? DT_RIGHT
                                                     : DT_LEFT;
        if (!layout.Border)
            format |= DT_NOCLIP;
    }
    DrawTextW(dc, Wide(text), static_cast<int>(text.size()), &place, format);
}

}
