/*
 * Checks how items are copied from one document to another: how names are split and numbered, how
 * copies are linked to each other, and how names that could not be saved are refused. Most merge
 * tests build two documents without signals, or put an item with all it refers to into an empty
 * carrier and merge that back into its project. The clipboard tests go through the system
 * clipboard and a shared handler, which gets its application before each test and loses it
 * afterwards.
 */
#include <services/ClipboardHandler.h>
#include <services/DocumentMerge.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <soils/CustomCohesiveSoil.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

using namespace Morrowfell;

// Keeps document order and duplicates, so comparing the result checks both as well as the names.
std::vector<std::string> Names(const BaseDocument& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  return names;
}

// An empty document that sends no signals; the tests use it as project, as merge source and as the
// carrier between the two.
std::shared_ptr<Corvale::Document> Carrier() {
  auto document = std::make_shared<Corvale::Document>();
  document->emits_signals = false;
  return document;
}

// Only brackets that end the name count, and the blanks before them go too. "Sand [x]" loses its
// brackets and gets 0, while "Sand []" stays whole; "[3]" has nothing in front, so it is its own
// base and still yields 3.
TEST(DocumentMergeTest, NumberedNamesSplitIntoBaseAndNumber) {
  const std::tuple<std::string, std::string, long> cases[] = {
      {"Sand", "Sand", 0},
      {"Sand [1]", "Sand", 1},
      {"Sand  [12]", "Sand", 12},
      {"Sand []", "Sand []", 0},
      {"[3]", "[3]", 3},
      {"Sand [x]", "Sand", 0},
      {"Sand [ 4]", "Sand", 4},
      {"Sand [2] clay", "Sand [2] clay", 0},
      {"a[b]c [7]", "a[b]c", 7},
      // A number too large for a long is no number: the name is its own base.
      {"Sand [9223372036854775807]", "Sand", 9223372036854775807L},
      {"Sand [9223372036854775808]", "Sand [9223372036854775808]", 0},
      {"Sand [-99999999999999999999]", "Sand [-99999999999999999999]", 0},
  };
  for (const auto& [name, base, number] : cases) {
    const auto split = DocumentMerge::SplitNumberedName(name);
    EXPECT_EQ(split.first, base) << name;
    EXPECT_EQ(split.second, number) << name;
  }
}

TEST(DocumentMergeTest, TakenNamesGetTheNextFreeNumberAndFreeNamesStay) {
  auto target = Carrier();
  target->AddItem(std::make_shared<CustomCohesiveSoil>("Sand"), nullptr);
  target->AddItem(std::make_shared<CustomCohesiveSoil>("Clay [1]"), nullptr);
  target->AddItem(std::make_shared<CustomCohesiveSoil>("Clay [2]"), nullptr);
  auto source = Carrier();
  source->AddItem(std::make_shared<CustomCohesiveSoil>("Sand"), nullptr);
  source->AddItem(std::make_shared<CustomCohesiveSoil>("Sand"), nullptr);
  source->AddItem(std::make_shared<CustomCohesiveSoil>("Clay [1]"), nullptr);
  source->AddItem(std::make_shared<CustomCohesiveSoil>("Silt"), nullptr);
  source->AddItem(std::make_shared<CustomCohesiveSoil>("Silt"), nullptr);
  DocumentMerge(target).Merge(source);
  // The first Sand becomes [1] and the second, finding that taken, [2]. Clay [1] goes back to its
  // base Clay, where 1 and 2 are taken, and becomes [3]. Both Silts stay: the target had none
  // before the merge, and a duplicate within the source is no reason to rename. The source's own
  // items carry the new names.
  EXPECT_EQ(Names(*source), (std::vector<std::string>{"Sand [1]", "Sand [2]", "Clay [3]", "Silt", "Silt"}));
  EXPECT_EQ(Names(*target), (std::vector<std::string>{"Sand", "Clay [1]", "Clay [2]", "Sand [1]", "Sand [2]",
                                                      "Clay [3]", "Silt", "Silt"}));
}

