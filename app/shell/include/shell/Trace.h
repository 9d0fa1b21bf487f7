// The program's method tracing: "corvale.trace", silent unless turned on, so a start from a terminal prints
// nothing. Turn it on with QT_LOGGING_RULES="corvale.trace.debug=true".
#pragma once

#include <QLoggingCategory>

namespace Morrowfell {

Q_DECLARE_LOGGING_CATEGORY(TraceCategory)

}  // namespace Morrowfell
