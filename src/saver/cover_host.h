// What the cover of a monitor needs from the window that hosts it.
#pragma once

namespace vantrel {

class CoverHost {
public:
    virtual ~CoverHost() = default;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() noexcept = 0;
};

}
