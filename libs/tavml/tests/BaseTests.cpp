// The object model, numbers, saving, loading and the reader and writer bases.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <engineering/ReferencePoints.h>
#include <morrowfell/Units.h>
#include <tavml/Errors.h>
#include <tavml/Numbers.h>
#include <tavml/OrdnanceDatumXML.h>
#include <tavml/TavMLDLL.h>

#include "Support.h"

using namespace TavMLTest;
namespace fs = std::filesystem;

namespace {

std::string ErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Morrowfell::Error& e) {
    return e.what();
  }
  return "(no error)";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

fs::path TestFolder(const std::string& name) {
  // Under the private home folder the test main gives every test process.
  const char* home = std::getenv("HOME");
  const fs::path folder = fs::path(home ? home : fs::temp_directory_path().c_str()) / ("tavml-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

// ------------------------------------------------------------------------------------ numbers

TEST(Numbers, ShortestTextThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {2.0, "2"},
      {-2.5, "-2.5"},
      {1e-7, "1e-07"},
      {1e12, "1e+12"},
      {17000, "17000"},
      {0.0, "0"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;

  for (const double value :
       {0.1 + 0.2, std::numbers::pi, 5e-324, 1.7976931348623157e308, -1e-300, 0.5235987755982988}) {
    const std::optional<double> back = ParseNumber(FormatNumber(value));
    ASSERT_TRUE(back) << FormatNumber(value);
    EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << FormatNumber(value);
  }
}

TEST(Numbers, ParseAcceptsOnlyNumbers) {
  EXPECT_EQ(ParseNumber(" 2.5 "), 2.5);
  EXPECT_EQ(ParseNumber("+3"), 3.0);
  EXPECT_TRUE(std::isinf(*ParseNumber("INF")));
  EXPECT_TRUE(std::isinf(*ParseNumber("-inf")));
  EXPECT_TRUE(std::isnan(*ParseNumber("NaN")));
  for (const char* bad : {"", "abc", "1.5x", "1,5", "--1", "+-1", "0x10", "1e999"})
    EXPECT_FALSE(ParseNumber(bad)) << bad;
}

// ------------------------------------------------------------------------------- object model

TEST(ObjectModel, SerialisesDeclarationCommentsAndAttributesInOrder) {
  ObjectModel model;
  Node pi = model.CreateProcessingInstruction("xml", "version=\"1.0\"");
  model.Document().AppendChild(pi);
  Node comment = model.CreateComment("Corvale XML Project File");
  model.Document().AppendChild(comment);
  Element root = model.CreateElement("Corvale");
  root.SetAttribute("version", "1.0");
  root.SetAttribute("copyright", "c");
  root.SetAttribute("xmlns:xsi", "x");
  root.SetAttribute("version", "1.1");  // an existing attribute keeps its place
  model.Document().AppendChild(root);
  Element child = model.CreateElement("A");
  child.SetText(
      std::string("a\x01"
                  "b\tc"));
  root.AppendChild(child);

  std::string text;
  Writer(model).SaveDocument(text);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!--Corvale XML Project File-->\n"
            "<Corvale version=\"1.1\" copyright=\"c\" xmlns:xsi=\"x\">\n"
            "  <A>ab\tc</A>\n"
            "</Corvale>\n");
}

TEST(ObjectModel, DetachedHandleFollowsTheAppendedNode) {
  ObjectModel model;
  EXPECT_TRUE(model.DocumentElement().IsNull());
  Element root = model.CreateElement("Root");
  model.Document().AppendChild(root);
  Element child = model.CreateElement("Child");
  Element copy = child;
  root.AppendChild(child);
  // Both handles now refer to the attached node: later changes land in the document.
  copy.SetAttribute("value", "3");
  EXPECT_EQ(model.DocumentElement().FirstChild("Child").Attribute("value"), "3");
  EXPECT_EQ(copy.Parent().Name(), "Root");
  EXPECT_EQ(model.SelectNumber("/Root/Child/@value"), 3.0);
  EXPECT_TRUE(std::isnan(model.SelectNumber("/Root/Missing/@value")));

  std::string text;
  Writer(model).SaveDocument(text);
  EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Child value=\"3\" />\n</Root>\n");
}

TEST(ObjectModel, NodesStillDetachedStayOutOfTheDocument) {
  ObjectModel model;
  // Made before the root exists, and never attached.
  Element loose = model.CreateElement("Loose");
  loose.SetAttribute("value", "1");
  Node looseComment = model.CreateComment("not saved");
  EXPECT_TRUE(loose.Parent().IsNull());
  EXPECT_TRUE(model.DocumentElement().IsNull());

  // A subtree built while detached: handles inside it keep working once it is attached.
  Element item = model.CreateElement("Item");
  Element field = model.CreateElement("Field");
  item.AppendChild(field);
  EXPECT_EQ(field.Parent().Name(), "Item");
  EXPECT_TRUE(item.Parent().IsNull());

  Element root = model.CreateElement("Root");
  model.Document().AppendChild(root);
  EXPECT_EQ(model.DocumentElement().Name(), "Root");
  root.AppendChild(item);
  field.SetAttribute("value", "2");
  EXPECT_EQ(field.Parent().Parent().Name(), "Root");
  EXPECT_EQ(model.SelectNumber("/Root/Item/Field/@value"), 2.0);

  // An attached node appended again is copied, the original stays.
  root.AppendChild(field);

  std::string text;
  Writer(model).SaveDocument(text);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Root>\n"
            "  <Item>\n"
            "    <Field value=\"2\" />\n"
            "  </Item>\n"
            "  <Field value=\"2\" />\n"
            "</Root>\n");
  // Attached late, the loose element lands after the others.
  root.AppendChild(loose);
  Writer(model).SaveDocument(text);
  EXPECT_NE(text.find("  <Field value=\"2\" />\n  <Loose value=\"1\" />\n</Root>\n"), std::string::npos);
  model.Document().AppendChild(looseComment);
  // With nothing left detached, a query over the whole document sees exactly what is saved.
  EXPECT_EQ(model.SelectNumber("count(//*)"), 5.0);
  EXPECT_EQ(model.SelectNumber("count(/node())"), 2.0);
}

