#include "app/preview_form.h"

namespace vantrel {

PreviewForm::PreviewForm(PreviewWindow& window)
    : m_window(window)
{
}

void PreviewForm::Form_Unload() { m_window.PostCloseRequest(); }

}
