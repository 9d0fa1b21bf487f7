/*
 * Checks that exceptions escaping a command are reported, that update handlers run once per change
 * when the event loop goes idle, that the ribbon follows its actions and colour scheme, and that
 * the status widgets hold their state. Tests that involve reports share a fixture which collects
 * the guard's messages in a vector. The idle tests run real event loops: they let the passes
 * settle, note the count, cause something and compare. The colour tests grab widgets into images
 * and compare pixels with the colours the scheme names.
 */
#include <ui/ActionUpdater.h>
#include <ui/CommandGuard.h>
#include <ui/Ribbon.h>
#include <ui/StatusPanels.h>

#include "IdleLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <stdexcept>

namespace {

using namespace Morrowfell::UI;
using Testing::NextPass;
using Testing::RunIdle;

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    CommandGuard::SetReporter([this](const std::string& text) { reports.push_back(text); });
  }
  // The reporter is set through a static call and captures this fixture, so it must be replaced
  // before the fixture goes; a later report would otherwise write into a destroyed vector.
  void TearDown() override { CommandGuard::SetReporter({}); }
  std::vector<std::string> reports;
};

TEST_F(Reports, TheGuardReportsWhatEscapesACommand) {
  EXPECT_TRUE(CommandGuard::Run([] {}));
  EXPECT_FALSE(CommandGuard::Run([] { throw std::runtime_error("disk full"); }));
  // A thrown value that is no std::exception has no text of its own, so the guard reports "unknown
  // error" for it.
  EXPECT_FALSE(CommandGuard::Run([] { throw 42; }));
  EXPECT_EQ(reports, (std::vector<std::string>{"disk full", "unknown error"}));
}

TEST_F(Reports, OneFailingUpdateHandlerDoesNotStopTheOthers) {
  ActionUpdater updater;
  QAction first("first"), second("second");
  int runs = 0;
  // Added first, so a pass that ran the handlers in this order and stopped at the exception would
  // leave runs at 0.
  updater.Add(&first, [](QAction&) { throw std::runtime_error("update failed"); });
  updater.Add(&second, [&runs](QAction& a) {
    ++runs;
    a.setEnabled(false);
  });
  // A direct call makes the pass here and now, without an event loop.
  updater.UpdateActions();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(second.isEnabled());
  EXPECT_EQ(reports, std::vector<std::string>{"update failed"});
}

// The handlers run when the loop goes idle after something happened, once, and not again while nothing
// happens: neither the updater's own timer nor another updater's wakes it.
TEST(ActionUpdater, HandlersRunOnceAfterAChangeAndNotWhileNothingHappens) {
  // Two updaters share the loop, so a pass of one that woke the other would show up as counts that
  // keep rising.
  ActionUpdater updater, other;
  QAction action("action");
  int runs = 0;
  updater.Add(&action, [&runs](QAction&) { ++runs; });
  other.Add(&action, [](QAction&) {});
  ASSERT_TRUE(NextPass(updater));  // a new handler runs at the first idle moment
  // Lets any passes that follow from the first one finish, so the counts taken next are a steady
  // baseline.
  RunIdle(300);
  const std::size_t settled = updater.Passes();
  const std::size_t other_settled = other.Passes();
  const int runs_settled = runs;
  RunIdle(400);
  EXPECT_EQ(updater.Passes(), settled);
  EXPECT_EQ(other.Passes(), other_settled);
  EXPECT_EQ(runs, runs_settled);

  struct Case {
    const char* what;
    std::function<void()> happen;
  };
  QObject target;
  QTimer program_timer;
  // Single shot, so the timer counts as one happening; a repeating one would go on causing passes
  // and break the count below.
  program_timer.setSingleShot(true);
  program_timer.setInterval(0);
  const Case cases[] = {
      {"invalidated", [&] { updater.Invalidate(); }},
      {"a queued call",
       [&] {
         QMetaObject::invokeMethod(
             &target, [] {}, Qt::QueuedConnection);
       }},
      {"a posted event", [&] { QCoreApplication::postEvent(&target, new QEvent(QEvent::User)); }},
      {"a timer of the program's own", [&] { program_timer.start(); }},
  };
  for (const Case& c : cases) {
    const std::size_t before = updater.Passes();
    // The queued call, the posted event and the timer take effect only once a loop runs, which
    // happens inside NextPass.
    c.happen();
    EXPECT_TRUE(NextPass(updater)) << c.what;
    // NextPass returns soon after the first pass; this further wait gives a surplus second pass
    // time to appear, so the check means exactly one.
    RunIdle(300);
    EXPECT_EQ(updater.Passes(), before + 1) << c.what;
  }
}

