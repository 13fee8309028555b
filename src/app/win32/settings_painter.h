// The painting of the settings dialog's windowless controls: its picture
// boxes, images and labels, which have no window of their own.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>

#include "core/text.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {

// Paints the controls in their stacking order where the surface places
// them: each picture box's image, each image's picture, each label's
// caption, and the sunken edge of those with a border. The button faces and
// the sample picture the images show are its own; the boxes, the captions
// and the fonts are the window's.
class SettingsPainter {
public:
    static constexpr std::size_t ControlCount = static_cast<std::size_t>(DialogControl::Count);
    using PictureBoxes = std::array<std::unique_ptr<DibPictureBox>, ControlCount>;
    using Captions = std::array<Text, ControlCount>;

    // font letters the labels, underlinedFont those the layout underlines.
    SettingsPainter(const ControlSurface& surface, const PictureBoxes& boxes, const Captions& captions,
        const Font& font, const Font& underlinedFont);
    SettingsPainter(const SettingsPainter&) = delete;
    SettingsPainter& operator=(const SettingsPainter&) = delete;

    // Loads the pictures the design gives the images: the two button faces
    // and the sample picture.
    void LoadPictures();
    // The face an image button shows from its next paint on.
    void SetButtonFace(DialogControl image, ButtonFace face);

    // Paints the area of the client area onto dc: composed off screen over
    // the button face colour, then shown at once.
    void Paint(HDC dc, const RECT& area) const;

private:
    const DibPictureBox& ImagePicture(DialogControl image) const;
    void PaintEdge(HDC dc, const PaintedControl& control) const;
    void PaintBox(HDC dc, const PaintedControl& control) const;
    void PaintImage(HDC dc, const PaintedControl& control) const;
    void PaintLabel(HDC dc, const PaintedControl& control) const;

    const ControlSurface& m_surface;
    const PictureBoxes& m_boxes;
    const Captions& m_captions;
    const Font& m_font;
    const Font& m_underlinedFont;

    std::array<ButtonFace, ControlCount> m_faces {};
    std::unique_ptr<DibPictureBox> m_normalFace;
    std::unique_ptr<DibPictureBox> m_pressedFace;
    std::unique_ptr<DibPictureBox> m_sample;
};

}
