// The real Vantrel.scr in a preview pane of this test's own: started with
// "/p <pane>", it puts its window into the pane, covering it from the pane's
// top-left corner with the pane's size, and ends when the pane goes away.
// Its drawing there: the thumbnail in the pane's top-left corner on light
// grey, cut off at the right and bottom in a smaller pane. Bad window numbers
// and another copy's open windows end it at once. (Wine 8 does not draw a
// child window of another process, so under it the drawing is checked by the
// Windows-side tests alone, inside one process; Wine 10 draws it.)
#include <gtest/gtest.h>

#include <string>

#include "e2e/decoded_picture.h"
#include "e2e/saver_driver.h"

#include "support/settings_file_builder.h"

namespace vantrel::e2e {
namespace {

constexpr wchar_t PreviewTitle[] = L"Preview Window";
constexpr wchar_t SettingsTitle[] = L"Vantrelの設定";
constexpr std::uint32_t LightGrey = 0xC0C0C0;
const std::string ThumbnailDecoded = VANTREL_THUMBNAIL_DECODED;

// Dispatches this thread's messages for the given time.
void PumpMessages(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount64() < end);
}

// The host's side: a window with a preview pane of the given size in it.
class HostPane {
public:
    HostPane(int width, int height)
    {
        m_host = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"Preview host", WS_POPUP | WS_VISIBLE, 60, 50,
            width + 60, height + 50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        m_pane = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 30, 25, width, height, m_host, nullptr,
            GetModuleHandleW(nullptr), nullptr);
    }
    ~HostPane()
    {
        if (IsWindow(m_host))
            DestroyWindow(m_host);
        PumpMessages(50);
    }
    HostPane(const HostPane&) = delete;
    HostPane& operator=(const HostPane&) = delete;

    HWND Pane() const { return m_pane; }
    // The pane's number as a host hands it over: the handle's 32 bits, in decimal.
    std::wstring Number() const { return std::to_wstring(HandleToLong(m_pane)); }
    void DestroyPane() { DestroyWindow(m_pane); }

    // The pane's child titled "Preview Window", waiting up to timeoutMs for
    // it to be shown there.
    HWND WaitForPreview(DWORD timeoutMs) const
    {
        const ULONGLONG end = GetTickCount64() + timeoutMs;
        for (;;) {
            HWND child = FindWindowExW(m_pane, nullptr, nullptr, PreviewTitle);
            if (child && IsWindowVisible(child))
                return child;
            if (GetTickCount64() >= end)
                return nullptr;
            PumpMessages(25);
        }
    }
    bool HasChild() const { return FindWindowExW(m_pane, nullptr, nullptr, nullptr) != nullptr; }

private:
    HWND m_host = nullptr;
    HWND m_pane = nullptr;
};

// Waits up to timeoutMs for the process to end, dispatching messages.
bool EndsWithin(const SaverProcess& process, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!process.WaitForExit(0)) {
        if (GetTickCount64() >= end)
            return false;
        PumpMessages(10);
    }
    return true;
}

// Whether a window titled "Preview Window" appeared anywhere (top-level,
// or in the pane) before the process ended, within timeoutMs.
bool PreviewAppearsBeforeExit(const SaverProcess& process, const HostPane* host, DWORD timeoutMs)
{
    bool seen = false;
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!process.WaitForExit(0) && GetTickCount64() < end) {
        seen = seen || FindWindowW(nullptr, PreviewTitle) != nullptr || (host && host->HasChild());
        PumpMessages(10);
    }
    return seen;
}

struct PaneSize {
    int width;
    int height;
};

