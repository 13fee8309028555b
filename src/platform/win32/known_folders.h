// The folders Windows keeps for the user.
#pragma once

#include "core/text.h"

namespace vantrel::win32 {

// The user's roaming application-data folder (FOLDERID_RoamingAppData), as
// the shell names it, without a trailing backslash; empty when the shell
// names none.
Text RoamingAppDataFolder();

}
