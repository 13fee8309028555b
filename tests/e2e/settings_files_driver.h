// The places the real Vantrel.scr keeps its settings, from outside: the
// per-user file in the roaming application-data folder (kept clear of every
// test that does not make it itself), and files and folders that not even
// root may write.
#pragma once

#include <windows.h>

#include <string>

namespace vantrel::e2e {

// The user's roaming application-data folder followed by "\Vantrel", and
// that followed by "\Vantrel.ini"; empty when the shell names none.
std::wstring UserSettingsFolder();
std::wstring UserSettingsFile();

// Removes the per-user file (or a folder in its place) and its folder (or a
// file in its place).
// Every run of the tests starts and ends with it, so that a per-user file a
// cut-short run left cannot change what the programs of later tests read.
void RemoveUserSettings();

// No per-user settings while the owner lives: removed when it is made and
// when it goes away.
class NoUserSettings {
public:
    NoUserSettings() { RemoveUserSettings(); }
    ~NoUserSettings() { RemoveUserSettings(); }
    NoUserSettings(const NoUserSettings&) = delete;
    NoUserSettings& operator=(const NoUserSettings&) = delete;
};

// Whether the file may be opened for writing, or a new file made in the
// folder.
bool Writable(const std::wstring& path);

// Makes a file or folder immutable on the Linux side (chattr +i) for as long
// as the owner lives, so that not even root may write the file or make a
// file in the folder; for a user other than root, whom chattr refuses, it
// takes the write permission away instead. Set() once it really refuses
// writing. Taken back when the owner goes away, however the test ends.
class ImmutablePath {
public:
    explicit ImmutablePath(const std::wstring& path);
    ~ImmutablePath();
    ImmutablePath(const ImmutablePath&) = delete;
    ImmutablePath& operator=(const ImmutablePath&) = delete;

    bool Set() const { return m_set; }

private:
    std::wstring m_path;
    std::wstring m_unixPath;
    bool m_madeReadOnly = false;
    bool m_set = false;
};

}
