/*
 * Checks the main window from outside: how commands, desktops, dock panels, ribbon, status bar and
 * selectors answer to the application and to signals. A test calls Start for the window, acts
 * through a command, a direct call, the application or SignalManager, and reads the result back
 * from the window. Layout gives the model of panel places and visibility, while DockPanel gives
 * the widgets that follow it. Enabled and checked states are refreshed by update handlers, so
 * tests call Update between a change and a look at an action's new state. Desktop 7 is the custom
 * one, reached when panels change outside a desktop command.
 */
#include "ShellFixture.h"

#include <services/VisualStyles.h>
#include <ui/StatusPanels.h>

#include <drawing/TMfDrawingBoard.h>
#include <panes/TMfMessageBoard.h>

#include <boreholes/Borehole.h>
#include <morrowfell/KeyboardPress.h>
#include <project/ConstructionSite.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <set>

namespace shell_test {

// Walks one window through four document states in a fixed order, since each state is built from
// the one before it.
TEST_F(ShellTest, DocumentCommandsEnableAsTheProjectAllows) {
  auto& ui = Start();
  struct Expect {
    CommandId action;
    // One column per state, in the order check numbers them: 0 is no document, 1 a new one without
    // a file, 2 one just saved, 3 one changed after the save.
    bool none, fresh, saved_unmodified, saved_modified;
  };
  const Expect rules[] = {
      {CommandId::AppNewAction, true, false, false, false},
      {CommandId::AppOpenAction, true, true, true, true},
      {CommandId::AppOpenRecentAction, true, false, false, false},
      {CommandId::AppSaveAction, false, false, false, true},
      {CommandId::AppSaveAsDefaultFileAction, false, true, true, true},
      {CommandId::AppCloseAction, false, true, true, true},
      {CommandId::AppImportAction, true, false, false, false},
      {CommandId::AppExportAction, true, true, true, true},
  };
  // Updates first, because enabled states go stale when the document changes. The state number
  // picks the column: for AppSaveAction expected[3] is true, while 0 to 2 give false.
  auto check = [&](int state) {
    Update();
    for (const auto& rule : rules) {
      const bool expected[] = {rule.none, rule.fresh, rule.saved_unmodified, rule.saved_modified};
      EXPECT_EQ(ui.Action(rule.action)->isEnabled(), expected[state]) << rule.action << " in state " << state;
    }
  };
  check(0);
  app->NewDocument();
  app->GetDocument()->SetModified(true);  // modified but never saved: still no Save
  check(1);
  // Gives the document a file and leaves it unmodified, so Save stays disabled.
  app->SaveDocumentAs(folder / "p.cvx");
  check(2);
  // The same flag as in state 1 now enables Save, because the document has a file to go to.
  app->GetDocument()->SetModified(true);
  check(3);
}

// Shows that the handlers run without an explicit Update once the event loop has nothing left to
// do.
TEST_F(ShellTest, UpdateHandlersRunWhenTheEventLoopGoesIdle) {
  auto& ui = Start();
  Update();
  ASSERT_TRUE(ui.Action(CommandId::AppNewAction)->isEnabled());
  app->NewDocument();
  EXPECT_TRUE(ui.Action(CommandId::AppNewAction)->isEnabled());  // not yet: nothing ran
  {
    // A real event loop, which waits for events and so goes idle.
    QEventLoop loop;
    // The timer is what ends exec; until it fires, the loop has 200 ms in which to run out of
    // events and start the handlers.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_FALSE(ui.Action(CommandId::AppNewAction)->isEnabled());
}

// Compares the layout model and the real widgets with a table of desktops, once with the message
// board closed and once with it open.
TEST_F(ShellTest, DesktopsShowTheirPanelsAroundTheirMainPanel) {
  auto& ui = Start();
  using P = DockPanelId;
  struct Desktop {
    std::uint32_t number;
    P main;
    // Includes the main panel but leaves out the message board, which these desktops keep as it
    // was.
    std::set<P> shown;
  };
  const Desktop desktops[] = {
      {0, P::browser, {P::browser}},
      {1, P::drawing_board, {P::drawing_board, P::project_manager}},
      {2, P::drawing_board, {P::drawing_board, P::project_manager, P::stockyard}},
      {3, P::drawing_board, {P::drawing_board, P::project_manager, P::property_inspector}},
      {4, P::graph_paper, {P::graph_paper, P::workbook}},
      {5, P::reporter, {P::reporter, P::project_manager}},
      {6, P::browser, {P::browser}},
  };
  for (bool message_board : {false, true}) {
    for (const auto& desktop : desktops) {
      SCOPED_TRACE(testing::Message() << "desktop " << desktop.number << " message board " << message_board);
      // Set before the desktop is arranged, so the later check proves that ArrangeDesktop left the
      // board alone.
      message_board ? ui.ShowDockPanel(P::message_board) : ui.HideDockPanel(P::message_board);
      ui.ArrangeDesktop(desktop.number);
      EXPECT_EQ(ui.CurrentDesktop(), desktop.number);
      EXPECT_EQ(ui.Layout().Client(), desktop.main);
      EXPECT_EQ(ui.Layout().Visible(P::message_board), message_board);
      for (int i = 0; i < dock_panel_count; ++i) {
        const auto panel = static_cast<P>(i);
        if (panel == P::message_board) continue;
        EXPECT_EQ(ui.Layout().Visible(panel), desktop.shown.count(panel) == 1) << "panel " << i;
        // The widgets follow the model once the update has ended.
        const bool shown = panel == desktop.main ? ui.Layout().Visible(panel) && !ui.DockPanel(panel)->isVisibleTo(&ui)
                                                 : ui.DockPanel(panel)->isVisibleTo(&ui);
        // The main panel fills the client place without its dock widget, so it counts as shown
        // when the model has it visible and the dock widget is hidden. On desktop 0 that is the
        // browser. isVisibleTo answers even while the window itself is not on screen.
        EXPECT_EQ(shown, desktop.shown.count(panel) == 1) << "widget of panel " << i;
      }
    }
  }
}

// PanelsIn lists docked panels whether visible or not, but leaves out the panel that is the client
// at the time.
TEST_F(ShellTest, DesktopsDockThePanelsInTheirFixedPlaces) {
  auto& ui = Start();
  ui.ArrangeDesktop(1);
  using P = DockPanelId;
  // Desktop 1 shows just the project manager of these three; the other two keep their places while
  // hidden.
  EXPECT_EQ(ui.Layout().PanelsIn(DockArea::right),
            (std::vector<P>{P::project_manager, P::property_inspector, P::stockyard}));
  EXPECT_EQ(ui.Layout().PanelsIn(DockArea::left), (std::vector<P>{P::graph_paper, P::workbook}));
  EXPECT_EQ(ui.Layout().PanelsIn(DockArea::bottom), (std::vector<P>{P::browser, P::reporter, P::message_board}));
  EXPECT_TRUE(ui.Layout().PanelsIn(DockArea::top).empty());
  ui.ArrangeDesktop(5);
  // The reporter is now the client, so it leaves the bottom list, and the drawing board, client
  // until now, takes a place at the top.
  EXPECT_EQ(ui.Layout().PanelsIn(DockArea::top), std::vector<P>{P::drawing_board});
  EXPECT_EQ(ui.Layout().PanelsIn(DockArea::bottom), (std::vector<P>{P::browser, P::message_board}));
  // A board that is no longer the client must be back inside its own dock panel.
  EXPECT_EQ(ui.DrawingBoard()->parentWidget(), ui.DockPanel(P::drawing_board));
}

TEST_F(ShellTest, CustomOrUnknownDesktopsChangeNoPanelButAreRemembered) {
  auto& ui = Start();
  // Desktop 3 shows the property inspector and hides the stockyard, which tells it apart from
  // desktops 1 and 2.
  ui.ArrangeDesktop(3);
  // 7 is the custom desktop and 9 has no arrangement; both must keep the panels of desktop 3 and
  // still be reported as current.
  for (std::uint32_t number : {7u, 9u}) {
    ui.ArrangeDesktop(number);
    EXPECT_EQ(ui.CurrentDesktop(), number);
    EXPECT_TRUE(ui.Layout().Visible(DockPanelId::property_inspector));
    EXPECT_FALSE(ui.Layout().Visible(DockPanelId::stockyard));
  }
}

// Triggers the toggle commands one by one and follows the effect from the panel to the desktop
// number, the check mark and the ribbon tab.
TEST_F(ShellTest, PanelTogglesMakeTheDesktopCustomExceptMessageBoardAndReporter) {
  auto& ui = Start();
  struct Toggle {
    CommandId action;
    DockPanelId panel;
    // Null where the row has no ribbon tab to check.
    const char* tab;
    bool custom;
  };
  const Toggle toggles[] = {
      {CommandId::PanelDrawingBoardAction, DockPanelId::drawing_board, "DrawingTab", true},
      {CommandId::PanelWorkbookAction, DockPanelId::workbook, "WorkbookTab", true},
      {CommandId::PanelGraphPaperAction, DockPanelId::graph_paper, "GraphPaperTab", true},
      {CommandId::PanelBrowserAction, DockPanelId::browser, "BrowserTab", true},
      {CommandId::PanelProjectManagerAction, DockPanelId::project_manager, nullptr, true},
      {CommandId::PanelPropertyInspectorAction, DockPanelId::property_inspector, nullptr, true},
      {CommandId::PanelStockyardAction, DockPanelId::stockyard, nullptr, true},
      {CommandId::PanelMessageBoardAction, DockPanelId::message_board, "MessageBoardTab", false},
      {CommandId::PanelReporterAction, DockPanelId::reporter, "ReporterTab", false},
  };
  for (const auto& toggle : toggles) {
    SCOPED_TRACE(toggle.action);
    // Brings the desktop number back to 1, since a 7 left by the previous row would hide a missing
    // change.
    ui.ArrangeDesktop(1);
    // Read, not assumed: on desktop 1 the drawing board and project manager start open and are
    // closed by the trigger, while the workbook, for one, starts closed and is opened.
    const bool before = ui.Layout().Visible(toggle.panel);
    ui.Action(toggle.action)->trigger();
    EXPECT_EQ(ui.Layout().Visible(toggle.panel), !before);
    EXPECT_EQ(ui.CurrentDesktop(), toggle.custom ? 7u : 1u);
    Update();
    EXPECT_EQ(ui.Action(toggle.action)->isChecked(), !before);
    if (toggle.tab) {
      auto* tab = ui.Ribbon()->Tab(toggle.tab);
      EXPECT_EQ(ui.Ribbon()->IsTabVisible(tab), !before);
      // Opening a panel also brings its tab forward. Closing one promises nothing about the active
      // tab, so rows that started open are not asked.
      if (!before && std::string(toggle.tab) != "DrawingTab") {
        EXPECT_EQ(ui.Ribbon()->ActiveTab(), tab);
      }
    }
  }
}

// Opening all panels counts as a change by hand, so it ends on desktop 7, and the command that has
// nothing left to do is disabled.
TEST_F(ShellTest, OpenAllAndCloseAllEnableOnlyWhenTheyWouldChangeSomething) {
  auto& ui = Start();
  ui.OpenAllPanels();
  Update();
  EXPECT_EQ(ui.Layout().VisibleCount(), 9);
  EXPECT_FALSE(ui.Action(CommandId::OpenAllPanelsAction)->isEnabled());
  EXPECT_TRUE(ui.Action(CommandId::CloseAllPanelsAction)->isEnabled());
  EXPECT_EQ(ui.CurrentDesktop(), 7u);
  ui.CloseAllPanels();
  Update();
  EXPECT_EQ(ui.Layout().VisibleCount(), 0);
  EXPECT_TRUE(ui.Action(CommandId::OpenAllPanelsAction)->isEnabled());
  EXPECT_FALSE(ui.Action(CommandId::CloseAllPanelsAction)->isEnabled());
  // The client place keeps its panel even when nothing is visible.
  EXPECT_EQ(ui.Layout().Client(), DockPanelId::drawing_board);
}

TEST_F(ShellTest, DesktopCommandsCheckTheCurrentDesktop) {
  auto& ui = Start();
  // Listed in the order of the desktop numbers, so index 5 is Review and index 7 is Custom.
  const CommandId names[] = {CommandId::DesktopWelcomeAction,   CommandId::DesktopNormalAction,
                             CommandId::DesktopConstructAction, CommandId::DesktopSpecifyAction,
                             CommandId::DesktopCheckAction,     CommandId::DesktopReviewAction,
                             CommandId::DesktopNewsAction,      CommandId::DesktopCustomAction};
  ui.Action(CommandId::DesktopReviewAction)->trigger();
  Update();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ui.Action(names[i])->isChecked(), i == 5) << names[i];
  // Toggling one panel on desktop 5 is enough to move the check mark to Custom.
  ui.Action(CommandId::PanelStockyardAction)->trigger();
  Update();
  EXPECT_TRUE(ui.Action(CommandId::DesktopCustomAction)->isChecked());
}

// The sizes the person gives the panels outlive the updates that move no panel: an error that opens
// the message board, a cancelled Open, a Close and an Open. Choosing a desktop gives the starting
// sizes back.
TEST_F(ShellTest, PanelSizesThePersonSetOutliveUpdatesThatMoveNoPanel) {
  const std::string path = MakeProject("site.cvx");
  auto& ui = Start();
  ui.resize(1400, 1000);
  // The panels have laid-out sizes to measure once the window is shown and its events are
  // processed.
  ui.show();
  ui.AppNewActionExecute();  // the Construct desktop: project manager and stockyard at the right
  ui.ShowDockPanel(DockPanelId::message_board);
  QCoreApplication::processEvents();
  auto* manager = ui.DockPanel(DockPanelId::project_manager);
  auto* board = ui.DockPanel(DockPanelId::message_board);
  const int starting_width = manager->width();
  const int starting_height = board->height();
  // resizeDocks is a request that the layout may not meet exactly, so the sizes to keep are read
  // back after the events, not taken as 430 and 110.
  ui.resizeDocks({manager}, {430}, Qt::Horizontal);
  ui.resizeDocks({board}, {110}, Qt::Vertical);
  QCoreApplication::processEvents();
  const int width = manager->width();
  const int height = board->height();
  // Makes sure the new sizes differ clearly from the starting ones; without that gap, later
  // equality could not tell kept sizes from reset ones.
  ASSERT_GT(width, starting_width + 100);
  ASSERT_LT(height, starting_height - 40);
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // The steps run in this order on one window and build on each other, so the last error tests
  // sizes that have already been through a Close and an Open.
  const Step steps[] = {
      {"an error, which opens the message board",
       [&] { SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>("refused", Message::error), false); }},
      {"Open cancelled", [&] { ui.AppOpenActionExecute(); }},
      {"Close", [&] { ui.AppCloseActionExecute(); }},
      {"Open",
       [&] {
         // Filled only here, so the Open step before this one ran without this file to choose.
         choices = {path};
         ui.AppOpenActionExecute();
       }},
      {"an error after them",
       [&] { SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>("refused", Message::error), false); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    QCoreApplication::processEvents();
    ASSERT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->width(), width);
    // Close hides the message board, so its height is compared just while it is on screen. The
    // final error opens it again, which the check after the loop confirms.
    if (board->isVisible()) {
      EXPECT_EQ(board->height(), height);
    }
  }
  EXPECT_TRUE(board->isVisible());
  ui.Action(CommandId::DesktopNormalAction)->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(manager->width(), starting_width);
}

