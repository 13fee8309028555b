// Code page 932 through glibc's iconv ("CP932"), the native counterpart of the
// Windows conversion functions.
#pragma once

#include <iconv.h>

#include "platform/text_codec.h"

namespace vantrel {

class IconvTextCodec final : public TextCodec {
public:
    IconvTextCodec();
    ~IconvTextCodec() override;
    IconvTextCodec(const IconvTextCodec&) = delete;
    IconvTextCodec& operator=(const IconvTextCodec&) = delete;

    std::string ToCodePage932(TextView text) const override;
    Text FromCodePage932(std::string_view bytes) const override;
    bool IsLeadByte(unsigned char byte) const override;

private:
    // Converts all of in, or reports false leaving out as far as it got.
    static bool Convert(iconv_t cd, const char* in, std::size_t inBytes, std::string& out);

    // The text's code page 932 form, or false when it has none that reads back.
    bool Encode(TextView text, std::string& out) const;

    iconv_t m_toCp932;
    iconv_t m_fromCp932;
};

}