TEST(ObjectModel, ABlankTextSurvivesTheRoundTrip) {
  ObjectModel model;
  const std::string text = "<R><A> </A><B>x</B></R>";
  model.LoadMemory(text.data(), text.size());
  EXPECT_EQ(model.DocumentElement().FirstChild("A").Text(), " ");
  EXPECT_EQ(model.DocumentElement().Children().size(), 2u);
}

// ------------------------------------------------------------------------------------ loading

TEST(Loading, MalformedDataGivesALoadErrorThatSaysWhy) {
  const struct {
    const char* data;
    const char* expected;
  } cases[] = {
      {"this is not XML", "The XML data could not be read: "},
      {"<Corvale><OrdnanceDatum name=\"D\">", "The XML data could not be read: "},
      {"", "The XML data could not be read: "},
      {"<Corvale></Other>", "The XML data could not be read: "},
      {"<!DOCTYPE Corvale [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><Corvale><OrdnanceDatum "
       "name=\"&e;\"/></Corvale>",
       "Entity declarations are not allowed (offset 19)"},
  };
  for (const auto& c : cases) {
    ObjectModel model;
    const std::string text = ErrorText([&] { model.LoadMemory(c.data, std::strlen(c.data)); });
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.data << " -> " << text;
    EXPECT_TRUE(model.DocumentElement().IsNull()) << c.data;
  }
  // A refused block leaves what the model held.
  ObjectModel model;
  StartDocument(model);
  const char* truncated = "<Corvale><OrdnanceDatum name=\"D\">";
  EXPECT_THROW(model.LoadMemory(truncated, std::strlen(truncated)), LoadError);
  EXPECT_EQ(model.DocumentElement().Name(), "Corvale");
  EXPECT_EQ(model.DocumentElement().Attribute("version"), "1.0");
}

