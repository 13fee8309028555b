// Start-up: the argument text read into a mode, and the hand-over to the
// window of that mode.
#include "app/start_mode.h"

#include "saver/screen_form.h"

namespace vantrel {

namespace {

constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}

Text ArgumentTextFromCommandLine(TextView commandLine)
{
    // A quoted program path ends at its closing quotation mark, an unquoted
    // one at the first blank.
    std::size_t i = 0;
    if (!commandLine.empty() && commandLine[0] == u'"') {
        const std::size_t close = commandLine.find(u'"', 1);
        // An unclosed quotation mark makes the whole line the path and leaves the argument text
        // empty. For "C:\a.scr" /p 12 the mark closes at 9, i becomes 10, and the blank skip
        // leaves /p 12.
        i = close == TextView::npos ? commandLine.size() : close + 1;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i]))
            ++i;
    }
    while (i < commandLine.size() && IsBlank(commandLine[i]))
        ++i;
    return Text(commandLine.substr(i));
}

char16_t ModeLetter(TextView argumentText)
{
    return argumentText.size() < 2 ? char16_t {} : UpperLatin(argumentText[1]);
}

// No step of Main can fail in a way that changes the next: a settings file
// that cannot be read gives the settings a load gives without one, and a
// window that cannot be made ends its own start-up, which is the last step.
void Main(const Text& argumentText, StartHost& host)
{
    // Both look-ups are made, whatever the first one finds.
    const bool settingsFormOpen = host.WindowExists(SettingsFormTitle);
    const bool screenFormOpen = host.WindowExists(ScreenFormTitle);
    if (settingsFormOpen || screenFormOpen) {
        host.EndProgram();
        return;
    }

    const char16_t mode = ModeLetter(argumentText);
    if (mode == u'P') {
        host.StartPreview(argumentText);
        return;
    }

    // The dialog's load step lists the folder itself.
    LoadedSettings settings = host.LoadSettings(mode == u'C' ? FolderScan::Skip : FolderScan::Scan);

    if (mode == u'C') {
        host.ShowSettingsFormModal(settings.Values);
        host.EndProgram();
        return;
    }
    if (!argumentText.empty() && mode != u'S') {
        host.EndProgram();
        return;
    }
    if (mode == u'S')
        host.HideCursor();
    host.LoadScreenForm(std::move(settings), argumentText.empty());
}

}
