// The settings dialog's font: the face it asks for, or a Japanese face that is
// present where that one is missing, so that every caption shows its glyphs.
#pragma once

#include <windows.h>

#include "core/text.h"
#include "platform/win32/gdi.h"

namespace vantrel::win32 {

using Font = UniqueHandle<HFONT, DeleteGdiObject>;

// The face the dialog uses on this system: the wanted face when the font
// enumeration lists it for the Shift-JIS character set, otherwise the first
// present face of a list of Japanese user-interface faces, otherwise the
// first proportional face the enumeration lists for that character set.
Text ChooseDialogFace(const Text& wanted);

// The font of that face at the size in points, at the screen's resolution.
Font CreateDialogFont(const Text& face, double points, BYTE charSet, bool underline);

}
