// The focus mark of the settings dialog's window: the control it is drawn
// round (FocusMarkOf the focus), the rectangle it takes on the client area,
// and whether the keyboard cues let it show.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/pixel_rect.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"

namespace vantrel {

// The system's setting for the keyboard cues: hidden until the keyboard is
// first used (the default), or shown always.
enum class KeyboardCues : std::uint8_t { UntilKeyboardUsed, Always };

class FocusMark {
public:
    // The mark shows from the first focus on where the system shows the cues
    // always, and from the first key on otherwise (Hide(false)).
    FocusMark(const ControlSurface& surface, KeyboardCues cues)
        : m_surface(surface)
        , m_hidden(cues != KeyboardCues::Always)
    {
    }

    // The focus moved to control (Count: none); the areas whose pixels
    // change.
    std::vector<PixelRect> Follow(DialogControl control);
    // The cues are hidden or shown; the areas whose pixels change.
    std::vector<PixelRect> Hide(bool hidden);

    // Where the mark is drawn now; none while hidden or with nothing marked.
    std::optional<PixelRect> Shown() const;
    // The rectangle of the mark round a control: inside a button's face, as
    // on a push button, and one pixel round anything else, inside the
    // control's containers.
    PixelRect RectOf(DialogControl marked) const;

private:
    const ControlSurface& m_surface;
    DialogControl m_marked = DialogControl::Count;
    bool m_hidden;
};

}
