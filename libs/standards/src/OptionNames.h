#pragma once
// Options chosen by name, as the lists of option names give them.

#include <standards/StandardsDLL.h>

#include <morrowfell/Item.h>
#include <platform/Error.h>

#include <string>

namespace Morrowfell::OptionNames {

// The option k in [first, last] whose name is the text nameText + k; an Error naming the value and the
// item for any other name.
inline unsigned Find(const Item& item, const std::string& name, int nameText, unsigned first, unsigned last) {
  constexpr int unknown_option_text = 9171;
  for (unsigned k = first; k <= last; ++k) {
    if (StandardsDLL::Instance().LoadString(nameText + static_cast<int>(k)) == name) return k;
  }
  Error error(StandardsDLL::Instance().LoadString(unknown_option_text));
  error.Replace("<Value/>", name).Replace("<Name/>", item.Name());
  throw error;
}

}  // namespace Morrowfell::OptionNames