// Each entity ten of the one before: expanded, the name would be ten thousand million letters. The
// declarations are refused where the first one stands, before anything is expanded.
TEST(Loading, NestedEntitiesAreRefusedUnexpanded) {
  const std::string head = "<?xml version=\"1.0\"?><!DOCTYPE lolz [";
  std::string text = head + "<!ENTITY lol0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    std::string value;
    for (int n = 0; n < 10; ++n) value += "&lol" + std::to_string(i - 1) + ";";
    text += "<!ENTITY lol" + std::to_string(i) + " \"" + value + "\">";
  }
  text += "]><Corvale><OrdnanceDatum name=\"&lol9;\"/></Corvale>";
  ObjectModel model;
  EXPECT_THROW(model.LoadMemory(text.data(), text.size()), LoadError);
  const std::string error = ErrorText([&] { model.LoadMemory(text.data(), text.size()); });
  EXPECT_NE(error.find("Entity declarations are not allowed (offset " + std::to_string(head.size()) + ")"),
            std::string::npos)
      << error;
  EXPECT_TRUE(model.DocumentElement().IsNull());
}

TEST(Loading, AnEntityReferenceIsNeverExpanded) {
  // Without a declaration the reference stays as written; nothing is fetched or substituted.
  const std::string text = Project("<GeometricalObjects><OrdnanceDatum name=\"&e;\"/></GeometricalObjects>");
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "&e;");
}

TEST(Loading, AMissingFileNamesThePath) {
  ObjectModel model;
  const fs::path path = TestFolder("missing") / "none.cvx";
  const std::string text = ErrorText([&] { model.LoadDataSource(path); });
  EXPECT_EQ(text.rfind("The XML file " + path.string() + " could not be read: ", 0), 0u) << text;
}

TEST(Loading, AFileIsParsedAsItsOwnBlockWhateverItsSizeOrEncoding) {
  // The file is read into one block that the parser takes over: a large file, one whose text must be
  // converted first, an empty one, a refused one and a folder each end as a document or as an error
  // naming the file.
  const fs::path folder = TestFolder("blocks");
  std::string large = "<Corvale>";
  for (int i = 0; i < 20000; ++i) large += "<OrdnanceDatum name=\"D" + std::to_string(i) + "\"/>";
  large += "</Corvale>";
  std::string utf16 = "\xFF\xFE";  // little-endian, with its byte order mark; '?' stands for an 'é'
  for (const char c : std::string("<Corvale><OrdnanceDatum name=\"?\"/></Corvale>")) {
    utf16 += c == '?' ? '\xE9' : c;
    utf16 += '\0';
  }
  const std::string entity = "<!DOCTYPE Corvale [<!ENTITY e \"x\">]><Corvale/>";
  const struct {
    const char* what;
    std::string text;
    std::size_t children;  // of the document element
    const char* error;     // empty when the file loads
  } cases[] = {
      {"large", large, 20000, ""},
      {"utf16", utf16, 1, ""},
      {"empty", "", 0, "could not be read: No document element found"},
      {"entity", entity, 0, "Entity declarations are not allowed (offset 19)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = folder / (std::string(c.what) + ".cvx");
    std::ofstream(path, std::ios::binary) << c.text;
    ObjectModel model;
    const std::string text = ErrorText([&] { model.LoadDataSource(path); });
    if (*c.error) {
      EXPECT_EQ(text.rfind("The XML file " + path.string() + " could not be read: ", 0), 0u) << text;
      EXPECT_NE(text.find(c.error), std::string::npos) << text;
      EXPECT_TRUE(model.DocumentElement().IsNull());
      continue;
    }
    EXPECT_EQ(text, "(no error)");
    EXPECT_EQ(model.DocumentElement().Children().size(), c.children);
  }
  ObjectModel model;
  EXPECT_EQ(ErrorText([&] { model.LoadDataSource(folder); }),
            "The XML file " + folder.string() + " could not be read: Is a directory");
  // The 'é' came through the conversion.
  const fs::path converted = folder / "utf16.cvx";
  model.LoadDataSource(converted);
  EXPECT_EQ(model.DocumentElement().FirstChildElement().Attribute("name"), "\xC3\xA9");
}

TEST(Loading, AFileIsReadFromItsPath) {
  const fs::path path = TestFolder("file") / "p.cvx";
  std::ofstream(path) << Project("<GeometricalObjects><ObservationPoint name=\"P\"/></GeometricalObjects>");
  RegisterAll();
  auto document = std::make_shared<BaseDocument>();
  ObjectModel model;
  Reader reader(model, document, path);  // the base loads the file itself
  EXPECT_EQ(reader.Visit("/Corvale", *document), 1);
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "P");
}

// ------------------------------------------------------------------------------------- saving

