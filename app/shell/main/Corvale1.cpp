// The program's entry: the one application object, the main window, and the event loop.
#include <shell/App.h>
#include <shell/TMfApplicationUI.h>

#include <ui/CommandGuard.h>

#include <morrowfell/SoundBlaster.h>
#include <platform/ResourceTable.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

extern const Morrowfell::ResourceTable corvale1_resources;

namespace Morrowfell {
const ResourceTable& ProgramResources() { return corvale1_resources; }
}  // namespace Morrowfell

namespace {
// Made before the event loop and kept for the whole run.
const std::shared_ptr<Morrowfell::Corvale::App> application = Morrowfell::Corvale::App::Instance();
}  // namespace

int main(int argc, char** argv) {
  using namespace Morrowfell;
  UI::GuardedApplication qt(argc, argv);
  // The caption of the failure boxes: the platform's own title, before the product's is set.
  const QString title = QCoreApplication::applicationName();
  try {
    // The desktop's bell for warnings, errors and a drag dropped nowhere; a new tree node stays silent,
    // since a bell for each of them would ring on every item made.
    SoundBlaster::Instance().SetPlayer([](int sound) {
      if (sound > 0) QApplication::beep();
    });
    application->SetSavePrompt([](const BaseDocument& document) {
      const QString name = document.Path().empty() ? QString("the new project")
                                                   : QString::fromStdString(document.Path().filename().string());
      const auto answer = QMessageBox::question(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                                QString("Save the changes to %1?").arg(name),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      if (answer == QMessageBox::Yes) return BaseApplication::SaveAnswer::yes;
      if (answer == QMessageBox::No) return BaseApplication::SaveAnswer::no;
      return BaseApplication::SaveAnswer::cancel;
    });
    application->SetOverwritePrompt([](const BaseDocument&, const std::filesystem::path& file) {
      const auto answer = QMessageBox::warning(QApplication::activeWindow(), QCoreApplication::applicationName(),
                                               QString::fromStdString(BaseApplication::OverwritePromptText(file)),
                                               QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
      return answer == QMessageBox::Save;
    });
    TMfApplicationUI window(application);
    window.FormCreate();
    // Maximised; without a window manager the screen's size gives the same.
    if (auto* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QCoreApplication::processEvents();
    qt.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(QApplication::activeWindow(), title, QString::fromUtf8(e.what()));
  } catch (...) {
    QMessageBox::critical(QApplication::activeWindow(), title, "WinMain");
  }
  return 0;
}
