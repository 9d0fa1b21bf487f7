// The browser, graph and help commands of the ribbon, passed on to their panes.
#include <shell/TMfApplicationUI.h>

#include <shell/BrowserAddress.h>
#include <shell/DesktopUrl.h>

#include <panes/TMfBrowser.h>
#include <panes/TMfGraphPaper.h>
#include <panes/TMfStockyard.h>

#include <corvale/CorvaleDLL.h>

#include <morrowfell/MorrowfellDLL.h>
#include <platform/Platform.h>

#include <QToolButton>

namespace Morrowfell {

// Connects the browser, graph, manual and insert commands to the objects that carry them out.
// WireForwardedCommands registers a step for most of them through OnExecute, and for many a test
// through OnUpdate that enables, checks or hides the command. The registered lambdas capture this,
// so they look at the panes and the document when they run, not when they are wired. Browser steps
// bring the browser on show before they act, and typed or fixed addresses go through address_.
bool TMfApplicationUI::IsURL(const std::string& text) { return BrowserAddress::IsURL(text); }

void TMfApplicationUI::ShowBrowser() {
  // The desktop is rearranged only while the browser is hidden, so a browser command given when it
  // is already on show leaves the user's layout as it is.
  if (!layout_.Visible(DockPanelId::browser)) ArrangeDesktop(news);
}

void TMfApplicationUI::BrowserReloadActionExecute() {
  ShowBrowser();
  // With an empty address there is nothing to navigate to, so the pane is only asked to update and
  // the method stops before Navigate.
  if (address_->IsEmpty()) {
    browser_->update();
    return;
  }
  // Reloading is done by navigating again, through the same call that GoToAddressActionExecute
  // makes; the first argument names the method that asked.
  address_->Navigate("TMfApplicationUI::BrowserReloadActionExecute", URLLoader::http_prefix);
}

void TMfApplicationUI::GoToAddressActionExecute() {
  ShowBrowser();
  address_->Navigate("TMfApplicationUI::GoToAddressActionExecute", "http://");
}

void TMfApplicationUI::WireForwardedCommands() {
  InstallDesktopOpener(*app_);
  // The help button is wired by its clicked signal instead of a CommandId. Its step is still
  // handed to Command, as the Enter key of the address is below, and not run directly in the slot.
  connect(ribbon_->HelpButton(), &QToolButton::clicked, this,
          [this] { Command([this] { app_->OpenHelpContents(); }); });
  // Wraps a browser step between showing the pane and showing the location. The location comes
  // last so that it is taken after the step has run. The inner lambda copies step, because the
  // parameter is gone once browse returns.
  auto browse = [this](CommandId name, std::function<void()> step) {
    OnExecute(name, [this, step] {
      ShowBrowser();
      step();
      address_->ShowLocation();
    });
  };
  browse(CommandId::BrowserBackAction, [this] { browser_->GoBack(); });
  browse(CommandId::BrowserForwardAction, [this] { browser_->GoForward(); });
  browse(CommandId::BrowserStopAction, [this] { browser_->StopLoading(); });
  OnExecute(CommandId::BrowserReloadAction, [this] { BrowserReloadActionExecute(); });
  // Takes a function instead of a finished string, so the address text is loaded when the command
  // runs and not while the commands are being wired.
  auto open = [this](CommandId name, std::function<std::string()> address) {
    OnExecute(name, [this, address] {
      ShowBrowser();
      address_->Open(address());
    });
  };
  open(CommandId::BrowseHomeAction, [this] { return ProductString(22563); });
  open(CommandId::BrowseMorrowfellAction, [] { return MorrowfellDLL::Instance().LoadString(1500); });
  address_->OnEnter([this] { Command([this] { GoToAddressActionExecute(); }); });

  // Both commands share one browser handler, which is passed the action and so can tell which of
  // them was chosen. Unlike ShowBrowser, this arranges the news desktop even when the browser is
  // already visible.
  for (CommandId name : {CommandId::ShowXMLProjectAction, CommandId::ShowXMLOutputAction}) {
    QAction* action = Action(name);
    OnExecute(name, [this, action] {
      ArrangeDesktop(news);
      browser_->XMLReportActionExecute(action);
    });
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }

  graph_paper_->SetApplication(app_);
  // Graphs: each command shows its kind of graph (the action's number) and is checked while that kind is shown.
  for (CommandId graph :
       {CommandId::GraphLoadDisplacementAction, CommandId::GraphChinPlotAction, CommandId::GraphFxVsDepthAction,
        CommandId::GraphFyVsDepthAction, CommandId::GraphFzVsDepthAction, CommandId::GraphMxVsDepthAction,
        CommandId::GraphMyVsDepthAction, CommandId::GraphMzVsDepthAction, CommandId::GraphSxVsDepthAction,
        CommandId::GraphSyVsDepthAction, CommandId::GraphSzVsDepthAction, CommandId::GraphSxyVsDepthAction}) {
    // Read once, while wiring, so the number must be in the action's data before this method runs;
    // data set later would not be seen. An action without data gives 0, as toInt() does for an
    // empty QVariant.
    const int kind = Action(graph)->data().toInt();
    // The kind is stored before the refresh, since RefreshGraph takes no argument and the new kind
    // has to be in place when it is called.
    OnExecute(graph, [this, kind] {
      graph_paper_->graph_kind = kind;
      graph_paper_->RefreshGraph();
    });
    OnUpdate(graph, [this, kind](QAction& a) { a.setChecked(graph_paper_->graph_kind == kind); });
  }
  OnExecute(CommandId::GraphOptionsAction, [this] { graph_paper_->GraphOptionsActionExecute(); });
  OnExecute(CommandId::ShowAllGraphLinesAction, [this] { graph_paper_->ShowAllActionExecute(); });
  OnExecute(CommandId::ShowNoGraphLinesAction, [this] { graph_paper_->ShowNoneActionExecute(); });

  // Manuals: one that cannot be opened is reported once and its command stays off for the run.
  const std::pair<CommandId, void (BaseApplication::*)()> manuals[] = {
      {CommandId::QuickStartGuideAction, &BaseApplication::OpenQuickStartGuide},
      {CommandId::UserManualAction, &BaseApplication::OpenUserManual},
      {CommandId::ReferenceManualAction, &BaseApplication::OpenReferenceManual}};
  for (const auto& [name, open] : manuals) {
    QAction* action = Action(name);
    // The execute and update lambdas outlive this pass of the loop and must see the same flag,
    // hence the shared pointer. Each manual gets a flag of its own, so a failure to open one
    // leaves the other two enabled.
    auto broken = std::make_shared<bool>(false);
    // The initialiser open = open copies the structured binding into the lambda; before C++20 a
    // structured binding cannot be captured by its plain name.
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
  for (CommandId name :
       {CommandId::InsertProjectInformationAction, CommandId::InsertMaterialAction, CommandId::InsertSectionAction,
        CommandId::InsertGeotechnicalConstituentAction, CommandId::InsertStructuralElementAction,
        CommandId::InsertGeometricalObjectAction, CommandId::InsertActionAction, CommandId::InsertDesignStandardAction,
        CommandId::InsertAlgorithmAction, CommandId::InsertScenarioAction, CommandId::InsertCalculationAction}) {
    QAction* action = Action(name);
    // The panel is shown first and the group opened in it afterwards. One stockyard handler serves
    // all these commands and is passed the action to tell them apart.
    OnExecute(name, [this, action] {
      ShowDockPanel(DockPanelId::stockyard);
      stockyard_->OpenPanelActionExecute(action);
      // Opening a panel departs from the chosen preset, so the desktop counts as custom from here
      // on and the custom desktop command becomes the checked one.
      current_desktop_ = custom;
    });
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }

  // Transforms that this product does not offer, and wizards of other products.
  for (CommandId name :
       {CommandId::Rotate90ClockwiseAction, CommandId::Rotate90AntiClockwiseAction, CommandId::Rotate180Action,
        CommandId::PileGroupWizardAction, CommandId::OffshorePileWizardAction, CommandId::ConversionWizardAction}) {
    // These commands are given no step here. Both properties are set again on each update, so a
    // command made visible elsewhere is hidden at the next one.
    OnUpdate(name, [](QAction& a) {
      a.setEnabled(false);
      a.setVisible(false);
    });
  }
  for (CommandId name : {CommandId::FlipCrossSectionAction, CommandId::FlipElevationAction}) {
    OnUpdate(name, [this](QAction& a) { a.setEnabled(app_->GetDocument() != nullptr); });
  }
}

}  // namespace Morrowfell
