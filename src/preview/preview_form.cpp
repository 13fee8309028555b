// The preview window's one handler: its unload.
#include "preview/preview_form.h"

namespace vantrel {

PreviewForm::PreviewForm(PreviewHost& window)
    : m_window(window)
{
}

// The unload goes on whether the queue took the request or not.
void PreviewForm::OnUnload() { static_cast<void>(m_window.PostCloseRequest()); }

}
