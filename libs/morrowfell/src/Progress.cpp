#include <morrowfell/Progress.h>

#include <utility>

namespace Morrowfell {

namespace {

Progress::Listener& TheListener() {
  static Progress::Listener listener;
  return listener;
}

}  // namespace

void Progress::SetListener(Listener listener) { TheListener() = std::move(listener); }

void Progress::Report(std::size_t done, std::size_t total) {
  if (const auto& listener = TheListener()) listener(done, total);
}

}  // namespace Morrowfell
