// A picture decoded ahead on a worker thread: the load that follows shows
// exactly what a load without it shows, whatever happened to the file in
// between.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/dib_picture_box.h"
#include "platform/win32/dib_picture_box_options.h"
#include "platform/win32/file_handle.h"
#include "support/decode_gate.h"
#include "support/orientation_cases.h"
#include "support/picture_bytes.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

// These tests run a real decode on a worker thread through files in the temp folder. Most write a
// file, hint at it with LoadPictureAhead, perhaps change the file, then load it and compare the
// box with one loaded plainly. LoadPicture gives its result in one call, while
// LoadPictureWithoutWaiting may answer Pending and has to be asked again. A DecodeGate holds
// chosen decodes where a test needs one to be unfinished for certain; elsewhere a sleep gives the
// worker time to finish.
std::string TempPath(const std::string& name) { return test::Narrow(test::TempFolder()) + name; }

// Writes the file in place, as a program does that lets others read and
// write it meanwhile: the write goes through while a worker has the file
// open, and a worker may read it while it is written. (A writer that shares
// nothing fails while the worker reads, and the file keeps what it had.)
bool Write(const std::string& path, const std::string& bytes)
{
    return test::WriteBytes(test::Widen(path), bytes, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
}

Text Wide(const std::string& text) { return Text(text.begin(), text.end()); }

const std::string SampleJpeg = std::string(VANTREL_SOURCE_DIR) + "/assets/sample.jpg";
const std::string QuadrantsJpeg = std::string(VANTREL_SOURCE_DIR) + "/tests/e2e/pictures/quadrants.jpg";

bool SameImage(const DibPictureBox& a, const DibPictureBox& b)
{
    // Sizes are compared first, so the loop below reads only pixels that both images have.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Image().Pixel(x, y) != b.Image().Pixel(x, y))
                return false;
    return true;
}

// Asks without waiting, as the frames do, until the decode is done; gives
// up (Pending) after some seconds.
PictureLoad LoadOnceDecoded(DibPictureBox& box, const Text& path)
{
    // 2000 tries with 5 ms between them give the worker at least 10 seconds. The first answer
    // other than Pending ends the wait, so a failure is reported as it is and not retried.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const PictureLoad load = box.LoadPictureWithoutWaiting(path);
        if (load != PictureLoad::Pending)
            return load;
        Sleep(5);
    }
    return PictureLoad::Pending;
}

// Waits until the box's worker is done with the picture hinted at last;
// false when it is still at work after some seconds.
bool DecodedAhead(const DibPictureBox& box)
{
    for (int attempt = 0; attempt < 2000 && DibPictureBoxReferences::DecodingAhead(box); ++attempt)
        Sleep(5);
    return !DibPictureBoxReferences::DecodingAhead(box);
}

class PictureAheadTest : public ::testing::Test {
protected:
    // A test may already have removed the file, so the result of the delete is not checked.
    void TearDown() override { DeleteFileA(path.c_str()); }
    const std::string path = TempPath("vantrel-ahead.jpg");
};

TEST_F(PictureAheadTest, ShowsWhatALoadWithoutItShows)
{
    for (const std::string& bytes :
        { test::FileBytes(SampleJpeg), test::WithOrientation(test::FileBytes(QuadrantsJpeg), 6) }) {
        ASSERT_TRUE(Write(path, bytes));
        DibPictureBox plain;
        ASSERT_TRUE(plain.LoadPicture(Wide(path)));
        DibPictureBox ahead;
        ahead.LoadPictureAhead(Wide(path));
        ASSERT_TRUE(ahead.LoadPicture(Wide(path)));
        EXPECT_TRUE(SameImage(plain, ahead));
    }
}

TEST_F(PictureAheadTest, AFileRemovedOrBrokenInBetweenFailsTheLoad)
{
    const std::string good = test::FileBytes(QuadrantsJpeg);
    for (const std::string& broken : { std::string(), good.substr(0, good.size() / 2), std::string("no picture") }) {
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
        ASSERT_TRUE(Write(path, good));
        box.LoadPictureAhead(Wide(path));
        ASSERT_TRUE(DecodedAhead(box));
        if (broken.empty()) {
            ASSERT_TRUE(DeleteFileA(path.c_str()));
        } else {
            ASSERT_TRUE(Write(path, broken));
        }
        EXPECT_FALSE(box.LoadPicture(Wide(path))) << broken.size();
        EXPECT_EQ(box.Width(), 400) << "the box keeps its picture";
    }
}

