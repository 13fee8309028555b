// The preview window inside a pane of this process: the start-up makes it a
// child covering the pane from its top-left corner, and its drawing shows the
// built-in thumbnail at natural size there and light grey beyond it, clipped
// when the pane is smaller. (In a pane of another process Wine 8 does not
// draw the child, so here the drawing is checked where it happens; Wine 10
// draws it, and the end-to-end preview tests check it there too.)
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/win32/form_start.h"
#include "app/win32/preview_window.h"
#include "core/resource_ids.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/ole_picture.h"
#include "preview/preview_form.h"
#include "preview/preview_start.h"

namespace vantrel::win32 {
namespace {

constexpr std::uint32_t LightGrey = 0xC0C0C0;
constexpr std::uint32_t Unpainted = 0xFF00FF;

void PumpMessages(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue; // the preview's own end; the test goes on
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    } while (GetTickCount64() < end);
}

// A topmost host window with a pane of the given size inside it.
class HostPane {
public:
    HostPane(int width, int height)
    {
        m_host = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"Preview host", WS_POPUP | WS_VISIBLE,
            100, 80, width + 40, height + 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        m_pane = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 20, width, height, m_host, nullptr,
            GetModuleHandleW(nullptr), nullptr);
    }
    ~HostPane()
    {
        if (IsWindow(m_host))
            DestroyWindow(m_host);
    }
    HostPane(const HostPane&) = delete;
    HostPane& operator=(const HostPane&) = delete;

    HWND Pane() const { return m_pane; }
    Text ArgumentText(const char16_t* prefix = u"/p ") const
    {
        const std::string number = std::to_string(HandleToLong(m_pane));
        return Text(prefix) + Text(number.begin(), number.end());
    }

private:
    HWND m_host = nullptr;
    HWND m_pane = nullptr;
};

// The window's client area as its WM_PRINTCLIENT painting gives it.
std::vector<std::uint32_t> PrintedClient(HWND window, int width, int height)
{
    Dib target(width, height);
    if (!target)
        return {};
    target.Fill({ 0, 0, width, height }, MakeRgb(255, 0, 255));
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.Dc()), PRF_CLIENT);
    const std::uint32_t* pixels = target.Pixels();
    std::vector<std::uint32_t> out(pixels, pixels + static_cast<std::size_t>(width) * height);
    for (auto& p : out)
        p &= 0x00FFFFFFu;
    return out;
}

// What the screen shows over a rectangle.
std::vector<std::uint32_t> ScreenPixelsOf(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Dib target(width, height);
    if (!target)
        return {};
    const WindowDc screen { nullptr };
    BitBlt(target.Dc(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    const std::uint32_t* pixels = target.Pixels();
    std::vector<std::uint32_t> out(pixels, pixels + static_cast<std::size_t>(width) * height);
    for (auto& p : out)
        p &= 0x00FFFFFFu;
    return out;
}

// The built-in thumbnail as the picture loader renders it.
Dib Thumbnail()
{
    const OlePicture picture = OlePicture::FromResource(VANTREL_PREVIEW_THUMBNAIL);
    Dib image(picture.WidthPx(), picture.HeightPx());
    if (image)
        picture.Render(image.Dc(), image.Width(), image.Height());
    return image;
}

struct Mismatches {
    int thumbnail = 0;
    int grey = 0;
};

// The thumbnail from (0, 0) as far as the area reaches, light grey beyond.
Mismatches CompareWithPreview(const std::vector<std::uint32_t>& pixels, int width, int height, const Dib& thumbnail)
{
    Mismatches count;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            if (x < thumbnail.Width() && y < thumbnail.Height())
                count.thumbnail += p != thumbnail.Pixel(x, y);
            else
                count.grey += p != LightGrey;
        }
    return count;
}

TEST(HostNumber, IsSignExtendedToAWindowHandle)
{
    HostPane host(10, 10);
    ASSERT_NE(host.Pane(), nullptr);
    EXPECT_EQ(WindowFromPaneNumber(HandleToLong(host.Pane())), host.Pane());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(WindowFromPaneNumber(1234)), 1234u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(WindowFromPaneNumber(-5)), 0xFFFFFFFFFFFFFFFBull);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(WindowFromPaneNumber(INT32_MIN)), 0xFFFFFFFF80000000ull);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(WindowFromPaneNumber(INT32_MAX)), 0x7FFFFFFFull);
}

