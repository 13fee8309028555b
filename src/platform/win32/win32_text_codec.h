// Code page 932 through MultiByteToWideChar and WideCharToMultiByte, whatever
// the system's own code page is.
#pragma once

#include "platform/text_codec.h"

namespace vantrel::win32 {

class Win32TextCodec final : public TextCodec {
public:
    std::string ToCodePage932(TextView text) const override;
    Text FromCodePage932(std::string_view bytes) const override;
    bool IsLeadByte(unsigned char byte) const override;
};

}
