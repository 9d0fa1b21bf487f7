#include <shell/SecondInstance.h>

#include <services/TagReplacement.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <QCoreApplication>
#include <QProcess>

namespace Morrowfell {

namespace {

InstanceLauncher& Launcher() {
  static InstanceLauncher launcher;
  return launcher;
}

bool Launch(const std::string& program, const std::vector<std::string>& arguments, std::string& error) {
  if (Launcher()) return Launcher()(program, arguments, error);
  return LaunchDetached(program, arguments, error);
}

}  // namespace

bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments, std::string& error) {
  QProcess process;
  process.setProgram(QString::fromStdString(program));
  QStringList list;
  for (const auto& argument : arguments) list << QString::fromStdString(argument);
  process.setArguments(list);
  if (process.startDetached()) return true;
  error = process.errorString().toStdString();
  return false;
}

void SetInstanceLauncher(InstanceLauncher launcher) { Launcher() = std::move(launcher); }

void StartNewInstance(const BaseApplication& application, const std::string& path) {
  std::string program = QCoreApplication::applicationFilePath().toStdString();
  if (program.empty()) program = application.FileName().string();
  std::vector<std::string> arguments;
  if (!path.empty()) arguments.push_back(std::filesystem::path(path).string());
  std::string error;
  std::shared_ptr<Message> message;
  if (Launch(program, arguments, error)) {
    std::string text = MorrowfellDLL::Instance().LoadString(1513);
    SubstituteTag(text, "<App/>", ApplicationName(application));
    message = std::make_shared<LeafMessage>(text, Message::information);
  } else {
    message = std::make_shared<LeafMessage>(error, Message::error);
  }
  SignalManager::Instance().Broadcast(message, false);
}

}  // namespace Morrowfell
