// The argument text: any command line gives an argument text that ends it,
// a mode letter, and a dispatch that hands over to at most one mode.
#include <cstdlib>

#include "app/start_mode.h"
#include "fuzz/fuzz_input.h"

using namespace vantrel;

namespace {

// Counts the three calls that hand over to a mode in one shared number; the others do nothing or
// return a fixed answer.
class CountingHost final : public StartHost {
public:
    bool WindowExists(const char16_t*) noexcept override { return false; }
    void StartPreview(const Text&) override { ++handovers; }
    LoadedSettings LoadSettings(FolderScan) override { return {}; }
    void ShowSettingsFormModal(const Settings&) override { ++handovers; }
    void HideCursor() noexcept override { }
    void LoadScreenForm(LoadedSettings, bool) override { ++handovers; }
    void EndProgram() noexcept override { }
    int handovers = 0;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    // The first byte's lowest bit picks the encoding of the rest: 01 2F 00 63 00 and 00 2F 63 both
    // give "/c".
    const bool wide = input.Byte() & 1;
    const std::string_view bytes = input.Rest();
    const Text commandLine = wide ? fuzz::Utf16Units(bytes) : fuzz::Latin1Units(bytes);

    const Text argument = ArgumentTextFromCommandLine(commandLine);
    // Sizes are compared first: with a longer argument the unsigned subtraction would wrap and
    // compare would throw.
    if (argument.size() > commandLine.size()
        || commandLine.compare(commandLine.size() - argument.size(), argument.size(), argument) != 0)
        std::abort();
    const char16_t mode = ModeLetter(argument);
    // A shorter argument has no second unit to compare.
    if (argument.size() >= 2 && mode != UpperLatin(argument[1]))
        std::abort();

    CountingHost host;
    Main(argument, host);
    // The host is new for each input, so this counts one Main call; none is allowed too.
    if (host.handovers > 1)
        std::abort();
    return 0;
}