TEST(Thumbnail, IsBuiltInAt152By112AndShowsTheSaver)
{
    const Dib thumbnail = Thumbnail();
    ASSERT_TRUE(static_cast<bool>(thumbnail));
    EXPECT_EQ(thumbnail.Width(), 152);
    EXPECT_EQ(thumbnail.Height(), 112);
    auto red = [&](int x, int y) { return static_cast<int>((thumbnail.Pixel(x, y) >> 16) & 0xFF); };
    auto green = [&](int x, int y) { return static_cast<int>((thumbnail.Pixel(x, y) >> 8) & 0xFF); };
    auto blue = [&](int x, int y) { return static_cast<int>(thumbnail.Pixel(x, y) & 0xFF); };
    // Black in the top-left corner, the warm planet in the right third, the
    // blue ball left of the centre.
    EXPECT_LT(red(2, 2) + green(2, 2) + blue(2, 2), 30);
    EXPECT_GT(red(125, 56), 90);
    EXPECT_GT(red(125, 56), blue(125, 56) + 30);
    EXPECT_GT(blue(47, 60), 120);
    EXPECT_GT(blue(47, 60), red(47, 60) + 40);
}

TEST(PreviewHost, CoversThePaneAndDrawsTheThumbnailOnLightGrey)
{
    const Dib thumbnail = Thumbnail();
    ASSERT_TRUE(static_cast<bool>(thumbnail));
    struct Pane {
        int width;
        int height;
    };
    for (const Pane size : { Pane { 152, 112 }, Pane { 200, 150 }, Pane { 100, 80 } }) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        HostPane host(size.width, size.height);
        ASSERT_NE(host.Pane(), nullptr);
        PreviewWindow window;
        PreviewForm form(window);
        window.Attach(form);
        const TwipsPlacement placement = PreviewStartUp(host.ArgumentText(), window);
        PumpMessages(300);

        const HWND preview = window.Handle();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(GetAncestor(preview, GA_PARENT), host.Pane());
        const LONG_PTR style = GetWindowLongPtrW(preview, GWL_STYLE);
        EXPECT_TRUE(style & WS_CHILD);
        EXPECT_FALSE(style & (WS_POPUP | WS_CAPTION | WS_BORDER | WS_THICKFRAME));
        EXPECT_TRUE(IsWindowVisible(preview));
        RECT paneRect {}, previewRect {};
        GetWindowRect(host.Pane(), &paneRect);
        GetWindowRect(preview, &previewRect);
        EXPECT_TRUE(EqualRect(&paneRect, &previewRect));
        EXPECT_EQ(placement.Width, size.width * 15);
        EXPECT_EQ(placement.Height, size.height * 15);

        const auto printed = PrintedClient(preview, size.width, size.height);
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(size.width) * size.height);
        const Mismatches inPrint = CompareWithPreview(printed, size.width, size.height, thumbnail);
        EXPECT_EQ(inPrint.thumbnail, 0);
        EXPECT_EQ(inPrint.grey, 0);

        const auto shown = ScreenPixelsOf(paneRect);
        ASSERT_EQ(shown.size(), printed.size());
        const Mismatches onScreen = CompareWithPreview(shown, size.width, size.height, thumbnail);
        EXPECT_EQ(onScreen.thumbnail, 0);
        EXPECT_EQ(onScreen.grey, 0);
    }
}

// The thread runs in the given DPI awareness while the owner lives.
class ThreadAwareness {
public:
    explicit ThreadAwareness(DPI_AWARENESS_CONTEXT awareness)
        : m_previous(SetThreadDpiAwarenessContext(awareness))
    {
    }
    ~ThreadAwareness()
    {
        if (m_previous)
            SetThreadDpiAwarenessContext(m_previous);
    }
    ThreadAwareness(const ThreadAwareness&) = delete;
    ThreadAwareness& operator=(const ThreadAwareness&) = delete;

private:
    DPI_AWARENESS_CONTEXT m_previous;
};

// Compared by awareness alone: Wine 8 keeps a per-monitor version 2 context
// as version 1.
bool AwarenessIs(HWND window, DPI_AWARENESS awareness)
{
    return GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window)) == awareness;
}