// A new document brings desktop 2 and a closed one desktop 1, with no desktop command triggered.
TEST_F(ShellTest, DocumentSignalsArrangeDesktopsAndTheStatusBar) {
  auto& ui = Start();
  app->NewDocument();
  EXPECT_EQ(ui.CurrentDesktop(), 2u);
  ui.ShowDockPanel(DockPanelId::message_board);
  app->CloseDocument();
  EXPECT_EQ(ui.CurrentDesktop(), 1u);
  // Closing hides every panel first, so the message board stays hidden on the Normal desktop.
  EXPECT_FALSE(ui.Layout().Visible(DockPanelId::message_board));
  EXPECT_TRUE(ui.Layout().Visible(DockPanelId::project_manager));
  EXPECT_EQ(ui.DocumentStatusText(), "No project open");
  EXPECT_EQ(ui.windowTitle(), "Corvale 1 <Beta Build>");
}

// Calls the window's item handlers directly with null, which they must accept; nothing checked
// here depends on a real item.
TEST_F(ShellTest, ItemSignalsDriveTheModifiedLightTheItemPanelAndThePanels) {
  auto& ui = Start();
  app->NewDocument();
  ui.ShowSelectedItemName("Pad Footing 1");
  EXPECT_EQ(ui.SelectedItemText(), "Pad Footing 1");
  ui.OnItemDeselected(nullptr);
  EXPECT_EQ(ui.SelectedItemText(), "No item selected");
  // NewDocument left desktop 2, where the property inspector is closed, so an open inspector
  // proves that editing opened it.
  ui.OnItemEditing(nullptr);
  EXPECT_TRUE(ui.Layout().Visible(DockPanelId::property_inspector));
  ui.OnItemChanged(nullptr);
  EXPECT_EQ(ui.ModifiedPanel()->IndicatorType(0), UI::StatusIndicators::yellow);
  // Desktop 2 already shows the stockyard; unless it is hidden first, the request would prove
  // nothing.
  ui.HideDockPanel(DockPanelId::stockyard);
  SignalManager::Instance().CreateRequested("Pad Footing");
  EXPECT_TRUE(ui.Layout().Visible(DockPanelId::stockyard));
}

