/*
 * Checks the palette of prototype links: which groups it has, which links they list, how they
 * open, and how a link becomes an item in the open project. The fixture swaps the shared factory
 * for four entries of its own, so the expected link lists depend on nothing registered elsewhere.
 * Tests open a group first and then read its links, because an unopened group may still be empty.
 * Items are made by Ctrl+click, by the Create command and by a drag onto a project tree, and the
 * results are read from the project and from the messages and selections that the base fixture
 * records.
 */
#include "PaneFixture.h"

#include <panes/TMfProjectManager.h>
#include <panes/TMfStockyard.h>

#include <services/DragFormats.h>

#include <QTest>

namespace Morrowfell::Testing {
namespace {

// A palette over a factory of its own: prototypes whose names list the groups that show them.
class StockyardTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    // The factory is a static member shared by the whole program, so it is copied here and put
    // back in TearDown. Without that, later tests would see these four entries instead of the real
    // ones.
    saved_factory = BaseApplication::factory;
    BaseApplication::factory.clear();
    Register("Zeta Force", "Common|Actions");
    Register("Alpha Force", "Actions");
    Register("Both", "Common|Materials");
    Register("Nowhere", "Unlisted");
    // The palette is built after the entries are registered, so no test relies on it noticing
    // later additions to the factory.
    palette = std::make_unique<TMfStockyard>();
    palette->SetApplication(app);
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the palette goes first, while the test's factory and whatever
    // the base fixture holds are still in place.
    palette.reset();
    BaseApplication::factory = saved_factory;
    PaneTest::TearDown();
  }

  // The key is the caption the link shows, while the prototype's own name carries its group list,
  // separated by bars. For example, key "Both" with name "Common|Materials" appears as "Both" in
  // those two groups.
  void Register(const std::string& key, const std::string& name) {
    BaseApplication::factory[key] = std::make_shared<ForceAction>(name, "");
  }
  // Gives -1 for a caption no group has, which is the case for a group removed at program start.
  int GroupIndex(const QString& caption) const { return palette->GroupCaptions().indexOf(caption); }
  // Opens the group before reading it, since opening is what fills it. The group therefore stays
  // the current one afterwards, and later steps in the tests rely on that.
  QStringList Links(const QString& caption) {
    palette->setCurrentIndex(GroupIndex(caption));
    return palette->LinkCaptions(GroupIndex(caption));
  }

  BaseApplication::Factory saved_factory;
  std::unique_ptr<TMfStockyard> palette;
};

// The start signal takes the groups from 22 to the 13 listed, and their order is part of the
// check.
TEST_F(StockyardTest, TwentyTwoGroupsOfWhichNineGoWhenTheProgramStarts) {
  EXPECT_EQ(palette->count(), 22);
  SignalManager::Instance().AppStarted(app);
  EXPECT_EQ(palette->GroupCaptions(),
            (QStringList{"Common", "Project Information", "Geotechnical Constituents", "Structural Elements",
                         "Geometrical Objects", "Actions", "Algorithms", "Design Standards", "Scenarios",
                         "Calculations", "Concretes", "Materials", "Sections"}));
}

TEST_F(StockyardTest, ThePopupMenuListsCommonFirstThenTheGroupsByNameEachWithItsGroupsPicture) {
  QStringList entries;
  // Separators are written as "-", so one string comparison covers the entries, their order and
  // the dividing lines.
  for (QAction* action : palette->PopupMenu()->actions()) entries << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(entries.join(","),
            "&Create,-,Common,Actions,Algorithms,Bearing Piles,Calculations,Concretes,Design Standards,"
            "Geometrical Objects,Geotechnical Constituents,Materials,Project Information,Scenarios,Sections,Steels,"
            "Structural Elements,-,Print Pre&view,&Print...");
  // Every group shows its picture, and a group's entry in the menu shows the same one.
  for (int i = 0; i < palette->count(); ++i) {
    EXPECT_FALSE(palette->itemIcon(i).isNull()) << palette->itemText(i).toStdString();
  }
  for (QAction* action : palette->PopupMenu()->actions()) {
    const int group = palette->GroupCaptions().indexOf(action->text());
    // Commands such as "&Create" and the separators match no group caption, so indexOf gives -1
    // and they are passed over.
    if (group < 0) continue;
    EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    // Icons are compared by name because QIcon has no equality operator.
    EXPECT_EQ(action->icon().name(), palette->itemIcon(group).name()) << action->text().toStdString();
  }
  EXPECT_EQ(palette->itemIcon(GroupIndex("Materials")).name(), "corvale-material");
}

