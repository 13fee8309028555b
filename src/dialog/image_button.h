// An image button with the caption label that lies on it: the normal face,
// and the pressed face from a press (of a mouse button, or of Space while
// it has the focus) until the release.
#pragma once

#include "dialog/dialog_control.h"

namespace vantrel {

class ImageButton {
public:
    constexpr ImageButton(DialogControl image, DialogControl caption) noexcept
        : m_image(image)
        , m_caption(caption)
    {
    }

    DialogControl Image() const noexcept { return m_image; }
    DialogControl Caption() const noexcept { return m_caption; }
    ButtonFace Face() const noexcept { return m_face; }
    void Show(ButtonFace face) noexcept { m_face = face; }

private:
    DialogControl m_image;
    DialogControl m_caption;
    ButtonFace m_face = ButtonFace::Normal;
};

}