TEST_F(PictureAheadTest, AFileReplacedInBetweenShowsTheNewPicture)
{
    const std::string quadrants = test::FileBytes(QuadrantsJpeg);
    DibPictureBox reference;
    ASSERT_TRUE(Write(path, test::WithOrientation(quadrants, 8)));
    ASSERT_TRUE(reference.LoadPicture(Wide(path)));

    // Replaced once the worker is done, and replaced while it is still at
    // work; by a file of another size, and by one of the same size (the
    // picture turned the other way).
    for (const std::string& before : { test::FileBytes(SampleJpeg), test::WithOrientation(quadrants, 6) }) {
        ASSERT_TRUE(before.size() != quadrants.size() || before != test::WithOrientation(quadrants, 8));
        for (bool workerDone : { true, false }) {
            ASSERT_TRUE(Write(path, before));
            DibPictureBox box;
            box.LoadPictureAhead(Wide(path));
            if (workerDone) {
                ASSERT_TRUE(DecodedAhead(box));
            }
            ASSERT_TRUE(Write(path, test::WithOrientation(quadrants, 8)));
            ASSERT_TRUE(box.LoadPicture(Wide(path))) << workerDone;
            EXPECT_TRUE(SameImage(box, reference)) << workerDone << " " << before.size();
        }
    }
}

TEST_F(PictureAheadTest, ALoadOfAnotherFileOrARepeatedStartShowsTheFileLoaded)
{
    ASSERT_TRUE(Write(path, test::FileBytes(QuadrantsJpeg)));
    DibPictureBox box;
    box.LoadPictureAhead(Wide(SampleJpeg));
    ASSERT_TRUE(box.LoadPicture(Wide(path)));
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);

    box.LoadPictureAhead(Wide(path));
    box.LoadPictureAhead(Wide(SampleJpeg));
    ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
    EXPECT_EQ(box.Width(), 400);
    ASSERT_TRUE(box.LoadPicture(Wide(path))) << "nothing prepared: loaded as usual";
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);
}

TEST_F(PictureAheadTest, ALoadThatDoesNotWaitIsPendingWhileTheDecodeIsHeldAndThenShowsWhatALoadShows)
{
    ASSERT_TRUE(Write(path, test::WithOrientation(test::FileBytes(QuadrantsJpeg), 6)));
    DibPictureBox plain;
    ASSERT_TRUE(plain.LoadPicture(Wide(path)));

    test::DecodeGate gate; // outlives the box, whose end waits for its workers
    DibPictureBox box;
    ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
    DibPictureBoxReferences::HoldDecodesAhead(box, gate.HoldFor(Wide(path)));
    box.LoadPictureAhead(Wide(path));
    for (int look = 0; look < 3; ++look)
        EXPECT_EQ(box.LoadPictureWithoutWaiting(Wide(path)), PictureLoad::Pending);
    EXPECT_EQ(box.Width(), 400) << "the box keeps its picture meanwhile";
    gate.Open();
    EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Loaded);
    EXPECT_TRUE(SameImage(plain, box));
    EXPECT_EQ(gate.Held(), 1) << "the decode hinted at, and no other";
}

TEST_F(PictureAheadTest, ALoadThatDoesNotWaitOfAPictureNotHintedAtDecodesItOnTheWorker)
{
    const Rgb back = MakeRgb(0x12, 0x34, 0x56);
    const std::string pictures[] = { test::FileBytes(SampleJpeg),
        test::GifBytes(
            20, 10, { 0xFF0000, 0x00FF00 }, [](int x, int) { return x < 10 ? 0 : 1; }, 1),
        test::SolidBmpBytes(30, 20, 0x3366CC),
        test::PlaceableWmfBytes(300, 200, 100, { { 0, 0, 100, 200, 0x0000FF } }) };
    for (const std::string& bytes : pictures) {
        ASSERT_TRUE(Write(path, bytes));
        DibPictureBox plain;
        plain.SetBackColour(back);
        ASSERT_TRUE(plain.LoadPicture(Wide(path)));
        DibPictureBox box;
        box.SetBackColour(back);
        EXPECT_EQ(box.LoadPictureWithoutWaiting(Wide(path)), PictureLoad::Pending) << bytes.size();
        EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Loaded) << bytes.size();
        EXPECT_TRUE(SameImage(plain, box)) << bytes.size();
    }
}

