// The main window's start-up and shut-down, document commands and recent projects.
#include <shell/TMfApplicationUI.h>

#include <shell/ErrorLog.h>
#include <shell/RecentProjects.h>
#include <shell/SecondInstance.h>
#include <shell/TMfSplashScreen.h>
#include <shell/Trace.h>

#include <dialogs/FileBoxes.h>
#include <dialogs/ProgramOptionsBox.h>
#include <drawing/TMfDrawingBoard.h>
#include <panes/TMfBrowser.h>
#include <panes/TMfStockyard.h>

#include <morrowfell/ProjectKeptError.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <ui/CommandGuard.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include <filesystem>

namespace Morrowfell {

namespace {
void Pump() { QCoreApplication::processEvents(); }

// Why a path given to open yields no project: it names a folder or nothing at all.
std::string NoProjectFileText(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "'" + path.string() + "' is a folder, not a project file";
  if (std::filesystem::exists(path, error)) return "'" + path.string() + "' is not a project file";
  return "The project file '" + path.string() + "' does not exist";
}
}  // namespace

// ---------------------------------------------------------------- start-up and shut-down

void TMfApplicationUI::FormCreate() {
  qCDebug(TraceCategory) << "TMfApplicationUI::FormCreate";
  SignalManager::Instance().AppStarted(app_);
  // Options that cannot be read leave the factory ones, said once; start-up goes on without them.
  try {
    app_->LoadUserOptions();
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::warning);
  }
  if (const std::string refused = app_->RefusedUserOptionsText(); !refused.empty()) {
    Broadcast(refused, Message::warning);
  }
  try {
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
    if (app_->HasMRUFile()) recent_->Load(app_->MRUFile());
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
  try {
    application->LoadUserOptions();
  } catch (const std::exception&) {
    // FormCreate has told the person already; the factory options stay.
  }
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
    // A file that cannot be opened is told in a box, since the start-up desktop may not show the
    // message board, and the window still opens.
    try {
      if (app_->OpenDocument(path)) {
        app_->startup_view = normal;
        opened = true;
      } else {
        ReportAtStartup(NoProjectFileText(path));
      }
    } catch (const std::exception& e) {
      ReportAtStartup(e.what());
    }
  }
  if (!opened && app_->create_document_on_startup) app_->NewDocument();
}

void TMfApplicationUI::ReportAtStartup(const std::string& text) {
  Broadcast(text, Message::error);
  UI::CommandGuard::Report(text);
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
    // The file is chosen and read before the open project is asked about and closed: Cancel in
    // the box or at the save question, or a file that cannot be read, leaves it as it was.
    OpenProjectBox box(ProductString(22739));
    if (box.Execute() != 1) return;
    const std::string path = box.FileName();
    std::shared_ptr<BaseDocument> opened;
    for (;;) {
      try {
        opened = app_->OpenDocument(path);
        break;
      } catch (const BaseDocument::NoPathError&) {
        AppSaveAsDefaultFileActionExecute();  // a project never saved, to be saved: then ask again
      }
    }
    if (opened) {
      AddRecentProject(Morrowfell::RecentProjects::NativePath(path));
    } else {
      Broadcast(NoProjectFileText(path), Message::error);
      if (!app_->GetDocument()) app_->NewDocument();
    }
    drawing_board_->RefreshLayout();
  } catch (const ProjectKeptError&) {
    // The person kept the open project at the save question: nothing else happens.
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

void TMfApplicationUI::AppSaveActionExecute() {
  const auto document = app_->GetDocument();
  if (!document) return;
  try {
    // The person may keep a file that changed on disk: then nothing was saved.
    if (!app_->SaveDocument()) return;
  } catch (const BaseDocument::NoPathError&) {
    AppSaveAsDefaultFileActionExecute();
    return;
  }
  AddRecentProject(Morrowfell::RecentProjects::NativePath(document->Path().string()));
}

void TMfApplicationUI::AppSaveAsDefaultFileActionExecute() {
  const auto document = app_->GetDocument();
  if (!document) return;
  SaveProjectAsBox box(ProductString(22740), ProductString(22741), document->Path().string());
  if (box.Execute() != 1) return;
  if (!app_->SaveDocumentAs(box.FileName())) return;
  AddRecentProject(Morrowfell::RecentProjects::NativePath(box.FileName()));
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
  AddRecentProject(Morrowfell::RecentProjects::NativePath(box.FileName()));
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

QStringList TMfApplicationUI::RecentProjects() const { return recent_->Paths(); }

void TMfApplicationUI::AddRecentProject(const std::string& path) { recent_->Add(path); }

void TMfApplicationUI::RemoveRecentProject(const std::string& path) { recent_->Remove(path); }

void TMfApplicationUI::SaveRecentProjects() { recent_->Save(); }

void TMfApplicationUI::ApplicationMenuExtraPaneItemClick(int index) {
  DockingControllerUpdate update(layout_);
  auto* item = ribbon_->Menu()->ExtraPane()->item(index);
  if (!item) return;
  const std::string path = item->text().toStdString();
  try {
    // Read before the open project is closed: a file that cannot be read, or is gone, leaves it.
    if (app_->OpenDocument(path)) {
      AddRecentProject(path);
    } else {
      Broadcast(NoProjectFileText(path), Message::error);
      if (!app_->GetDocument()) app_->NewDocument();
      RemoveRecentProject(path);
    }
  } catch (const std::exception& e) {
    Broadcast(e.what(), Message::error);
  }
}

}  // namespace Morrowfell