TEST(Saving, ReplacesTheFileThroughATemporaryOne) {
  const fs::path folder = TestFolder("save");
  const fs::path path = folder / "p.cvx";
  std::ofstream(path) << "old";
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  ObjectModel model;
  StartDocument(model);
  Writer(model).SaveDocument(path);

  EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\" />\n");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file renamed over the old one
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(Saving, AFailedSaveLeavesTheOldTargetAndNoTemporaryFile) {
  const fs::path folder = TestFolder("fail");
  // The target is a folder with content: the rename fails, and the folder stays as it was.
  const fs::path target = folder / "p.cvx";
  fs::create_directories(target);
  std::ofstream(target / "keep") << "old";
  ObjectModel model;
  StartDocument(model);
  const std::string text = ErrorText([&] { Writer(model).SaveDocument(target); });
  EXPECT_EQ(text.rfind("The XML file " + target.string() + " could not be written: ", 0), 0u) << text;
  EXPECT_EQ(ReadFile(target / "keep"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A folder that does not exist.
  EXPECT_THROW(Writer(model).SaveDocument(folder / "none" / "p.cvx"), SaveError);
}

TEST(Saving, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const fs::path folder = TestFolder("full");
  const fs::path path = folder / "p.cvx";
  std::ofstream(path) << "old project";
  ObjectModel model;
  Element root = StartDocument(model);
  root.SetAttribute("copyright", std::string(4096, 'c'));

  // A file-size limit makes the write fail after a few bytes, as a full disc would.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  try {
    Writer(model).SaveDocument(path);
  } catch (const SaveError& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(error.rfind("The XML file " + path.string() + " could not be written: ", 0), 0u) << error;
  EXPECT_EQ(ReadFile(path), "old project");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left
}

// ----------------------------------------------------------------------------- writer base

TEST(WriterBase, ConsecutiveItemsOfAFamilyShareOneContainer) {
  ObjectModel model;
  Element root = StartDocument(model);
  Writer writer(model);
  const Element first = writer.CreateBranch(root, "Materials");
  EXPECT_EQ(writer.CreateBranch(root, "Materials"), first);
  const Element other = writer.CreateBranch(root, "Layers");
  EXPECT_NE(other, first);
  // After another container, the family gets a new one: file order = writing order.
  EXPECT_NE(writer.CreateBranch(root, "Materials"), first);
  EXPECT_EQ(root.Children().size(), 3u);
  // An item element of that name is not a container.
  Element item = model.CreateElement("Layers");
  item.SetAttribute("name", "x");
  root.AppendChild(item);
  EXPECT_NE(writer.CreateBranch(root, "Layers"), item);
}

TEST(WriterBase, QuantityValueAndReferenceElements) {
  ObjectModel model;
  Element root = StartDocument(model);
  Writer writer(model);
  writer.SetBranch(root);
  writer.AddQuantity("A", Quantity<1, -1, -2>(2.5e6), SIUnits::MPa);
  writer.AddQuantity("B", Quantity<0, 0, 0>(0.3));
  writer.AddAngle("C", Angle(90));
  writer.AddValue("D", true);
  writer.AddValue("E", 3);
  writer.AddValue("E2", 4000000000u);
  writer.AddReference("F", "Sand 1");
  writer.AddOption("G", 2, "Accidental");
  std::string text;
  writer.SaveDocument(text);
  EXPECT_NE(text.find("<A value=\"2.5\" units=\"MPa\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<B value=\"0.3\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<C value=\"1.5707963267948966\" units=\"rad\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<D value=\"true\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<E value=\"3\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<E2 value=\"4000000000\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<F ref=\"Sand 1\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<G value=\"2\">Accidental</G>"), std::string::npos) << text;
}

TEST(WriterBase, WriterFactoryFailures) {
  RegisterAll();
  ObjectModel model;
  StartDocument(model);
  const OrdnanceDatum datum("D", "");
  EXPECT_EQ(ErrorText([&] { WriterFactory::Instance().Call("Morrowfell::Nothing", &datum, model); }),
            "No XML writer has been registered for 'Morrowfell::Nothing'");
  // A registered writer that does not visit this class.
  WriterFactory::Instance().Register("Test::Datum", &OrdnanceDatumWriter::Create);
  EXPECT_FALSE(WriterFactory::Instance().Register("Test::Datum", nullptr));
  EXPECT_TRUE(WriterFactory::Instance().IsRegistered("Test::Datum"));
  struct Other : Writer {
    using Writer::Writer;
    static Writer* Create(ObjectModel& m) { return new Other(m); }
  };
  EXPECT_FALSE(WriterFactory::Instance().Register("Test::Datum", &Other::Create));  // first stays
  WriterFactory::Instance().Register("Test::Other", &Other::Create);
  EXPECT_TRUE(WriterFactory::Instance().IsRegistered("Test::Other"));
  EXPECT_EQ(ErrorText([&] { WriterFactory::Instance().Call("Test::Other", &datum, model); }),
            "The XML writer for 'Test::Other' does not write this item");
  EXPECT_EQ(WriterFactory::Instance().Call("Test::Datum", &datum, model), 1);
}

// ----------------------------------------------------------------------------- reader base

TEST(ReaderBase, ReadsItemsInFileOrderThroughContainers) {
  const std::string text = Project(
      "<SiteDatum value=\"2\" units=\"m\"/>"
      "<GeometricalObjects>"
      "  <OrdnanceDatum name=\"D\"><Item.notes>two\nlines</Item.notes>"
      "    <SpaceItem.depth value=\"150\" units=\"cm\"/><SpaceItem.x value=\"3\"/><Unknown.field value=\"x\"/>"
      "  </OrdnanceDatum>"
      "  <Nested><ObservationPoint name=\"P\"><SpaceItem.y value=\"-4.5\" units=\"m\"/></ObservationPoint></Nested>"
      "</GeometricalObjects>"
      "<Stray.field value=\"1\"/>");
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 2u);
  const auto datum = std::dynamic_pointer_cast<OrdnanceDatum>(document->Items()[0]);
  ASSERT_TRUE(datum);
  EXPECT_EQ(datum->Name(), "D");
  EXPECT_EQ(datum->Notes(), "two\nlines");
  EXPECT_DOUBLE_EQ(datum->GetDepth().SIValue(), 1.5);
  EXPECT_EQ(datum->GetX().SIValue(), 3.0);
  EXPECT_EQ(datum->GetY().SIValue(), 0.0);  // absent: the constructor's value
  const auto point = std::dynamic_pointer_cast<ObservationPoint>(document->Items()[1]);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetY().SIValue(), -4.5);
}

