// The saver window host: NaturalPicture holds the sample picture from the start, the
// frame's event pump lets a waiting slideshow tick run while the frame
// timer's own tick stays due for the next frame, and Display's backdrop is
// Backdrop's image itself, showing what a copy of it showed (the clears frame
// after frame are compared with a copy's in picture_box_clearing_test).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/picture_bytes.h"
#include "support/saver_setup.h"

namespace vantrel::win32 {
namespace {

const Text SampleJpeg = [] {
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";
    return Text(path.begin(), path.end());
}();

TEST(ScreenWindow, NaturalPictureHoldsTheSampleOverTheWindowColourFromTheStart)
{
    test::SaverSetup saver(640, 480, true);
    ASSERT_TRUE(saver.Create());
    ScreenWindow& window = saver.window;
    ASSERT_EQ(window.NaturalPicture().Width(), 400);
    ASSERT_EQ(window.NaturalPicture().Height(), 300);
    DibPictureBox sample;
    ASSERT_TRUE(sample.LoadPicture(SampleJpeg));
    const Dib& held = static_cast<DibPictureBox&>(window.NaturalPicture()).Image();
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
    ASSERT_TRUE(window.NaturalPicture().LoadPicture(Text(path.begin(), path.end())));
    const COLORREF windowColour = GetSysColor(COLOR_WINDOW);
    const std::uint32_t expected
        = (GetRValue(windowColour) << 16) | (GetGValue(windowColour) << 8) | GetBValue(windowColour);
    const Dib& blankImage = static_cast<DibPictureBox&>(window.NaturalPicture()).Image();
    EXPECT_EQ(blankImage.Pixel(0, 0), expected);
    EXPECT_EQ(blankImage.Pixel(blankImage.Width() / 2, blankImage.Height() / 2), expected);
    DeleteFileW(path.c_str());
}

TEST(ScreenWindow, DisplaysBackdropIsTheBackdropsImageAndShowsWhatACopyShowed)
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
    ASSERT_TRUE(write(first, test::BmpBytes(320, 200, [](int x, int y) {
        return x < 160 ? 0xC02020u : (y < 100 ? 0x20C020u : 0x2020C0u);
    })));
    ASSERT_TRUE(write(second, test::SolidBmpBytes(100, 300, 0xE0E040)));

    const auto slideshow = [&] {
        return test::SlideshowSettings({ Text(first.begin(), first.end()), Text(second.begin(), second.end()) }, 0, 1);
    };
    // Every load waits for its decode, so that each change is drawn at its
    // tick.
    const DecodeAheadOptions waits { .LoadsWait = true };
    test::SaverSetup shared(640, 480, true, slideshow(), { .NaturalPictureDecode = waits });
    test::SaverSetup copied(640, 480, true, slideshow(), { .SharedBackdrop = false, .NaturalPictureDecode = waits });
    for (test::SaverSetup* run : { &shared, &copied }) {
        ASSERT_TRUE(run->window.Create(run->form));
        run->form.Start();
        // The changes and frames come from the test alone.
        KillTimer(run->window.Handle(), ScreenWindow::FrameTimerId);
        KillTimer(run->window.Handle(), ScreenWindow::SlideshowTimerId);
        ShowWindow(run->window.Handle(), SW_HIDE);
    }
    const auto held = [](ScreenWindow& window) {
        int screenSized = 0;
        for (const Dib* image : { &window.DisplayBox().Image(), &window.DisplayBox().OwnBackdrop(),
                 &window.BackdropBox().Image(), &window.NaturalPictureBox().Image() })
            screenSized += image->Width() == 640 && image->Height() == 480;
        return screenSized;
    };
    EXPECT_EQ(held(shared.window), 2) << "Display's image and Backdrop";
    EXPECT_EQ(held(copied.window), 3) << "and a copy of Backdrop";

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
        for (test::SaverSetup* run : { &shared, &copied }) {
            for (int frame = 0; frame < 12; ++frame)
                run->form.OnFrameTick();
            run->form.OnSlideshowTick();
        }
        EXPECT_EQ(differing(shared.window.DisplayBox().Image(), shared.window.BackdropBox().Image()), 0) << change;
        EXPECT_EQ(differing(shared.window.DisplayBox().Image(), copied.window.DisplayBox().Image()), 0) << change;
    }
    // The changes drew the second picture, then the first again over it,
    // then the second again, each centred.
    const Dib& background = shared.window.BackdropBox().Image();
    EXPECT_EQ(background.Pixel(320, 100), 0xE0E040u);
    EXPECT_EQ(background.Pixel(320, 200), 0xE0E040u);
    EXPECT_EQ(background.Pixel(200, 150), 0xC02020u);
    EXPECT_EQ(background.Pixel(400, 320), 0x2020C0u);
    DeleteFileW(first.c_str());
    DeleteFileW(second.c_str());
}

