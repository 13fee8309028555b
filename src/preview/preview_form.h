// The preview window: a borderless child of the host's preview pane that
// shows the built-in thumbnail at natural size in its top-left corner on
// light grey. It handles no event but its unload.
#pragma once

#include "core/colour.h"
#include "preview/preview_host.h"

namespace vantrel {

inline constexpr char16_t PreviewFormTitle[] = u"Preview Window";
inline constexpr Rgb PreviewBackColour { 192, 192, 192 };

class PreviewForm {
public:
    explicit PreviewForm(PreviewHost& window);

    // The window is going away: a close request to it follows it.
    void OnUnload();

private:
    PreviewHost& m_window;
};

}
