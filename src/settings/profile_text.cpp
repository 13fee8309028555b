// The settings file's text: its lines, sections, names and values, as the
// system's profile reader splits them.
#include "settings/profile_text.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

// The white space the platform's reader drops around names and values. CR
// and LF end lines before anything else is looked at.
constexpr bool IsBlank16(char16_t c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\x1A'; }
// Going through unsigned char keeps bytes from 80 up as U+0080 to U+00FF, none of which is a
// blank.
constexpr bool IsBlank(char c) { return IsBlank16(static_cast<unsigned char>(c)); }

// Trimming whole bytes from the back cannot split a character: code page 932 trail bytes start at
// 40 and UTF-8 continuation bytes at 80, above every blank. The result is a view into the same
// bytes.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

TextView TrimBlanks(TextView s)
{
    while (!s.empty() && IsBlank16(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank16(s.back()))
        s.remove_suffix(1);
    return s;
}

// Two names made only of blanks count as the same name, since both trim to nothing.
bool SameName(TextView a, TextView b)
{
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperLatin(a[i]) != UpperLatin(b[i]))
            return false;
    return true;
}

struct Line {
    std::string_view body; // without its line end
    std::string_view end;  // "\r\n", "\n", "\r" or empty for a last line without one
};

// The lines are views into content, which must outlive them. Joining every body and end in order
// gives content back exactly; content that finishes with a line end gets no empty line after it.
std::vector<Line> SplitLines(std::string_view content)
{
    std::vector<Line> lines;
    while (!content.empty()) {
        const std::size_t bodyEnd = content.find_first_of("\r\n");
        if (bodyEnd == std::string_view::npos) {
            lines.push_back({ content, {} });
            break;
        }
        // CR LF is one end, not two: "a\r\nb\rc" splits into "a", "b" and "c" with ends of 2, 1
        // and 0 bytes. For a CR as the very last byte, substr gives just that byte, so the length
        // is 1.
        const std::size_t endLength = content.substr(bodyEnd, 2) == "\r\n" ? 2 : 1;
        lines.push_back({ content.substr(0, bodyEnd), content.substr(bodyEnd, endLength) });
        content.remove_prefix(bodyEnd + endLength);
    }
    return lines;
}

// The section name of a header line, none for any other line.
std::optional<Text> SectionName(std::string_view body, const ProfileCharset& charset)
{
    const std::string_view trimmed = TrimBlanks(body);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // The "]" is looked for after decoding because its byte, 5D, can also be the trail byte of a
    // double-byte character. The "[" above can be tested as a byte, since the first byte of the
    // line starts a character.
    const Text decoded = charset.Decode(trimmed);
    // The last "]" counts: "[a]b] x" names the section "a]b", and "[]" gives an empty name, which
    // is still a header.
    const std::size_t close = decoded.rfind(u']');
    if (close == Text::npos || close == 0)
        return std::nullopt;
    return decoded.substr(1, close - 1);
}

// Without an "=", find gives npos and substr returns the whole line. The search is on bytes
// because 3D lies below the trail byte range.
std::string_view KeyPart(std::string_view body) { return body.substr(0, body.find('=')); }

std::string_view ValuePart(std::string_view body)
{
    const std::size_t equals = body.find('=');
    return equals == std::string_view::npos ? std::string_view {} : body.substr(equals + 1);
}

bool IsBlankLine(std::string_view body) { return TrimBlanks(body).empty(); }

// Where a section and a key were found among the lines.
struct Place {
    std::optional<std::size_t> header;  // the section's header line
    std::size_t sectionEnd = 0;         // one past the section's last line
    std::optional<std::size_t> keyLine; // the key's line inside the section
};

// Finds the first section of that name and the first line of the key in it. Without the section,
// everything stays at its default, so sectionEnd means something only when header is set.
Place Locate(const std::vector<Line>& lines, TextView section, TextView key, const ProfileCharset& charset)
{
    Place place;
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        const std::optional<Text> name = SectionName(lines[i].body, charset);
        if (name && SameName(*name, section)) {
            place.header = i;
            break;
        }
    }
    if (!place.header)
        return place;
    for (++i; i < lines.size(); ++i) {
        // Any header ends the section, even one that repeats its name, so keys under a second
        // section of the same name are not found.
        if (SectionName(lines[i].body, charset))
            break;
        // A blank line is passed over because its key part would equal an empty key. The loop goes
        // on after a match, since sectionEnd is still wanted.
        if (!place.keyLine && !IsBlankLine(lines[i].body) && SameName(charset.Decode(KeyPart(lines[i].body)), key))
            place.keyLine = i;
    }
    place.sectionEnd = i;
    return place;
}

