// The main window's start-up and shut-down, document commands and recent projects.
#include <shell/TMfApplicationUI.h>

#include <shell/ErrorLog.h>
#include <shell/SecondInstance.h>
#include <shell/TMfSplashScreen.h>

#include <dialogs/FileBoxes.h>
#include <dialogs/ProgramOptionsBox.h>
#include <drawing/TMfDrawingBoard.h>
#include <panes/TMfBrowser.h>
#include <panes/TMfStockyard.h>

#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>

#include <filesystem>
#include <fstream>

namespace Morrowfell {

namespace {
void Pump() { QCoreApplication::processEvents(); }
}  // namespace

std::string TMfApplicationUI::NativePath(const std::string& path) const {
  return std::filesystem::path(path).make_preferred().string();
}

// ---------------------------------------------------------------- start-up and shut-down

void TMfApplicationUI::FormCreate() {
  qDebug() << "TMfApplicationUI::FormCreate";
  SignalManager::Instance().AppStarted(app_);
  try {
    app_->LoadUserOptions();
    if (app_->write_program_log) OpenErrorLog(*app_);
    if (app_->show_splash_screen) ShowSplashScreen();
    RunStartupSteps();
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::critical);
  }
  QCoreApplication::setApplicationName(QString::fromStdString(ProductString(22545)));
  Pump();
  for (const auto& [name, text] :
       {std::pair{CommandId::BrowseHomeAction, 22755}, std::pair{CommandId::AppAboutAction, 22756}}) {
    const QString caption = QString::fromStdString(ProductString(text));
    SetCaption(*Action(name), caption);
  }
  drawing_board_->CreateDrawingParts();
  try {
    if (app_->HasMRUFile()) {
      std::ifstream file(app_->MRUFile());
      if (!file) throw Error("Could not read the recent-projects file '" + app_->MRUFile().string() + "'");
      std::vector<std::string> lines;
      for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
      }
      for (auto it = lines.rbegin(); it != lines.rend(); ++it) AddRecentProject(*it);
    }
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::warning);
  }
  UpdateCaption("");
  OpenCommandLineDocuments();
  ArrangeDesktop(app_->startup_view);
  stockyard_->NavBarActiveGroupChanged(this);
  SignalManager::Instance().VisualAppearanceChanged(app_->visual_appearance);
  browser_->ShowHomePage();
}

void TMfApplicationUI::RunStartupSteps() {
  const auto application = app_;
  application->LoadUserOptions();
  Pump();
  application->RegisterItems();
  Pump();
  application->RegisterGraphics();
  Pump();
  application->RegisterInspectors();
  Pump();
  application->RegisterManuals();
  Pump();
  application->RegisterXML();
  Pump();
  application->RegisterExtras();
  Pump();
  Pump();
}

void TMfApplicationUI::OpenCommandLineDocuments() {
  bool opened = false;
  bool options_ended = false;
  for (const QString& argument : arguments_) {
    // Only "-" marks an option here, since every absolute path starts with "/"; "--" ends options.
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    if (argument.isEmpty() || (!options_ended && argument.startsWith('-'))) continue;
    const std::filesystem::path path(argument.toStdString());
    // A file that cannot be read is reported and the window still opens.
    try {
      std::error_code error;
      if (!std::filesystem::exists(path, error)) continue;
      if (app_->OpenDocument(path)) {
        app_->startup_view = normal;
        opened = true;
      }
    } catch (const std::exception& e) {
      Broadcast(e.what(), Message::error);
    }
  }
  if (!opened && app_->create_document_on_startup) app_->NewDocument();
}

void TMfApplicationUI::ShowSplashScreen() {
  // No owner, so it stands on its own on the desktop; the window keeps it until the program ends.
  splash_ = std::make_unique<TMfSplashScreen>();
  splash_->show();
  Pump();
}

void TMfApplicationUI::FormShow() {
  ribbon_->SetActiveTab(ribbon_->Tab("HomeTab"));
  SignalManager::Instance().InitialiseDisplay(static_cast<WindowHandle>(winId()));
}

void TMfApplicationUI::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    Command([this] { FormShow(); });
  }
}

bool TMfApplicationUI::FormCloseQuery() {
  for (;;) {
    try {
      return app_->CloseDocument();
    } catch (const BaseDocument::NoPathError&) {
      AppSaveAsDefaultFileActionExecute();
    }
  }
}

void TMfApplicationUI::FormClose() {
  SaveRecentProjects();
  CloseErrorLog();
  ArrangeDesktop(normal);
}

void TMfApplicationUI::closeEvent(QCloseEvent* event) {
  bool can_close = false;
  Command([&] { can_close = FormCloseQuery(); });
  if (!can_close) {
    event->ignore();
    return;
  }
  Command([this] { FormClose(); });
  event->accept();
}

// ---------------------------------------------------------------- document commands

