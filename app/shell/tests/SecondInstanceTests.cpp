#include <shell/SecondInstance.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// A helper program that writes each argument it was given on its own line, then a final marker line.
struct Recorder {
  std::filesystem::path folder;
  std::filesystem::path program;
  std::filesystem::path output;

  Recorder() {
    folder = std::filesystem::temp_directory_path() / ("corvale-argv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    program = folder / "recorder";
    output = folder / "arguments.txt";
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << output.string()
                           << ".part\"\necho '<end>' >> \"" << output.string() << ".part\"\nmv \"" << output.string()
                           << ".part\" \"" << output.string() << "\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  ~Recorder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::vector<std::string> Arguments() {
    // The launched program runs on its own: on a busy machine it may take a while to start. The
    // bound only keeps a program that never writes from hanging the test.
    for (int i = 0; i < 4800 && !std::filesystem::exists(output); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::ifstream in(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(output);
    return lines;
  }
};

}  // namespace

TEST(SecondInstance, EachPathArrivesAsExactlyOneArgument) {
  Recorder recorder;
  for (const std::string path : {"/tmp/a b.cvx", "/tmp/x\" -y \"z.cvx", "/tmp/semi;colon $HOME.cvx"}) {
    std::string error;
    ASSERT_TRUE(Morrowfell::LaunchDetached(recorder.program.string(), {path}, error)) << error;
    EXPECT_EQ(recorder.Arguments(), (std::vector<std::string>{path, "<end>"})) << path;
  }
  std::string error;
  ASSERT_TRUE(Morrowfell::LaunchDetached(recorder.program.string(), {}, error)) << error;
  EXPECT_EQ(recorder.Arguments(), std::vector<std::string>{"<end>"});
}

TEST(SecondInstance, AProgramThatCannotStartGivesTheSystemsReason) {
  std::string error;
  EXPECT_FALSE(Morrowfell::LaunchDetached("/nonexistent/corvale", {"a.cvx"}, error));
  EXPECT_FALSE(error.empty());
}
