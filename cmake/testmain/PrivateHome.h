#pragma once
// Every test process gets a private home: HOME and the XDG folders point under the build tree, so no test
// ever touches a person's real configuration or data, and parallel test processes never share files.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace mf_test {

inline std::filesystem::path MakePrivateHome(const char* argv0) {
  const auto stem = std::filesystem::path(argv0).filename().string();
  auto root = std::filesystem::path(MF_TEST_ROOT) / (stem + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  for (const char* sub : {"config", "state", "data", "runtime"}) {
    std::filesystem::create_directories(root / sub);
  }
  std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  ::setenv("HOME", root.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return root;
}

inline void RemovePrivateHome(const std::filesystem::path& home) {
  if (std::getenv("MF_KEEP_TEST_HOME") == nullptr) {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
}

}  // namespace mf_test