// In a program that is per-monitor aware, as the saver is: the preview is
// made without awareness, as classic savers are, and made again in the
// host's own awareness when asked; the thread's awareness is its own again
// once the preview is gone.
TEST(PreviewHost, IsMadeWithoutDpiAwarenessAndAgainInTheHostsOwn)
{
    const ThreadAwareness aware { DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE };
    const Dib thumbnail = Thumbnail();
    ASSERT_TRUE(static_cast<bool>(thumbnail));
    HostPane host(152, 112);
    ASSERT_TRUE(AwarenessIs(host.Pane(), DPI_AWARENESS_PER_MONITOR_AWARE));
    {
        PreviewWindow window;
        PreviewForm form(window);
        window.Attach(form);
        window.SetBackColour(PreviewBackColour);
        ASSERT_TRUE(window.Thumbnail().LoadBuiltInPicture(VANTREL_PREVIEW_THUMBNAIL));
        ASSERT_TRUE(window.Load());
        const HWND first = window.Handle();
        ASSERT_NE(first, nullptr);
        // Looked at before it is a child: Wine 8 gives a child the awareness
        // of the parent it is put in.
        EXPECT_TRUE(AwarenessIs(first, DPI_AWARENESS_UNAWARE));

        const std::int32_t number = HandleToLong(host.Pane());
        ASSERT_TRUE(window.LoadInPaneAwareness(number));
        const HWND second = window.Handle();
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(IsWindow(first)) << "the first window is gone";
        EXPECT_TRUE(AwarenessIs(second, DPI_AWARENESS_PER_MONITOR_AWARE));
        MSG message;
        EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the form was not unloaded";
        EXPECT_FALSE(PeekMessageW(&message, second, WM_CLOSE, WM_CLOSE, PM_NOREMOVE));

        window.AddChildStyle();
        ASSERT_TRUE(window.SetParent(number));
        window.Place(0, 0, 152, 112);
        window.PlaceThumbnail(0, 0, 152, 112);
        window.Show();
        PumpMessages(200);
        RECT paneRect {}, previewRect {};
        GetWindowRect(host.Pane(), &paneRect);
        GetWindowRect(second, &previewRect);
        EXPECT_TRUE(EqualRect(&paneRect, &previewRect));
        const auto printed = PrintedClient(second, 152, 112);
        ASSERT_EQ(printed.size(), 152u * 112u);
        const Mismatches inPrint = CompareWithPreview(printed, 152, 112, thumbnail);
        EXPECT_EQ(inPrint.thumbnail, 0) << "the same thumbnail in the window made again";
        EXPECT_EQ(inPrint.grey, 0);
    }
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE)
        << "the thread's own awareness is back";
}

// The host tells a child of its pane nothing when it resizes the pane: the
// preview, started as the program starts it, looks and follows, the
// thumbnail still at natural size in its corner.
TEST(PreviewHost, FollowsThePanesSize)
{
    const Dib thumbnail = Thumbnail();
    ASSERT_TRUE(static_cast<bool>(thumbnail));
    HostPane host(152, 112);
    LoadedPreview preview = StartPreview(host.ArgumentText());
    ASSERT_NE(preview.Window->Handle(), nullptr);
    const HWND window = preview.Window->Handle();
    struct Pane {
        int width;
        int height;
    };
    for (const Pane size : { Pane { 200, 150 }, Pane { 100, 80 }, Pane { 152, 112 } }) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SetWindowPos(host.Pane(), nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER);
        RECT paneRect {}, previewRect {};
        GetWindowRect(host.Pane(), &paneRect);
        for (int look = 0; look < 30; ++look) {
            PumpMessages(100);
            GetWindowRect(window, &previewRect);
            if (EqualRect(&paneRect, &previewRect))
                break;
        }
        EXPECT_TRUE(EqualRect(&paneRect, &previewRect));
        const auto printed = PrintedClient(window, size.width, size.height);
        ASSERT_EQ(printed.size(), static_cast<std::size_t>(size.width) * size.height);
        const Mismatches inPrint = CompareWithPreview(printed, size.width, size.height, thumbnail);
        EXPECT_EQ(inPrint.thumbnail, 0);
        EXPECT_EQ(inPrint.grey, 0);
    }
    // The window goes with its pane while its form is still there.
    DestroyWindow(host.Pane());
    PumpMessages(50);
}

TEST(PreviewHost, GoesWithThePaneAndEndsTheMessageLoop)
{
    HostPane host(152, 112);
    PreviewWindow window;
    PreviewForm form(window);
    window.Attach(form);
    PreviewStartUp(host.ArgumentText(u"/p:"), window);
    ASSERT_NE(window.Handle(), nullptr);
    const HWND preview = window.Handle();

    DestroyWindow(host.Pane());
    EXPECT_FALSE(IsWindow(preview));
    EXPECT_EQ(window.Handle(), nullptr);
    MSG message;
    bool quit = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            continue;
        }
        DispatchMessageW(&message);
    }
    EXPECT_TRUE(quit) << "the window's end ends the program's message loop";
}

}
}
