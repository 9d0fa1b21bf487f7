/*
 * Checks that a Corvale project survives being written as XML and read back, and pins the exact
 * text and item order of the written form. The usual path is to build a Document, save it to
 * memory or a file, inspect the text through the XML object model, then read it into another
 * Document and compare values and links. Links are compared as pointers, so a link to another item
 * of the same name counts as wrong. Readers and writers must be registered before a document is
 * saved or read, which the base fixture does ahead of each test. Saving also sorts the document's
 * own item list, so checks on that list depend on whether they run before or after a save.
 */
#include "LogSupport.h"
#include "Support.h"
#include "TestApplication.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <grounds/PlaneGround.h>
#include <materials/CustomConcrete.h>
#include <morrowfell/BaseApplication.h>
#include <morrowfell/ClassName.h>
#include <pelmuir/GroundWaterTable.h>
#include <project/Amendment.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <standards/EN1997.h>
#include <tavml/Factories.h>
#include <tavml/ObjectModel.h>
#include <tavml/SoilXML.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;
using Testing::TemporaryFolder;

// Compared byte for byte with the start of a saved project, so the line breaks and the two comment
// lines are part of what is pinned.
const std::string prologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!--Corvale XML Project File-->\n"
    "<!--Written by Corvale 1-->\n";
// The order and spacing of the attributes matter, because the tests compare the root tag as text
// and not as parsed XML. There is no space at either end: callers add the one after the element
// name and the closing " />".
const std::string root_attributes =
    "version=\"1.0\" copyright=\"Copyright (C) Morrowfell. All rights reserved.\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://www.example.com/xml-schemas/Corvale1.xsd\"";

// Takes the document as const, yet the save leaves its item list sorted, which the ordering tests
// below rely on.
std::string Saved(const Document& document) {
  std::string text;
  document.WriteMemory(text);
  return text;
}

// Reads into a fresh document, so whatever is found in it came from the text. Keep the returned
// pointer while following links: validations and stages hold theirs weakly, and those expire with
// the items. A text that the reader refuses throws and ends the test.
std::shared_ptr<Document> Reopened(const std::string& text) {
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  return document;
}

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparisons need. A
// file that cannot be opened gives an empty string and no error, so a caller that must tell the
// two apart has to check for empty.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of the element's child elements, in order.
std::vector<std::string> ChildNames(const XML::Element& element) {
  std::vector<std::string> names;
  for (const auto& child : element.Children()) names.push_back(child.Name());
  return names;
}

// The item elements of the file, in file order, as "Element:name".
std::vector<std::string> ItemOrder(const std::string& text) {
  // Parses the text afresh instead of asking a Document, so the order seen is that of the file
  // itself and no reader can have changed it.
  XML::ObjectModel model;
  model.LoadMemory(text.data(), text.size());
  std::vector<std::string> order;
  // Depth first, in document order.
  std::function<void(const XML::Element&)> walk = [&](const XML::Element& element) {
    for (const auto& child : element.Children()) {
      // An element with a name attribute is an item: it is recorded and not entered. Without one,
      // a dot in the element's name marks a property, such as "PadFooting.breadth", which is
      // skipped; anything else is a container and is walked. So StructuralElements,
      // SpreadFoundations, PadFooting named "Pad" gives the single entry "PadFooting:Pad".
      if (const auto name = child.Attribute("name")) {
        order.push_back(child.Name() + ":" + *name);
      } else if (child.Name().find('.') == std::string::npos) {
        walk(child);
      }
    }
  };
  walk(model.DocumentElement());
  return order;
}

// Gives the list order in the same "Class:name" form as ItemOrder, for example "Sand:Sand B". The
// class is that of the object itself and not of the pointer, so a subclass shows under its own
// name.
std::vector<std::string> DocumentOrder(const Document& document) {
  std::vector<std::string> order;
  for (const auto& item : document.Items()) order.push_back(StripNamespace(ClassName(*item)) + ":" + item->Name());
  return order;
}

// Registration runs again before each test in the same process, so RegisterXML has to stand being
// called repeatedly.
class ProjectFile : public ::testing::Test {
 protected:
  void SetUp() override { RegisterXML(); }
};

