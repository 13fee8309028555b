/*
 * Passes the form's unload on to its window as a close request.
 */
#include "app/preview_form.h"

namespace vantrel {

PreviewForm::PreviewForm(PreviewHost& window)
    : m_window(window)
{
}

void PreviewForm::Form_Unload() { m_window.PostCloseRequest(); }

}
