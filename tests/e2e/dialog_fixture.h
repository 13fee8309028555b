// The fixture of the settings dialog's end-to-end tests: Wine made ready for
// the dialogs once per suite, and before each test the pointer moved out of
// the way and no dialog of an earlier test still open. A suite names its
// fixture after itself:
//
//   class DialogWindow : public DialogFixture { };
//   TEST_F(DialogWindow, ...) { OpenDialog dialog { {} }; ... }
//
// A suite that needs more set-up calls DialogFixture::SetUp() first.
#pragma once

#include <gtest/gtest.h>

#include "e2e/dialog_driver.h"

namespace vantrel::e2e {

class DialogFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PrepareWineForDialogs(); }
    void SetUp() override
    {
        MoveMouse(5, 5);
        ASSERT_EQ(FindWindowW(nullptr, DialogTitle), nullptr) << "a dialog of another test is still open";
    }
};

}