TEST_F(ProjectFile, TheProductsOwnClassesAreRegisteredUnderTheirKeys) {
  const auto& readers = XML::ReaderFactory::Instance();
  const auto& writers = XML::WriterFactory::Instance();
  // The loop variable is a std::string so that it can be joined to the namespace prefix; the list
  // itself holds plain character pointers.
  for (const std::string name : {"PadFooting", "StripFooting", "CircularFooting", "ConstructionSequence"}) {
    EXPECT_TRUE(readers.IsRegistered("Morrowfell::" + name)) << name;
    EXPECT_TRUE(writers.IsRegistered("Morrowfell::" + name)) << name;
  }
  // The product's stage and validation: written under their full names, read under the element's.
  EXPECT_TRUE(writers.IsRegistered("Morrowfell::Corvale::Stage"));
  EXPECT_TRUE(readers.IsRegistered("Morrowfell::Stage"));
  EXPECT_TRUE(writers.IsRegistered("Morrowfell::Corvale::Validation"));
  EXPECT_TRUE(readers.IsRegistered("Morrowfell::Validation"));
}

TEST_F(ProjectFile, AnEmptyProjectIsThePrologueAndAnEmptyRoot) {
  const Document document;
  EXPECT_EQ(Saved(document), prologue + "<Corvale " + root_attributes + " />\n");
  // The temporary document lives until the end of this whole expression, so the reference to its
  // items is still valid when empty() is called.
  EXPECT_TRUE(Reopened(Saved(document))->Items().empty());
}

