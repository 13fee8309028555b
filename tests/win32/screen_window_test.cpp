// The saver window host: Pic_D holds the sample picture from the start, the
// frame's event pump lets a waiting slideshow tick run while the frame
// timer's own tick stays due for the next frame, and Display's backdrop is
// Pic_B's image itself, showing what a copy of it showed (the clears frame
// after frame are compared with a copy's in dib_picture_box_test).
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

TEST(ScreenWindow, DisplaysBackdropIsPicBsImageAndShowsWhatACopyShowed)
{
    // Two pictures in turn, each change a second apart.
    wchar_t temp[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp);
    const std::wstring first = folder + L"vantrel-backdrop-a.bmp";
    const std::wstring second = folder + L"vantrel-backdrop-b.bmp";
    const auto write = [](const std::wstring& path, const std::string& bytes) {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        const bool done = file != INVALID_HANDLE_VALUE
            && WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
            && written == bytes.size();
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        return done;
    };
    ASSERT_TRUE(write(first, test::BmpBytes(320, 200, [](int x, int y) { return x < 160 ? 0xC02020u : (y < 100 ? 0x20C020u : 0x2020C0u); })));
    ASSERT_TRUE(write(second, test::SolidBmpBytes(100, 300, 0xE0E040)));

    struct Run {
        MainModule module;
        ScreenWindow window { ScreenTwips { 640 * 15.0, 480 * 15.0, 15, 15 } };
        ScreenForm form { module, window, true };
    };
    Run shared;
    Run copied;
    copied.window.SetSharedBackdrop(false);
    for (Run* run : { &shared, &copied }) {
        run->module.UseSample = 0;
        run->module.SizeMode = 0;
        run->module.IntervalSeconds = 1;
        run->module.ImageList = { u"", Text(first.begin(), first.end()), Text(second.begin(), second.end()) };
        run->module.ImageCount = 2;
        ASSERT_TRUE(run->window.Create(run->form));
        run->form.Form_Load();
        // The changes and frames come from the test alone.
        KillTimer(run->window.Handle(), ScreenWindow::Timer1Id);
        KillTimer(run->window.Handle(), ScreenWindow::Timer2Id);
        ShowWindow(run->window.Handle(), SW_HIDE);
    }
    const auto held = [](ScreenWindow& window) {
        int screenSized = 0;
        for (const Dib* image : { &window.DisplayBox().Image(), &window.DisplayBox().OwnBackdrop(),
                 &window.PicBBox().Image(), &window.PicDBox().Image() })
            screenSized += image->Width() == 640 && image->Height() == 480;
        return screenSized;
    };
    EXPECT_EQ(held(shared.window), 2) << "Display's image and Pic_B";
    EXPECT_EQ(held(copied.window), 3) << "and a copy of Pic_B";

    const auto differing = [](const Dib& a, const Dib& b) {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                count += a.Pixel(x, y) != b.Pixel(x, y);
        return count;
    };
    // After the load step and after each change Display shows the whole
    // backdrop, the same in both, whatever frames ran before (their cube and
    // ball move at random).
    ASSERT_EQ(differing(shared.window.DisplayBox().Image(), copied.window.DisplayBox().Image()), 0);
    for (int change = 0; change < 3; ++change) {
        for (Run* run : { &shared, &copied }) {
            for (int frame = 0; frame < 12; ++frame)
                run->form.Timer1_Timer();
            run->form.Timer2_Timer();
        }
        EXPECT_EQ(differing(shared.window.DisplayBox().Image(), shared.window.PicBBox().Image()), 0) << change;
        EXPECT_EQ(differing(shared.window.DisplayBox().Image(), copied.window.DisplayBox().Image()), 0) << change;
    }
    // The changes drew the second picture, then the first again over it,
    // then the second again, each centred.
    const Dib& background = shared.window.PicBBox().Image();
    EXPECT_EQ(background.Pixel(320, 100), 0xE0E040u);
    EXPECT_EQ(background.Pixel(320, 200), 0xE0E040u);
    EXPECT_EQ(background.Pixel(200, 150), 0xC02020u);
    EXPECT_EQ(background.Pixel(400, 320), 0x2020C0u);
    DeleteFileW(first.c_str());
    DeleteFileW(second.c_str());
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
