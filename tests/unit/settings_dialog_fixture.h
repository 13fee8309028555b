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
    // A press of the left mouse button in the middle of a windowless
    // control, through the control surface as the window reports it, and
    // its release at the same point.
    void Press(DialogControl control)
    {
        m_pressedAt = Middle(control);
        const PointerOutcome outcome = window.surface.Press(m_pressedAt);
        Form().Pointer(outcome.Action, outcome.Control);
    }
    void ReleasePress()
    {
        const PointerOutcome outcome = window.surface.Release(m_pressedAt, true);
        Form().Pointer(outcome.Action, outcome.Control);
    }
    // A click as a user makes it: on the check box, its own click.
    void Click(DialogControl control)
    {
        if (control == DialogControl::SampleCheck)
            return Form().OnSampleCheckClicked();
        Press(control);
        ReleasePress();
    }
    // A release on the folder button with the browser answering folder.
    void Pick(const std::optional<Text>& folder)
    {
        shell.browserResult = folder;
        Click(DialogControl::FolderButton);
    }
    void Release(DialogControl button) { Click(button); }
    // The number the sample check writes back.
    std::int16_t SampleStored() { return static_cast<std::int16_t>(Form().SampleState()); }
    int ScanCount() { return static_cast<int>(Form().ScanList().Count()); }
    // Keys as the window hands them on: a press and its release.
    bool Key(DialogKey key, bool shift = false)
    {
        const bool taken = Form().OnKeyDown(key, shift);
        Form().OnKeyUp(key);
        return taken;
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
    PixelPoint Middle(DialogControl control) const
    {
        const PixelRect place = window.surface.ClientRect(control);
        return { (place.Left + place.Right) / 2, (place.Top + place.Bottom) / 2 };
    }

    std::optional<SettingsForm> m_form;
    PixelPoint m_pressedAt {};
};

}
