#include <morrowfell/Visitor.h>

namespace Morrowfell {

// Out of line, so the class has one home for its type information.
BaseVisitor::~BaseVisitor() = default;

}  // namespace Morrowfell