// Painting and the pointer merely passing over a widget change no command's state.
TEST(ActionUpdater, PaintingAndHoveringAreNoChange) {
  ActionUpdater updater;
  QAction action("action");
  updater.Add(&action, [](QAction&) {});
  ASSERT_TRUE(NextPass(updater));
  RunIdle(200);
  const std::size_t settled = updater.Passes();
  // A plain object receives the events, so nothing is really painted or hovered and the event type
  // alone is put to the test.
  QObject target;
  for (QEvent::Type type : {QEvent::Paint, QEvent::UpdateRequest, QEvent::HoverMove, QEvent::Enter, QEvent::Leave}) {
    // The event queue takes ownership of a posted event, so it has to come from the heap.
    QCoreApplication::postEvent(&target, new QEvent(type));
  }
  RunIdle(300);
  EXPECT_EQ(updater.Passes(), settled);
}

TEST_F(Reports, AnUpdaterSkipsActionsThatAreGone) {
  ActionUpdater updater;
  int runs = 0;
  {
    QAction gone("gone");
    updater.Add(&gone, [&runs](QAction&) { ++runs; });
  }
  // The action was destroyed at the end of the block above while its handler was still registered.
  // The pass must skip it, since calling the handler would hand it a dead reference.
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
  // No event loop runs between the two lines, so the button has to follow its action at once.
  EXPECT_FALSE(button->isEnabled());
  ribbon.SetTabVisible(view, false);
  EXPECT_FALSE(ribbon.IsTabVisible(view));
  ribbon.SetTabVisible(view, true);
  ribbon.SetActiveTab(view);
  EXPECT_EQ(ribbon.ActiveTab(), view);
}

// What the scheme names is what the ribbon and its menu paint with; the window's own colours,
// which the visual styles change on their own, do not reach them.
TEST(Ribbon, ItPaintsWithItsColourSchemeWhateverTheWindowsColours) {
  QWidget window;
  // The window owns the ribbon as its child. A child inherits palette colours it has not set
  // itself, which is how the red and yellow below could reach it.
  auto* ribbon = new RibbonBar(&window);
  window.resize(640, 170);
  ribbon->resize(640, 170);
  QAction action("&New");
  RibbonGroup* group = ribbon->AddTab("HomeTab", "Home")->AddGroup("File");
  group->AddAction(&action);
  QPalette other = window.palette();
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Dark}) other.setColor(role, Qt::red);
  other.setColor(QPalette::WindowText, Qt::yellow);
  window.setPalette(other);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ribbon->ColorScheme(), "Office2007Blue");  // the scheme it starts with

  // Sets keep distinct values, so a size of 4 at the end proves that no two schemes share a strip
  // colour or a group colour.
  std::set<QRgb> strips, faces;
  for (const char* scheme : {"Office2007Blue", "Office2007Black", "Office2007Silver", "Office2007Green"}) {
    SCOPED_TRACE(scheme);
    ribbon->SetColorScheme(scheme);
    EXPECT_EQ(ribbon->ColorScheme(), scheme);
    const RibbonColours colours = RibbonSchemeColours(scheme);
    const QImage image = ribbon->grab().toImage();
    // At a width of 640 this is the pixel at 320, 1: high in the tab strip and clear of the single
    // tab's caption at the left.
    EXPECT_EQ(image.pixelColor(ribbon->width() / 2, 1), colours.strip);
    // Inside the group's border, beside its button.
    const QPoint face = group->mapTo(ribbon, QPoint(group->width() - 2, group->height() / 2));
    EXPECT_EQ(image.pixelColor(face), colours.group);
    // The group's last pixel column, one to the right of the face sample, so the two checks
    // together pin the border to a single pixel.
    const QPoint border = group->mapTo(ribbon, QPoint(group->width() - 1, group->height() / 2));
    EXPECT_EQ(image.pixelColor(border), colours.frame);
    EXPECT_EQ(group->palette().color(QPalette::WindowText), colours.text);
    EXPECT_EQ(ribbon->Menu()->palette().color(QPalette::Window), colours.body_top);
    strips.insert(colours.strip.rgb());
    faces.insert(colours.group.rgb());
  }
  EXPECT_EQ(strips.size(), 4u);
  EXPECT_EQ(faces.size(), 4u);
  // A name outside the four above gets the strip of the blue scheme.
  EXPECT_EQ(RibbonSchemeColours("Office2003").strip, RibbonSchemeColours("Office2007Blue").strip);
}