// The Save As submenu's heading is longer than its one command, and is shown whole all the same.
TEST_F(ShellTest, TheSaveAsMenuShowsItsHeadingWhole) {
  auto& ui = Start();
  auto* menu = ui.findChild<QMenu*>("SaveAsMenu");
  ASSERT_NE(menu, nullptr);
  // popup returns at once, unlike exec, so the test can go on while the menu is open.
  menu->popup(QPoint(0, 0));
  QCoreApplication::processEvents();
  QLabel* heading = nullptr;
  for (auto* label : menu->findChildren<QLabel*>()) {
    if (label->text() == "Save a copy of the project") heading = label;
  }
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->isVisible());
  // The room inside the label must be at least as wide as the text in the label's own font; the
  // next check makes sure the menu's edge does not cut the label off.
  EXPECT_GE(heading->contentsRect().width(), heading->fontMetrics().horizontalAdvance(heading->text()));
  EXPECT_LE(heading->geometry().right(), menu->rect().right());
  menu->hide();
}

// A long name is cut short in its panel, shown whole in the panel's tip; no panel moves.
TEST_F(ShellTest, ALongNameIsCutShortInItsStatusPanelWhichKeepsItsPlace) {
  auto& ui = Start();
  ui.resize(1280, 800);
  ui.show();
  QCoreApplication::processEvents();
  auto* item = ui.statusBar()->findChild<UI::StatusTextPanel*>("ItemPanel");
  auto* document = ui.statusBar()->findChild<UI::StatusTextPanel*>("DocumentPanel");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(document, nullptr);
  // Taken before the texts are changed, as the places that must hold for long and short names
  // alike.
  const QRect item_place = item->geometry(), document_place = document->geometry();
  const std::string name(300, 'W');
  // The long text comes first, so the short one also proves that a panel recovers; the check after
  // the loop relies on the short one being last.
  for (const std::string& text : {name, std::string("Pad Footing 1")}) {
    SCOPED_TRACE(text.size());
    ui.ShowSelectedItemName(text);
    ui.SetDocumentStatusText(text);
    QCoreApplication::processEvents();
    EXPECT_EQ(item->geometry(), item_place);
    EXPECT_EQ(document->geometry(), document_place);
    // The window reports the full text even when its panel displays a shortened one.
    EXPECT_EQ(ui.SelectedItemText().toStdString(), text);
  }
  EXPECT_EQ(item->ShownText(), "Pad Footing 1");
  ui.ShowSelectedItemName(name);
  // 0x2026 is the ellipsis character; the next check makes sure the text fits with the ellipsis
  // included.
  EXPECT_TRUE(item->ShownText().endsWith(QChar(0x2026))) << item->ShownText().toStdString();
  EXPECT_LE(item->fontMetrics().horizontalAdvance(item->ShownText()), item->contentsRect().width());
}