constexpr std::string_view CrLf = "\r\n";

std::string KeyLine(TextView key, std::string_view value, const ProfileCharset& charset)
{
    std::string line = charset.Encode(key);
    line += '=';
    line += value;
    line += CrLf;
    return line;
}

}

std::string FindProfileValue(std::string_view content, TextView section, TextView key, const ProfileCharset& charset)
{
    const std::vector<Line> lines = SplitLines(content);
    const Place place = Locate(lines, section, key, charset);
    if (!place.keyLine)
        return {};
    std::string_view value = TrimBlanks(ValuePart(lines[*place.keyLine].body));
    // The size test keeps a value that is a single quotation mark from being taken as a pair. Only
    // one pair is dropped, and blanks inside it stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string SetProfileValue(
    std::string_view content, TextView section, TextView key, std::string_view value, const ProfileCharset& charset)
{
    const std::vector<Line> lines = SplitLines(content);
    const Place place = Locate(lines, section, key, charset);

    std::string out;
    // An estimate only: a character can take three bytes in UTF-8, and out then grows by itself.
    out.reserve(content.size() + key.size() * 2 + value.size() + section.size() * 2 + 8);
    auto appendLine = [&](const Line& line, bool needsEnd) {
        out += line.body;
        // Only the file's last line can lack an end. It gets one when something is written after
        // it, or the new text would run on in the same line.
        out += (needsEnd && line.end.empty()) ? CrLf : line.end;
    };

    if (!place.header) {
        for (const Line& line : lines)
            appendLine(line, true);
        out += '[';
        out += charset.Encode(section);
        out += ']';
        out += CrLf;
        out += KeyLine(key, value, charset);
        return out;
    }

    // A new key follows the section's last non-blank line, the header at least.
    std::size_t insertAfter = *place.header;
    // With "[a]", "x=1", a blank line and "[b]", sectionEnd is 3 and insertAfter becomes 1, so the
    // new key goes before the blank line that parts the sections.
    for (std::size_t i = *place.header + 1; i < place.sectionEnd; ++i)
        if (!IsBlankLine(lines[i].body))
            insertAfter = i;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The whole line is written anew, so the key takes the caller's spelling and the line end
        // becomes CR LF.
        if (place.keyLine && i == *place.keyLine) {
            out += KeyLine(key, value, charset);
            continue;
        }
        const bool insertHere = !place.keyLine && i == insertAfter;
        appendLine(lines[i], insertHere);
        if (insertHere)
            out += KeyLine(key, value, charset);
    }
    return out;
}

// Walks from the start, because a byte seen alone may be a lead or a trail byte. With maxBytes 4,
// three letters and a double-byte character keep 3 bytes, as 3 + 2 passes 4.
std::string CutAtCharacter(std::string_view value, std::size_t maxBytes, const TextCodec& codec)
{
    std::size_t kept = 0;
    while (kept < value.size()) {
        // A lead byte with nothing after it counts as one byte, so kept never passes the end of
        // value.
        const std::size_t width
            = (codec.IsLeadByte(static_cast<unsigned char>(value[kept])) && kept + 1 < value.size()) ? 2 : 1;
        if (kept + width > maxBytes)
            break;
        kept += width;
    }
    return std::string(value.substr(0, kept));
}

}
