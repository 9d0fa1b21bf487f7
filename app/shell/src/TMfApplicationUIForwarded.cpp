// The browser, graph and help commands of the ribbon, passed on to their panes.
#include <shell/TMfApplicationUI.h>

#include <shell/DesktopUrl.h>

#include <panes/TMfBrowser.h>
#include <panes/TMfGraphPaper.h>
#include <panes/TMfStockyard.h>

#include <corvale/CorvaleDLL.h>

#include <morrowfell/MorrowfellDLL.h>
#include <platform/Platform.h>

#include <QLineEdit>
#include <QToolButton>

#include <iostream>

namespace Morrowfell {

bool TMfApplicationUI::IsURL(const std::string& text) {
  return text.find(URLLoader::http_prefix) != std::string::npos ||
         text.find(URLLoader::file_prefix) != std::string::npos ||
         text.find(URLLoader::ftp_prefix) != std::string::npos ||
         text.find(URLLoader::https_prefix) != std::string::npos;
}

void TMfApplicationUI::ShowBrowser() {
  if (!layout_.Visible(DockPanelId::browser)) ArrangeDesktop(news);
}

void TMfApplicationUI::ShowBrowserLocation() {
  address_box_->setEditText(QString::fromStdString(browser_->CurrentLocation()));
}

void TMfApplicationUI::NavigateToAddressBox(const char* source, const std::string& prefix) {
  std::string address = address_box_->currentText().toStdString();
  if (!IsURL(address)) {
    address = prefix + address;
    std::clog << source << " - URL changed to: " << address << '\n';
  }
  browser_->Navigate(address);
  ShowBrowserLocation();
}

void TMfApplicationUI::BrowserReloadActionExecute() {
  ShowBrowser();
  if (address_box_->currentText().isEmpty()) {
    browser_->update();
    return;
  }
  NavigateToAddressBox("TMfApplicationUI::BrowserReloadActionExecute", URLLoader::http_prefix);
}

void TMfApplicationUI::GoToAddressActionExecute() {
  ShowBrowser();
  NavigateToAddressBox("TMfApplicationUI::GoToAddressActionExecute", "http://");
}

void TMfApplicationUI::WireForwardedCommands() {
  InstallDesktopOpener(*app_);
  connect(ribbon_->HelpButton(), &QToolButton::clicked, this,
          [this] { Command([this] { app_->OpenHelpContents(); }); });
  auto browse = [this](const char* name, std::function<void()> step) {
    OnExecute(name, [this, step] {
      ShowBrowser();
      step();
      ShowBrowserLocation();
    });
  };
  browse("BrowserBackAction", [this] { browser_->GoBack(); });
  browse("BrowserForwardAction", [this] { browser_->GoForward(); });
  browse("BrowserStopAction", [this] { browser_->StopLoading(); });
  OnExecute("BrowserReloadAction", [this] { BrowserReloadActionExecute(); });
  browse("BrowseHomeAction", [this] { browser_->Navigate(ProductString(22563)); });
  browse("BrowseMorrowfellAction", [this] { browser_->Navigate(MorrowfellDLL::Instance().LoadString(1500)); });
  if (QLineEdit* edit = address_box_->lineEdit()) {
    connect(edit, &QLineEdit::returnPressed, this, [this] { Command([this] { GoToAddressActionExecute(); }); });
  }

  for (const char* name : {"ShowXMLProjectAction", "ShowXMLOutputAction"}) {
    QAction* action = Action(name);
    OnExecute(name, [this, action] {
      ArrangeDesktop(news);
      browser_->XMLReportActionExecute(action);
    });
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }

  // Graphs: each command shows its kind of graph and is checked while that kind is shown.
  const std::pair<const char*, int> graphs[] = {
      {"GraphLoadDisplacementAction", 0}, {"GraphChinPlotAction", 1},   {"GraphFxVsDepthAction", 3},
      {"GraphFyVsDepthAction", 4},        {"GraphFzVsDepthAction", 5},  {"GraphMxVsDepthAction", 6},
      {"GraphMyVsDepthAction", 7},        {"GraphMzVsDepthAction", 8},  {"GraphSxVsDepthAction", 9},
      {"GraphSyVsDepthAction", 10},       {"GraphSzVsDepthAction", 11}, {"GraphSxyVsDepthAction", 12}};
  for (const auto& [name, kind] : graphs) {
    Action(name)->setCheckable(true);
    OnExecute(name, [this, kind = kind] {
      graph_paper_->graph_kind = kind;
      graph_paper_->RefreshGraph();
    });
    OnUpdate(name, [this, kind = kind](QAction& a) { a.setChecked(graph_paper_->graph_kind == kind); });
  }

  // Manuals: one that cannot be opened is reported once and its command stays off for the run.
  const std::pair<const char*, void (BaseApplication::*)()> manuals[] = {
      {"QuickStartGuideAction", &BaseApplication::OpenQuickStartGuide},
      {"UserManualAction", &BaseApplication::OpenUserManual},
      {"ReferenceManualAction", &BaseApplication::OpenReferenceManual}};
  for (const auto& [name, open] : manuals) {
    QAction* action = Action(name);
    auto broken = std::make_shared<bool>(false);
    OnExecute(name, [this, open = open, broken] {
      try {
        ((*app_).*open)();
      } catch (const std::exception& e) {
        *broken = true;
        Broadcast(e.what(), Message::error);
      }
    });
    OnUpdate(name, [broken](QAction& a) { a.setEnabled(!*broken); });
    (void)action;
  }

  // Insert commands open the stockyard on the matching group.
  for (const char* name : {"InsertProjectInformationAction", "InsertMaterialAction", "InsertSectionAction",
                           "InsertGeotechnicalConstituentAction", "InsertStructuralElementAction",
                           "InsertGeometricalObjectAction", "InsertActionAction", "InsertDesignStandardAction",
                           "InsertAlgorithmAction", "InsertScenarioAction", "InsertCalculationAction"}) {
    QAction* action = Action(name);
    OnExecute(name, [this, action] {
      ShowDockPanel(DockPanelId::stockyard);
      stockyard_->OpenPanelActionExecute(action);
      current_desktop_ = custom;
    });
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }

  // Transforms that this product does not offer, and wizards of other products.
  for (const char* name : {"Rotate90ClockwiseAction", "Rotate90AntiClockwiseAction", "Rotate180Action",
                           "PileGroupWizardAction", "OffshorePileWizardAction", "ConversionWizardAction"}) {
    if (QAction* action = Action(name)) {
      action->setVisible(false);
      OnUpdate(name, [](QAction& a) {
        a.setEnabled(false);
        a.setVisible(false);
      });
    }
  }
  for (const char* name : {"FlipCrossSectionAction", "FlipElevationAction"}) {
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }
}

}  // namespace Morrowfell
