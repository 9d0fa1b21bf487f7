#include <shell/Trace.h>

namespace Morrowfell {

// Info and above only: the trace is written at debug level, so it stays off until a rule enables it.
Q_LOGGING_CATEGORY(TraceCategory, "corvale.trace", QtInfoMsg)

}  // namespace Morrowfell
