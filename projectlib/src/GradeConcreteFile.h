#pragma once
// Reading one concrete grade from its library file.

#include <morrowfell/Item.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Morrowfell::Corvale {

// A grade concrete named as given, its properties read from the grade file.
std::shared_ptr<Item> ReadGradeConcrete(const std::string& name, const std::filesystem::path& file);

}  // namespace Morrowfell::Corvale
