// The path routines around the picture folder: the trailing backslash, the
// folder check and the parent path.
#pragma once

#include "core/text.h"
#include "platform/file_system.h"

namespace vantrel {

// The path without trailing spaces and with a backslash at its end; "\" for
// an empty path.
Text AddBackslash(TextView path);

// Whether listing path\*.* with folders admitted yields any entry. Any
// failure counts as false.
bool FolderExists(FileSystem& files, TextView path);

// The path before its last colon or backslash; a colon found last stays, a
// backslash found last goes.
Text ParentPath(TextView path);

}