TEST(ScreenWindow, TheFramePumpRunsASlideshowTickBehindTheFrameTick)
{
    test::SaverSetup saver(320, 240, true, test::IntervalSettings(100)); // counts the tick, changes nothing
    ASSERT_TRUE(saver.Create());
    ScreenWindow& window = saver.window;
    const ScreenForm& form = saver.form;
    // The ticks come from the queue alone in this test.
    KillTimer(window.Handle(), ScreenWindow::FrameTimerId);
    MSG stale;
    while (PeekMessageW(&stale, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }

    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::FrameTimerId, 0);
    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::SlideshowTimerId, 0);
    window.RunWaitingEventsButFrameTick();
    EXPECT_EQ(form.Slideshow().SecondsElapsed, 1) << "the slideshow tick behind the frame tick ran";
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 0, 0, 0 })) << "no frame ran inside the pump";

    // The frame tick is still due, once: it draws the next frame.
    int frameTicks = 0;
    MSG message;
    while (PeekMessageW(&message, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        frameTicks += message.wParam == ScreenWindow::FrameTimerId;
        DispatchMessageW(&message);
    }
    EXPECT_EQ(frameTicks, 1);
    EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));
    EXPECT_EQ(form.Slideshow().SecondsElapsed, 1);

    // A pump with nothing but the frame tick waiting leaves it waiting.
    PostMessageW(window.Handle(), WM_TIMER, ScreenWindow::FrameTimerId, 0);
    window.RunWaitingEventsButFrameTick();
    frameTicks = 0;
    while (PeekMessageW(&message, window.Handle(), WM_TIMER, WM_TIMER, PM_REMOVE))
        frameTicks += message.wParam == ScreenWindow::FrameTimerId;
    EXPECT_EQ(frameTicks, 1);
}

// The frame's pump with nothing waiting, and with something waiting that a
// look at only what is new would miss: the first look at the queue lets
// through exactly what the pump without it dispatches.
struct Waiting {
    const char* name;
    // Makes something wait in the window's queue.
    void (*make)(HWND window);
    int slideshowTicks; // that the pump runs
    int frameTicksLeft; // waiting once the pump is done
};

// What waits has been seen by a look at the queue already.
void Seen() { GetQueueStatus(QS_ALLINPUT); }

const Waiting WaitingCases[] = {
    { "nothing", [](HWND) { Seen(); }, 0, 0 },
    { "a slideshow tick posted",
        [](HWND window) {
            PostMessageW(window, WM_TIMER, ScreenWindow::SlideshowTimerId, 0);
            Seen();
        },
        1, 0 },
    { "the slideshow timer due",
        [](HWND window) {
            SetTimer(window, ScreenWindow::SlideshowTimerId, 200, nullptr);
            Sleep(300);
            Seen();
        },
        1, 0 },
    { "the frame tick alone",
        [](HWND window) {
            PostMessageW(window, WM_TIMER, ScreenWindow::FrameTimerId, 0);
            Seen();
        },
        0, 1 },
};

class FramePump : public ::testing::TestWithParam<bool> { };

TEST_P(FramePump, RunsWhatWaitsAndNothingElse)
{
    for (const Waiting& waiting : WaitingCases) {
        SCOPED_TRACE(waiting.name);
        // The interval counts the tick and changes nothing.
        test::SaverSetup saver(320, 240, true, test::IntervalSettings(100), { .QueueLookFirst = GetParam() });
        ScreenWindow& window = saver.window;
        const ScreenForm& form = saver.form;
        ASSERT_TRUE(saver.Create());
        KillTimer(window.Handle(), ScreenWindow::FrameTimerId);
        MSG stale;
        while (PeekMessageW(&stale, nullptr, 0, 0, PM_REMOVE)) {
        }

        waiting.make(window.Handle());
        window.RunWaitingEventsButFrameTick();
        KillTimer(window.Handle(), ScreenWindow::SlideshowTimerId);
        EXPECT_EQ(form.Slideshow().SecondsElapsed, waiting.slideshowTicks);
        EXPECT_EQ(form.Scene().Angles, (std::array<std::int16_t, 3> { 0, 0, 0 })) << "no frame ran inside the pump";
        // Left waiting: the frame tick if it waited, nothing else.
        int frameTicks = 0;
        int others = 0;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            (message.message == WM_TIMER && message.wParam == ScreenWindow::FrameTimerId ? frameTicks : others) += 1;
        EXPECT_EQ(frameTicks, waiting.frameTicksLeft);
        EXPECT_EQ(others, 0);
    }
}

TEST_P(FramePump, RunsAMessageSentFromAnotherThread)
{
    test::SaverSetup saver(320, 240, true, test::IntervalSettings(100), { .QueueLookFirst = GetParam() });
    ScreenWindow& window = saver.window;
    const ScreenForm& form = saver.form;
    ASSERT_TRUE(saver.Create());
    KillTimer(window.Handle(), ScreenWindow::FrameTimerId);

    const HWND handle = window.Handle();
    DWORD_PTR result = 0;
    LRESULT sent = 0;
    std::atomic<bool> answered { false };
    std::thread sender([&] {
        sent = SendMessageTimeoutW(handle, WM_TIMER, ScreenWindow::SlideshowTimerId, 0, SMTO_NORMAL, 5000, &result);
        answered = true;
    });
    // The message waits once the queue says so; it has been looked at.
    for (int i = 0; i < 500 && !(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE); ++i)
        Sleep(10);
    window.RunWaitingEventsButFrameTick();
    const int ticks = form.Slideshow().SecondsElapsed;
    // A sender the pump missed is answered here, so that its thread ends.
    MSG message;
    while (!answered) {
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        Sleep(1);
    }
    sender.join();
    EXPECT_EQ(ticks, 1) << "the sent slideshow tick ran inside the pump";
    EXPECT_NE(sent, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LookFirstOrNot, FramePump, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& instance) {
        return instance.param ? "QueueLookedAtFirst" : "EveryKindAsked";
    });

}
}
