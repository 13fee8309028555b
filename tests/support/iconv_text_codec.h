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

    bool IsLeadByte(unsigned char byte) const override;

protected:
    bool Encode(TextView text, std::string& out) const override;
    bool Decode(std::string_view bytes, Text& out) const override;

private:
    // Converts all of in, or reports false leaving out as far as it got.
    static bool Convert(iconv_t cd, const char* in, std::size_t inBytes, std::string& out);

    iconv_t m_toCp932;
    iconv_t m_fromCp932;
};

}
