#include <ui/ActionUpdater.h>
#include <ui/CommandGuard.h>
#include <ui/Ribbon.h>
#include <ui/StatusPanels.h>

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

using namespace Morrowfell::UI;

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    CommandGuard::SetReporter([this](const std::string& text) { reports.push_back(text); });
  }
  void TearDown() override { CommandGuard::SetReporter({}); }
  std::vector<std::string> reports;
};

TEST_F(Reports, TheGuardReportsWhatEscapesACommand) {
  EXPECT_TRUE(CommandGuard::Run([] {}));
  EXPECT_FALSE(CommandGuard::Run([] { throw std::runtime_error("disk full"); }));
  EXPECT_FALSE(CommandGuard::Run([] { throw 42; }));
  EXPECT_EQ(reports, (std::vector<std::string>{"disk full", "unknown error"}));
}

TEST_F(Reports, UpdateHandlersRunWhenIdleAndOneFailureDoesNotStopTheOthers) {
  ActionUpdater updater;
  QAction first("first"), second("second");
  int runs = 0;
  updater.Add(&first, [](QAction&) { throw std::runtime_error("update failed"); });
  updater.Add(&second, [&runs](QAction& a) {
    ++runs;
    a.setEnabled(false);
  });
  updater.UpdateActions();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(second.isEnabled());
  EXPECT_EQ(reports, std::vector<std::string>{"update failed"});
  second.setEnabled(true);
  {
    // A real event loop, which waits for events and so goes idle.
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
  }
  EXPECT_GE(runs, 2);
  EXPECT_FALSE(second.isEnabled());
}

TEST_F(Reports, AnUpdaterSkipsActionsThatAreGone) {
  ActionUpdater updater;
  int runs = 0;
  {
    QAction gone("gone");
    updater.Add(&gone, [&runs](QAction&) { ++runs; });
  }
  updater.UpdateActions();
  EXPECT_EQ(runs, 0);
}

TEST(Ribbon, TabsGroupsAndButtonsFollowTheirActions) {
  RibbonBar ribbon(nullptr);
  auto* home = ribbon.AddTab("HomeTab", "Home");
  auto* view = ribbon.AddTab("ViewTab", "View");
  QAction action("&New");
  auto* button = home->AddGroup("File")->AddAction(&action);
  EXPECT_EQ(ribbon.Tab("ViewTab"), view);
  EXPECT_EQ(home->Group("File")->Actions(), std::vector<QAction*>{&action});
  action.setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  ribbon.SetTabVisible(view, false);
  EXPECT_FALSE(ribbon.IsTabVisible(view));
  ribbon.SetTabVisible(view, true);
  ribbon.SetActiveTab(view);
  EXPECT_EQ(ribbon.ActiveTab(), view);
}

TEST(Ribbon, TheApplicationMenusExtraPaneReportsTheClickedRow) {
  RibbonBar ribbon(nullptr);
  auto* list = ribbon.Menu()->ExtraPane();
  list->addItem("/p/a.cvx");
  list->addItem("/p/b.cvx");
  int clicked = -1;
  QObject::connect(ribbon.Menu(), &ApplicationMenu::ExtraPaneItemClicked, [&clicked](int index) { clicked = index; });
  emit list->itemClicked(list->item(1));
  EXPECT_EQ(clicked, 1);
}

TEST(StatusPanels, IndicatorsKeepTheirTypesAndIgnoreWhatIsOutOfRange) {
  StatusIndicators indicators(4, "Messages", nullptr);
  indicators.SetIndicatorType(2, StatusIndicators::red);
  indicators.SetIndicatorType(4, StatusIndicators::red);
  indicators.SetIndicatorType(0, 9);
  EXPECT_EQ(indicators.IndicatorType(2), StatusIndicators::red);
  EXPECT_EQ(indicators.IndicatorType(0), StatusIndicators::off);
  EXPECT_EQ(indicators.IndicatorType(4), StatusIndicators::off);
  KeyboardStatePanel keyboard(nullptr);
  EXPECT_EQ(keyboard.text(), "INS");
  keyboard.SetOverwrite(true);
  EXPECT_EQ(keyboard.text(), "OVR");
}

}  // namespace
