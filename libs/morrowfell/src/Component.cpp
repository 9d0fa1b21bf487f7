#include <morrowfell/Component.h>

namespace Morrowfell {

CompositeInsertionError::CompositeInsertionError(const std::string& text) : Error(text) {}

}  // namespace Morrowfell