void ExpectPreviewCoversThePane(HWND preview, const HostPane& host, const SaverProcess& process)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(preview, &owner);
    EXPECT_EQ(owner, process.Id()) << "the preview is the program's own window";
    EXPECT_EQ(GetAncestor(preview, GA_PARENT), host.Pane());
    const LONG_PTR style = GetWindowLongPtrW(preview, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & (WS_POPUP | WS_CAPTION | WS_BORDER | WS_THICKFRAME));
    RECT pane {}, window {}, client {};
    GetWindowRect(host.Pane(), &pane);
    GetWindowRect(preview, &window);
    GetClientRect(preview, &client);
    EXPECT_EQ(window.left, pane.left);
    EXPECT_EQ(window.top, pane.top);
    EXPECT_EQ(window.right, pane.right);
    EXPECT_EQ(window.bottom, pane.bottom);
    EXPECT_EQ(client.right, pane.right - pane.left) << "no border takes room from the picture";
    EXPECT_EQ(client.bottom, pane.bottom - pane.top);
}

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(FindWindowW(nullptr, SaverTitle), nullptr) << "a saver of another test is still open";
    }

    SaverFolder folder;
};

TEST_F(Preview, CoversThePaneAndEndsWhenThePaneIsDestroyed)
{
    for (const PaneSize size : { PaneSize { 152, 112 }, PaneSize { 200, 150 }, PaneSize { 100, 80 } }) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        HostPane host(size.width, size.height);
        ASSERT_NE(host.Pane(), nullptr);
        SaverProcess preview(folder.Program(), L"/p " + host.Number());
        ASSERT_TRUE(preview.Started());
        const HWND window = host.WaitForPreview(StartTimeoutMs);
        ASSERT_NE(window, nullptr);
        ExpectPreviewCoversThePane(window, host, preview);
        EXPECT_EQ(FindWindowW(nullptr, PreviewTitle), nullptr) << "no top-level window is left";

        PumpMessages(500);
        ASSERT_TRUE(preview.Running()) << "the preview stays while its pane is there";
        host.DestroyPane();
        EXPECT_TRUE(EndsWithin(preview, 1000)) << "the process ends within a second of the pane";
    }
}

TEST_F(Preview, DrawsTheThumbnailInThePanesTopLeftCornerOnLightGrey)
{
    const int wine = WineMajorVersion();
    if (wine != 0 && wine < 10)
        GTEST_SKIP() << "Wine " << wine << " does not draw a child window of another process; the preview's drawing "
                     << "is checked inside one process by the Windows-side PreviewHost tests";
    const std::optional<ScreenPixels> thumbnail = ReadDecodedPicture(ThumbnailDecoded);
    ASSERT_TRUE(thumbnail) << ThumbnailDecoded;
    ASSERT_EQ(thumbnail->Width, 152);
    ASSERT_EQ(thumbnail->Height, 112);
    // The pane the size of the thumbnail, larger, and smaller.
    for (const PaneSize size : { PaneSize { 152, 112 }, PaneSize { 200, 150 }, PaneSize { 100, 80 } }) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        HostPane host(size.width, size.height);
        ASSERT_NE(host.Pane(), nullptr);
        SaverProcess preview(folder.Program(), L"/p " + host.Number());
        const HWND window = host.WaitForPreview(StartTimeoutMs);
        ASSERT_NE(window, nullptr);
        RECT pane {};
        GetWindowRect(host.Pane(), &pane);
        // The thumbnail as far as the pane reaches, light grey beyond it.
        int differing = 0;
        const auto differences = [&] {
            const ScreenPixels shot = CaptureArea(pane.left, pane.top, size.width, size.height);
            differing = 0;
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    const std::uint32_t p = shot.At(x, y);
                    differing += x < thumbnail->Width && y < thumbnail->Height ? !Near(p, thumbnail->At(x, y))
                                                                               : p != LightGrey;
                }
            return differing;
        };
        // Once the program has painted it.
        const bool drawn = WaitFor(
            [&] {
                PumpMessages(50);
                return differences() == 0;
            },
            5000);
        EXPECT_TRUE(drawn) << differing << " of the pane's " << size.width * size.height
                           << " pixels are not the thumbnail's or light grey";
        host.DestroyPane();
        EXPECT_TRUE(EndsWithin(preview, 1000));
    }
}