// Names that end in the largest number, or in one larger still, are numbered without overflow.
TEST(DocumentMergeTest, NamesEndingInHugeNumbersGetFreeNamesWithoutOverflow) {
  // The first number is the largest that a 64-bit long can hold, so adding one would overflow; the
  // second does not fit at all.
  const std::string largest = "Sand [9223372036854775807]", larger = "Clay [99999999999999999999]";
  auto target = Carrier();
  for (const auto& name : {largest, larger, largest + " [1]"})
    target->AddItem(std::make_shared<CustomCohesiveSoil>(name), nullptr);
  auto source = Carrier();
  for (const auto& name : {largest, largest, larger, std::string("[9223372036854775807]")})
    source->AddItem(std::make_shared<CustomCohesiveSoil>(name), nullptr);
  target->AddItem(std::make_shared<CustomCohesiveSoil>("[9223372036854775807]"), nullptr);
  DocumentMerge(target).Merge(source);
  // The whole old name serves as the base and counting starts afresh. The target already holds the
  // first name with [1], so its two copies get [2] and [3], while the other two names start at
  // [1].
  EXPECT_EQ(Names(*source), (std::vector<std::string>{largest + " [2]", largest + " [3]", larger + " [1]",
                                                      "[9223372036854775807] [1]"}));
}

// Every name of a large project is taken when it is merged into a copy of itself; each renamed item
// must not make the target's look-up by name start over. The target's index then takes each copy once
// and answers each look-up in one step: a few steps per item, where one rebuild per rename would take
// 20,000 each.
TEST(DocumentMergeTest, MergingALargeProjectIntoItselfTakesAFewStepsPerItem) {
  constexpr int count = 20000;
  auto target = Carrier();
  auto source = Carrier();
  for (int i = 0; i < count; ++i) {
    target->AddItem(std::make_shared<CustomCohesiveSoil>("Soil " + std::to_string(i)), nullptr);
    source->AddItem(std::make_shared<CustomCohesiveSoil>("Soil " + std::to_string(i)), nullptr);
  }
  ASSERT_TRUE(source->IsNameUsed("Soil 0"));  // the source's own index is built and holds its items
  // Read after the target is filled, so that only the merge counts. The limit of ten steps per
  // item is twice the five listed below, 200,000 in all; a rebuild for each rename would come to
  // 400 million.
  const std::size_t before = target->NameIndexWork();
  DocumentMerge(target).Merge(source);
  // Per item: its name and two numbered candidates looked up, its copy added and found again.
  EXPECT_LE(target->NameIndexWork() - before, 10u * count);
  // Stops the test here if items are missing, as the next lines index into the list.
  ASSERT_EQ(target->Items().size(), 2u * count);
  // The copies follow the 20,000 originals, so the first of them sits at index 20,000.
  EXPECT_EQ(target->Items()[count]->Name(), "Soil 0 [1]");
  EXPECT_EQ(target->Items().back()->Name(), "Soil 19999 [1]");
}

TEST(DocumentMergeTest, ABoreholeTravelsWithItsLayersAndSoilsAndIsRelinkedOnMerge) {
  auto project = Carrier();
  auto soil = std::make_shared<CustomCohesiveSoil>("Sand");
  auto borehole = std::make_shared<Borehole>("BH1", "");
  project->AddItem(borehole, nullptr);
  project->AddItem(soil, nullptr);
  for (const char* name : {"Top", "Bottom"}) {
    auto layer = std::make_shared<SoilLayer>(name, "");
    // Both layers share one soil, which shows below whether each layer's copy brings its own.
    layer->SetSoil(soil);
    project->AddItem(layer, nullptr);
    Borehole::AppendLayer(*borehole, layer);
  }
  auto carrier = Carrier();
  DocumentMerge(carrier).InsertItem(borehole);
  // The borehole, then each layer followed by its own copy of the shared soil.
  EXPECT_EQ(Names(*carrier), (std::vector<std::string>{"BH1", "Top", "Sand", "Bottom", "Sand"}));
  ASSERT_EQ(borehole->Layers().size(), 2u);  // the original is untouched

  // The carrier goes back into the project the borehole came from, so its names are all taken and
  // the copies can be told from the originals by their numbers.
  DocumentMerge(project).Merge(carrier);
  const auto copy = std::dynamic_pointer_cast<Borehole>(project->FindItem("BH1 [1]"));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->Layers().size(), 2u);
  // Compares pointers: the copied borehole must hold the very layers that are now in the project,
  // not the originals or others of the same name.
  EXPECT_EQ(copy->Layers()[0], project->FindItem("Top [1]"));
  EXPECT_EQ(copy->Layers()[1], project->FindItem("Bottom [1]"));
  const auto top = std::dynamic_pointer_cast<SoilLayer>(copy->Layers()[0]);
  ASSERT_TRUE(top && top->GetSoil());
  // Two copies of Sand arrive. The one after Top comes first in the carrier, so it gets the lower
  // number and belongs to Top's copy.
  EXPECT_EQ(top->GetSoil(), project->FindItem("Sand [1]"));
  // The original layer must still point to the original soil, so the merge has not relinked it to
  // a copy.
  EXPECT_EQ(std::dynamic_pointer_cast<SoilLayer>(project->FindItem("Top"))->GetSoil(), soil);
}