TEST_F(ProjectFile, FootingsWriteTheirFieldsInOrderInsideTheStructuralContainers) {
  Document document;
  const auto concrete = std::make_shared<CustomConcrete>("C30");
  auto pad = std::make_shared<PadFooting>("Pad", "");
  pad->SetBreadth(Metres(1.5));
  pad->SetLength(Metres(2.0));
  pad->SetThickness(Metres(1.0));
  pad->SetMaterial(concrete);
  auto strip = std::make_shared<StripFooting>("Strip", "");
  strip->SetBreadth(Metres(0.75));
  strip->SetThickness(Metres(0.5));
  auto circle = std::make_shared<CircularFooting>("Circle", "");
  circle->SetDiameter(Metres(2.5));
  // The list type is spelled out because the four pointers have different types and each must
  // convert to a pointer to Item. The concrete goes in last, after the pad that uses it, so the
  // reader cannot owe the resolved link to the order of adding.
  for (const std::shared_ptr<Item>& item : std::initializer_list<std::shared_ptr<Item>>{pad, strip, circle, concrete}) {
    document.AddItem(item);
  }

  const std::string text = Saved(document);
  XML::ObjectModel model;
  model.LoadMemory(text.data(), text.size());
  const auto footings = model.DocumentElement().FirstChild("StructuralElements").FirstChild("SpreadFoundations");
  ASSERT_FALSE(footings.IsNull());
  const std::vector<std::string> position = {"SpaceItem.depth", "SpaceItem.x", "SpaceItem.y"};
  // Builds the expected child names from the base class outwards: position first, then the fields
  // shared by all footings, then the footing's own. For the strip that is depth, x, y, thickness,
  // material, breadth.
  auto fields = [&](std::vector<std::string> own) {
    std::vector<std::string> all = position;
    all.insert(all.end(), {"SpreadFoundation.thickness", "SpreadFoundation.material"});
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  // One container holds the three footings (sorted by descending type: Strip, Pad, Circular).
  ASSERT_EQ(ChildNames(footings), (std::vector<std::string>{"StripFooting", "PadFooting", "CircularFooting"}));
  const auto padElement = footings.FirstChild("PadFooting");
  EXPECT_EQ(ChildNames(padElement), fields({"PadFooting.breadth", "PadFooting.length"}));
  // Numbers are written in their short form: a thickness of 1.0 becomes "1" and a length of 2.0
  // becomes "2", while 0.75 keeps its digits.
  EXPECT_EQ(padElement.FirstChild("SpreadFoundation.thickness").Attribute("value"), "1");
  EXPECT_EQ(padElement.FirstChild("SpreadFoundation.thickness").Attribute("units"), "m");
  EXPECT_EQ(padElement.FirstChild("SpreadFoundation.material").Text(), "C30");
  EXPECT_EQ(padElement.FirstChild("PadFooting.breadth").Attribute("value"), "1.5");
  EXPECT_EQ(padElement.FirstChild("PadFooting.length").Attribute("value"), "2");
  EXPECT_EQ(ChildNames(footings.FirstChild("StripFooting")), fields({"StripFooting.breadth"}));
  EXPECT_EQ(footings.FirstChild("StripFooting").FirstChild("StripFooting.breadth").Attribute("value"), "0.75");
  EXPECT_EQ(ChildNames(footings.FirstChild("CircularFooting")), fields({"CircularFooting.diameter"}));
  // A footing without concrete says so, and reads back without one.
  EXPECT_EQ(footings.FirstChild("CircularFooting").FirstChild("SpreadFoundation.material").Text(), "n/a");

  const auto back = Reopened(text);
  const auto padBack = std::dynamic_pointer_cast<PadFooting>(back->FindItem("Pad"));
  ASSERT_TRUE(padBack);
  EXPECT_EQ(padBack->Breadth().SIValue(), 1.5);
  EXPECT_EQ(padBack->Length().SIValue(), 2.0);
  EXPECT_EQ(padBack->Thickness().SIValue(), 1.0);
  ASSERT_TRUE(padBack->GetMaterial());
  // Compares pointers: the pad must share the reopened document's own concrete, not hold a second
  // object with an equal name.
  EXPECT_EQ(padBack->GetMaterial(), back->FindItem("C30"));
  const auto circleBack = std::dynamic_pointer_cast<CircularFooting>(back->FindItem("Circle"));
  ASSERT_TRUE(circleBack);
  EXPECT_EQ(circleBack->Diameter().SIValue(), 2.5);
  EXPECT_FALSE(circleBack->GetMaterial());
}

TEST_F(ProjectFile, ItemsGoByClassPassThenDescendingCategoryAndTypeAndTheDocumentKeepsTheOrder) {
  Document document;
  const auto stage = std::make_shared<Stage>("Stage", true, "");
  const auto standard = std::make_shared<EN1997>("EC7", static_cast<DesignStandard::StructureType>(1),
                                                 static_cast<EN1997::LimitState>(3), 1u, 2u, "");
  const auto pad = std::make_shared<PadFooting>("Pad", "");
  const auto concrete = std::make_shared<CustomConcrete>("Concrete");
  // Written in neither the order of the classes nor that of the texts.
  document.AddItem(std::make_shared<Validation>("Check", stage, standard, ""));
  document.AddItem(stage);
  document.AddItem(pad);
  document.AddItem(std::make_shared<Clay>("Clay 1", ""));
  document.AddItem(concrete);
  document.AddItem(std::make_shared<Sand>("Sand B", ""));
  document.AddItem(standard);
  document.AddItem(std::make_shared<Silt>("Silt 1", ""));
  document.AddItem(std::make_shared<Sand>("Sand A", ""));

  const std::string text = Saved(document);
  // Materials first, all of one category, by descending type ("Silt", "Sand", "Custom Concrete",
  // "Clay"), the two sands in the document's order; then footings, standards, stages, the validation.
  ASSERT_EQ(concrete->Category(), document.FindItem("Clay 1")->Category());
  ASSERT_EQ(concrete->Type(), "Custom Concrete");
  EXPECT_EQ(ItemOrder(text), (std::vector<std::string>{"Silt:Silt 1", "Sand:Sand B", "Sand:Sand A",
                                                       "CustomConcrete:Concrete", "Clay:Clay 1", "PadFooting:Pad",
                                                       "EN1997:EC7", "Stage:Stage", "Validation:Check"}));
  // The document's own list is now sorted: descending category, then descending type.
  const auto sorted = DocumentOrder(document);
  // Sand B was added before Sand A, and both have the same category and type. Finding them side by
  // side in that order shows that the sort is stable and that names play no part in it.
  EXPECT_EQ(std::find(sorted.begin(), sorted.end(), "Sand:Sand B") + 1,
            std::find(sorted.begin(), sorted.end(), "Sand:Sand A"));
  // Starts at 1 because each step compares an item with the one before it. Equal types are
  // allowed, as the two sands need; within one category only a type that rises is an error.
  for (std::size_t i = 1; i < document.Items().size(); ++i) {
    const auto& a = *document.Items()[i - 1];
    const auto& b = *document.Items()[i];
    EXPECT_TRUE(a.Category() > b.Category() || (a.Category() == b.Category() && a.Type() >= b.Type()))
        << a.Name() << " / " << b.Name();
  }
  // Saving again changes nothing.
  EXPECT_EQ(Saved(document), text);
}

// A soil whose category differs from the others' only in the case of its first letter.
class LowerCaseSoil : public Sand {
 public:
  using Sand::Sand;
  std::string Category() const override { return "materials"; }
};

TEST_F(ProjectFile, TextsAreComparedAsBytes) {
  // Writers are looked up by the item's exact class, so the subclass needs its own entry even
  // though it is written just as a soil is. The registration stays in the shared factory after
  // this test.
  XML::WriterFactory::Instance().Register(WriterKey(typeid(LowerCaseSoil)), &XML::SoilWriter::Create);
  Document document;
  // The upper-case one is added first, so the expected order can only come from the sort. Compared
  // as bytes, 'm' is 109 and 'M' is 77, and the order is descending.
  document.AddItem(std::make_shared<Sand>("upper", ""));
  document.AddItem(std::make_shared<LowerCaseSoil>("lower", ""));
  const std::string text = Saved(document);
  // 'm' is a greater byte than 'M', so the lower-case category goes first.
  EXPECT_EQ(DocumentOrder(document), (std::vector<std::string>{"LowerCaseSoil:lower", "Sand:upper"}));
  EXPECT_LT(text.find("name=\"lower\""), text.find("name=\"upper\""));
}

TEST_F(ProjectFile, TheSiteDatumIsTheRootsFirstChildAndComesBack) {
  Document document;
  document.SetSiteDatum(Metres(12.5));
  // A second child for the root, so that being first means something for the datum.
  document.AddItem(std::make_shared<PlaneGround>("Ground"));
  const std::string text = Saved(document);
  XML::ObjectModel model;
  model.LoadMemory(text.data(), text.size());
  const auto children = model.DocumentElement().Children();
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.front().Name(), "SiteDatum");
  EXPECT_EQ(children.front().Attribute("value"), "12.5");
  EXPECT_EQ(children.front().Attribute("units"), "m");

  const auto back = Reopened(text);
  EXPECT_EQ(back->SiteDatum().SIValue(), 12.5);
  EXPECT_EQ(back->Items().size(), 1u);
  EXPECT_EQ(Saved(*back), text);

  // A datum set back to zero writes the plain form, and a file without a datum leaves the datum as it was.
  Document zero;
  // Set to 4 and then back to 0, to show that the writer goes by the present value and not by
  // whether a datum was ever set.
  zero.SetSiteDatum(Metres(4));
  zero.SetSiteDatum(Metres(0));
  EXPECT_EQ(Saved(zero), prologue + "<Corvale " + root_attributes + " />\n");
  const auto open = std::make_shared<Document>();
  // Reading adds to a document that is already in use, so a value the file does not mention must
  // survive: 7 stays 7, and is not reset to 0.
  open->SetSiteDatum(Metres(7));
  const std::string older = Saved(zero);
  open->ReadMemory(older.data(), static_cast<int>(older.size()));
  EXPECT_EQ(open->SiteDatum().SIValue(), 7.0);
}

