// Drives the system's folder browser the dialog opens: finds it, picks a
// folder, cancels.
#include "e2e/folder_browser_driver.h"

#include <shellapi.h>

#include <algorithm>
#include <cwctype>

#include "e2e/saver_driver.h"

namespace vantrel::e2e {

namespace {

// Sizes both the local text buffers and the one in the other process, so they have to agree. One
// character is kept for the terminator, which leaves 511 for a text.
constexpr std::size_t TextChars = 512;

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] {};
    GetClassNameW(window, name, 64);
    return name;
}

// Folder, drive and class names are compared in lower case, since Windows ignores case in them.
// The parameter is a copy and is changed in place.
std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::vector<std::wstring> PathParts(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    std::wstring part;
    for (wchar_t c : path) {
        if (c == L'\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no backslash after it to push it inside the loop.
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

HWND WaitForProcessDialog(DWORD processId, DWORD timeoutMs)
{
    struct Search {
        DWORD process;
        HWND found;
    };
    const DWORD start = GetTickCount();
    for (;;) {
        Search search { processId, nullptr };
        // Stopping early makes EnumWindows itself return FALSE, so the outcome is read from search
        // and not from the return value.
        EnumWindows(
            [](HWND window, LPARAM context) -> BOOL {
                auto* s = reinterpret_cast<Search*>(context);
                // A dialog exists before it is shown; the visibility test keeps a half-built one
                // from being returned.
                if (IsWindowVisible(window) && ProcessOf(window) == s->process && ClassOf(window) == L"#32770") {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        // The unsigned difference stays right when the tick count wraps past zero. The check
        // follows the search, so even a timeout of 0 gets one look.
        if (GetTickCount() - start > timeoutMs)
            return nullptr;
        Sleep(50);
    }
}

std::vector<std::wstring> StaticTexts(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (Lower(ClassOf(child)) != L"static")
            continue;
        wchar_t text[TextChars] {};
        GetWindowTextW(child, text, static_cast<int>(TextChars));
        texts.push_back(text);
    }
    return texts;
}

void PressDialogButton(HWND dialog, int id)
{
    // This is the message a clicked button sends its parent. It is posted, because a send would
    // block until the dialog's handler returned; callers use WaitUntilGone to see the effect.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool WaitUntilGone(HWND window, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    // A window that is merely hidden counts as gone too.
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(50);
    }
    return true;
}

// Any failing step leaves m_memory null, which is what operator bool reports; callers test that
// before they walk the tree.
RemoteTree::RemoteTree(HWND tree)
    : m_tree(tree)
{
    if (!tree)
        return;
    m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, ProcessOf(tree));
    if (!m_process)
        return;
    // One block holds the item record first and the text buffer of 512 characters, 1024 bytes,
    // right behind it. Text() relies on this layout.
    m_memory = VirtualAllocEx(
        m_process, nullptr, sizeof(TVITEMW) + TextChars * sizeof(wchar_t), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteTree::~RemoteTree()
{
    // The block is released first because that needs the process handle. MEM_RELEASE demands a
    // size of 0.
    if (m_memory)
        VirtualFreeEx(m_process, m_memory, 0, MEM_RELEASE);
    if (m_process)
        CloseHandle(m_process);
}

// Item handles belong to the tree's process: here they are only compared and passed back in
// messages, never dereferenced.
HTREEITEM RemoteTree::Root() const
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

HTREEITEM RemoteTree::FirstChild(HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM RemoteTree::NextSibling(HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM RemoteTree::Selected() const
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

// Writes the request into the other process, lets the tree fill it in, then reads back the record
// and the text it points to. Any failure gives an empty text, the same as an item without one.
std::wstring RemoteTree::Text(HTREEITEM item) const
{
    if (!m_memory || !item)
        return {};
    auto* remoteText = reinterpret_cast<wchar_t*>(static_cast<char*>(m_memory) + sizeof(TVITEMW));
    TVITEMW record {};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    // The system does not translate pointers inside TVM_GETITEMW, so this address must be valid in
    // the tree's process.
    record.pszText = remoteText;
    record.cchTextMax = static_cast<int>(TextChars);
    // Clears what the previous call left in the shared buffer, so an unfilled answer reads as
    // empty and not as another item's text.
    const wchar_t nothing = 0;
    if (!WriteProcessMemory(m_process, m_memory, &record, sizeof(record), nullptr)
        || !WriteProcessMemory(m_process, remoteText, &nothing, sizeof(nothing), nullptr))
        return {};
    if (!SendMessageW(m_tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(m_memory)))
        return {};
    // The tree may answer with a text of its own instead of the buffer.
    TVITEMW answered {};
    if (!ReadProcessMemory(m_process, m_memory, &answered, sizeof(answered), nullptr))
        return {};
    wchar_t text[TextChars] {};
    // Reads one character less than the local buffer holds; the last one stays zero and ends the
    // text.
    if (!ReadProcessMemory(m_process, answered.pszText, text, sizeof(text) - sizeof(wchar_t), nullptr))
        return {};
    return text;
}

void RemoteTree::Expand(HTREEITEM item) const
{
    // The send returns after the tree has handled the expansion, so children added during it are
    // there for the FirstChild that follows.
    SendMessageW(m_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

bool RemoteTree::Select(HTREEITEM item) const
{
    return SendMessageW(m_tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
}

bool SelectFolderInTree(HWND browser, const std::wstring& path, std::wstring& trail)
{
    const RemoteTree tree(FindWindowExW(browser, nullptr, L"SysTreeView32", nullptr));
    if (!tree)
        return false;
    const std::vector<std::wstring> parts = PathParts(path);
    if (parts.empty())
        return false;
    const std::wstring drive = Lower(parts[0]); // "c:"
    HTREEITEM item = tree.Root();
    trail = tree.Text(item);
    // The drive lies under one of the desktop's nodes (the computer).
    HTREEITEM driveItem = nullptr;
    tree.Expand(item);
    for (HTREEITEM node = tree.FirstChild(item); node && !driveItem; node = tree.NextSibling(node)) {
        trail += L" | " + tree.Text(node);
        driveItem = tree.FindChild(
            node, [&](const std::wstring& text) { return Lower(text).find(drive) != std::wstring::npos; });
    }
    if (!driveItem)
        return false;
    item = driveItem;
    trail += L" > " + tree.Text(item);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::wstring name = Lower(parts[i]);
        item = tree.FindChild(item, [&](const std::wstring& text) { return Lower(text) == name; });
        if (!item)
            return false;
        trail += L" > " + tree.Text(item);
    }
    return tree.Select(item) && tree.Selected() == item;
}

HWND ListBoxOf(HWND dialog) { return FindWindowExW(dialog, nullptr, L"ListBox", nullptr); }

int ListCount(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

std::vector<std::wstring> ListTexts(HWND list)
{
    std::vector<std::wstring> texts;
    const int count = ListCount(list);
    for (int i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
        if (length == LB_ERR)
            break;
        // LB_GETTEXT also writes a terminator, hence one character more, cut off again below.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        texts.push_back(text);
    }
    return texts;
}

bool ClickListEntry(HWND list, const std::wstring& text)
{
    const std::vector<std::wstring> texts = ListTexts(list);
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        if (texts[static_cast<std::size_t>(i)] != text)
            continue;
        RECT client {};
        GetClientRect(list, &client);
        // The middle of the row, counted from the first visible one: with top 2, height 16 and i 4
        // it is 2 * 16 + 8 = 40. An entry counts as in view when this middle is.
        const int y = (i - top) * height + height / 2;
        if (i < top || y >= client.bottom)
            return false;
        POINT point { 20, y };
        ClientToScreen(list, &point);
        Click(point.x, point.y);
        return true;
    }
    return false;
}

bool WriteTwoColourBmp(
    const std::wstring& path, int width, int height, std::uint32_t left, std::uint32_t right, int bitCount)
{
    const int pixelBytes = bitCount / 8;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * pixelBytes + 3) & ~std::size_t { 3 };
    BITMAPFILEHEADER file {};
    BITMAPINFOHEADER info {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = static_cast<DWORD>(file.bfOffBits + rowBytes * static_cast<std::size_t>(height));
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitCount);
    info.biCompression = BI_RGB;
    std::string row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
        const std::uint32_t colour = x < width / 2 ? left : right;
        for (int i = 0; i < 3; ++i)
            row[static_cast<std::size_t>(x) * pixelBytes + i] = static_cast<char>((colour >> (8 * i)) & 0xFF);
    }
    // Written a block of rows at a time: a picture of hundreds of megabytes
    // is never held whole.
    const HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    const auto write = [&](const void* data, std::size_t size) {
        DWORD written = 0;
        return WriteFile(out, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
    };
    bool wrote = write(&file, sizeof(file)) && write(&info, sizeof(info));
    const int rowsAtOnce = static_cast<int>(std::max<std::size_t>(1, (4u << 20) / rowBytes));
    std::string block;
    for (int i = 0; i < rowsAtOnce && i < height; ++i)
        block += row;
    for (int y = 0; wrote && y < height; y += rowsAtOnce)
        wrote = write(block.data(), rowBytes * static_cast<std::size_t>(std::min(rowsAtOnce, height - y)));
    return CloseHandle(out) && wrote;
}

std::optional<std::string> UnixPath(const std::wstring& path)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    // Only Wine's kernel32 exports this function; under Windows the lookup fails and the result is
    // empty.
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return std::nullopt;
    char* name = unixName(path.c_str());
    if (!name)
        return std::nullopt;
    // Copied before the release below, since Wine allocates the name on the process heap and
    // leaves freeing it to the caller.
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

bool StartUnix(const std::wstring& program, const std::wstring& arguments)
{
    // The shell starts a program that is no Windows program the way Wine's
    // own "start /unix" does; Wine 8 and 10 give no handle to wait on for it.
    SHELLEXECUTEINFOW info {};
    info.cbSize = sizeof(info);
    // Without the no-UI flag a failed start would open an error box and hold the test up.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpFile = program.c_str();
    info.lpParameters = arguments.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info))
        return false;
    // The handle can be null even after a successful start. When there is one, the wait ends after
    // 20 seconds at the latest and does not change the result.
    if (info.hProcess) {
        WaitForSingleObject(info.hProcess, 20000);
        CloseHandle(info.hProcess);
    }
    return true;
}

}
