#pragma once
// Texts of the calculations: loading by number and filling placeholders.

#include <corvale/CorvaleDLL.h>

#include <platform/ModuleText.h>

#include <string>

namespace Morrowfell::Corvale::CalcTexts {

inline std::string Text(int id) { return ModuleText<CorvaleDLL>(id); }

// Each placeholder of these texts occurs once; only the first occurrence is filled, so a value that
// happens to contain the tag is left alone.
inline std::string ReplaceFirst(std::string text, const std::string& tag, const std::string& value) {
  if (tag.empty()) return text;
  const auto at = text.find(tag);
  if (at != std::string::npos) text.replace(at, tag.size(), value);
  return text;
}

}  // namespace Morrowfell::Corvale::CalcTexts
