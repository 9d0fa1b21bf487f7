#pragma once
// The fuzzing entry over paste and merge: any bytes as the clipboard's block, read as the carrier a
// paste reads, merged into an open project whose names clash with the carrier's, saved and read back
// (every item under the name it was saved with; names unique when the carrier's were). Built into
// the test binary for a short deterministic run, and by projectlib/fuzz/build.sh into a libFuzzer
// program for long runs.

#include <cstddef>
#include <cstdint>

namespace Morrowfell::Testing {

int MergeFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace Morrowfell::Testing
