#include "preview/preview_form.h"

namespace vantrel {

PreviewForm::PreviewForm(PreviewHost& window)
    : m_window(window)
{
}

void PreviewForm::OnUnload() { m_window.PostCloseRequest(); }

}