TEST_F(StockyardTest, APrototypeIsListedInEveryGroupItsNameNamesInFactoryOrder) {
  // Calls the fill directly, because selecting a group that is already current makes QToolBox send
  // no change signal.
  palette->NavBarActiveGroupChanged();
  // Factory order is the order of the keys, not of registration: "Zeta Force" was registered first
  // but comes after "Both".
  EXPECT_EQ(Links("Common"), (QStringList{"Both", "Zeta Force"}));
  EXPECT_EQ(Links("Actions"), (QStringList{"Alpha Force", "Zeta Force"}));
  EXPECT_EQ(Links("Materials"), (QStringList{"Both"}));
  // Filling again adds nothing; options changing empty the groups that are not on show.
  palette->NavBarActiveGroupChanged();
  EXPECT_EQ(palette->LinkCaptions(GroupIndex("Materials")), (QStringList{"Both"}));
  SignalManager::Instance().ProgramOptionsChanged(app);
  // Materials was the last group opened by Links, so it is the one on show and keeps its link,
  // while Common, filled earlier, is emptied until it is opened again.
  EXPECT_EQ(palette->LinkCaptions(GroupIndex("Materials")), (QStringList{"Both"}));
  EXPECT_TRUE(palette->LinkCaptions(GroupIndex("Common")).isEmpty());
}

TEST_F(StockyardTest, LinksAreEnabledOnlyWhileAProjectIsOpen) {
  auto enabled = [this](const QString& caption) {
    QListWidget* group = palette->Group(GroupIndex(caption));
    // The count is tested first because item(0) of an empty list is null. An empty group therefore
    // reads as not enabled.
    return group->count() > 0 && (group->item(0)->flags() & Qt::ItemIsEnabled);
  };
  Links("Actions");
  EXPECT_FALSE(enabled("Actions"));
  // Actions was filled while no project was open, so opening one has to update links that already
  // exist. Materials, filled afterwards, must take the right state at the moment of filling.
  // Closing has to reach both groups, including the one not on show.
  Open({});
  EXPECT_TRUE(enabled("Actions"));
  Links("Materials");  // filled while a project is open
  EXPECT_TRUE(enabled("Materials"));
  app->CloseDocument();
  EXPECT_FALSE(enabled("Actions"));
  EXPECT_FALSE(enabled("Materials"));
}

TEST_F(StockyardTest, GroupsOpenByTheCaptionTheyContainTheLastOneWinning) {
  // The start signal comes first so that the cases run against the shorter list of 13 groups.
  SignalManager::Instance().AppStarted(app);
  struct Case {
    const char* caption;
    const char* opened;
  };
  const Case cases[] = {{"&Material", "Materials"},
                        {"G&eometrical Object", "Geometrical Objects"},
                        {"Algorit&hm", "Algorithms"},
                        {"Nothing like it", "Algorithms"}};
  // The cases run in order on one palette, and the last depends on the one before: a caption that
  // matches nothing leaves Algorithms open. The ampersand that marks a shortcut is ignored
  // wherever it stands, so "Algorit&hm" is looked for as "Algorithm".
  for (const auto& c : cases) {
    QAction action(c.caption);
    palette->OpenPanelActionExecute(&action);
    EXPECT_EQ(palette->itemText(palette->currentIndex()), c.opened) << c.caption;
  }
  SignalManager::Instance().CreateRequested("ion");  // Project Information, Actions, Calculations, Sections
  EXPECT_EQ(palette->itemText(palette->currentIndex()), "Sections");
}

