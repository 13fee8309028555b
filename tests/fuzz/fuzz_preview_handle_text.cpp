// The preview host's window number in the argument text: any text gives a
// number without fault, every 32-bit number written after "/p " or "/p:"
// reads back as itself, and the preview's placement for any host rectangle
// and twips per pixel is computed without fault.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "preview/preview_start.h"

using namespace vantrel;

namespace {

Text Decimal(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

std::int32_t Int32(fuzz::FuzzInput& input)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | input.Byte();
    return static_cast<std::int32_t>(value);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::int32_t number = Int32(input);
    for (const char16_t* prefix : { u"/p ", u"/p:", u"-P\t" })
        if (ReadPaneHandle(Text(prefix) + Decimal(number)) != number)
            std::abort();

    const PixelRect host { Int32(input), Int32(input), Int32(input), Int32(input) };
    double twipsX = 0;
    double twipsY = 0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | input.Byte();
    std::memcpy(&twipsX, &bits, sizeof twipsX);
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | input.Byte();
    std::memcpy(&twipsY, &bits, sizeof twipsY);
    PreviewPlacementFor(host, { 0, 0, twipsX, twipsY });

    const bool wide = input.Byte() & 1;
    const std::string_view rest = input.Rest();
    ReadPaneHandle(wide ? fuzz::Utf16Units(rest) : fuzz::Latin1Units(rest));
    return 0;
}
