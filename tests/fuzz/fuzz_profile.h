// What the profile targets share: the settings file on an in-memory file
// system, read and written in code page 932 as on Windows.
#pragma once

#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"

namespace vantrel::fuzz {

inline constexpr char16_t ProfilePath[] = u"C:\\Saver\\Vantrel.ini";

inline const TextCodec& Codec()
{
    static const IconvTextCodec codec;
    return codec;
}

}
