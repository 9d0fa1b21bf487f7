#pragma once
// A library's texts read by number from its module singleton, the one loader behind every library's
// text helpers.

#include <platform/Platform.h>

#include <string>

namespace Morrowfell {

// The text of that number in the module of the library whose singleton is L (L::Instance()); an
// unknown number gives "".
template <class L>
std::string ModuleText(int id) {
  return L::Instance().LoadString(id);
}

// That text with every <Property/> replaced by the caption: the opening of a range refusal, whose
// error fills in the other tags.
template <class L>
std::string ModulePropertyText(int id, const std::string& caption) {
  return ReplaceEvery(ModuleText<L>(id), "<Property/>", caption);
}

}  // namespace Morrowfell
