// The saver's real window and form for the Windows-side tests and the
// benchmarks, made as the program makes them: the ball colour table filled
// from the program's own, the window on a Display of the given size in
// pixels (15 twips to the pixel), made as the options say. Start() creates
// the window and runs the load step; a test that changes the module or the
// window before that does so between the two.
//
//   test::SaverSetup saver(1024, 768);
//   saver.module.IntervalSeconds = 1;
//   ASSERT_TRUE(saver.Start());
//   saver.form.OnFrameTick();
#pragma once

#include "app/win32/screen_window.h"
#include "core/main_module.h"
#include "saver/screen_form.h"
#include "settings/settings_file.h"

namespace vantrel::test {

struct SaverSetup {
    SaverSetup(int width, int height, bool testRun = false, const win32::ScreenWindowOptions& options = {})
        : window(ScreenTwips { width * 15.0, height * 15.0, 15, 15 }, options)
        , form(module, window, testRun)
    {
        LoadBallColours(module);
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

    MainModule module;
    win32::ScreenWindow window;
    ScreenForm form;
};

}
