#include <inspectors/ItemReferences.h>

#include <corvale/CorvaleDLL.h>

namespace Morrowfell {

NoSuchItemError::NoSuchItemError(const std::string& name, const std::string& caption)
    : Error(Corvale::CorvaleDLL::Instance().LoadString(22760)) {
  // The caption first: a name typed by a person may hold anything, even a tag.
  Replace("<Caption/>", caption);
  Replace("<Name/>", name);
}

}  // namespace Morrowfell