TEST(DocumentMergeTest, ACombinationListsOnlyTheTargetsActionsInTheSourceOrder) {
  auto project = Carrier();
  auto combination = std::make_shared<CombinationOfActions>("COA", "");
  project->AddItem(combination, nullptr);
  // Kept so that the end of the test can compare the original combination's entry with the
  // original object.
  std::vector<std::shared_ptr<ForceAction>> forces;
  for (const char* name : {"F1", "F2"}) {
    forces.push_back(std::make_shared<ForceAction>(name, ""));
    project->AddItem(forces.back(), nullptr);
    combination->AddAction(forces.back());
  }
  auto carrier = Carrier();
  DocumentMerge(carrier).InsertItem(combination);
  // The combination comes first and its actions follow in the order in which they were added.
  EXPECT_EQ(Names(*carrier), (std::vector<std::string>{"COA", "F1", "F2"}));
  DocumentMerge(project).Merge(carrier);
  const auto copy = std::dynamic_pointer_cast<CombinationOfActions>(project->FindItem("COA [1]"));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->Actions().size(), 2u);
  // The entries must be the project's own numbered copies, compared by pointer, and in the same
  // order as in the source.
  EXPECT_EQ(copy->Actions()[0], project->FindItem("F1 [1]"));
  EXPECT_EQ(copy->Actions()[1], project->FindItem("F2 [1]"));
  // Copying must leave the original combination with its original action.
  EXPECT_EQ(combination->Actions()[0], forces[0]);
}

TEST(DocumentMergeTest, AStageWithADeletedElementCopiesOnlyTheLivingOnes) {
  auto project = Carrier();
  auto stage = std::make_shared<Corvale::Stage>("S", false, "");
  auto kept = std::make_shared<Borehole>("Kept", "");
  project->AddItem(stage, nullptr);
  project->AddItem(kept, nullptr);
  {
    // The stage refers to its elements weakly and this force is in no document, so it dies at the
    // end of the block and leaves an expired entry in the stage.
    auto gone = std::make_shared<ForceAction>("Gone", "");
    ASSERT_TRUE(stage->InsertElement(gone));
  }
  ASSERT_TRUE(stage->InsertElement(kept));
  auto carrier = Carrier();
  DocumentMerge(carrier).InsertItem(stage);
  // The expired entry is skipped without an error and leaves no gap; only the stage and the living
  // element travel.
  EXPECT_EQ(Names(*carrier), (std::vector<std::string>{"S", "Kept"}));
  DocumentMerge(project).Merge(carrier);
  const auto copy = std::dynamic_pointer_cast<ConstructionStage>(project->FindItem("S [1]"));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->Elements().size(), 1u);
  // The element is locked first because the stage holds it weakly; it must be the project's copy
  // and not the original.
  EXPECT_EQ(copy->Elements()[0].lock(), project->FindItem("Kept [1]"));
}

// An application whose new documents are projects, so cut and paste have a project to work on.
class ProjectApplication : public BaseApplication {
 public:
  ProjectApplication() : BaseApplication(ProgramModuleHandle(), "Corvale 1", "Corvale1.cfg", "Corvale1.log", "") {}
  void RegisterInspectors() override {}
  void RegisterItems() override {}
  void RegisterGraphics() override {}
  void RegisterXML() override {}
  void RegisterManuals() override {}
  std::string QuickStartGuide() const override { return {}; }
  std::string UserManual() const override { return {}; }
  std::string ReferenceManual() const override { return {}; }
  std::string ReportTitle() const override { return {}; }
  std::string StyleSheet() const override { return {}; }
  std::filesystem::path GenerateXMLReport() const override { return {}; }
  // The one override that matters here: NewDocument gives a document that the tests can cast to a
  // Corvale::Document.
  std::shared_ptr<BaseDocument> CreateDocument() const override { return std::make_shared<Corvale::Document>(); }
  std::shared_ptr<BaseDocument> CreateDocumentFrom(const std::filesystem::path&) const override { return {}; }
};

