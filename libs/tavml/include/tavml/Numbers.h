#pragma once

#include <morrowfell/Numbers.h>

namespace Morrowfell::XML {

// The file's numbers are the core's one number form.
using Morrowfell::FormatNumber;
using Morrowfell::number_text_size;
using Morrowfell::ParseNumber;

}  // namespace Morrowfell::XML
