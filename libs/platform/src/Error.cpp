#include <platform/Error.h>
#include <platform/Platform.h>

namespace Morrowfell {

Error& Error::Replace(const std::string& tag, const std::string& value) {
  text_ = ReplaceEvery(std::move(text_), tag, value);
  return *this;
}

}  // namespace Morrowfell
