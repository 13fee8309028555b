// Code page 932 through MultiByteToWideChar and WideCharToMultiByte, whatever
// the system's own code page is.
#pragma once

#include "platform/text_codec.h"

namespace vantrel::win32 {

class Win32TextCodec final : public TextCodec {
public:
    bool IsLeadByte(unsigned char byte) const override;

protected:
    bool Encode(TextView text, std::string& out) const override;
    bool Decode(std::string_view bytes, Text& out) const override;
};

}
