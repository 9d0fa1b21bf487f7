/*
 * Replaces patterns in text and looks up item prototypes by name.
 */
#include <services/TagReplacement.h>

#include <platform/Error.h>

namespace Morrowfell {

void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
  while (text.find(pattern) != std::string::npos) SubstituteTag(text, pattern, replacement);
}

std::shared_ptr<Item> FindPrototype(const BaseApplication::Factory& factory, const std::string& name) {
  const auto found = factory.find(name);
  // An unknown name throws, so callers need no check for a missing entry; what they get is the
  // factory's own prototype, not a clone.
  if (found == factory.end()) throw InvalidArgument(name);
  return found->second;
}

std::string ApplicationName(const BaseApplication& application) { return application.Name(); }

}  // namespace Morrowfell
