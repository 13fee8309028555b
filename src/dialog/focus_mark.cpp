// The focus mark's place and the areas its moves repaint.
#include "dialog/focus_mark.h"

#include "dialog/dialog_keys.h"
#include "dialog/settings_layout.h"

namespace vantrel {

std::vector<PixelRect> FocusMark::Follow(DialogControl control)
{
    const DialogControl marked = control == DialogControl::Count ? control : FocusMarkOf(control);
    if (marked == m_marked)
        return {};
    std::vector<PixelRect> changed;
    // Hidden, the mark changes no pixel where it goes.
    if (!m_hidden) {
        // The old place is repainted to take the mark off, the new one to draw it; Count has no
        // rectangle and is passed over.
        for (const DialogControl repainted : { m_marked, marked })
            if (repainted != DialogControl::Count)
                changed.push_back(RectOf(repainted));
    }
    // Kept up while hidden too, so that a later Hide(false) returns the place of the current
    // focus.
    m_marked = marked;
    return changed;
}

std::vector<PixelRect> FocusMark::Hide(bool hidden)
{
    if (hidden == m_hidden)
        return {};
    // Switched before the early return, so that cues turned on with nothing marked let the next
    // Follow show its mark.
    m_hidden = hidden;
    if (m_marked == DialogControl::Count)
        return {};
    return { RectOf(m_marked) };
}

std::optional<PixelRect> FocusMark::Shown() const
{
    if (m_hidden || m_marked == DialogControl::Count)
        return std::nullopt;
    return RectOf(m_marked);
}

PixelRect FocusMark::RectOf(DialogControl marked) const
{
    const PixelRect place = m_surface.ClientRect(marked);
    // A negative distance moves the edges inward: a button's image from 10 to 50 is marked from 13
    // to 47, another control from 9 to 51.
    const std::int32_t out = ImageButtonOf(marked) == marked ? -3 : 1;
    const PixelRect around { place.Left - out, place.Top - out, place.Right + out, place.Bottom + out };
    return Intersection(around, m_surface.ContainerClip(marked));
}

}