TEST(ReaderBase, AnUnknownItemElementStopsTheReadingAfterTheEarlierItems) {
  const std::string text = Project(
      "<GeometricalObjects><OrdnanceDatum name=\"D\"/><Teapot name=\"T\"/><ObservationPoint name=\"P\"/>"
      "</GeometricalObjects>");
  auto document = std::make_shared<BaseDocument>();
  EXPECT_EQ(ErrorText([&] { ReadItems(text, document); }),
            "The item 'T' is of a kind this program does not know: 'Teapot'");
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "D");
}

TEST(ReaderBase, BadFieldValuesNameTheProblem) {
  const struct {
    const char* field;
    const char* expected;
  } cases[] = {
      {"<SpaceItem.depth value=\"deep\" units=\"m\"/>", "The value 'deep' of 'SpaceItem.depth' in 'D' is not a number"},
      {"<SpaceItem.depth value=\"1\" units=\"furlong\"/>",
       "The unit 'furlong' of 'SpaceItem.depth' in 'D' is not known"},
      {"<SpaceItem.depth value=\"1\" units=\"kPa\"/>", "The unit 'kPa' of 'SpaceItem.depth' in 'D' is not known"},
      {"<SpaceItem.x units=\"m\"/>", "The element 'SpaceItem.x@value' is missing from 'D'"},
      {"<SpaceItem.depth value=\"5000\"/>", "The depth of 'D' must be >= "},
  };
  for (const auto& c : cases) {
    const std::string text = Project(std::string("<GeometricalObjects><OrdnanceDatum name=\"D\">") + c.field +
                                     "</OrdnanceDatum></GeometricalObjects>");
    const std::string error = ErrorText([&] { ReadItems(text); });
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.field << " -> " << error;
  }
}

