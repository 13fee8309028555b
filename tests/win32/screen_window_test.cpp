// The saver window host: Pic_D holds the sample picture from the start, and
// the frame's event pump lets a waiting slideshow tick run while the frame
// timer's own tick stays due for the next frame.
#include <gtest/gtest.h>

#include "../support/picture_bytes.h"
#include "../support/saver_setup.h"

namespace vantrel::win32 {
namespace {

const Text SampleJpeg = [] {
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";
    return Text(path.begin(), path.end());
}();

TEST(ScreenWindow, PicDHoldsTheSampleOverTheWindowColourFromTheStart)
{
    test::SaverSetup saver(640, 480, true);
    ASSERT_TRUE(saver.Create());
    ScreenWindow& window = saver.window;
    ASSERT_EQ(window.PicD().Width(), 400);
    ASSERT_EQ(window.PicD().Height(), 300);
    DibPictureBox sample;
    ASSERT_TRUE(sample.LoadPicture(SampleJpeg));
    const Dib& held = static_cast<DibPictureBox&>(window.PicD()).Image();
    int differing = 0;
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 400; x += 7)
            differing += held.Pixel(x, y) != sample.Image().Pixel(x, y);
    EXPECT_EQ(differing, 0) << "the built-in picture is the sample photograph";

    // Its back colour is the system's window colour: a picture with nothing
    // painted on it shows just that.
    wchar_t temp[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"vantrel-blank.wmf";
    // A placeable metafile of one inch square with nothing painted in it.
    const std::string bytes = test::PlaceableWmfBytes(96, 96, 96, {});
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_TRUE(window.PicD().LoadPicture(Text(path.begin(), path.end())));
    const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
    const std::uint32_t expected = (GetRValue(windowColour) << 16) | (GetGValue(windowColour) << 8) | GetBValue(windowColour);
    const Dib& blankImage = static_cast<DibPictureBox&>(window.PicD()).Image();
    EXPECT_EQ(blankImage.Pixel(0, 0), expected);
    EXPECT_EQ(blankImage.Pixel(blankImage.Width() / 2, blankImage.Height() / 2), expected);
    DeleteFileW(path.c_str());
}

TEST(ScreenWindow, TheFramePumpRunsASlideshowTickBehindTheFrameTick)
{
    test::SaverSetup saver(320, 240, true);
    saver.module.IntervalSeconds = 100; // counts the tick, changes nothing
    ASSERT_TRUE(saver.Create());
    ScreenWindow& window = saver.window;
    const ScreenForm& form = saver.form;
    // The ticks come from the queue alone in this test.
    KillTimer(window.Handle(), ScreenWindow::Timer1Id);
    MSG stale;
    while (PeekMessageW(&stale, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }

    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::Timer1Id, 0);
    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::Timer2Id, 0);
    window.RunWaitingEventsButFrameTick();
    EXPECT_EQ(form.Slideshow().SecondsElapsed, 1) << "the slideshow tick behind the frame tick ran";
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 0, 0, 0 })) << "no frame ran inside the pump";

    // The frame tick is still due, once: it draws the next frame.
    int frameTicks = 0;
    MSG message;
    while (PeekMessageW(&message, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        frameTicks += message.wParam == ScreenWindow::Timer1Id;
        DispatchMessageW(&message);
    }
    EXPECT_EQ(frameTicks, 1);
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    EXPECT_EQ(form.Slideshow().SecondsElapsed, 1);

    // A pump with nothing but the frame tick waiting leaves it waiting.
    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::Timer1Id, 0);
    window.RunWaitingEventsButFrameTick();
    frameTicks = 0;
    while (PeekMessageW(&message, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE))
        frameTicks += message.wParam == ScreenWindow::Timer1Id;
    EXPECT_EQ(frameTicks, 1);
}

}
}
