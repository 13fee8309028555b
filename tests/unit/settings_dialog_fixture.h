// The settings dialog of the native tests: the form over an in-memory file
// system, a scripted window and scripted shell services, with helpers for
// presses, picks, the list and the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"

#include "support/fake_settings_host.h"
#include "support/fake_shell_services.h"
#include "support/iconv_text_codec.h"
#include "support/memory_file_system.h"

namespace vantrel::test {

constexpr char16_t SettingsFile[] = u"C:\\Program\\Vantrel.ini";

// A dialog over an in-memory file system and a scripted window, with the
// settings a test gives.
struct Dialog {
    Dialog()
    {
        module.ImageKinds = { 1, 1, 1, 1 };
        module.SizeMode = 0;
        module.IntervalSeconds = 30;
        module.UseSample = 1;
        // The program's folder, where OK writes the settings file.
        files.AddFolder(u"C:\\Program");
    }
    void Load() { form.Start(); }
    // A release on the folder button with the browser answering folder.
    void Pick(const std::optional<Text>& folder)
    {
        shell.browserResult = folder;
        form.OnButtonPressed(DialogControl::FolderButton);
        form.OnButtonReleased(DialogControl::FolderButton);
    }
    void Release(DialogControl button)
    {
        form.OnButtonPressed(button);
        form.OnButtonReleased(button);
    }
    void Select(const Text& entry)
    {
        const auto found = std::find(window.list.begin(), window.list.end(), entry);
        ASSERT_NE(found, window.list.end()) << "not listed";
        window.selectedEntry = static_cast<std::size_t>(found - window.list.begin());
        form.OnPictureChosen();
    }
    std::vector<std::string> LogOf(const std::string& box) const
    {
        std::vector<std::string> out;
        for (const std::string& line : window.log)
            if (line.rfind(box + " ", 0) == 0)
                out.push_back(line.substr(box.size() + 1));
        return out;
    }
    // The settings file as text, from its code page 932 bytes.
    std::optional<Text> SettingsText() const
    {
        const std::optional<std::string> bytes = files.Content(SettingsFile);
        if (!bytes)
            return std::nullopt;
        return codec.FromCodePage932(*bytes);
    }
    // Runs step at the pump after the count reached n (n counted from 1),
    // and nothing at the pumps before it.
    void AtPump(int n, std::function<void()> step)
    {
        while (static_cast<int>(window.pendingEvents.size()) < n - 1)
            window.pendingEvents.push_back([] { });
        window.pendingEvents.push_back(std::move(step));
    }

    MainModule module;
    MemoryFileSystem files;
    IconvTextCodec codec;
    SettingsPlatform settings { files, codec, u"C:\\Program" };
    FakeSettingsHost window;
    FakeShellServices shell { window.log };
    SettingsForm form { module, window, shell, files, settings };
};

}