// The board opens when the severity is at least the threshold: with threshold 2, severity 1 leaves
// it closed and 2 opens it. 255 is above the tested severity 3, and 0 lets even severity 0 open
// it.
TEST_F(ShellTest, MessagesLightTheirSeverityAndOpenTheBoardFromTheThreshold) {
  auto& ui = Start();
  struct Case {
    std::uint32_t threshold;
    int severity;
    int indicator;
    int colour;
    bool opens;
  };
  const Case cases[] = {
      {2, 0, 0, UI::StatusIndicators::green, false},  {2, 1, 1, UI::StatusIndicators::yellow, false},
      {2, 2, 2, UI::StatusIndicators::red, true},     {2, 3, 3, UI::StatusIndicators::blue, true},
      {255, 3, 3, UI::StatusIndicators::blue, false}, {0, 0, 0, UI::StatusIndicators::green, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " severity " << c.severity);
    // Resets board and tab before each message, as an earlier case may have opened the board and
    // chosen another tab.
    ui.HideDockPanel(DockPanelId::message_board);
    ui.MessageBoard()->SetTabIndex(0);
    app->open_message_board_threshold = c.threshold;
    SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>("note", c.severity), false);
    // The severity lights the indicator of the same index, whether or not the board opens.
    EXPECT_EQ(ui.MessagesPanel()->IndicatorType(c.indicator), c.colour);
    EXPECT_EQ(ui.Layout().Visible(DockPanelId::message_board), c.opens);
    // Opening picks the tab one past the severity, so severity 2 gives tab 3; a message below the
    // threshold leaves the tab at 0.
    EXPECT_EQ(ui.MessageBoard()->TabIndex(), c.opens ? c.severity + 1 : 0);
  }
}