// Gives each test a fresh application, an empty clipboard and a paste counter. No project is open
// until a test calls OpenProject, so the case without one can be tested too.
class ClipboardHandlerTest : public ::testing::Test {
 protected:
  std::shared_ptr<ProjectApplication> app = std::make_shared<ProjectApplication>();
  std::shared_ptr<Corvale::Document> project;
  int pastes = 0;
  // Scoped, so it disconnects when the fixture is destroyed; otherwise a later paste would call a
  // lambda that refers to a dead object.
  boost::signals2::scoped_connection paste_signal;

  void SetUp() override {
    // The static makes the registration run once per process, although SetUp runs before each
    // test.
    static const bool registered = [] {
      Corvale::RegisterXML();
      return true;
    }();
    (void)registered;
    ClipboardHandler::Instance().SetApplication(app);
    paste_signal = SignalManager::Instance().ConnectToPasteItem([this] { ++pastes; });
    // The clipboard outlives a test, so what an earlier one copied would otherwise make CanPaste
    // true.
    QGuiApplication::clipboard()->clear();
  }
  // The handler is a singleton and outlives the fixture, so it must let go of this test's
  // application.
  void TearDown() override { ClipboardHandler::Instance().SetApplication({}); }

  void OpenProject() { project = std::dynamic_pointer_cast<Corvale::Document>(app->NewDocument()); }
};

TEST_F(ClipboardHandlerTest, CopyThenPasteAddsNumberedCopiesAndOffersNameAndPrivateData) {
  OpenProject();
  auto force = std::make_shared<ForceAction>("Pad 1", "");
  project->AddItem(force, nullptr);
  // The project already holds the force at this point, so only what is on the clipboard can make
  // CanPaste true.
  EXPECT_FALSE(ClipboardHandler::Instance().CanPaste());
  ClipboardHandler::Instance().CopyItem(force);
  EXPECT_TRUE(ClipboardHandler::Instance().CanPaste());
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime);
  EXPECT_EQ(mime->text(), "Pad 1");
  const QByteArray block = mime->data(ClipboardHandler::format);
  std::string form;
  Carrier()->WriteMemory(form);  // an empty carrier's form is shorter than one holding the item
  // A block no longer than an empty carrier's form would mean that the item was not written.
  ASSERT_GT(block.size(), static_cast<qsizetype>(form.size()));
  EXPECT_EQ(block.back(), ' ');
  EXPECT_EQ(block.toStdString(), ClipboardHandler::StreamToSharedMemory(force));

  ClipboardHandler::Instance().PasteItem();
  ClipboardHandler::Instance().PasteItem();
  // The second paste finds both "Pad 1" and "Pad 1 [1]" taken and so gets [2]; pasting does not
  // use up the clipboard.
  EXPECT_EQ(Names(*project), (std::vector<std::string>{"Pad 1", "Pad 1 [1]", "Pad 1 [2]"}));
  // Checks the type as well, since a name alone would not show that the item was read back as a
  // force.
  EXPECT_TRUE(std::dynamic_pointer_cast<ForceAction>(project->FindItem("Pad 1 [2]")));
  EXPECT_EQ(pastes, 2);
}

TEST_F(ClipboardHandlerTest, CutRemovesTheItemAndPasteBringsItBack) {
  OpenProject();
  auto force = std::make_shared<ForceAction>("F", "");
  project->AddItem(force, nullptr);
  ClipboardHandler::Instance().CutItem(force);
  EXPECT_TRUE(Names(*project).empty());
  ClipboardHandler::Instance().PasteItem();
  // The cut has freed the name, so the pasted item keeps it and gets no number.
  EXPECT_EQ(Names(*project), std::vector<std::string>{"F"});
}

TEST_F(ClipboardHandlerTest, PasteWithoutPrivateDataOrWithoutAProjectChangesNothing) {
  // Puts something on the clipboard that lacks the private format, which is a different case from
  // an empty clipboard.
  QGuiApplication::clipboard()->setText("just text");
  EXPECT_FALSE(ClipboardHandler::Instance().CanPaste());
  // Caught by hand because the text of the error is checked as well as its type.
  try {
    ClipboardHandler::Instance().PasteItem();
    FAIL() << "no error";
  } catch (const MemoryLockError& e) {
    EXPECT_STREQ(e.what(), "ClipboardHandler::PasteItem");
  }
  // The force belongs to no document and can still be copied, so this time the private data is
  // there and only the project is lacking.
  ClipboardHandler::Instance().CopyItem(std::make_shared<ForceAction>("F", ""));
  ClipboardHandler::Instance().PasteItem();  // no project open
  // Covers both attempts: neither the one that threw nor the one without a project may send the
  // paste signal.
  EXPECT_EQ(pastes, 0);
}