TEST_F(ProjectFile, AFilesReferencesResolveAmongItsOwnItemsWhenReadIntoAnOpenProject) {
  Document source;
  const auto concrete = std::make_shared<CustomConcrete>("C1");
  const auto pad = std::make_shared<PadFooting>("Pad", "");
  pad->SetMaterial(concrete);
  source.AddItem(concrete);
  source.AddItem(pad);
  const std::string text = Saved(source);

  const auto open = std::make_shared<Document>();
  const auto existing = std::make_shared<CustomConcrete>("C1");
  open->AddItem(existing);
  open->ReadMemory(text.data(), static_cast<int>(text.size()));
  // One item was open and two were read. The read ones are appended in file order, materials
  // before footings, so index 0 is the existing concrete, 1 the file's concrete and 2 its pad.
  // Both concretes are kept although both are named "C1".
  ASSERT_EQ(open->Items().size(), 3u);
  EXPECT_EQ(open->Items()[0], existing);
  const auto padBack = std::dynamic_pointer_cast<PadFooting>(open->Items()[2]);
  ASSERT_TRUE(padBack);
  // With two items named "C1" in the document, only the pointer tells which one the reader chose.
  // Looking the name up in the whole document could have found the existing one.
  EXPECT_EQ(padBack->GetMaterial(), open->Items()[1]);
  EXPECT_NE(padBack->GetMaterial(), existing);
}

