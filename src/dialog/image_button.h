// An image button with the caption label that lies on it: the normal face,
// and the pressed face from a press (of a mouse button, or of Space while
// it has the focus) until the release.
#pragma once

#include "core/text.h"
#include "dialog/control_access.h"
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

    // What a screen reader is told: a push button named by its caption,
    // pressed while its pressed face shows.
    ControlAccess Describe(const Text& captionText, bool unavailable) const
    {
        ControlAccess access;
        access.Name = captionText;
        access.Role = ControlRole::PushButton;
        access.State.Pressed = m_face == ButtonFace::Pressed;
        access.State.Unavailable = unavailable;
        access.Action = DefaultAction::Press;
        return access;
    }

private:
    DialogControl m_image;
    DialogControl m_caption;
    ButtonFace m_face = ButtonFace::Normal;
};

}
