// Numbers of the resources built into Vantrel.scr, shared by the resource
// script and the code that loads them. Plain macros: the resource compiler
// reads this file too.
#pragma once

#define VANTREL_ICON 1

// Pictures, as the files' own bytes (RCDATA), loaded with the picture loader.
#define VANTREL_SAMPLE_PICTURE 101

// The preview pane's thumbnail of the saver (152 x 112).
#define VANTREL_PREVIEW_THUMBNAIL 102

// The settings dialog's pictures (RCDATA) and pointers (CURSOR).
#define VANTREL_PANEL_TEXTURE 111
#define VANTREL_BUTTON_NORMAL 112
#define VANTREL_BUTTON_PRESSED 113
#define VANTREL_HAND_CURSOR 121
#define VANTREL_LINK_CURSOR 122
