#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>

#include <grounds/PlaneGround.h>
#include <platform/Error.h>
#include <project/Party.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Morrowfell::Corvale {
namespace {

using Testing::TemporaryFolder;

// Two pad footings, 1.5 m and 3 m broad, whose names differ only by what follows "Pad" in the second,
// and a stage holding the second: were a name read that saving changes, the stage would come back
// holding the other footing.
std::string TwoPads(const std::string& after) {
  const auto pad = [](const std::string& name, const char* breadth) {
    return "<PadFooting name=\"" + name +
           "\"><SpreadFoundation.thickness value=\"1\" units=\"m\"/>"
           "<SpreadFoundation.material>n/a</SpreadFoundation.material>"
           "<PadFooting.breadth value=\"" +
           breadth + "\" units=\"m\"/><PadFooting.length value=\"3\" units=\"m\"/></PadFooting>";
  };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\">"
         "<StructuralElements><SpreadFoundations>" +
         pad("Pad", "1.5") + pad("Pad" + after, "3") +
         "</SpreadFoundations></StructuralElements>"
         "<Scenarios><ConstructionStages><Stage name=\"S1\"><ConstructionStage.designSituation value=\"0\"/>"
         "<ConstructionStage.element ref=\"Pad" +
         after + "\"/></Stage></ConstructionStages></Scenarios></Corvale>\n";
}

std::vector<std::string> Names(const Document& document) {
  std::vector<std::string> names;
  for (const auto& item : document.Items()) names.push_back(item->Name());
  return names;
}

class ItemNames : public ::testing::Test {
 protected:
  void SetUp() override { RegisterXML(); }
  TemporaryFolder folder{"names"};
};

TEST_F(ItemNames, ANameTheFileCannotGiveBackRefusesTheFileNamingFileAndItem) {
  struct Case {
    const char* what;
    std::string after;  // what follows "Pad" in the second footing's name, as the file holds it
    std::string error;  // the end of the message, after the file's name
  };
  const std::string refused = "The name of the Pad Footing item is refused: ";
  const Case cases[] = {
      {"a control character by reference", "&#x1;",
       refused + "The name 'Pad[U+0001]' holds the control character U+0001"},
      {"a raw control byte", "\x01", refused + "The name 'Pad[U+0001]' holds the control character U+0001"},
      {"a line break by reference", "&#10;", refused + "The name 'Pad[U+000A]' holds the control character U+000A"},
      {"bytes that are not UTF-8", "\xFF\xFE", refused + "The name 'Pad[0xFF][0xFE]' is not valid UTF-8 text"},
      {"a surrogate's bytes", "\xED\xA0\x80", refused + "The name 'Pad[0xED][0xA0][0x80]' is not valid UTF-8 text"},
      {"a non-character", "&#xFFFF;", refused + "The name 'Pad[U+FFFF]' holds the non-character U+FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = TwoPads(c.after);
    const auto path = folder.Write("names.cvx", text);
    const auto document = std::make_shared<Document>();
    const auto party = std::make_shared<Party>("Client", "");
    document->AddItem(party);
    document->SetModified(false);
    try {
      document->ReadFile(path);
      ADD_FAILURE() << "read";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), "The XML file " + path.string() + " could not be read: " + c.error);
    }
    // The memory form (paste, drop) refuses the block alike.
    try {
      document->ReadMemory(text.data(), static_cast<int>(text.size()));
      ADD_FAILURE() << "read";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_EQ(Names(*document), std::vector<std::string>{"Client"});
    EXPECT_FALSE(document->IsModified());
  }
}

TEST_F(ItemNames, AnEmptyOrBlankNameRefusesTheFile) {
  for (const char* name : {"", "   ", "&#xA0;&#x3000;"}) {
    SCOPED_TRACE(name);
    const std::string text = "<Corvale version=\"1.0\"><ProjectInformation><Party name=\"" + std::string(name) +
                             "\"/></ProjectInformation></Corvale>";
    const auto document = std::make_shared<Document>();
    try {
      document->ReadMemory(text.data(), static_cast<int>(text.size()));
      ADD_FAILURE() << "read";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(": An item must have a name"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(document->Items().empty());
  }
}

// What is read is what is saved: names the file can hold come back as they were, the stage holding the
// footing it held.
TEST_F(ItemNames, NamesAFileCanHoldComeBackUnchangedAfterSaveAndReopen) {
  struct Case {
    const char* what;
    std::string after;  // as the file holds it
    std::string read;   // what follows "Pad" in the name read
  };
  const Case cases[] = {
      {"a blank", " ", " "},
      {"XML's own characters", "&amp;&lt;&gt;&quot;'", "&<>\"'"},
      {"other scripts", "\xC3\xBC\xE5\x9C\x9F\xF0\x9F\xA7\xB1", "\xC3\xBC\xE5\x9C\x9F\xF0\x9F\xA7\xB1"},
      {"a no-break space by reference", "&#xA0;", "\xC2\xA0"},
      {"a raw tab, which XML reads as a blank", "\t", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = TwoPads(c.after);
    auto document = std::make_shared<Document>();
    document->ReadMemory(text.data(), static_cast<int>(text.size()));
    const std::vector<std::string> names{"Pad", "Pad" + c.read, "S1"};
    EXPECT_EQ(Names(*document), names);
    const auto path = folder.Write("names.cvx", "");
    document->WriteFile(path);
    document = std::make_shared<Document>();
    document->ReadFile(path);
    EXPECT_EQ(Names(*document), names);
    const auto stage = std::dynamic_pointer_cast<Stage>(document->FindItem("S1"));
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->Elements().size(), 1u);
    const auto footing = std::dynamic_pointer_cast<PadFooting>(stage->Elements()[0].lock());
    ASSERT_TRUE(footing);
    EXPECT_EQ(footing->Name(), "Pad" + c.read);
    EXPECT_EQ(footing->Breadth().SIValue(), 3.0);
  }
}

}  // namespace
}  // namespace Morrowfell::Corvale