TEST_F(ProjectFile, ValidationsComeBackOnTheirStageAndStandardAndRunAlike) {
  Document document;
  auto stage = std::make_shared<Stage>("S1", true, "");
  stage->InsertElement(std::make_shared<PlaneGround>("unlisted ground"));  // not in the document: not written
  const auto standard = std::make_shared<EN1997>("EN1997", static_cast<DesignStandard::StructureType>(1),
                                                 static_cast<EN1997::LimitState>(3), 1u, 2u, "");
  const auto ground = std::make_shared<PlaneGround>("Ground");
  stage->InsertElement(ground);
  document.AddItem(ground);
  document.AddItem(stage);
  document.AddItem(standard);
  auto v1 = std::make_shared<Validation>("V1", stage, standard, "first check");
  document.AddItem(v1);
  v1->Run(true);
  // The log's content is taken before saving, as the expected result for the reopened validation,
  // which writes to a log of its own.
  const auto before = Testing::Sections(*v1->RootLog());

  const auto back = Reopened(Saved(document));
  std::vector<std::shared_ptr<Validation>> validations;
  // Walks all items instead of finding one by name, so a validation that was read twice would show
  // in the count.
  for (const auto& item : back->Items()) {
    if (auto validation = std::dynamic_pointer_cast<Validation>(item)) validations.push_back(validation);
  }
  ASSERT_EQ(validations.size(), 1u);
  const auto& v = *validations.front();
  EXPECT_EQ(v.Name(), "V1");
  EXPECT_EQ(v.Notes(), "first check");
  // The validation does not own its stage or standard; lock() gives null once the item is gone.
  // The reopened document owns both here and must stay alive.
  EXPECT_EQ(v.GetStage().lock(), back->FindItem("S1"));
  EXPECT_EQ(v.GetStandard().lock(), back->FindItem("EN1997"));
  validations.front()->Run(true);
  EXPECT_EQ(Testing::Sections(*v.RootLog()), before);
}

TEST_F(ProjectFile, AValidationWhoseStandardWasDeletedReopensWithoutOne) {
  Document document;
  auto stage = std::make_shared<Stage>("S1", true, "");
  auto standard = std::make_shared<EN1997>("EN1997", static_cast<DesignStandard::StructureType>(1),
                                           static_cast<EN1997::LimitState>(3), 1u, 2u, "");
  document.AddItem(stage);
  document.AddItem(std::make_shared<Validation>("V2", stage, standard, ""));
  // This variable was the only owner, since the validation holds the standard weakly and it was
  // never added to the document. Resetting it destroys the standard and leaves the validation with
  // an expired link.
  standard.reset();  // deleted from the project
  const std::string text = Saved(document);
  // An expired link writes no element at all, rather than an empty reference that the reader would
  // have to resolve.
  EXPECT_EQ(text.find("ScenarioCommand.standard"), std::string::npos);

  const auto back = Reopened(text);
  const auto v2 = std::dynamic_pointer_cast<Validation>(back->FindItem("V2"));
  ASSERT_TRUE(v2);
  EXPECT_EQ(v2->GetStage().lock(), back->FindItem("S1"));
  EXPECT_FALSE(v2->GetStandard().lock());
  v2->Run(true);
  bool warned = false;
  for (const auto& section : Testing::Sections(*v2->RootLog())) {
    // rfind with position 0 can only match at the very start, so this tests for a prefix; the rest
    // of the message is free to change.
    for (const auto& finding : section.findings) warned = warned || finding.text.rfind("No design standard", 0) == 0;
  }
  EXPECT_TRUE(warned);
}

