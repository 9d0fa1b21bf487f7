#include <ui/CommandGuard.h>

#include <QMessageBox>

#include <exception>

namespace Morrowfell::UI {

namespace {
CommandGuard::Reporter& CurrentReporter() {
  static CommandGuard::Reporter reporter;
  return reporter;
}
}  // namespace

void CommandGuard::SetReporter(Reporter reporter) { CurrentReporter() = std::move(reporter); }

void CommandGuard::Report(const std::string& text) {
  if (CurrentReporter()) {
    CurrentReporter()(text);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), QString::fromStdString(text));
}

bool CommandGuard::Run(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("unknown error");
  }
  return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  CommandGuard::Run([&] { result = QApplication::notify(receiver, event); });
  return result;
}

}  // namespace Morrowfell::UI
