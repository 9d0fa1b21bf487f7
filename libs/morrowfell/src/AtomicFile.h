#pragma once
// Writes a whole file through a temporary file in the same folder, so the old file survives a
// failed write.

#include <filesystem>
#include <string_view>

namespace Morrowfell::detail {

// Throws std::runtime_error with the reason on failure; the target is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

}  // namespace Morrowfell::detail