TEST_F(Preview, AColonBeforeTheNumberAndACloseRequestServeToo)
{
    HostPane host(152, 112);
    SaverProcess preview(folder.Program(), L"/P:" + host.Number());
    const HWND window = host.WaitForPreview(StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    ExpectPreviewCoversThePane(window, host, preview);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(EndsWithin(preview, 2000)) << "a close request ends the preview";
    EXPECT_FALSE(host.HasChild());
}

TEST_F(Preview, BadWindowNumbersEndAtOnceWithoutAWindow)
{
    // A number that was a window a moment ago, and no longer is.
    HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gone, nullptr);
    const std::wstring goneNumber = std::to_wstring(HandleToLong(gone));
    DestroyWindow(gone);
    for (const std::wstring& argument : { std::wstring(L"/p"), std::wstring(L"/p "), std::wstring(L"/p 0"),
             std::wstring(L"/p abc"), std::wstring(L"/p 99999999999"), std::wstring(L"/p -5"), L"/p " + goneNumber }) {
        SCOPED_TRACE(std::string(argument.begin(), argument.end()));
        SaverProcess preview(folder.Program(), argument);
        ASSERT_TRUE(preview.Started());
        EXPECT_FALSE(PreviewAppearsBeforeExit(preview, nullptr, StartTimeoutMs));
        EXPECT_FALSE(preview.Running()) << "the program ends by itself";
    }
}

TEST_F(Preview, AnotherCopysOpenWindowLeavesThePaneEmpty)
{
    HostPane host(152, 112);
    {
        // A stand-in for another copy's settings dialog.
        HWND dialog = CreateWindowExW(
            0, L"STATIC", SettingsTitle, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(dialog, nullptr);
        SaverProcess preview(folder.Program(), L"/p " + host.Number());
        EXPECT_FALSE(PreviewAppearsBeforeExit(preview, &host, StartTimeoutMs));
        EXPECT_FALSE(preview.Running());
        DestroyWindow(dialog);
    }
    {
        // Another copy's saver, for real.
        SaverProcess saver(folder.Program(), L"/s");
        ASSERT_NE(WaitForWindow(SaverTitle, StartTimeoutMs), nullptr);
        SaverProcess preview(folder.Program(), L"/p " + host.Number());
        EXPECT_FALSE(PreviewAppearsBeforeExit(preview, &host, StartTimeoutMs));
        EXPECT_FALSE(preview.Running());
        EXPECT_FALSE(host.HasChild()) << "the pane stays empty";
        ASSERT_TRUE(saver.Running());
        Click(300, 200);
        EXPECT_TRUE(saver.WaitForExit(2000));
    }
}

TEST_F(Preview, ABrokenSettingsFileChangesNothing)
{
    // Bytes no settings file holds, and a section whose every key is bad.
    std::string broken = test::SettingsFileBuilder()
                             .Section()
                             .Value(test::SettingsKey::ImageKind0, "\x81")
                             .Line("x= 99999999999")
                             .Append("[")
                             .Bytes();
    for (int i = 0; i < 4096; ++i)
        broken.push_back(static_cast<char>((i * 131) & 0xFF));
    const std::wstring ini = folder.File(L"Vantrel.ini");
    {
        const HANDLE file = CreateFileW(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, broken.data(), static_cast<DWORD>(broken.size()), &written, nullptr);
        CloseHandle(file);
        ASSERT_EQ(written, broken.size());
    }
    WIN32_FILE_ATTRIBUTE_DATA before {};
    ASSERT_TRUE(GetFileAttributesExW(ini.c_str(), GetFileExInfoStandard, &before));

    HostPane host(200, 150);
    SaverProcess preview(folder.Program(), L"/p " + host.Number());
    const HWND window = host.WaitForPreview(StartTimeoutMs);
    ASSERT_NE(window, nullptr);
    ExpectPreviewCoversThePane(window, host, preview);
    host.DestroyPane();
    EXPECT_TRUE(EndsWithin(preview, 1000));

    WIN32_FILE_ATTRIBUTE_DATA after {};
    ASSERT_TRUE(GetFileAttributesExW(ini.c_str(), GetFileExInfoStandard, &after));
    EXPECT_EQ(after.nFileSizeLow, broken.size());
    EXPECT_EQ(CompareFileTime(&after.ftLastWriteTime, &before.ftLastWriteTime), 0) << "nothing is written";
}

}
}
