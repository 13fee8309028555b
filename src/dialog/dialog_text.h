// The texts the settings dialog shows: a file's bare name, plain decimal
// numbers, single-precision numbers and the preview's size line.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace vantrel {

// The name of a file without its folder.
Text BareFileName(TextView path);

// Plain decimal text, without a blank before it.
Text DecimalText(std::int32_t value);

// A single-precision number with up to 7 significant digits, without a
// blank before it and, for a whole number, without a decimal point.
Text SingleText(float value);

// The preview's size text: "Size ： " w " * " h.
Text PreviewSizeText(float width, float height);

}
