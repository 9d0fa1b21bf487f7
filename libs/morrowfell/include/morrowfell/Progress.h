#pragma once
// Long work on the program's one thread (reading a large project) tells how far it has come. The
// program listens, moves its progress bar and lets its window paint; without a listener the reports
// cost a test and nothing more.

#include <cstddef>
#include <functional>

namespace Morrowfell {

class Progress {
 public:
  // done of total steps; a total of 0 means "busy, amount unknown". A report with done == total ends
  // the work.
  using Listener = std::function<void(std::size_t done, std::size_t total)>;

  // The program's listener; an empty one stops listening.
  static void SetListener(Listener listener);
  static void Report(std::size_t done, std::size_t total);
};

}  // namespace Morrowfell
