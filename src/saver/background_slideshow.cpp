// The saver's background: the sample, or the folder's pictures changed
// every interval without waiting for a decode.
#include "saver/background_slideshow.h"

#include <algorithm>

#include "core/each_on_its_own.h"

namespace vantrel {

namespace {

// While the load step, or a display change, composes the backdrop: its own
// next step hands the backdrop to Display.
class Composing {
public:
    explicit Composing(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~Composing() { m_flag = false; }
    Composing(const Composing&) = delete;
    Composing& operator=(const Composing&) = delete;

private:
    bool& m_flag;
};

}

BackgroundSlideshow::BackgroundSlideshow(const Settings& settings, const ImageList& images, ScreenHost& window)
    : m_settings(settings)
    , m_images(images)
    , m_window(window)
{
}

void BackgroundSlideshow::Compose(std::int32_t screenWidth, std::int32_t screenHeight)
{
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    if (UsesSample(m_settings)) {
        DrawSampleIntoBackdrop();
        return;
    }
    if (m_images.Empty())
        return;
    m_state.ImageIndex = 0;
    // The pictures are drawn into the backdrop alone: NaturalPicture may keep
    // only what lands there.
    m_window.NaturalPicture().KeepWhatIsDrawn(SlideshowDrawing());
    // A first picture that cannot be drawn leaves the backdrop black; the
    // slideshow starts all the same.
    StartFirstPicture();
    m_timerStarted = true;
    if (m_paused) {
        m_restOfSecondMs = SlideshowTickMs;
        return;
    }
    // Without its clock the first picture stays.
    if (!m_window.StartSlideshowTimer())
        return;
    m_lastTickMs = m_window.MillisecondsNow();
}

void BackgroundSlideshow::Recompose(std::int32_t screenWidth, std::int32_t screenHeight)
{
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    if (UsesSample(m_settings)) {
        DrawSampleIntoBackdrop();
        return;
    }
    // The pictures land at the new size from now on. The one shown is drawn
    // at once from what NaturalPicture kept of it for the old size, in its
    // new place (what the old screen cut off stays as the backdrop was), and
    // decoded again from its file for the new size, as a change's picture
    // is: the frame after that decode shows it whole and exact. A change
    // that waits for its picture gets it decoded for the new size.
    m_window.NaturalPicture().KeepWhatIsDrawn(SlideshowDrawing());
    if (m_pictureShown)
        DrawNaturalPictureIntoBackdrop();
    const std::int32_t shown
        = m_state.ImageIndex != 0 ? m_state.ImageIndex : static_cast<std::int32_t>(m_images.Count());
    if (m_pictureShown && m_state.WaitingEntry == 0 && Listed(shown)) {
        m_state.WaitingEntry = shown;
        m_state.WaitingSinceMs = m_window.MillisecondsNow();
        const Composing composing { m_composing };
        ContinueChange();
        return;
    }
    // The decode ahead was made for the old size.
    const std::int32_t next = m_state.ImageIndex + 1;
    if (m_state.WaitingEntry == 0 && m_timerStarted && Listed(next))
        m_window.NaturalPicture().LoadPictureAhead(PathOf(next));
}

void BackgroundSlideshow::OnTick()
{
    if (m_paused)
        return;
    const std::int64_t now = m_window.MillisecondsNow();
    m_lastTickMs = now;
    ++m_state.SecondsElapsed;
    if (m_state.SecondsElapsed < m_settings.IntervalSeconds)
        return;
    m_state.SecondsElapsed = 0;
    // A change still waiting for its picture stands for this one.
    if (m_state.WaitingEntry != 0)
        return;
    m_state.WaitingEntry = m_state.ImageIndex + 1;
    m_state.WaitingSinceMs = now;
    ContinueChange();
}

// The interval is counted in ticks of a timer that the window keeps, so the
// slideshow keeps the phase of the second itself: the timer stopped and
// started again a whole second later would stretch the interval by the part
// of the second that had run, and one left ticking (its ticks ignored)
// would shift the next change by up to a second either way.
void BackgroundSlideshow::Pause()
{
    if (m_paused)
        return;
    m_paused = true;
    m_pausedAtMs = m_window.MillisecondsNow();
    if (!m_timerStarted)
        return;
    m_restOfSecondMs = std::clamp<std::int64_t>(SlideshowTickMs - (m_pausedAtMs - m_lastTickMs), 0, SlideshowTickMs);
    m_window.StopSlideshowTimer();
}

void BackgroundSlideshow::Resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    const std::int64_t now = m_window.MillisecondsNow();
    if (m_state.WaitingEntry != 0)
        m_state.WaitingSinceMs += now - m_pausedAtMs;
    if (!m_timerStarted)
        return;
    // As if the timer had last ticked a whole second before its next tick.
    m_lastTickMs = now + m_restOfSecondMs - SlideshowTickMs;
    // A clock the system will not give back leaves the picture shown.
    EachOnItsOwn([&] { return m_window.ResumeSlideshowTimer(static_cast<std::int32_t>(m_restOfSecondMs)); });
}

void BackgroundSlideshow::ContinueWaitingChange()
{
    if (m_state.WaitingEntry != 0)
        ContinueChange();
}

// A change draws the next entry into the backdrop and makes the backdrop
// Display's new one. It never waits for a decode: while the entry's picture
// is still being decoded, the frames and the mouse go on and the change is
// tried again before each frame; one that has waited ChangeWaitLimitMs
// counts as a failed load of its entry. An entry that does not load counts
// as used and leaves the backdrop as it was.
void BackgroundSlideshow::ContinueChange()
{
    const std::int32_t entry = m_state.WaitingEntry;
    const PictureLoad load
        = Listed(entry) ? m_window.NaturalPicture().LoadPictureWithoutWaiting(PathOf(entry)) : PictureLoad::Failed;
    if (load == PictureLoad::Pending && m_window.MillisecondsNow() - m_state.WaitingSinceMs < m_waitLimitMs)
        return;
    m_state.WaitingEntry = 0;
    m_waitLimitMs = ChangeWaitLimitMs;
    m_state.ImageIndex = entry;
    if (load == PictureLoad::Loaded)
        DrawNaturalPictureIntoBackdrop();
    EndChange();
    // Within the load step (or a display change), its own next step hands
    // the backdrop to Display. A backdrop that cannot be copied leaves
    // Display showing the one before.
    if (!m_composing)
        m_window.Display().SetBackdropFrom(m_window.Backdrop());
}

// The load step's picture, entry 1, is its first change: it is drawn into
// the backdrop, over what is there, when it loads at once; while it is still
// being decoded the load step goes on and the window shows, black, and the
// picture follows at the first frame after its decode, as any change's does.
// An entry that does not load counts as used and leaves the backdrop as it was.
void BackgroundSlideshow::StartFirstPicture()
{
    m_state.WaitingEntry = m_state.ImageIndex + 1;
    m_state.WaitingSinceMs = m_window.MillisecondsNow();
    m_waitLimitMs = FirstPictureWaitLimitMs;
    const Composing composing { m_composing };
    ContinueChange();
}

// After the entry drawn last: the walk goes round, and the picture of the
// next change is decoded in the meantime, so that the change itself is a
// placement and a copy. Only a hint: nothing of what is shown depends on it.
void BackgroundSlideshow::EndChange()
{
    std::int32_t& index = m_state.ImageIndex;
    if (index >= static_cast<std::int32_t>(m_images.Count()))
        index = 0;
    if (Listed(index + 1))
        m_window.NaturalPicture().LoadPictureAhead(PathOf(index + 1));
}

// How a picture of a given size lands in the backdrop: the placement's rule
// on this screen in this size mode. Plain arithmetic on copied values, so a
// worker may apply it.
DrawingRule BackgroundSlideshow::SlideshowDrawing() const
{
    return [sizeMode = m_settings.SizeMode, width = m_screenWidth, height = m_screenHeight](
               std::int32_t w, std::int32_t h) {
        const BackgroundPlacement placement
            = SlideshowPlacement(sizeMode, static_cast<float>(w), static_cast<float>(h), width, height);
        return PictureDrawing { placement.Stretch, placement.X, placement.Y, placement.Width, placement.Height, width,
            height };
    };
}

bool BackgroundSlideshow::Listed(std::int32_t entry) const
{
    return entry >= 1 && static_cast<std::size_t>(entry) <= m_images.Count();
}

const Text& BackgroundSlideshow::PathOf(std::int32_t entry) const
{
    return m_images[static_cast<std::size_t>(entry) - 1];
}

// NaturalPicture holds the sample from the start, and only a slideshow
// loads anything into it.
void BackgroundSlideshow::DrawSampleIntoBackdrop()
{
    const PictureBox& naturalPicture = m_window.NaturalPicture();
    DrawIntoBackdrop(SamplePlacement(static_cast<float>(naturalPicture.Width()),
        static_cast<float>(naturalPicture.Height()), m_screenWidth, m_screenHeight));
}

void BackgroundSlideshow::DrawNaturalPictureIntoBackdrop()
{
    m_pictureShown = true;
    const PictureBox& naturalPicture = m_window.NaturalPicture();
    DrawIntoBackdrop(SlideshowPlacement(m_settings.SizeMode, static_cast<float>(naturalPicture.Width()),
        static_cast<float>(naturalPicture.Height()), m_screenWidth, m_screenHeight));
}

void BackgroundSlideshow::DrawIntoBackdrop(const BackgroundPlacement& placement)
{
    PictureBox& backdrop = m_window.Backdrop();
    const PictureBox& naturalPicture = m_window.NaturalPicture();
    if (placement.Stretch) {
        backdrop.SetStretchMode(StretchMode::ColorOnColor);
        backdrop.StretchBltFrom(naturalPicture, placement.SourceWidth, placement.SourceHeight, placement.X, placement.Y,
            placement.Width, placement.Height);
        return;
    }
    backdrop.Blit(placement.X, placement.Y, placement.Width, placement.Height, naturalPicture, 0, 0, RasterOp::SrcCopy);
}

}
