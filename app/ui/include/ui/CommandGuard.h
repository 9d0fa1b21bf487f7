#pragma once
// The one guard every action handler, event handler and signal slot of the program goes through:
// Qt cannot carry an exception through its event loop, so an escaping exception is reported here
// and the program runs on.

#include <QApplication>

#include <functional>
#include <string>

namespace Morrowfell::UI {

class CommandGuard {
 public:
  // Shows the text of an exception that reached the guard; a message box by default.
  typedef std::function<void(const std::string& text)> Reporter;

  // Runs the command; a std::exception is reported with its text, anything else as "unknown error".
  // Returns false when the command ended with an exception.
  static bool Run(const std::function<void()>& command);
  static void SetReporter(Reporter reporter);
  static void Report(const std::string& text);
};

// The program's application object: every event delivered by Qt passes the guard.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace Morrowfell::UI