TEST_F(ShellTest, CaptionNamesTheProjectFileBeforeTheProductTitle) {
  auto& ui = Start();
  // An empty path must give the title alone, without a leading separator.
  ui.UpdateCaption("");
  EXPECT_EQ(ui.windowTitle(), "Corvale 1 <Beta Build>");
  ui.UpdateCaption("/home/eng/site.cvx");
  EXPECT_EQ(ui.windowTitle(), "/home/eng/site.cvx - Corvale 1 <Beta Build>");
}

// Sends keys to three widgets in turn: the window, the message board's tree and the drawing's
// picture. Keys from the first and last must reach the drawing board, those from the second must
// not.
TEST_F(ShellTest, KeysReachTheDrawingBoardWhileTheWindowOrThePictureHasTheFocus) {
  auto& ui = Start();
  ui.show();
  ui.activateWindow();
  ui.setFocusPolicy(Qt::StrongFocus);
  ui.setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(&ui, Qt::Key_F12);
  auto press = ui.DrawingBoard()->LastKeyboardPress();
  ASSERT_TRUE(press);
  // The board receives 123 for F12, not the value of Qt::Key_F12.
  EXPECT_EQ(press->key, 123);
  EXPECT_EQ(press->kind, KeyboardPress::key_down);
  QTest::keyClick(&ui, Qt::Key_Plus, Qt::KeypadModifier);
  press = ui.DrawingBoard()->LastKeyboardPress();
  ASSERT_TRUE(press);
  // A key that produces a character is reported as typed, with the character filled in, not as
  // key_down.
  EXPECT_EQ(press->kind, KeyboardPress::character_typed);
  EXPECT_EQ(press->character, '+');

  QWidget* pane = ui.MessageBoard()->Tree();
  ui.ShowDockPanel(DockPanelId::message_board);
  pane->setFocus();
  QCoreApplication::processEvents();
  // A copy, to compare after the next key. It holds the typed '+', so an F12 that got through
  // would show as a changed kind.
  const auto before = *ui.DrawingBoard()->LastKeyboardPress();
  QTest::keyClick(pane, Qt::Key_F12);
  EXPECT_EQ(ui.DrawingBoard()->LastKeyboardPress()->kind, before.kind);
  EXPECT_EQ(ui.DrawingBoard()->LastKeyboardPress()->character, before.character);

  // The drawing's picture takes the focus when clicked, to pan; its keys still reach the board.
  ui.ShowDockPanel(DockPanelId::drawing_board);
  auto* picture = ui.DrawingBoard()->findChild<QWidget*>("PictureScroller");
  ASSERT_NE(picture, nullptr);
  picture->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), picture);
  // A slash differs from the earlier '+', so a press left over from before can't pass.
  QTest::keyClick(picture, Qt::Key_Slash);
  press = ui.DrawingBoard()->LastKeyboardPress();
  EXPECT_EQ(press->kind, KeyboardPress::character_typed);
  EXPECT_EQ(press->character, '/');
}

