// The saver's real window and form for the Windows-side tests and the
// benchmarks, made as the program makes them: the form with the settings
// and pictures a load gave (by default every setting 0 and no pictures:
// black, no slideshow), the window on a Display of the given size in pixels
// (15 twips to the pixel), made as the options say. Start() creates the
// window and runs the load step; a test that changes the window before that
// does so between the two.
//
//   test::SaverSetup saver(1024, 768, false, test::SlideshowSettings({ path }, 1, 1));
//   ASSERT_TRUE(saver.Start());
//   saver.form.OnFrameTick();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "app/win32/screen_window.h"
#include "app/win32/screen_window_options.h"
#include "saver/screen_form.h"
#include "settings/image_list.h"
#include "settings/settings_file.h"

namespace vantrel::test {

// A list of the given paths, in this order.
inline ImageList ImageListOf(std::initializer_list<Text> paths)
{
    ImageList list;
    for (const Text& path : paths)
        list.Add(path);
    return list;
}

// What a load gives for a folder slideshow of the given pictures: the sample
// off, the size mode and the interval in seconds given.
inline LoadedSettings SlideshowSettings(
    std::initializer_list<Text> pictures, std::int16_t sizeMode, std::int16_t intervalSeconds)
{
    LoadedSettings loaded;
    loaded.Values.UseSample = 0;
    loaded.Values.SizeMode = sizeMode;
    loaded.Values.IntervalSeconds = intervalSeconds;
    loaded.Images = ImageListOf(pictures);
    return loaded;
}

// Every setting 0 and no pictures, but the interval in seconds given.
inline LoadedSettings IntervalSettings(std::int16_t intervalSeconds)
{
    LoadedSettings loaded;
    loaded.Values.IntervalSeconds = intervalSeconds;
    return loaded;
}

// Draws frames, as the frame timer would, until the load step's picture
// (decoded off the window's thread, as a change's is) is in the backdrop;
// false when it is not after some seconds.
inline bool FirstPictureDrawn(ScreenForm& form)
{
    for (int frame = 0; frame < 2000 && form.Slideshow().WaitingEntry != 0; ++frame) {
        form.OnFrameTick();
        Sleep(5);
    }
    return form.Slideshow().WaitingEntry == 0;
}

struct SaverSetup {
    SaverSetup(int width, int height, bool testRun = false, LoadedSettings settings = {},
        const win32::ScreenWindowOptions& options = {})
        : window(ScreenTwips { width * 15.0, height * 15.0, 15, 15 }, options)
        , form(std::move(settings), window, testRun)
    {
    }

    // The window made; false when it could not be.
    bool Create() { return window.Create(form); }
    // The window made and the load step run; false when the window could not be made.
    bool Start()
    {
        if (!Create())
            return false;
        form.Start();
        return true;
    }

    win32::ScreenWindow window;
    ScreenForm form;
};

}