TEST_F(ProjectFile, AStageComesBackWithItsElementsUnderItsOwnRule) {
  Document document;
  const auto borehole = std::make_shared<Borehole>("BH1", "");
  const auto water = std::make_shared<GroundWaterTable>("Water", "");
  const auto force = std::make_shared<ForceAction>("Force", "");
  auto stage = std::make_shared<Stage>("S1", true, "");
  for (const std::shared_ptr<Item>& item : std::initializer_list<std::shared_ptr<Item>>{borehole, water, force}) {
    stage->InsertElement(item);
    document.AddItem(item);
  }
  document.AddItem(stage);
  const std::string text = Saved(document);
  // The line breaks and the spaces, two more for each level, are part of the searched text, so
  // this pins the nesting and the layout together.
  EXPECT_NE(text.find("<Scenarios>\n    <ConstructionStages>\n      <Stage name=\"S1\">"), std::string::npos) << text;

  const auto back = Reopened(text);
  const auto stageBack = std::dynamic_pointer_cast<Stage>(back->FindItem("S1"));
  ASSERT_TRUE(stageBack);
  // The stage holds its elements weakly, and weak pointers cannot be compared directly, so they
  // are locked first. An element that failed to resolve would show as null in the list.
  std::vector<std::shared_ptr<Item>> elements;
  for (const auto& element : stageBack->Elements()) elements.push_back(element.lock());
  // The expected order is the one in which the elements were inserted into the stage, not the
  // order in which the items are sorted in the file.
  EXPECT_EQ(elements, (std::vector<std::shared_ptr<Item>>{back->FindItem("BH1"), back->FindItem("Water"),
                                                          back->FindItem("Force")}));
}

// One item of every kind the program offers, linked the way a user links them.
template <class T>
std::shared_ptr<T> First(const Document& document) {
  for (const auto& item : document.Items()) {
    // The cast alone would also accept subclasses; the typeid check demands exactly T. The result
    // is the first match in list order and null when there is none, so callers must check it.
    if (auto found = std::dynamic_pointer_cast<T>(item); found && typeid(*item) == typeid(T)) return found;
  }
  return {};
}

// Adds a project made from the application's registry to the XML registration. The data folder and
// its library file are set up before the items are registered, because the grade concrete refers
// to a file in that folder.
class WholeProject : public ProjectFile {
 protected:
  void SetUp() override {
    ProjectFile::SetUp();
    data.Write("materials/Concretes/C30-37.xml",
               "<MaterialLibrary version=\"1.0\"><GradeConcrete name=\"C30/37\"><GradeConcrete.grade>C30/37"
               "</GradeConcrete.grade><Concrete.cubeStrength value=\"37\" units=\"MPa\"/><Concrete.cylinderStrength "
               "value=\"30\" units=\"MPa\"/><ManMadeMaterial.massDensity value=\"2500\" units=\"kg/m³\"/>"
               "<ManMadeMaterial.youngsModulus value=\"33\" units=\"GPa\"/><ManMadeMaterial.poissonsRatio "
               "value=\"0.2\"/></GradeConcrete></MaterialLibrary>\n");
    BaseApplication::SetDataFolder(data.path);
    application.RegisterItems();
  }

  std::shared_ptr<Document> MakeProject() {
    auto document = std::make_shared<Document>();
    document->emits_signals = false;
    for (const auto& entry : application.registered) {
      // Only entries marked as added are turned into items of the document; the others are passed
      // over.
      if (entry.added) document->Create(entry.item);
    }
    auto sand = First<Sand>(*document);
    auto layer = First<SoilLayer>(*document);
    auto borehole = First<Borehole>(*document);
    auto pad = First<PadFooting>(*document);
    auto stage = First<Stage>(*document);
    auto combination = First<CombinationOfActions>(*document);
    auto force = First<ForceAction>(*document);
    auto standard = First<EN1997>(*document);
    auto water = First<GroundWaterTable>(*document);
    std::shared_ptr<Concrete> concrete;
    // Accepts any kind of concrete, unlike First, which would demand the exact class. The first
    // one in the list is taken.
    for (const auto& item : document->Items()) {
      if (!concrete) concrete = std::dynamic_pointer_cast<Concrete>(item);
    }
    // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand in
    // a function that returns one. The document then goes back unlinked, and the test is already
    // marked as failed.
    if (!sand || !layer || !borehole || !pad || !stage || !combination || !force || !standard || !water || !concrete) {
      ADD_FAILURE() << "the registry offers fewer kinds than expected";
      return document;
    }
    layer->SetSoil(sand);
    Borehole::AppendLayer(*borehole, layer);
    pad->SetMaterial(concrete);
    pad->SetBreadth(Metres(1.5));
    // The template arguments are the exponents of the units, here those of a force, so the value
    // is in newtons: -250e3 is 250 kN in the negative z direction.
    force->SetF_z(Quantity<1, 1, -2>(-250e3));
    combination->AddAction(force);
    stage->InsertElement(borehole);
    stage->InsertElement(pad);
    stage->InsertElement(force);
    stage->InsertElement(water);
    // The registry offers the validation: link the one made from it.
    auto validation = First<Validation>(*document);
    if (!validation) {
      ADD_FAILURE() << "the registry offers no validation";
      return document;
    }
    validation->Rename("Validation 1");
    validation->SetNotes("notes of a check");
    validation->SetStage(stage);
    validation->SetStandard(standard);
    document->SetSiteDatum(Metres(-3.25));
    return document;
  }

