// Whether a picture folder's path comes back from the settings file as it
// was written: the file holds each character in its own encoding (a code
// page 932 file cannot hold every character), and a value reads back with
// at most 255 bytes.
#pragma once

#include "core/text.h"
#include "settings/settings_file.h"

namespace vantrel {

struct FolderFit {
    enum class Result { Faithful, CharacterNotKept, TooLong };
    Result Outcome = Result::Faithful;
    // The first character the file cannot hold (one code point), for
    // CharacterNotKept.
    Text Character;
};

// The settings file's encoding decides: an existing file keeps its own, a
// new one is code page 932. The length counts the code page 932 bytes of
// the path, one for each character without a code page 932 form, as the
// reader counts them.
FolderFit CheckFolderFits(const SettingsPlatform& platform, TextView folder);

}