TEST(ReaderBase, RequiredSelectorsAndTheRoot) {
  ObjectModel model;
  const std::string text =
      "<Corvale><Pad name=\"F\"><A value=\"1.5\"/><B>concrete</B><C value=\"x\"/><D value=\"25\" units=\"%\"/>"
      "<E value=\"3\" units=\"ft\"/><G value=\"2\" units=\"furlong\"/></Pad></Corvale>";
  Reader reader(model, nullptr, "");
  reader.LoadDocument(text.data(), static_cast<int>(text.size()));
  reader.SetBranch(model.DocumentElement().FirstChild("Pad"));
  EXPECT_EQ(reader.SelectDouble("A", "value"), 1.5);
  EXPECT_EQ(reader.SelectString("B"), "concrete");
  EXPECT_EQ(ErrorText([&] { reader.SelectDouble("Z", "value"); }), "The element 'Z' is missing from 'F'");
  EXPECT_EQ(ErrorText([&] { reader.SelectString("Z"); }), "The element 'Z' is missing from 'F'");
  EXPECT_EQ(ErrorText([&] { reader.SelectDouble("C", "value"); }), "The value 'x' of 'C' in 'F' is not a number");
  EXPECT_THROW(reader.SelectDouble("A", "units"), MissingElementError);
  // A number's units are never passed over: a pure number converts a dimensionless unit and refuses
  // a length, which a required quantity converts.
  EXPECT_DOUBLE_EQ(reader.SelectDouble("D", "value"), 0.25);
  EXPECT_EQ(ErrorText([&] { reader.SelectDouble("E", "value"); }), "The unit 'ft' of 'E' in 'F' is not known");
  const Quantity<0, 1, 0> feet = reader.SelectQuantity<0, 1, 0>("E"), metres = reader.SelectQuantity<0, 1, 0>("A");
  EXPECT_DOUBLE_EQ(feet.SIValue(), 0.9144);
  EXPECT_DOUBLE_EQ(metres.SIValue(), 1.5);
  EXPECT_EQ(ErrorText([&] { reader.SelectQuantity<0, 1, 0>("Z"); }), "The element 'Z' is missing from 'F'");
  EXPECT_THROW((reader.SelectQuantity<0, 1, 0>("Z")), MissingElementError);
  EXPECT_EQ(ErrorText([&] { reader.SelectQuantity<0, 1, 0>("G"); }), "The unit 'furlong' of 'G' in 'F' is not known");

  auto document = std::make_shared<BaseDocument>();
  Reader other(model, document, "");
  EXPECT_EQ(ErrorText([&] { other.Visit("/Project", *document); }), "The XML data does not hold a 'Project' document");
  EXPECT_THROW(other.Visit("/Corvale", *document), ReaderFactory::NotRegisteredError);  // Pad has no reader

  // A reader of a file names the file in what it refuses.
  Reader ofFile(model, document, "/projects/site.cvx");
  ofFile.SetBranch(model.DocumentElement().FirstChild("Pad"));
  EXPECT_EQ(ErrorText([&] { ofFile.SelectQuantity<0, 1, 0>("G"); }),
            "The XML file /projects/site.cvx could not be read: The unit 'furlong' of 'G' in 'F' is not known");
  EXPECT_EQ(ErrorText([&] { ofFile.Visit("/Corvale", *document); }),
            "The XML file /projects/site.cvx could not be read: The item 'F' is of a kind this program does not "
            "know: 'Pad'");
}

TEST(ReaderBase, ReferencesMustNameItemsOfTheRightKind) {
  ObjectModel model;
  const std::string text = "<Corvale><Item name=\"X\"><R ref=\"D\"/><R ref=\"P\"/><S ref=\"none\"/></Item></Corvale>";
  auto document = std::make_shared<BaseDocument>();
  document->AddItem(std::make_shared<OrdnanceDatum>("D", ""));
  document->AddItem(std::make_shared<ObservationPoint>("P", ""));
  Reader reader(model, document, "");
  reader.LoadDocument(text.data(), static_cast<int>(text.size()));
  reader.SetBranch(model.DocumentElement().FirstChild("Item"));
  EXPECT_EQ(reader.FindAllReferenced<SpaceItem>("R").size(), 2u);
  EXPECT_EQ(reader.FindReferenced<OrdnanceDatum>("R")->Name(), "D");
  EXPECT_FALSE(reader.FindReferenced<OrdnanceDatum>("Absent"));
  EXPECT_EQ(ErrorText([&] { reader.FindAllReferenced<OrdnanceDatum>("R"); }),
            "The item 'P' that 'R' of 'X' refers to is of the wrong kind");
  EXPECT_EQ(ErrorText([&] { reader.FindReferenced<Item>("S"); }),
            "The item 'none' that 'S' of 'X' refers to is not in the project");
}

