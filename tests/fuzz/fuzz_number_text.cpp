// The number text of the settings file: any text either reads as a number
// or not, and every number written reads back as itself.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "settings/number_text.h"

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const bool wide = input.Byte() & 1;
    const std::string_view bytes = input.Rest();
    const Text text = wide ? fuzz::Utf16Units(bytes) : fuzz::Latin1Units(bytes);
    ParseNumberText(text);

    // The first two bytes as a setting: written, it reads back unchanged.
    const auto value = static_cast<std::int16_t>(size >= 3 ? data[1] | (data[2] << 8) : size);
    const std::optional<std::int16_t> back = ParseNumberText(NumberText(value));
    if (!back || *back != value)
        std::abort();
    return 0;
}
