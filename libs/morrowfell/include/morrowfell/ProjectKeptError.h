#pragma once
// What OpenDocument throws when the person keeps the open project at the save question: the caller
// ends its command quietly, where any other Error is reported.

#include <platform/Error.h>

namespace Morrowfell {

class ProjectKeptError : public Error {
 public:
  using Error::Error;
};

}  // namespace Morrowfell