TEST_F(PictureAheadTest, ALoadThatDoesNotWaitFailsOnceForAFileThatDoesNotLoad)
{
    const std::string good = test::FileBytes(QuadrantsJpeg);
    const std::string missing = TempPath("vantrel-ahead-missing.jpg");
    DeleteFileA(missing.c_str());
    // Missing from the start, broken, and removed or broken after the decode.
    struct Case {
        std::string path, before, after;
    };
    const Case cases[] = { { missing, "", "" }, { path, "no picture", "no picture" },
        { path, good.substr(0, good.size() / 2), good.substr(0, good.size() / 2) }, { path, good, "" },
        { path, good, "no picture" } };
    for (const Case& c : cases) {
        if (!c.before.empty()) {
            ASSERT_TRUE(Write(c.path, c.before));
        }
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
        box.LoadPictureAhead(Wide(c.path));
        ASSERT_TRUE(DecodedAhead(box));
        if (c.after.empty()) {
            DeleteFileA(c.path.c_str());
        } else if (c.after != c.before) {
            ASSERT_TRUE(Write(c.path, c.after));
        }
        EXPECT_EQ(LoadOnceDecoded(box, Wide(c.path)), PictureLoad::Failed) << c.before.size() << " " << c.after.size();
        EXPECT_EQ(box.Width(), 400) << "the box keeps its picture";
    }
}

TEST_F(PictureAheadTest, ALoadThatDoesNotWaitReadsAgainAFileAnotherProgramHeldToItselfDuringTheDecode)
{
    ASSERT_TRUE(Write(path, test::WithOrientation(test::FileBytes(QuadrantsJpeg), 6)));
    DibPictureBox plain;
    ASSERT_TRUE(plain.LoadPicture(Wide(path)));
    // Another program has the file open and shares nothing while the worker
    // of the hint comes to it; it lets go before the load, or keeps it.
    for (bool letGo : { true, false }) {
        DibPictureBox box;
        ASSERT_TRUE(box.LoadPicture(Wide(SampleJpeg)));
        FileHandle held(CreateFileA(
            path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        box.LoadPictureAhead(Wide(path));
        ASSERT_TRUE(DecodedAhead(box));
        if (letGo) {
            ASSERT_TRUE(held.Close());
            EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Loaded);
            EXPECT_TRUE(SameImage(plain, box));
        } else {
            EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Failed);
            EXPECT_EQ(box.Width(), 400) << "the box keeps its picture";
        }
    }
}

TEST_F(PictureAheadTest, AFileReplacedAfterItsDecodeIsDecodedAgain)
{
    ASSERT_TRUE(Write(path, test::WithOrientation(test::FileBytes(QuadrantsJpeg), 8)));
    DibPictureBox reference;
    ASSERT_TRUE(reference.LoadPicture(Wide(path)));
    ASSERT_TRUE(Write(path, test::FileBytes(SampleJpeg)));
    DibPictureBox box;
    box.LoadPictureAhead(Wide(path));
    ASSERT_TRUE(DecodedAhead(box));
    ASSERT_TRUE(Write(path, test::WithOrientation(test::FileBytes(QuadrantsJpeg), 8)));
    EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Loaded);
    EXPECT_TRUE(SameImage(box, reference));
}

TEST_F(PictureAheadTest, AStalledDecodeHoldsUpNoOtherLoad)
{
    const std::string stalled = TempPath("vantrel-ahead-stalled.jpg");
    ASSERT_TRUE(Write(stalled, test::FileBytes(QuadrantsJpeg)));
    ASSERT_TRUE(Write(path, test::FileBytes(SampleJpeg)));
    test::DecodeGate gate;
    DibPictureBox box;
    DibPictureBoxReferences::HoldDecodesAhead(box, gate.HoldFor(Wide(stalled)));
    box.LoadPictureAhead(Wide(stalled));
    // Another picture, asked for while the first is stuck: neither the hint
    // nor the load waits for the stuck worker.
    box.LoadPictureAhead(Wide(path));
    EXPECT_EQ(LoadOnceDecoded(box, Wide(path)), PictureLoad::Loaded);
    EXPECT_EQ(box.Width(), 400);
    EXPECT_EQ(box.LoadPictureWithoutWaiting(Wide(stalled)), PictureLoad::Pending);
    EXPECT_EQ(box.LoadPictureWithoutWaiting(Wide(stalled)), PictureLoad::Pending);
    gate.Open();
    EXPECT_EQ(LoadOnceDecoded(box, Wide(stalled)), PictureLoad::Loaded);
    EXPECT_EQ(box.Width(), test::QuadrantsWidth);
    EXPECT_EQ(gate.Held(), 2) << "the first decode, dropped, and the one asked for again";
    DeleteFileA(stalled.c_str());
}

}
}
