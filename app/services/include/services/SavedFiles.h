#pragma once
// Saving a file the person asked for (messages, a graph, a picture, a worksheet) and the core's texts
// that report how it went.

#include <filesystem>
#include <string>
#include <string_view>

namespace Morrowfell {

// The data written whole through WriteFileSafely: a failure leaves the old file as it was. "" when
// saved, else the reason.
std::string SaveFile(const std::filesystem::path& path, std::string_view data);

// "Saved '<path>'" (core text 1656).
std::string SavedText(const std::string& path);
// "Could not save '<path>'. <reason>" (core text 1657).
std::string NotSavedText(const std::string& path, const std::string& reason);

}  // namespace Morrowfell
