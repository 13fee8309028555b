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
// of its entry.
inline constexpr std::int64_t ChangeWaitLimitMs = 3000;

class BackgroundSlideshow {
public:
    BackgroundSlideshow(const Settings& settings, const ImageList& images, ScreenHost& window);

    // The first background, composed for a screen of the given size: the
    // sample, or the first picture with the slideshow timer started, or black.
    void Compose(std::int32_t screenWidth, std::int32_t screenHeight);
    // One tick of the slideshow timer, once a second.
    void OnTick();
    // A change waiting for its picture is tried again before every frame, so
    // that the frame that follows its picture's decode shows it.
    void ContinueWaitingChange();

    const SlideshowState& State() const { return m_state; }

private:
    void NextBackground();
    void ContinueChange();
    void EndChange();
    StretchRule SlideshowStretch() const;
    bool Listed(std::int32_t entry) const;
    const Text& PathOf(std::int32_t entry) const;
    void DrawNaturalPictureIntoBackdrop();
    void DrawIntoBackdrop(const BackgroundPlacement& placement);

    const Settings& m_settings;
    const ImageList& m_images;
    ScreenHost& m_window;
    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
    SlideshowState m_state;
};

}
