// The dialog's face chosen among the Shift-JIS faces the system lists, and
// its font made at the screen's resolution.
#include "platform/win32/dialog_font.h"

#include <array>
#include <vector>

#include "core/numeric.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

struct ListedFace {
    Text Name;
    bool Proportional = false;
};

// Called once for each face listed; context carries the address of ShiftJisFaces' vector, which
// outlives the enumeration.
int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context)
{
    auto& faces = *reinterpret_cast<std::vector<ListedFace>*>(context);
    const Text name = FromWide(font->lfFaceName);
    // Faces starting with "@" are the vertical forms of another face.
    if (!name.empty() && name[0] != u'@')
        faces.push_back({ name, (font->lfPitchAndFamily & 0x3) == VARIABLE_PITCH });
    // Nonzero keeps the enumeration going; 0 would end it at this face.
    return 1;
}

std::vector<ListedFace> ShiftJisFaces()
{
    std::vector<ListedFace> faces;
    // Without a screen context the list stays empty, and ChooseDialogFace then hands back the
    // wanted name.
    const WindowDc screen { nullptr };
    if (!screen.Get())
        return faces;
    // The zeroed face name asks for every face of the character set rather than one family.
    LOGFONTW query {};
    query.lfCharSet = SHIFTJIS_CHARSET;
    EnumFontFamiliesExW(screen.Get(), &query, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

}

Text ChooseDialogFace(const Text& wanted)
{
    const std::vector<ListedFace> faces = ShiftJisFaces();
    // Compares ordinally and without regard to case, so "ms pgothic" finds "MS PGothic" whatever
    // the user's locale.
    const auto present = [&](const Text& name) {
        for (const ListedFace& face : faces)
            if (CompareStringOrdinal(Wide(face.Name), -1, Wide(name), -1, TRUE) == CSTR_EQUAL)
                return true;
        return false;
    };
    if (present(wanted))
        return wanted;
    // Proportional Japanese user-interface faces first, as the wanted one is.
    static const std::array<const char16_t*, 10> fallbacks
        = { u"MS PGothic", u"MS UI Gothic", u"Meiryo UI", u"Yu Gothic UI", u"IPAPGothic", u"IPAexGothic",
              u"Noto Sans CJK JP", u"VL PGothic", u"IPAGothic", u"MS Gothic" };
    for (const char16_t* name : fallbacks)
        if (present(name))
            return name;
    for (const ListedFace& face : faces)
        if (face.Proportional)
            return face.Name;
    if (!faces.empty())
        return faces.front().Name;
    return wanted;
}

Font CreateDialogFont(const Text& face, double points, BYTE charSet, bool underline)
{
    const WindowDc screen { nullptr };
    const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
    LOGFONTW font {};
    // A negative height sets the character height, without the internal leading a positive one
    // would include. At 96 dpi, 9 points give 9 * 96 / 72 = 12, so -12.
    font.lfHeight = -RoundToInt32(points * (dpi > 0 ? dpi : 96) / 72.0);
    font.lfWeight = FW_NORMAL;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = charSet;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // Leaves room for the terminator, which the zeroed structure already holds: a longer name is
    // cut to 31 units.
    const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    for (std::size_t i = 0; i < length; ++i)
        font.lfFaceName[i] = static_cast<wchar_t>(face[i]);
    return Font { CreateFontIndirectW(&font) };
}

}