void TMfApplicationUI::RunSaveAsLoop(const std::function<void()>& step) {
  for (;;) {
    try {
      step();
      return;
    } catch (const BaseDocument::NoPathError&) {
      AppSaveAsDefaultFileActionExecute();
    }
  }
}

void TMfApplicationUI::AppNewActionExecute() {
  DockingControllerUpdate update(layout_);
  try {
    if (!app_->GetDocument()) {
      app_->NewDocument();
    } else {
      StartNewInstance(*app_, "");
    }
  } catch (const BaseDocument::NoPathError&) {
    AppSaveAsDefaultFileActionExecute();
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

void TMfApplicationUI::AppOpenActionExecute() {
  DockingControllerUpdate update(layout_);
  try {
    if (app_->GetDocument()) AppCloseActionExecute();
    OpenProjectBox box(ProductString(22739));
    if (box.Execute() != 1) return;
    const std::string path = box.FileName();
    const auto current = app_->GetDocument();
    if (current && current->IsModified()) {
      StartNewInstance(*app_, path);
      return;
    }
    if (app_->OpenDocument(path)) {
      AddRecentProject(NativePath(path));
    } else {
      app_->NewDocument();
    }
    drawing_board_->RefreshLayout();
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

void TMfApplicationUI::AppSaveActionExecute() {
  const auto document = app_->GetDocument();
  if (!document) return;
  try {
    app_->SaveDocument();
  } catch (const BaseDocument::NoPathError&) {
    AppSaveAsDefaultFileActionExecute();
    return;
  }
  AddRecentProject(NativePath(document->Path().string()));
}

void TMfApplicationUI::AppSaveAsDefaultFileActionExecute() {
  const auto document = app_->GetDocument();
  if (!document) return;
  SaveProjectAsBox box(ProductString(22740), ProductString(22741), document->Path().string());
  if (box.Execute() != 1) return;
  app_->SaveDocumentAs(box.FileName());
  AddRecentProject(NativePath(box.FileName()));
}

void TMfApplicationUI::AppCloseActionExecute() {
  RunSaveAsLoop([this] { app_->CloseDocument(); });
}

void TMfApplicationUI::AppExitActionExecute() {
  bool closed = false;
  RunSaveAsLoop([&] { closed = app_->CloseDocument(); });
  if (closed) close();
}

void TMfApplicationUI::ImportExecute() {
  OpenProjectBox box(ProductString(22742), ProductString(22743), ProductString(22744));
  if (box.Execute() != 1) return;
  app_->OpenDocument(box.FileName());
  AddRecentProject(NativePath(box.FileName()));
}

// Export writes a copy of the project; the open project keeps its own file, its modified flag and
// its place in the recent list, so that the next Save still goes to the project's own file.
void TMfApplicationUI::ExportExecute() {
  if (!app_->GetDocument()) return;
  SaveProjectAsBox box(ProductString(22745), ProductString(22746), ProductString(22747), "");
  if (box.Execute() != 1) return;
  try {
    app_->ExportDocument(box.FileName());
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

void TMfApplicationUI::AppOptionsActionExecute() {
  ProgramOptionsBox box(*app_, 24);
  box.Execute();
}

// ---------------------------------------------------------------- recent projects

QStringList TMfApplicationUI::RecentProjects() const {
  QStringList paths;
  auto* list = ribbon_->Menu()->ExtraPane();
  for (int i = 0; i < list->count(); ++i) paths << list->item(i)->text();
  return paths;
}

void TMfApplicationUI::AddRecentProject(const std::string& path) {
  RemoveRecentProject(path);
  ribbon_->Menu()->ExtraPane()->insertItem(0, QString::fromStdString(NativePath(path)));
  SaveRecentProjects();
}

void TMfApplicationUI::RemoveRecentProject(const std::string& path) {
  auto* list = ribbon_->Menu()->ExtraPane();
  const QString native = QString::fromStdString(NativePath(path));
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == native) {
      delete list->takeItem(i);
      break;
    }
  }
  SaveRecentProjects();
}

void TMfApplicationUI::SaveRecentProjects() {
  const std::filesystem::path file = app_->MRUFile();
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::out | std::ios::trunc);
  for (const QString& path : RecentProjects()) out << path.toStdString() << '\n';
  out.close();
  if (!out) throw Error("Could not write the recent-projects file '" + file.string() + "'");
}

void TMfApplicationUI::ApplicationMenuExtraPaneItemClick(int index) {
  DockingControllerUpdate update(layout_);
  auto* item = ribbon_->Menu()->ExtraPane()->item(index);
  if (!item) return;
  const std::string path = item->text().toStdString();
  try {
    if (app_->OpenDocument(path)) {
      AddRecentProject(path);
    } else {
      app_->NewDocument();
      RemoveRecentProject(path);
    }
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

}  // namespace Morrowfell
