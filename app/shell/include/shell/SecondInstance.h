#pragma once
// Starting another instance of the program, which is how one running program hands over a second
// project (one project per instance).

#include <functional>
#include <string>
#include <vector>

namespace Morrowfell {

class BaseApplication;

// Starts the program with the arguments, without a shell; false and the reason when it cannot.
typedef std::function<bool(const std::string& program, const std::vector<std::string>& arguments, std::string& error)>
    InstanceLauncher;

void SetInstanceLauncher(InstanceLauncher launcher);

// The launcher used when none is set: a detached process given the argument list as it is.
bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments, std::string& error);

// Starts the program with the path as its one argument (none when empty) and broadcasts an
// information message, or an error message with the system's reason.
void StartNewInstance(const BaseApplication& application, const std::string& path);

}  // namespace Morrowfell