TEST_F(StockyardTest, CtrlClickOrCreateMakesTheItemInTheOpenProject) {
  palette->setCurrentIndex(GroupIndex("Actions"));
  QListWidget* group = palette->ActiveGroup();
  // No project: one critical message, nothing made.
  palette->NavBarLinkClick(group->item(0), Qt::ControlModifier);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::critical);
  auto project = Open({});
  // Cleared once here and not again, so the single message expected at the end also shows that the
  // successful creations in between reported nothing.
  messages.clear();
  palette->NavBarLinkClick(group->item(0), Qt::NoModifier);  // a plain click only selects
  EXPECT_TRUE(project->Items().empty());
  palette->NavBarLinkClick(group->item(1), Qt::ControlModifier);
  ASSERT_EQ(project->Items().size(), 1u);
  const std::string made = project->Items().front()->Name();
  // The new item is also announced as selected, exactly once.
  EXPECT_EQ(selected, std::vector<std::string>{made});
  // The Create command follows the selected link.
  QAction create(nullptr);
  // The update writes the enabled state and the text into the action it is given. The direct click
  // calls above did not set the list's current item, so there is nothing to create yet.
  palette->CreateActionUpdate(&create);
  EXPECT_FALSE(create.isEnabled());
  group->setCurrentItem(group->item(0));
  palette->CreateActionUpdate(&create);
  EXPECT_TRUE(create.isEnabled());
  EXPECT_EQ(create.text(), "&Create Alpha Force");
  palette->CreateActionExecute();
  EXPECT_EQ(project->Items().size(), 2u);
  // Two items from one prototype get distinct names.
  EXPECT_NE(project->Items().back()->Name(), made);
  // A name the factory does not hold is an error message.
  palette->CreateItem("No such prototype");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  EXPECT_NE(messages[0].text.find("No such prototype"), std::string::npos);
}

TEST_F(StockyardTest, IconViewHidesTheLabels) {
  Links("Actions");
  QAction icons(nullptr);
  palette->IconViewActionExecute();
  palette->IconViewActionUpdate(&icons);
  EXPECT_TRUE(icons.isChecked());
  EXPECT_TRUE(palette->ActiveGroup()->item(0)->text().isEmpty());
  // The captions must still be available while the item texts are blank, so they cannot be read
  // from the visible text.
  EXPECT_EQ(palette->LinkCaptions(palette->currentIndex()), (QStringList{"Alpha Force", "Zeta Force"}));
  palette->IconViewActionExecute();
  palette->IconViewActionUpdate(&icons);
  EXPECT_FALSE(icons.isChecked());
  EXPECT_EQ(palette->ActiveGroup()->item(0)->text(), "Alpha Force");
}

// Dragging a link into the project tree of the same instance makes the item there.
TEST_F(StockyardTest, ALinkDraggedOntoTheTreeMakesItsItem) {
  auto project = Open({});
  TMfProjectManager tree;
  tree.SetApplication(app);
  Links("Actions");
  QListWidget* group = palette->ActiveGroup();
  // The list needs a real size for visualItemRect to give a point that lies on the first link.
  group->resize(300, 300);
  const QPoint at = group->visualItemRect(group->item(0)).center();
  std::vector<int> drags;
  // This executor plays the whole drag at once, from hover to drop, inside the mouse move that
  // starts it. It owns the data it receives and so must free it.
  palette->SetDragExecutor([&](QMimeData* data, const Item& item) {
    std::unique_ptr<QMimeData> owned(data);
    drags.push_back(1);
    EXPECT_EQ(item.Name(), "Alpha Force");
    EXPECT_EQ(QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::window).value_or("")),
              "TMfStockyard");
    EXPECT_TRUE(tree.DropTargetDragOver(*data));
    tree.DropTargetDrop(*data);
    return Qt::CopyAction;
  });
  palette->NavBarMouseDown(*group, Qt::LeftButton, at);
  // Two pixels on both axes are not enough, while three on one axis are. The distance is judged by
  // axis and not by the sum, which would be 4 here and 3 in the next move.
  palette->NavBarMouseMove(at + QPoint(2, 2));
  EXPECT_TRUE(drags.empty());
  palette->NavBarMouseMove(at + QPoint(0, 3));
  ASSERT_EQ(drags.size(), 1u);
  ASSERT_EQ(project->Items().size(), 1u);
  EXPECT_EQ(selected.back(), project->Items().front()->Name());
  EXPECT_EQ(tree.SelectedItem(), project->Items().front());
  // Without a project the drop is one critical message.
  app->CloseDocument();
  messages.clear();
  // The palette still offers data for its link after the project is closed, so it is the drop that
  // has to refuse.
  auto data = palette->DragData();
  tree.DropTargetDrop(*data);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::critical);
}

}  // namespace
}  // namespace Morrowfell::Testing
