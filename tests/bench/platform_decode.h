// The platform's own decode of a picture file, as the big picture
// benchmarks measure the program against it: row_decode_win32 run on the
// file from the build's folder, its line read back.
#pragma once

#include <optional>
#include <string>

namespace vantrel::bench {

struct Decode {
    double seconds = 0;
    double peakMb = 0; // working set above the program's own before it
};

// Runs row_decode_win32.exe on the file and reads its line; none when it
// could not be run or its decode failed.
std::optional<Decode> PlatformDecode(const std::wstring& file);

}