  // Members are destroyed in reverse order, so both folders outlive the application declared after
  // them.
  TemporaryFolder data{"data"};
  TemporaryFolder folder{"project"};
  Testing::TestApplication application;
};

TEST_F(WholeProject, SavesReopensAndSavesAgainByteForByte) {
  const auto document = MakeProject();
  // Guards against an easy pass: a nearly empty project would also save and reopen without a
  // difference.
  ASSERT_GT(document->Items().size(), 40u);
  const auto path = folder.path / "everything.cvx";
  document->WriteFile(path);
  const std::string first = FileText(path);

  const auto back = std::make_shared<Document>();
  // Created after the save, so only messages from the reading are counted.
  Testing::MessageRecorder recorder;
  back->ReadFile(path);
  // Nothing of the file was left out, so nothing was said but that it was read.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].second, 0) << recorder.messages[0].first;
  // Every item is back, of its class, under its name, in the saved order's classes.
  std::vector<std::string> saved = DocumentOrder(*document), read = DocumentOrder(*back);
  // The file goes by class pass first, while the saved project's list goes by category and type,
  // so the two lists may differ in order. Sorting both removes that difference but still shows an
  // item that is lost, doubled or renamed.
  std::sort(saved.begin(), saved.end());
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, saved);
  EXPECT_EQ(back->SiteDatum().SIValue(), -3.25);

  // Every link is back, to the reopened project's own items.
  const auto layer = First<SoilLayer>(*back);
  ASSERT_TRUE(layer);
  ASSERT_TRUE(layer->GetSoil());
  EXPECT_EQ(layer->GetSoil(), First<Sand>(*back));
  const auto borehole = First<Borehole>(*back);
  ASSERT_TRUE(borehole);
  ASSERT_EQ(borehole->Layers().size(), 1u);
  EXPECT_EQ(borehole->Layers().front(), layer);
  const auto pad = First<PadFooting>(*back);
  ASSERT_TRUE(pad);
  ASSERT_TRUE(pad->GetMaterial());
  // The project can hold several concretes, so the expected one is looked up by the name that the
  // original pad's material has.
  EXPECT_EQ(pad->GetMaterial(), back->FindItem(First<PadFooting>(*document)->GetMaterial()->Name()));
  EXPECT_EQ(pad->Breadth().SIValue(), 1.5);
  const auto force = First<ForceAction>(*back);
  ASSERT_TRUE(force);
  EXPECT_EQ(force->F_z().SIValue(), -250e3);
  const auto combination = First<CombinationOfActions>(*back);
  ASSERT_TRUE(combination);
  ASSERT_EQ(combination->Actions().size(), 1u);
  EXPECT_EQ(combination->Actions().front(), force);
  const auto stage = First<Stage>(*back);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->FindBorehole(), borehole);
  EXPECT_EQ(stage->FindFoundation(), pad);
  EXPECT_EQ(stage->FindAction(), force);
  EXPECT_EQ(stage->FindShallowestWaterTable(), First<GroundWaterTable>(*back));
  const auto validation = First<Validation>(*back);
  ASSERT_TRUE(validation);
  EXPECT_EQ(validation->Name(), "Validation 1");
  EXPECT_EQ(validation->Notes(), "notes of a check");
  EXPECT_EQ(validation->GetStage().lock(), stage);
  EXPECT_EQ(validation->GetStandard().lock(), First<EN1997>(*back));

  // The same file again, every property included.
  const auto again = folder.path / "again.cvx";
  // Comparing the bytes of a second save covers the properties that are not checked one by one
  // above: a value lost or altered in reading would change the text.
  back->WriteFile(again);
  EXPECT_EQ(FileText(again), first);
  // The memory form is the same text.
  EXPECT_EQ(Saved(*back), first);
}