// --------------------------------------------------------------------------- reference points

TEST(ReferencePoints, RoundTrip) {
  auto datum = std::make_shared<OrdnanceDatum>("Datum 1", "site datum");
  datum->SetDepth(Quantity<0, 1, 0>(-0.1));
  datum->SetX(Quantity<0, 1, 0>(1e-7));
  datum->SetY(Quantity<0, 1, 0>(999.5));
  // Blanks, line breaks, markup characters and non-ASCII text come back as they were.
  auto point = std::make_shared<ObservationPoint>("Point <1> & \"2\"", " a\nb\tc  é ");
  point->SetDepth(Quantity<0, 1, 0>(12.25));
  const std::string text = WriteItems({datum, point});
  EXPECT_NE(text.find("<OrdnanceDatum name=\"Datum 1\">\n      <Item.notes>site datum</Item.notes>\n"
                      "      <SpaceItem.depth value=\"-0.1\" units=\"m\" />\n"
                      "      <SpaceItem.x value=\"1e-07\" units=\"m\" />\n"
                      "      <SpaceItem.y value=\"999.5\" units=\"m\" />"),
            std::string::npos)
      << text;
  const auto document = ReadItems(text);
  ASSERT_EQ(document->Items().size(), 2u);
  const auto d = std::dynamic_pointer_cast<OrdnanceDatum>(document->Items()[0]);
  const auto p = std::dynamic_pointer_cast<ObservationPoint>(document->Items()[1]);
  ASSERT_TRUE(d && p);
  EXPECT_EQ(d->Name(), "Datum 1");
  EXPECT_EQ(d->Notes(), "site datum");
  EXPECT_EQ(d->GetDepth(), datum->GetDepth());
  EXPECT_EQ(d->GetX(), datum->GetX());
  EXPECT_EQ(d->GetY(), datum->GetY());
  EXPECT_EQ(p->Name(), point->Name());
  EXPECT_EQ(p->Notes(), point->Notes());
  EXPECT_EQ(p->GetDepth(), point->GetDepth());
}

TEST(Texts, EveryErrorTextIsInTheTable) {
  for (int id = 11000; id <= 11018; ++id) EXPECT_TRUE(TavMLDLL::Instance().HasString(id)) << id;
  EXPECT_EQ(TavMLDLL::Instance().LoadString(11007), "<Path/> does not hold a '<Root/>' document");
}

TEST(ObjectModel, ClearDocumentEmptiesTheModelForANewFile) {
  ObjectModel model;
  StartDocument(model);
  Element detached = model.CreateElement("Loose");
  model.ClearDocument();
  EXPECT_TRUE(model.DocumentElement().IsNull());
  // A handle kept across the clearing refers to nothing, harmlessly.
  EXPECT_EQ(detached.Name(), "");
  EXPECT_TRUE(detached.Parent().IsNull());
  std::string text;
  Writer(model).SaveDocument(text);
  EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // A file loaded over a model replaces what it held.
  const std::string data = "<Other a=\"1\"/>";
  StartDocument(model);
  model.LoadMemory(data.data(), data.size());
  EXPECT_EQ(model.DocumentElement().Name(), "Other");
  EXPECT_EQ(model.DocumentElement().Children().size(), 0u);
}

TEST(ReaderBase, DeeplyNestedContainersDoNotExhaustTheStack) {
  const int depth = 200000;
  std::string body;
  for (int i = 0; i < depth; ++i) body += "<C>";
  body += "<OrdnanceDatum name=\"Deep\"/>";
  for (int i = 0; i < depth; ++i) body += "</C>";
  const auto document =
      ReadItems(Project(body + "<GeometricalObjects><ObservationPoint name=\"P\"/></GeometricalObjects>"));
  ASSERT_EQ(document->Items().size(), 2u);
  EXPECT_EQ(document->Items()[0]->Name(), "Deep");
  EXPECT_EQ(document->Items()[1]->Name(), "P");
}
