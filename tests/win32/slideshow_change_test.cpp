// A slideshow change whose picture's decode stalls, in the real saver window:
// the frames go on and a click is handled while it waits, and the change
// happens once the decode is let go.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/win32/screen_window.h"
#include "saver/screen_form.h"
#include "support/counting_ends_host.h"
#include "support/decode_gate.h"
#include "support/message_pump.h"
#include "support/orientation_cases.h"
#include "support/picture_bytes.h"
#include "support/saver_setup.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

using test::CountingEnds;
using test::PumpUntil;

// Frames drawn since it was made, from the first rotation angle (1 degree a
// frame, round at 360), looked at between rounds of the pump.
class FramesDrawn {
public:
    explicit FramesDrawn(const ScreenForm& form)
        : m_form(form)
        , m_last(form.Scene().Angles[0])
    {
    }
    int operator()()
    {
        const int angle = m_form.Scene().Angles[0];
        m_count += (angle - m_last + 360) % 360;
        m_last = angle;
        return m_count;
    }

private:
    const ScreenForm& m_form;
    int m_last;
    int m_count = 0;
};

std::uint32_t PixelOf(PictureBox& box, int x, int y) { return static_cast<DibPictureBox&>(box).Image().Pixel(x, y); }

TEST(SlideshowChange, FramesAndAClickGoOnWhileTheDecodeStallsAndTheChangeFollowsIt)
{
    const std::string folder = test::Narrow(test::TempFolder());
    const std::string first = folder + "vantrel-change-first.bmp";
    const std::string second = folder + "vantrel-change-second.jpg";
    ASSERT_TRUE(test::WriteBytes(test::Widen(first), test::SolidBmpBytes(320, 240, 0x808080)));
    ASSERT_TRUE(test::WriteBytes(
        test::Widen(second), test::FileBytes(std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg")));
    const Text secondPath(second.begin(), second.end());

    test::DecodeGate gate; // outlives the window, whose picture box waits for its workers
    {
        ScreenWindow window(ScreenTwips { 320 * 15.0, 240 * 15.0, 15, 15 });
        CountingEnds host(window, CountingEnds::SlideshowTimer::Test); // the test makes the change due itself
        ScreenForm form(test::SlideshowSettings({ Text(first.begin(), first.end()), secondPath }, 1, 1), host, false);
        DibPictureBoxReferences::HoldDecodesAhead(window.NaturalPictureBox(), gate.HoldFor(secondPath));
        ASSERT_TRUE(window.Create(form));
        form.Start();
        ASSERT_TRUE(test::FirstPictureDrawn(form));
        ASSERT_EQ(PixelOf(window.Backdrop(), 160, 120), 0x808080u);
        ASSERT_TRUE(PumpUntil([&] { return gate.Held() == 1; })) << "the second picture is decoded ahead";

        form.OnSlideshowTick();
        EXPECT_EQ(form.Slideshow().WaitingEntry, 2) << "the change waits for its picture";
        FramesDrawn frames(form);
        EXPECT_TRUE(PumpUntil([&] { return frames() >= 20; })) << "frames are drawn meanwhile";
        PostMessageW(window.Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(100, 100));
        EXPECT_TRUE(PumpUntil([&] { return host.Ends == 1; })) << "a click is handled meanwhile";
        EXPECT_EQ(form.Slideshow().WaitingEntry, 2);
        EXPECT_EQ(PixelOf(window.Backdrop(), 160, 120), 0x808080u) << "the picture before stays";
        EXPECT_EQ(PixelOf(window.Display(), 4, 4), 0x808080u);

        gate.Open();
        EXPECT_TRUE(PumpUntil([&] {
            frames();
            return form.Slideshow().WaitingEntry == 0;
        })) << "the change follows the decode";
        EXPECT_EQ(form.Slideshow().ImageIndex, 0) << "the last entry was drawn: the walk goes round";
        // The quadrants fitted over the screen: red top left, white bottom right.
        EXPECT_PRED2(test::NearColour, PixelOf(window.Backdrop(), 20, 20), test::QuarterRed);
        EXPECT_PRED2(test::NearColour, PixelOf(window.Backdrop(), 300, 220), test::QuarterWhite);
        EXPECT_PRED2(test::NearColour, PixelOf(window.Display(), 4, 4), test::QuarterRed) << "and is the backdrop";
        FramesDrawn after(form);
        EXPECT_TRUE(PumpUntil([&] { return after() >= 10; })) << "frames go on";
    }
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
}

}
}