TEST_F(ShellTest, RibbonHasEveryTabAndGroupInOrder) {
  auto& ui = Start();
  QStringList captions;
  for (auto* tab : ui.Ribbon()->Tabs()) captions << tab->Caption();
  EXPECT_EQ(captions, (QStringList{"Home", "Insert", "Scenario", "Build", "Wizards", "Tools", "View", "Drawing Board",
                                   "Browser", "Reporter", "Message Board", "Graph Paper", "Workbook"}));
  // Tabs are looked up by object name, such as HomeTab, while the results are captions.
  auto groups = [&](const char* tab) {
    QStringList names;
    for (auto* group : ui.Ribbon()->Tab(tab)->Groups()) names << group->Caption();
    return names;
  };
  EXPECT_EQ(groups("HomeTab"), (QStringList{"File", "Clipboard", "Edit"}));
  EXPECT_EQ(groups("BuildTab"), (QStringList{"Build Calculation", "Build Current Scenario", "Build All Scenarios"}));
  EXPECT_EQ(groups("ViewTab"), (QStringList{"Desktops", "Panels", "View", "Visual Appearance"}));
  EXPECT_EQ(groups("DrawingTab"), (QStringList{"Select/Zoom", "Orientation", "Scale", "Show/Hide"}));
  // These groups are checked by size alone; adding or removing a command there means changing the
  // number here.
  EXPECT_EQ(ui.Ribbon()->Tab("InsertTab")->Group("Stockyard")->Actions().size(), 11u);
  EXPECT_EQ(ui.Ribbon()->Tab("ViewTab")->Group("Panels")->Actions().size(), 11u);
  EXPECT_EQ(ui.Ribbon()->Tab("GraphPaperTab")->Group("Graph Lines")->Actions().size(), 12u);
  EXPECT_EQ(ui.WorkbookSelectors().size(), 6u);
  QStringList quick;
  for (auto* action : ui.Ribbon()->QuickAccess()->actions()) quick << action->objectName();
  EXPECT_EQ(quick, (QStringList{"AppNewAction", "AppOpenAction", "AppSaveAction"}));
  // Separators come back as a lone dash and the ampersands mark access keys; joining the list
  // checks order and grouping in one comparison.
  EXPECT_EQ(ui.Ribbon()->Menu()->CommandCaptions().join("|").toStdString(),
            "&New|&Open|-|&Save|Sa&ve As|&Import|&Export|-|&Close|-|&About Corvale...");
}

