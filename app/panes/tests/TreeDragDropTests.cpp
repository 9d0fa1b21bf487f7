/*
 * Drives both ends of dragging in the project tree: what a drag from it carries and when it
 * starts, and which offers it takes and what a drop does to the project. Offers are built by hand
 * with an instance number and a window name, the two values that decide acceptance. The project
 * starts with two items, so a count of 2 after a drop means nothing was added. A merged item
 * reaches the project at once but the tree's nodes later, through a posted event that the tests
 * deliver themselves.
 */
#include "PaneFixture.h"

#include <panes/TMfProjectManager.h>

#include <services/ClipboardHandler.h>
#include <services/DragFormats.h>

#include <QCoreApplication>

namespace Morrowfell::Testing {
namespace {

class TreeDragDropTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    tree = std::make_unique<TMfProjectManager>();
    tree->SetApplication(app);
    tree->resize(300, 400);
    project = Open({sand, f1});
  }
  void TearDown() override {
    tree.reset();
    PaneTest::TearDown();
  }

  // A drag as another pane or instance would offer it.
  std::unique_ptr<QMimeData> Offer(const QByteArray& instance, const char* window, const QByteArray& document = {}) {
    auto data = std::make_unique<QMimeData>();
    data->setData(DragDropFormatNames::MimeType(DragDropFormatNames::instance), instance);
    data->setData(DragDropFormatNames::MimeType(DragDropFormatNames::window), window);
    data->setData(DragDropFormatNames::MimeType(DragDropFormatNames::object), "Sand");
    // A null document leaves the format out, while an empty one is still set. QByteArray("") is
    // empty but not null, so a drag with an empty document can be offered too.
    if (!document.isNull()) data->setData(DragDropFormatNames::MimeType(DragDropFormatNames::marker), document);
    return data;
  }
  QByteArray Here() const { return QByteArray::number(DragInstanceNumber()); }
  // Any number other than this instance's own counts as another instance, so adding one is enough.
  QByteArray Elsewhere() const { return QByteArray::number(DragInstanceNumber() + 1); }

  std::unique_ptr<TMfProjectManager> tree;
  std::shared_ptr<CustomCohesiveSoil> sand = std::make_shared<CustomCohesiveSoil>("Sand");
  std::shared_ptr<ForceAction> f1 = std::make_shared<ForceAction>("F1", "");
  std::shared_ptr<Corvale::Document> project;
};

TEST_F(TreeDragDropTest, ADragCarriesTheFormatsAndRendersTheItemAsAProjectOnDemand) {
  tree->TreeControl()->setCurrentItem(tree->FindNode(sand.get()));
  const auto data = tree->DragData(sand);
  const QStringList formats = data->formats();
  for (const char* format : {DragDropFormatNames::marker, DragDropFormatNames::instance, DragDropFormatNames::window,
                             DragDropFormatNames::object, DragDropFormatNames::object_type}) {
    EXPECT_TRUE(formats.contains(DragDropFormatNames::MimeType(format))) << format;
  }
  EXPECT_EQ(QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::instance).value_or("")), Here());
  EXPECT_EQ(QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::window).value_or("")),
            "TMfProjectManager");
  EXPECT_EQ(QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::object).value_or("")), "Sand");
  EXPECT_EQ(QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::object_type).value_or("")),
            QByteArray::fromStdString(sand->Type()));
  EXPECT_EQ(data->text(), "Sand");
  const QByteArray rendered =
      QByteArray::fromStdString(DragFormatData(*data, DragDropFormatNames::marker).value_or(""));
  ASSERT_FALSE(rendered.isEmpty());
  // The rendered text ends in a space, and ReadSharedMemory takes it with that space still there.
  EXPECT_EQ(rendered.back(), ' ');
  const auto carrier = ClipboardHandler::ReadSharedMemory(rendered);
  // The project holds Sand and F1, but the carrier project made for the drag holds just the
  // dragged item.
  ASSERT_EQ(carrier->Items().size(), 1u);
  EXPECT_EQ(carrier->Items().front()->Name(), "Sand");
}

