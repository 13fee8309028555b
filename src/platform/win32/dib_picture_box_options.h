// What only the benchmarks and the tests ask of a picture box: the
// references its decode ahead and its clearing are measured against, and a
// hold on its decodes.
#pragma once

#include <functional>

#include "core/text.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/upright_picture.h"

namespace vantrel::win32 {

// How a box decodes the pictures it is told of ahead. The defaults are the
// product's.
struct DecodeAheadOptions {
    // Off: the hints are ignored and every load decodes its picture itself.
    bool On = true;
    // The decoder on the worker: the imaging component for the kinds it
    // decodes, or the OLE loader for every kind (which under Wine 8 holds the
    // GDI lock while it decodes).
    PictureDecoder Decoder = PictureDecoder::ImagingComponent;
    // On: a load that would not wait for the worker waits, as LoadPicture does.
    bool LoadsWait = false;
};

struct DibPictureBoxReferences {
    // Forgets what the last clear restored, so that the next clear restores
    // the whole image (the reference the partial clear is measured against).
    static void MarkAllDrawn(DibPictureBox& box);
    // Whether the picture the box was told of last is still being decoded.
    static bool DecodingAhead(const DibPictureBox& box);
    // The box's workers run hold before each decode (see PictureAhead).
    static void HoldDecodesAhead(DibPictureBox& box, std::function<void(const Text& path)> hold);
};

}