// Relies on command ids being consecutive from 0 to command_count - 1.
TEST_F(ShellTest, EveryCommandIdHasAnActionOfItsOwnName) {
  auto& ui = Start();
  std::set<QString> names;
  for (int i = 0; i < command_count; ++i) {
    const auto id = static_cast<CommandId>(i);
    // Must stop on a missing action, since the next lines dereference it.
    ASSERT_TRUE(ui.Action(id)) << id;
    EXPECT_EQ(ui.Action(id)->objectName().toStdString(), CommandName(id));
    EXPECT_TRUE(names.insert(ui.Action(id)->objectName()).second) << id << " named twice";
  }
  // Catches actions that exist without a command id.
  EXPECT_EQ(ui.Actions().size(), static_cast<std::size_t>(command_count));
}

TEST_F(ShellTest, EveryShortcutBelongsToOneCommand) {
  auto& ui = Start();
  std::map<QString, QString> owners;
  for (auto* action : ui.Actions()) {
    // Commands without a shortcut share the empty sequence and would otherwise be reported as
    // clashing.
    if (action->shortcut().isEmpty()) continue;
    const QString key = action->shortcut().toString();
    EXPECT_EQ(owners.count(key), 0u) << key.toStdString() << " on " << owners[key].toStdString() << " and "
                                     << action->objectName().toStdString();
    owners[key] = action->objectName();
  }
  // For an absent key operator[] adds an empty name, so a lost shortcut fails the comparison.
  EXPECT_EQ(owners["Ctrl+O"], "AppOpenAction");
  EXPECT_EQ(owners["Ctrl+Alt+P"], "PanelProjectManagerAction");
  EXPECT_EQ(owners["Ctrl+Alt+I"], "PanelPropertyInspectorAction");
  EXPECT_EQ(owners["F5"], "RefreshAllAction");
  EXPECT_EQ(owners["Ctrl+P"], "PrintReportAction");
}

TEST_F(ShellTest, SkinCommandsApplyAtOnceButCheckTheStoredOption) {
  auto& ui = Start();
  EXPECT_EQ(ui.AppliedStyle(), 1);  // the stored option at start
  ui.Action(CommandId::BlackSkinAction)->trigger();
  EXPECT_EQ(ui.AppliedStyle(), 7);
  EXPECT_EQ(ui.Ribbon()->ColorScheme(), "Office2007Black");
  Update();
  // The check mark follows app->visual_appearance, which the command has not changed; setting that
  // option below moves the mark.
  EXPECT_FALSE(ui.Action(CommandId::BlackSkinAction)->isChecked());
  app->visual_appearance = UserOptions::black_skin;
  Update();
  EXPECT_TRUE(ui.Action(CommandId::BlackSkinAction)->isChecked());
  EXPECT_FALSE(ui.Action(CommandId::BlueSkinAction)->isChecked());
}

