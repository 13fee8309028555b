// Code page 932 both ways, refusing text it cannot hold and bytes it cannot
// read, and its lead bytes.
#include "platform/win32/win32_text_codec.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

constexpr UINT CodePage932 = 932;

}

bool Win32TextCodec::Encode(TextView text, std::string& out) const
{
    out.clear();
    // A length of 0 makes the conversion call fail, so empty text must succeed here or it would
    // count as refused.
    if (text.empty())
        return true;
    const wchar_t* wide = Wide(text.data());
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // The first call only measures: "A" and one kana are two UTF-16 units but give size 3. With
    // best fit off, a character the code page lacks sets usedDefault instead of becoming a
    // lookalike; a real "?" does not set it.
    const int size
        = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, "?", &usedDefault);
    if (size <= 0 || usedDefault)
        return false;
    out.resize(static_cast<std::size_t>(size));
    usedDefault = FALSE;
    const int done
        = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, out.data(), size, "?", &usedDefault);
    return done == size && !usedDefault;
}

bool Win32TextCodec::Decode(std::string_view bytes, Text& out) const
{
    out.clear();
    if (bytes.empty())
        return true;
    const int length = static_cast<int>(bytes.size());
    // The flag makes a malformed sequence return 0 rather than a substitute character, so bad
    // bytes end at the size check with out empty.
    const int size = MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return false;
    out.resize(static_cast<std::size_t>(size));
    return MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, WideBuffer(out), size) == size;
}

bool Win32TextCodec::IsLeadByte(unsigned char byte) const { return IsDBCSLeadByteEx(CodePage932, byte) != FALSE; }

}
