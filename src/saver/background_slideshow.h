// The saver's background: the sample stretched over the screen, or the
// folder's pictures one after another (each change, the wait for a
// picture still being decoded, the interval), composed in the backdrop.
#pragma once

#include <cstdint>

#include "saver/background.h"
#include "saver/screen_host.h"
#include "settings/image_list.h"
#include "settings/settings.h"

namespace vantrel {

// Where the folder slideshow stands between two ticks of its timer.
struct SlideshowState {
    std::int32_t ImageIndex = 0;     // the list entry drawn last, from 1; 0: the next change draws entry 1
    std::int32_t SecondsElapsed = 0; // slideshow ticks since the last change
    // A change that came due while its picture was still being decoded: the
    // entry it draws (from 1; 0: none waits) and when it came due.
    std::int32_t WaitingEntry = 0;
    std::int64_t WaitingSinceMs = 0;
};

// How long a change waits for its picture before it counts as a failed load
// of its entry; the load step's picture, which nothing stands before on the
// screen, waits longer (a photo of the most pixels held takes seconds).
inline constexpr std::int64_t ChangeWaitLimitMs = 3000;
inline constexpr std::int64_t FirstPictureWaitLimitMs = 30000;

// The slideshow timer's period: the interval counts its ticks.
inline constexpr std::int32_t SlideshowTickMs = 1000;

class BackgroundSlideshow {
public:
    BackgroundSlideshow(const Settings& settings, const ImageList& images, ScreenHost& window);

    // The first background, composed for a screen of the given size: the
    // sample, or the first picture with the slideshow timer started, or black.
    void Compose(std::int32_t screenWidth, std::int32_t screenHeight);
    // The screen took a new size and the backdrop with it (black): the
    // background composed again for it, the sample stretched over it or the
    // slideshow's picture on screen placed again by the size mode (nothing
    // while no picture has been drawn, so black stays black). The place in
    // the list, the seconds counted, the timer and a change waiting for its
    // picture go on as they were; the next picture is decoded ahead again
    // for the new size.
    void Recompose(std::int32_t screenWidth, std::int32_t screenHeight);
    // One tick of the slideshow timer, once a second.
    void OnTick();
    // A change waiting for its picture is tried again before every frame, so
    // that the frame that follows its picture's decode shows it.
    void ContinueWaitingChange();

    // While nobody can see the screen the slideshow stands still: its timer
    // stops and a tick that comes all the same counts for nothing. Resumed,
    // it goes on as if the time between had not passed: the timer's next
    // tick comes after the rest of the second it stopped in, and a change
    // waiting for its picture has waited as long as it had. A slideshow that
    // starts (Compose) while it stands starts its timer on resuming.
    void Pause();
    void Resume();

    const SlideshowState& State() const { return m_state; }

private:
    void StartFirstPicture();
    void ContinueChange();
    void EndChange();
    DrawingRule SlideshowDrawing() const;
    bool Listed(std::int32_t entry) const;
    const Text& PathOf(std::int32_t entry) const;
    void DrawSampleIntoBackdrop();
    void DrawNaturalPictureIntoBackdrop();
    void DrawIntoBackdrop(const BackgroundPlacement& placement);

    const Settings& m_settings;
    const ImageList& m_images;
    ScreenHost& m_window;
    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
    SlideshowState m_state;
    // How long the change that waits may wait; and whether it is the load
    // step's, whose backdrop the load step hands to Display itself.
    std::int64_t m_waitLimitMs = ChangeWaitLimitMs;
    bool m_composing = false;
    // NaturalPicture holds the picture the backdrop shows: a slideshow
    // picture has been drawn (a load that fails leaves it as it was).
    bool m_pictureShown = false;

    // The slideshow timer: started by Compose (and never stopped but while
    // paused), and when it ticked last, or was started.
    bool m_timerStarted = false;
    std::int64_t m_lastTickMs = 0;
    // While paused: since when, and how long the second the timer stopped
    // in still had to run.
    bool m_paused = false;
    std::int64_t m_pausedAtMs = 0;
    std::int64_t m_restOfSecondMs = 0;
};

}
