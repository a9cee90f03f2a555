// Where a test finds the build's products and where it may write.
#pragma once

#include "standins/desktop/BuildPaths.h"
#include "standins/desktop/TemporaryDirectory.h"

namespace support {

using standins::BuildDirectory;
using standins::PackDirectory;
using standins::TemporaryDirectory;

}  // namespace support
