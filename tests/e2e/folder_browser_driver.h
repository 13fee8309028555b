// Drives the shell's folder browser that another process shows: finds its
// window, reads its texts, walks and selects in its folder tree through the
// tree view's own messages (with the item records in the other process's
// memory), and presses its buttons. Also the dialog's list box, read from
// outside, and small picture files for the tests.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::e2e {

// The visible dialog-class window (#32770) of the process; waits up to
// timeoutMs.
HWND WaitForProcessDialog(DWORD processId, DWORD timeoutMs);
DWORD ProcessOf(HWND window);

// The texts of the window's static controls, in child order.
std::vector<std::wstring> StaticTexts(HWND dialog);
// Presses the dialog's button with this id (IDOK, IDCANCEL).
void PressDialogButton(HWND dialog, int id);
// Waits up to timeoutMs for the window to go.
bool WaitUntilGone(HWND window, DWORD timeoutMs);

// A folder tree (SysTreeView32) of another process.
class RemoteTree {
public:
    explicit RemoteTree(HWND tree);
    ~RemoteTree();
    RemoteTree(const RemoteTree&) = delete;
    RemoteTree& operator=(const RemoteTree&) = delete;

    explicit operator bool() const { return m_memory != nullptr; }

    HTREEITEM Root() const;
    HTREEITEM FirstChild(HTREEITEM item) const;
    HTREEITEM NextSibling(HTREEITEM item) const;
    std::wstring Text(HTREEITEM item) const;
    void Expand(HTREEITEM item) const;
    bool Select(HTREEITEM item) const;
    HTREEITEM Selected() const;

    // The child of item whose text passes the test, expanding item first.
    template<typename Test>
    HTREEITEM FindChild(HTREEITEM item, Test test) const
    {
        Expand(item);
        for (HTREEITEM child = FirstChild(item); child; child = NextSibling(child))
            if (test(Text(child)))
                return child;
        return nullptr;
    }

private:
    HWND m_tree;
    HANDLE m_process = nullptr;
    void* m_memory = nullptr;
};

// Selects the file-system folder path (such as C:\pick) in the browser's
// tree: the drive under the computer's node, then each folder below it. The
// texts seen on the way go to trail.
bool SelectFolderInTree(HWND browser, const std::wstring& path, std::wstring& trail);

// The dialog's list box, read from outside.
HWND ListBoxOf(HWND dialog);
int ListCount(HWND list);
std::vector<std::wstring> ListTexts(HWND list);
// A click on the entry with this text; false when it is not listed or not
// in view.
bool ClickListEntry(HWND list, const std::wstring& text);

// A BMP file of width x height, 24 or 32 bits a pixel: the left half one
// colour, the right half another (0x00RRGGBB); whether it was written whole.
bool WriteTwoColourBmp(
    const std::wstring& path, int width, int height, std::uint32_t left, std::uint32_t right, int bitCount = 24);

// The path of a Windows path on the Linux side, for tools run there.
std::optional<std::string> UnixPath(const std::wstring& path);
// Starts a Linux program (given by its Windows path, such as
// Z:\usr\bin\chattr) with its arguments; whether it started. Its end
// cannot be waited for: the caller watches for its effect.
bool StartUnix(const std::wstring& program, const std::wstring& arguments);

}