// The colour of a picture farthest from the given face: a caption's ink.
QColor Ink(const QImage& image, const QColor& face) {
  QColor ink = face;
  // Below any real distance, so the first pixel is taken even when it equals the face. A picture
  // of one flat colour thus returns that colour.
  int farthest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      const int distance = std::abs(colour.red() - face.red()) + std::abs(colour.green() - face.green()) +
                           std::abs(colour.blue() - face.blue());
      // Smoothed glyph edges blend ink and face, so the pixel farthest from the face is the one
      // nearest to pure ink. Among equals the first found stays.
      if (distance > farthest) farthest = distance, ink = colour;
    }
  }
  return ink;
}

// Sums the differences of the three channels, from 0 for equal colours to 765 for black against
// white; alpha is ignored. For example (200, 200, 200) and (240, 200, 0) are 40 + 0 + 200 = 240
// apart.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A command that cannot run is written faded, in every scheme, on the ribbon and in the application menu.
TEST(Ribbon, DisabledCommandsAreWrittenFadedInEveryScheme) {
  RibbonBar ribbon(nullptr);
  ribbon.resize(640, 170);
  // Both carry the same caption, so the enabled state is what sets their buttons apart.
  QAction enabled("Close"), disabled("Close");
  disabled.setEnabled(false);
  RibbonGroup* group = ribbon.AddTab("HomeTab", "Home")->AddGroup("File");
  // Kept in pairs, the enabled button first and its disabled twin next; the loop below steps by
  // two and relies on this order.
  QToolButton* buttons[] = {group->AddAction(&enabled), group->AddAction(&disabled), ribbon.Menu()->AddAction(&enabled),
                            ribbon.Menu()->AddAction(&disabled)};
  ribbon.show();
  for (const char* scheme : {"Office2007Blue", "Office2007Black", "Office2007Silver", "Office2007Green"}) {
    SCOPED_TRACE(scheme);
    ribbon.SetColorScheme(scheme);
    QCoreApplication::processEvents();
    const RibbonColours colours = RibbonSchemeColours(scheme);
    // The faded colour must stand well apart from normal text, and from the group's face too, or
    // the caption would be unreadable.
    EXPECT_GT(Distance(RibbonDisabledText(colours), colours.text), 100);
    EXPECT_GT(Distance(RibbonDisabledText(colours), colours.group), 100);
    for (int i = 0; i < 4; i += 2) {
      SCOPED_TRACE(i == 0 ? "ribbon" : "menu");
      const QColor face = buttons[i]->palette().color(QPalette::Button);
      const QColor on = Ink(buttons[i]->grab().toImage(), face);
      const QColor off = Ink(buttons[i + 1]->grab().toImage(), face);
      // Smoothing may keep even the darkest pixel short of the exact colour, hence a tolerance of
      // 40, well under the 100 demanded between normal and faded text.
      EXPECT_LT(Distance(on, colours.text), 40) << on.name().toStdString();
      EXPECT_LT(Distance(off, RibbonDisabledText(colours)), 40) << off.name().toStdString();
    }
  }
}

TEST(Ribbon, TheApplicationMenusExtraPaneReportsTheClickedRow) {
  RibbonBar ribbon(nullptr);
  auto* list = ribbon.Menu()->ExtraPane();
  list->addItem("/p/a.cvx");
  list->addItem("/p/b.cvx");
  // No valid row, so a signal that never came cannot be mistaken for a click on row 0.
  int clicked = -1;
  QObject::connect(ribbon.Menu(), &ApplicationMenu::ExtraPaneItemClicked, [&clicked](int index) { clicked = index; });
  // Emits the list's own signal in place of a mouse click; item 1 is the second row, and its index
  // is what the menu must pass on.
  emit list->itemClicked(list->item(1));
  EXPECT_EQ(clicked, 1);
}

TEST(StatusPanels, IndicatorsKeepTheirTypesAndIgnoreWhatIsOutOfRange) {
  StatusIndicators indicators(4, "Messages", nullptr);
  indicators.SetIndicatorType(2, StatusIndicators::red);
  // Four indicators have the indexes 0 to 3, so 4 is just past the end. The next call has a valid
  // index but a type beyond the last one, and must leave indicator 0 off.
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
