#pragma once
// Texts of the calculations by number; their placeholders are filled with the platform's `ReplaceFirst`
// (each occurs once, so a value that happens to contain the tag is left alone).

#include <corvale/CorvaleDLL.h>

#include <platform/ModuleText.h>
#include <platform/ReplaceFirst.h>

#include <string>

namespace Morrowfell::Corvale::CalcTexts {

inline std::string Text(int id) { return ModuleText<CorvaleDLL>(id); }

}  // namespace Morrowfell::Corvale::CalcTexts
