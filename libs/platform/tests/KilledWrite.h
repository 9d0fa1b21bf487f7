#pragma once
// A write killed in its window, as a power cut or SIGKILL leaves it: a child process writes the file
// under a file size limit, which kills it with SIGXFSZ halfway through the temporary file. Shared by
// the tests of the layers that tidy up after such writes.

#include <platform/SafeFile.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Morrowfell::Testing {

// True when the child writing the file was killed in the middle of it.
inline bool KillAWriteOf(const std::filesystem::path& file) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
      WriteFileSafely(file, std::string(1 << 20, 'k'));
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace Morrowfell::Testing