TEST_F(TreeDragDropTest, ADragStartsPastTwoPixelsFromAPressOnAnItem) {
  std::vector<std::string> dragged;
  tree->SetDragExecutor([&](QMimeData* data, const Item& item) {
    // The executor receives ownership of the data, so it must delete it even when the drag is
    // refused.
    delete data;
    dragged.push_back(item.Name());
    return Qt::IgnoreAction;  // refused by the target
  });
  // A group node arms nothing.
  tree->TreeControl()->setCurrentItem(tree->TreeControl()->topLevelItem(0));
  // The press goes by the tree's current item and not by what lies under the point: the same
  // position arms nothing here and arms the drag once F1 is current.
  tree->TreeControlMouseDown(Qt::LeftButton, {10, 10});
  EXPECT_FALSE(tree->dragArmed);
  tree->TreeControl()->setCurrentItem(tree->FindNode(f1.get()));
  tree->TreeControlMouseDown(Qt::LeftButton, {10, 10});
  EXPECT_TRUE(tree->dragArmed);
  // From the press at (10, 10) this is 2 pixels away on each axis, which is still within the
  // limit. The next move, to (13, 10), is 3 away and starts the drag.
  tree->TreeControlMouseMove(Qt::LeftButton, {12, 8});
  EXPECT_TRUE(dragged.empty());
  tree->TreeControlMouseMove(Qt::LeftButton, {13, 10});
  EXPECT_EQ(dragged, std::vector<std::string>{"F1"});
  // Starting the drag disarms it, so further moves of the same press cannot start a second one.
  EXPECT_FALSE(tree->dragArmed);
  // The refused drop sounds the refusal.
  EXPECT_EQ(sounds.back(), 2);
  // Releasing the button disarms.
  tree->TreeControlMouseDown(Qt::LeftButton, {10, 10});
  tree->TreeControlMouseUp();
  // A move of 20 pixels on each axis would be far enough, but nothing is armed after the release,
  // so the count stays at one.
  tree->TreeControlMouseMove(Qt::LeftButton, {30, 30});
  EXPECT_EQ(dragged.size(), 1u);
}

// Which drags the tree takes: its own and the drawing board's are refused, another instance's and the
// palette's taken, and one without a readable instance number refused.
TEST_F(TreeDragDropTest, DragOverAcceptsOtherInstancesAndThePaletteOnly) {
  struct Case {
    QByteArray instance;
    const char* window;
    bool accepted;
  };
  const Case cases[] = {
      {Here(), "TMfProjectManager", false},     {Here(), " TMfDrawingBoard ", false}, {Here(), "TMfStockyard", true},
      {Elsewhere(), "TMfProjectManager", true}, {"12ab", "TMfStockyard", false},      {"", "TMfStockyard", false},
  };
  // The same window name, TMfProjectManager, is refused from this instance and taken from another.
  // The palette's name does not help when the instance number is unreadable: "12ab" fails although
  // it begins with digits, so the whole text must be a number.
  for (const auto& c : cases) {
    EXPECT_EQ(tree->DropTargetDragOver(*Offer(c.instance, c.window)), c.accepted)
        << c.instance.toStdString() << " " << c.window;
  }
  // Ordinary text carries none of the program's own formats and is refused, even though it spells
  // the name of an existing item.
  QMimeData plain;
  plain.setText("Sand");
  EXPECT_FALSE(tree->DropTargetDragOver(plain));
}

TEST_F(TreeDragDropTest, AnItemFromAnotherInstanceIsMergedUnderAFreeName) {
  const QByteArray block = QByteArray::fromStdString(ClipboardHandler::StreamToSharedMemory(sand));
  tree->DropTargetDrop(*Offer(Elsewhere(), "TMfProjectManager", block));
  ASSERT_EQ(project->Items().size(), 3u);
  // "Sand" is already taken in the project, so the incoming item gets a numbered name and the
  // existing one keeps its own.
  EXPECT_EQ(project->Items().back()->Name(), "Sand [1]");
  // The tree is rebuilt after the drop has returned.
  EXPECT_EQ(tree->FindNode(project->Items().back().get()), nullptr);
  // Delivers just the events posted to the tree, which include the delayed rebuild. Without this
  // call the new item has no node yet.
  QCoreApplication::sendPostedEvents(tree.get());
  EXPECT_NE(tree->FindNode(project->Items().back().get()), nullptr);
  // The tree's own drag changes nothing.
  tree->DropTargetDrop(*Offer(Here(), "TMfProjectManager", block));
  // The drop makes its own check of where the data came from, so it is harmless even when called
  // without the drag-over test before it.
  EXPECT_EQ(project->Items().size(), 3u);
}

TEST_F(TreeDragDropTest, ADroppedTextThatIsNoProjectIsOneMessageAndChangesNothing) {
  for (const QByteArray& text :
       {QByteArray("just some words "), QByteArray("<a/> "), QByteArray(""), QByteArray("Dummy")}) {
    // Messages are cleared for each text, so the count of one below applies to that text alone.
    messages.clear();
    tree->DropTargetDrop(*Offer(Elsewhere(), "TMfStockyard", text));
    // Pending events are delivered before counting, so a change made late would be noticed as
    // well.
    QCoreApplication::sendPostedEvents(tree.get());
    EXPECT_EQ(project->Items().size(), 2u) << text.toStdString();
    // This has to stop the test on failure, because the next line reads the first message.
    ASSERT_EQ(messages.size(), 1u) << text.toStdString();
    EXPECT_EQ(messages[0].severity, Message::error);
  }
}

TEST_F(TreeDragDropTest, APaletteDropOfAnUnknownPrototypeIsAnError) {
  // No document is passed, so the offer has no rendered project and the palette drop has just the
  // object name to work from. The next line replaces the default "Sand" with a name the factory
  // does not hold.
  auto data = Offer(Here(), "TMfStockyard");
  data->setData(DragDropFormatNames::MimeType(DragDropFormatNames::object), "No such prototype");
  tree->DropTargetDrop(*data);
  EXPECT_EQ(project->Items().size(), 2u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
}

}  // namespace
}  // namespace Morrowfell::Testing
