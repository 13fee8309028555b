// The preview window's one handler: its unload.
#include "preview/preview_form.h"

namespace vantrel {

PreviewForm::PreviewForm(PreviewHost& window)
    : m_window(window)
{
}

void PreviewForm::OnUnload() { m_window.PostCloseRequest(); }

}
