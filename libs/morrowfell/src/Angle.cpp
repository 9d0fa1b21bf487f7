#include <morrowfell/Angle.h>

#include <ostream>

namespace Morrowfell {

std::ostream& operator<<(std::ostream& os, const Angle& angle) { return os << angle.Degrees() << "°"; }

}  // namespace Morrowfell
