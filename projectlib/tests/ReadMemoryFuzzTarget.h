#pragma once
// The fuzzing entry over the project reader's memory form (clipboard and drops bring any bytes): a
// refused block leaves the open project as it was; one that is read saves and reads back unchanged.
// Built into the test binary for a short deterministic run, and by fuzz/build.sh into a libFuzzer
// program for long runs.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
