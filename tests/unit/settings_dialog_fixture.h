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
// settings a test gives: values is what the form is made with, when it is
// first used (Load, or Form()); what the form holds after that is
// Form().Values().
struct Dialog {
    Dialog()
    {
        values.ImageKinds = { 1, 1, 1, 1 };
        values.SizeMode = 0;
        values.IntervalSeconds = 30;
        values.UseSample = 1;
        // The program's folder, where OK writes the settings file.
        files.AddFolder(u"C:\\Program");
    }
    SettingsForm& Form()
    {
        if (!m_form)
            m_form.emplace(values, window, shell, files, settings);
        return *m_form;
    }
    void Load() { Form().Start(); }
    // A release on the folder button with the browser answering folder.
    void Pick(const std::optional<Text>& folder)
    {
        shell.browserResult = folder;
        Form().OnButtonPressed(DialogControl::FolderButton);
        Form().OnButtonReleased(DialogControl::FolderButton);
    }
    void Release(DialogControl button)
    {
        Form().OnButtonPressed(button);
        Form().OnButtonReleased(button);
    }
    void Select(const Text& entry)
    {
        const auto found = std::find(window.list.begin(), window.list.end(), entry);
        ASSERT_NE(found, window.list.end()) << "not listed";
        window.selectedEntry = static_cast<std::size_t>(found - window.list.begin());
        Form().OnPictureChosen();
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

    Settings values;
    MemoryFileSystem files;
    IconvTextCodec codec;
    SettingsPlatform settings { files, codec, u"C:\\Program" };
    FakeSettingsHost window;
    FakeShellServices shell { window.log };

private:
    std::optional<SettingsForm> m_form;
};

}
