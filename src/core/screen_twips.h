// The primary screen measured in twips (1/1440 inch), and the twips one
// pixel covers on each axis at the screen's resolution.
#pragma once

namespace vantrel {

struct ScreenTwips {
    double Width = 0;
    double Height = 0;
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
};

}