TEST_F(ShellTest, AStyleReachesTheDockPanelsTheRibbonAndTheStatusBar) {
  auto& ui = Start();
  // A style number is translated separately for dock panels, ribbon and status bar: style 4
  // becomes 3, 3 and 2, and style 0 becomes 4, 5 and 1.
  const struct { int style, docking, bar, paint; } rows[] = {{4, 3, 3, 2}, {5, 1, 5, 2}, {7, 4, 5, 4}, {0, 4, 5, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.style);
    SignalManager::Instance().VisualAppearanceChanged(row.style);
    for (const auto id : {DockPanelId::drawing_board, DockPanelId::message_board}) {
      EXPECT_EQ(ui.DockPanel(id)->property(StyleProperty::view_style).toInt(), row.docking);
    }
    EXPECT_EQ(ui.Ribbon()->property(StyleProperty::bar_style).toInt(), row.bar);
    EXPECT_EQ(ui.statusBar()->property(StyleProperty::paint_style).toInt(), row.paint);
    EXPECT_EQ(ui.palette().color(QPalette::Window), PaletteFor(row.style).color(QPalette::Window));
  }
}

}  // namespace shell_test

namespace shell_test {

TEST_F(ShellTest, BoreholeSelectorFollowsCreatedOpenedAndDestroyedBoreholes) {
  auto& ui = Start();
  app->NewDocument();
  QComboBox* boreholes = ui.WorkbookSelectors().front();
  ASSERT_EQ(boreholes->accessibleName(), "Borehole");
  auto first = std::make_shared<Borehole>("BH1", "");
  auto second = std::make_shared<Borehole>("BH2", "");
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  // The site sits between the two boreholes to prove that an item of another kind is passed over.
  for (std::shared_ptr<Item> item : std::vector<std::shared_ptr<Item>>{first, site, second}) {
    app->GetDocument()->AddItem(item);
    SignalManager::Instance().ItemCreated(item);
  }
  EXPECT_EQ(boreholes->count(), 2);
  EXPECT_EQ(boreholes->itemText(1), "BH2");
  for (auto* combo : ui.WorkbookSelectors()) {
    if (combo != boreholes) {
      EXPECT_EQ(combo->count(), 0);
    }
  }
  // Announcing new items has moved the window from desktop 2 to the custom one.
  EXPECT_EQ(ui.CurrentDesktop(), 7u);
  EXPECT_EQ(ui.ModifiedPanel()->IndicatorType(0), UI::StatusIndicators::yellow);
  // Only announced: the document still holds BH1, so the refresh below finds two boreholes again.
  SignalManager::Instance().ItemDestroyed(first);
  ASSERT_EQ(boreholes->count(), 1);
  EXPECT_EQ(boreholes->itemText(0), "BH2");
  // Refreshing from the document lists its boreholes in their stored order.
  ui.RefreshWorkbookSelectors();
  EXPECT_EQ(boreholes->count(), 2);
  EXPECT_EQ(boreholes->itemText(0), "BH1");
  // The selector names the borehole the workbook shows: the last one the project tree selected.
  EXPECT_EQ(boreholes->currentText(), "BH2");
  app->CloseDocument();
  EXPECT_EQ(boreholes->count(), 0);
}

// A rename announced as a change shows at once wherever the window names the item: the item panel
// (only for the selected item) and the borehole selector.
TEST_F(ShellTest, ARenamedItemIsShownByItsNewNameInTheStatusBarAndTheSelector) {
  auto& ui = Start();
  app->NewDocument();
  auto borehole = std::make_shared<Borehole>("BH1", "");
  auto site = std::make_shared<ConstructionSite>("Quay", "");
  for (std::shared_ptr<Item> item : std::vector<std::shared_ptr<Item>>{borehole, site}) {
    app->GetDocument()->AddItem(item);
    SignalManager::Instance().ItemCreated(item);
  }
  SignalManager::Instance().ItemSelected(borehole);
  borehole->Rename("North");
  // Rename and the announcement are separate steps; the test sends the signal itself so that the
  // window looks at the name again.
  SignalManager::Instance().ItemChanged(borehole);
  EXPECT_EQ(ui.SelectedItemText(), "North");
  QComboBox* boreholes = ui.WorkbookSelectors().front();
  ASSERT_EQ(boreholes->count(), 1);
  EXPECT_EQ(boreholes->itemText(0), "North");
  // Another item's change leaves the panel on the selected one.
  site->Rename("Wharf");
  SignalManager::Instance().ItemChanged(site);
  EXPECT_EQ(ui.SelectedItemText(), "North");
  // After deselection, a change to the same item must not bring its name back into the panel.
  SignalManager::Instance().ItemDeselected(borehole);
  borehole->Rename("South");
  SignalManager::Instance().ItemChanged(borehole);
  EXPECT_EQ(ui.SelectedItemText(), "No item selected");
  app->CloseDocument();
}

}  // namespace shell_test
