// Tries cut, copy and paste of an item between two running instances on a real display:
//   ClipboardTrial copy <flag file>   cuts "Pad 1" out of its own project and keeps
//                                     the clipboard alive until the flag file appears
//   ClipboardTrial paste              pastes twice into its own project and prints its items
#include <shell/App.h>
#include <services/ClipboardHandler.h>

#include <actions/ForceAction.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QThread>

#include <filesystem>
#include <iostream>

using namespace Morrowfell;

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: ClipboardTrial copy <flag file> | paste\n";
    return 2;
  }
  QMainWindow window;  // a real window, so the instance owns a selection on the display
  window.show();
  Corvale::RegisterXML();
  std::shared_ptr<BaseApplication> application = Corvale::App::Instance();
  auto project = std::dynamic_pointer_cast<Corvale::Document>(application->NewDocument());
  if (!project) return 2;
  ClipboardHandler::Instance().SetApplication(application);
  const std::string mode = argv[1];
  try {
    if (mode == "copy" && argc == 3) {
      auto pad = std::make_shared<ForceAction>("Pad 1", "");
      project->AddItem(pad, nullptr);
      ClipboardHandler::Instance().CutItem(pad);
      std::cout << "after cut: " << project->Items().size() << " items\n" << std::flush;
      QElapsedTimer timer;
      timer.start();
      while (!std::filesystem::exists(argv[2]) && timer.elapsed() < 20000) {
        qt.processEvents();
        QThread::msleep(20);
      }
      return 0;
    }
    if (mode == "paste") {
      QElapsedTimer timer;
      timer.start();
      while (!ClipboardHandler::Instance().CanPaste() && timer.elapsed() < 10000) {
        qt.processEvents();
        QThread::msleep(20);
      }
      std::cout << "can paste: " << ClipboardHandler::Instance().CanPaste() << "\n";
      ClipboardHandler::Instance().PasteItem();
      ClipboardHandler::Instance().PasteItem();
      for (const auto& item : project->Items()) std::cout << item->Type() << ": " << item->Name() << "\n";
      return 0;
    }
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << "\n";
    return 1;
  }
  return 2;
}
