// Tries a project tree drag between two running instances on a real display. The drag's data object
// travels through an X selection, as a drag's does, and is read on the far side by the tree's drop
// handler; the pointer itself is not driven.
//   DragTrial drag <flag file>   offers "Pad 1" from its project tree until the flag file appears
//   DragTrial drop               drops the offer twice onto its own tree and prints its items
#include <shell/App.h>

#include <panes/TMfProjectManager.h>
#include <services/DragFormats.h>

#include <actions/ForceAction.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QThread>

#include <filesystem>
#include <iostream>

using namespace Morrowfell;

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: DragTrial drag <flag file> | drop\n";
    return 2;
  }
  QMainWindow window;
  auto* tree = new TMfProjectManager(&window);
  window.setCentralWidget(tree);
  window.show();
  Corvale::RegisterXML();
  std::shared_ptr<BaseApplication> application = Corvale::App::Instance();
  tree->SetApplication(application);
  auto project = std::dynamic_pointer_cast<Corvale::Document>(application->NewDocument());
  if (!project) return 2;
  const std::string mode = argv[1];
  const QString instance = DragDropFormatNames::MimeType(DragDropFormatNames::instance);
  try {
    if (mode == "drag" && argc == 3) {
      auto pad = std::make_shared<ForceAction>("Pad 1", "");
      project->AddItem(pad, nullptr);
      tree->RefreshTree();
      tree->TreeControl()->setCurrentItem(tree->FindNode(pad.get()));
      QGuiApplication::clipboard()->setMimeData(tree->DragData(pad).release());
      std::cout << "offered: " << tree->SelectedItem()->Name() << "\n" << std::flush;
      QElapsedTimer timer;
      timer.start();
      while (!std::filesystem::exists(argv[2]) && timer.elapsed() < 20000) {
        qt.processEvents();
        QThread::msleep(20);
      }
      return 0;
    }
    if (mode == "drop") {
      QElapsedTimer timer;
      timer.start();
      auto offered = [&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat(instance);
      };
      while (!offered() && timer.elapsed() < 10000) {
        qt.processEvents();
        QThread::msleep(20);
      }
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      if (!data || !offered()) {
        std::cout << "nothing offered\n";
        return 1;
      }
      std::cout << "accepted: " << tree->DropTargetDragOver(*data) << "\n";
      tree->DropTargetDrop(*data);
      tree->DropTargetDrop(*data);
      QCoreApplication::sendPostedEvents(tree);
      for (const auto& item : project->Items()) std::cout << item->Type() << ": " << item->Name() << "\n";
      std::cout << "nodes: " << tree->TreeControl()->topLevelItem(0)->childCount() << "\n";
      return 0;
    }
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << "\n";
    return 1;
  }
  return 2;
}