// The whole project's text as the writer has always made it, byte for byte: a change of the writer's
// machinery must not change the file.
TEST_F(WholeProject, WritesTheKnownTextOfEveryKindOfItem) {
  const auto document = MakeProject();
  // Made today: the date is set, so the text is the same on any day.
  const auto amendment = First<Amendment>(*document);
  ASSERT_TRUE(amendment);
  amendment->SetDate(std::chrono::year(2024) / 5 / 17);
  // A name that must be escaped, in the item's element and in every reference to it.
  First<Sand>(*document)->Rename("Sand \"A\" & <B>");
  std::string text = Saved(*document);
  // The grade concrete names its library file, which lies in this run's own data folder.
  const std::string folderPath = data.path.string();
  // Each search resumes where the last replacement was made, so every mention of the folder is
  // replaced. Without this the text would differ from run to run with the name of the temporary
  // folder.
  for (auto at = text.find(folderPath); at != std::string::npos; at = text.find(folderPath, at))
    text.replace(at, folderPath.size(), "DATA");
  const std::string known = FileText(std::filesystem::path(MF_SOURCE_DIR) / "projectlib/tests/data/WholeProject.cvx");
  // A file that cannot be opened reads as empty, so this tells a missing reference file from a
  // real difference in the text.
  ASSERT_FALSE(known.empty());
  EXPECT_EQ(text, known);
}

TEST_F(WholeProject, ASaveThatFailsLeavesThePreviousFileAsItWas) {
  const auto document = MakeProject();
  const auto path = folder.path / "project.cvx";
  document->WriteFile(path);
  const std::string before = FileText(path);

  // An item of a class that no writer knows, in a pass: the save fails before the file is touched.
  class Unwritable : public Sand {
   public:
    using Sand::Sand;
  };
  // Deriving from Sand does not help this class: the writer is looked up by the exact class, and
  // none was registered for it.
  document->AddItem(std::make_shared<Unwritable>("odd", ""));
  try {
    document->WriteFile(path);
    ADD_FAILURE() << "saved an item that no writer knows";
  } catch (const Error& error) {
    // The message names the file as well as the reason.
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(FileText(path), before);

  // A folder that cannot be written: the error names the file.
  const auto locked = folder.path / "locked";
  std::filesystem::create_directories(locked);
  const Document small;
  // Written while the folder still allows it; this small file is the previous version that the
  // failing save must leave alone.
  small.WriteFile(locked / "p.cvx");
  const std::string smallBefore = FileText(locked / "p.cvx");
  // Replaces all permissions with read and search for the owner and for others, and write for
  // nobody. The child may run as another user, and the bits for others let it still look inside
  // the folder.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  document->Items().pop_back();
  // Root writes into any folder, so the save runs in a child that gives its rights up first.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is given up before the user, because once the process is no longer root it may not
    // change its group. A run that does not start as root skips this step.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      // The child ends through _exit on each of these paths, so it never returns into the test
      // framework or runs the fixture's destructors, which work on folders the parent still uses.
      // Its exit status carries the result: 0 is the expected error naming the file, 3 an error
      // that does not name it, and 1 a save that went through.
      document->WriteFile(locked / "p.cvx");
    } catch (const Error& error) {
      ::_exit(std::string(error.what()).find((locked / "p.cvx").string()) != std::string::npos ? 0 : 3);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status means something only if the child ended by itself, so a child killed by a
  // signal fails here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "1: saved into a read-only folder, 2: could not give rights up, 3: the message does not name the file";
  EXPECT_EQ(FileText(locked / "p.cvx"), smallBefore);
  // Gives the owner write access again; without it an ordinary user could not delete the file
  // inside the folder.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace Morrowfell::Corvale
