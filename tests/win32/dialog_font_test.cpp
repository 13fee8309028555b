// The settings dialog's font on this system: the face chosen for
// "ＭＳ Ｐゴシック" holds a glyph for every character of every caption, so no
// caption shows as boxes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

#include "dialog/settings_layout.h"
#include "platform/win32/dialog_font.h"

namespace vantrel::win32 {
namespace {

// These tests check ChooseDialogFace against the fonts installed on the machine. The first makes a
// font from the chosen face, selects it into a screen device context and asks GDI which face,
// height and glyphs it really got, so each query depends on that selection. The second finds an
// installed Japanese face and expects it back unchanged, and a name no font has replaced.
TEST(DialogFont, ChosenFaceHasAGlyphForEveryCaption)
{
    const Text face = ChooseDialogFace(DialogFontFace);
    ASSERT_FALSE(face.empty());
    const std::wstring shown(face.begin(), face.end());
    std::printf("dialog face: %ls\n", shown.c_str());

    const Font font = CreateDialogFont(face, DialogFontPoints, SHIFTJIS_CHARSET, false);
    ASSERT_TRUE(font);
    const WindowDc screen { nullptr };
    // Locals end in reverse order, so the selection ends before the font and the context it was
    // made from.
    const Selection selected { screen.Get(), font.Get() };
    wchar_t actual[LF_FACESIZE] {};
    GetTextFaceW(screen.Get(), LF_FACESIZE, actual);
    EXPECT_EQ(std::wstring(actual), shown) << "the font mapper took the chosen face";

    TEXTMETRICW metrics {};
    ASSERT_TRUE(GetTextMetricsW(screen.Get(), &metrics));
    // Height without internal leading is the em size: 9.75 * 96 / 72 = 13.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 13) << "9.75 points at 96 dots per inch";

    int captions = 0;
    for (const ControlLayout& control : SettingsLayout()) {
        const Text caption = control.Caption;
        if (caption.empty())
            continue;
        ++captions;
        std::vector<WORD> glyphs(caption.size());
        // With this flag a missing character yields 0xFFFF; without it, the font's default glyph
        // would hide the gap.
        ASSERT_NE(GetGlyphIndicesW(screen.Get(), reinterpret_cast<const wchar_t*>(caption.c_str()),
                      static_cast<int>(caption.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
            GDI_ERROR);
        for (std::size_t i = 0; i < caption.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << control.Name << " character " << i;
    }
    // Fails if the loop checked fewer captions than expected, or none.
    EXPECT_EQ(captions, 20);
}

TEST(DialogFont, PresentWantedFaceIsKept)
{
    // A face every system has for its own character set stays as asked.
    LOGFONTW query {};
    query.lfCharSet = DEFAULT_CHARSET;
    Text first;
    const WindowDc screen { nullptr };
    EnumFontFamiliesExW(
        screen.Get(), &query,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) -> int {
            auto& name = *reinterpret_cast<Text*>(context);
            // Names starting with @ are the vertical variants; returning 0 below stops at the
            // first match.
            if (font->lfCharSet == SHIFTJIS_CHARSET && font->lfFaceName[0] != L'@') {
                name = reinterpret_cast<const char16_t*>(font->lfFaceName);
                return 0;
            }
            return 1;
        },
        reinterpret_cast<LPARAM>(&first), 0);
    ASSERT_FALSE(first.empty()) << "a Japanese face is installed";
    EXPECT_EQ(ChooseDialogFace(first), first);
    EXPECT_NE(ChooseDialogFace(u"No Such Face 12345"), u"No Such Face 12345");
}

}
}