// A project with one force "F", unmodified.
std::shared_ptr<Corvale::Document> ProjectWithForce() {
  auto project = Carrier();
  project->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);
  // Adding an item may mark the project as modified; clearing the flag here lets a test see
  // whether the refused merge set it.
  project->SetModified(false);
  return project;
}

// The clipboard's block of a carrier holding one force whose name, as the block holds it, is "F" and then after.
QByteArray ForceBlock(const std::string& after) {
  auto carrier = Carrier();
  carrier->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);
  std::string form;
  carrier->WriteMemory(form);
  // The name is changed in the written text, so a block can hold bytes and character references
  // exactly as given, without passing through an item's name first.
  const std::string name = "name=\"F\"";
  const auto at = form.find(name);
  // A fatal assertion cannot be used in a function that returns a value. Should the name be
  // absent, the replace below throws for a position out of range.
  EXPECT_NE(at, std::string::npos);
  form.replace(at, name.size(), "name=\"F" + after + "\"");
  // The blank at the end matches the block that CopyItem puts on the clipboard.
  return QByteArray::fromStdString(form + ' ');
}

// Each row has the text put after "F" and the fault expected. The first two write the same control
// character, once as a character reference and once as a raw byte, so both give the same message;
// 0xFF does not occur in UTF-8.
const char* const bad_names[][2] = {
    {"&#x1;", "The name 'F[U+0001]' holds the control character U+0001"},
    {"\x01", "The name 'F[U+0001]' holds the control character U+0001"},
    {"\xFF", "The name 'F[0xFF]' is not valid UTF-8 text"},
};

TEST(DocumentMergeTest, ACarrierNameTheProjectCouldNotSaveRefusesTheMergeBeforeAnythingChanges) {
  // One name with a control character, one that is not UTF-8 and one of blanks only.
  for (const char* name : {"F\x01", "F\xFF", "  "}) {
    SCOPED_TRACE(name);
    const auto project = ProjectWithForce();
    const auto carrier = Carrier();
    carrier->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);  // would be renamed "F [1]"
    carrier->AddItem(std::make_shared<ForceAction>(name, ""), nullptr);
    try {
      DocumentMerge(project).Merge(carrier);
      ADD_FAILURE() << "merged";
    } catch (const Error& e) {
      // A search from the back limited to position 0 finds the text only at the very start, so
      // this tests how the message begins.
      EXPECT_EQ(std::string(e.what()).rfind("The name of the " + carrier->Items()[1]->Type() + " item is refused: ", 0),
                0u)
          << e.what();
    }
    EXPECT_EQ(Names(*project), std::vector<std::string>{"F"});
    EXPECT_FALSE(project->IsModified());
    // The bad name is on the second item. That the first is still "F" and not "F [1]" shows that
    // the names are checked before any item is renamed.
    EXPECT_EQ(Names(*carrier), (std::vector<std::string>{"F", name}));
  }
}

TEST_F(ClipboardHandlerTest, APastedNameThatCouldNotBeSavedRefusesThePasteAndChangesNothing) {
  OpenProject();
  project->AddItem(std::make_shared<ForceAction>("F", ""), nullptr);
  project->SetModified(false);
  for (const auto& [after, fault] : bad_names) {
    SCOPED_TRACE(after);
    auto mime = std::make_unique<QMimeData>();
    mime->setData(ClipboardHandler::format, ForceBlock(after));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(mime.release());
    try {
      ClipboardHandler::Instance().PasteItem();
      ADD_FAILURE() << "pasted";
    } catch (const Error& e) {
      // Searches for the fault anywhere in the message, so other words may stand around it.
      EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
    }
    EXPECT_EQ(Names(*project), std::vector<std::string>{"F"});
    EXPECT_FALSE(project->IsModified());
    // A refused paste must not send the paste signal either.
    EXPECT_EQ(pastes, 0);
  }
  // The same block with a plain name pastes.
  auto mime = std::make_unique<QMimeData>();
  mime->setData(ClipboardHandler::format, ForceBlock("G"));
  QGuiApplication::clipboard()->setMimeData(mime.release());
  ClipboardHandler::Instance().PasteItem();
  // Shows that the refusals above come from the name and not from editing the block. "FG" is free
  // in the project, so it gets no number.
  EXPECT_EQ(Names(*project), (std::vector<std::string>{"F", "FG"}));
}

}  // namespace
