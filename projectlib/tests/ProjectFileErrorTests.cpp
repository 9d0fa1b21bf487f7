#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <grounds/PlaneGround.h>
#include <platform/Error.h>
#include <project/Party.h>

#include <gtest/gtest.h>

#include <chrono>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;
using Testing::TemporaryFolder;

const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\">";
const std::string tail = "</Corvale>\n";

std::string Project(const std::string& body) { return head + body + tail; }

std::string Pad(const std::string& thickness, const std::string& material = "n/a") {
  return "<StructuralElements><SpreadFoundations><PadFooting name=\"Pad\">"
         "<SpreadFoundation.thickness value=\"" +
         thickness +
         "\" units=\"m\"/>"
         "<SpreadFoundation.material>" +
         material +
         "</SpreadFoundation.material>"
         "<PadFooting.breadth value=\"1.5\" units=\"m\"/><PadFooting.length value=\"2\" units=\"m\"/>"
         "</PadFooting></SpreadFoundations></StructuralElements>";
}

// The open project every bad read is tried against.
struct OpenProject {
  OpenProject() {
    document->AddItem(party);
    document->AddItem(ground);
    document->SetSiteDatum(Metres(5));
    document->SetModified(false);
  }
  void ExpectUntouched() const {
    ASSERT_EQ(document->Items().size(), 2u);
    EXPECT_EQ(document->Items()[0], party);
    EXPECT_EQ(document->Items()[1], ground);
    EXPECT_EQ(document->SiteDatum().SIValue(), 5.0);
    EXPECT_FALSE(document->IsModified());
  }
  std::shared_ptr<Document> document = std::make_shared<Document>();
  std::shared_ptr<Item> party = std::make_shared<Party>("Client", "");
  std::shared_ptr<Item> ground = std::make_shared<PlaneGround>("Ground");
};

struct BadFile {
  const char* what;
  std::string text;
  std::string error;  // a part of the error's text that names the problem
};

std::vector<BadFile> BadFiles() {
  const std::string party = "<ProjectInformation><Party name=\"Architect\"/></ProjectInformation>";
  const std::string whole = Project(party + Pad("1"));
  return {
      {"empty", "", "could not be read"},
      {"not XML", "This is a letter, not a project.", "could not be read"},
      {"truncated", whole.substr(0, whole.size() / 2), "could not be read"},
      {"another document", "<Other><Party name=\"x\"/></Other>", "does not hold a 'Corvale' document"},
      {"unknown item element", Project(party + "<Gadgets><Gadget name=\"g\"/></Gadgets>"),
       "No XML reader has been registered for 'Morrowfell::Gadget'"},
      {"footing too thin", Project(party + Pad("0.2")), "Footing thickness must be >="},
      {"thickness that is not a number", Project(party + Pad("thick")),
       "The value 'thick' of 'SpreadFoundation.thickness' is not a number"},
      {"footing without its thickness",
       Project("<StructuralElements><SpreadFoundations><PadFooting name=\"Pad\"/></SpreadFoundations>"
               "</StructuralElements>"),
       "The element 'SpreadFoundation.thickness' is missing from 'Pad'"},
      {"reference to a missing item",
       Project(party + "<Boreholes><Borehole name=\"BH1\"><Borehole.layer ref=\"Nowhere\"/></Borehole></Boreholes>"),
       "'Nowhere'"},
      {"site datum out of range", Project("<SiteDatum value=\"20000\" units=\"m\"/>" + party), "site datum"},
      {"site datum that is not a number", Project("<SiteDatum value=\"NaN\" units=\"m\"/>" + party), "site datum"},
      {"site datum in an unknown unit", Project("<SiteDatum value=\"3\" units=\"furlong\"/>" + party),
       "The unit 'furlong' of 'SiteDatum' is not known"},
      {"external entity",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE Corvale [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>\n"
       "<Corvale><ProjectInformation><Party name=\"&e;\"/></ProjectInformation></Corvale>",
       "Entity declarations are not allowed"},
      {"nested entities",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE Corvale [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n"
       "<Corvale><ProjectInformation><Party name=\"&c;\"/></ProjectInformation></Corvale>",
       "Entity declarations are not allowed"},
  };
}

class BadProjectFile : public ::testing::Test {
 protected:
  void SetUp() override { RegisterXML(); }
  TemporaryFolder folder{"bad"};
};

TEST_F(BadProjectFile, IsRefusedWithItsReasonAndTheOpenProjectIsUntouched) {
  for (const auto& bad : BadFiles()) {
    SCOPED_TRACE(bad.what);
    {
      OpenProject open;
      try {
        open.document->ReadMemory(bad.text.data(), static_cast<int>(bad.text.size()));
        ADD_FAILURE() << "read without complaint";
      } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(bad.error), std::string::npos) << error.what();
      }
      open.ExpectUntouched();
    }
    {
      OpenProject open;
      const auto path = folder.Write("bad.cvx", bad.text);
      EXPECT_THROW(open.document->ReadFile(path), Error);
      open.ExpectUntouched();
    }
  }
}

TEST_F(BadProjectFile, AnErrorOnAFileNamesTheFile) {
  const auto path = folder.Write("truncated.cvx", "<Corvale><ProjectInformation>");
  OpenProject open;
  try {
    open.document->ReadFile(path);
    ADD_FAILURE() << "read a truncated file";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

TEST_F(BadProjectFile, ADeeplyNestedBlockNeitherCrashesNorAddsAnything) {
  const int depth = 200000;
  std::string text = "<Corvale>";
  text.reserve(static_cast<std::size_t>(depth) * 8 + 32);
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  text += "</Corvale>";
  OpenProject open;
  try {
    open.document->ReadMemory(text.data(), static_cast<int>(text.size()));
  } catch (const Error&) {
  }
  open.ExpectUntouched();
}

TEST_F(BadProjectFile, AVeryLargeBlockIsReadWhole) {
  // One name of 32 MB and 20,000 small items: read in full, in reasonable time.
  std::string body = "<ProjectInformation><Party name=\"" + std::string(32u << 20, 'n') + "\"/>";
  for (int i = 0; i < 20000; ++i) body += "<Party name=\"P" + std::to_string(i) + "\"/>";
  body += "</ProjectInformation>";
  const std::string text = Project(body);
  const auto document = std::make_shared<Document>();
  const auto start = std::chrono::steady_clock::now();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(document->Items().size(), 20001u);
  EXPECT_EQ(document->Items().front()->Name().size(), 32u << 20);
  EXPECT_EQ(document->Items().back()->Name(), "P19999");
  EXPECT_LT(seconds, 20.0);
}

TEST_F(BadProjectFile, AFileOfAnotherVersionReadsLikeACurrentOne) {
  const std::string text =
      "<Corvale version=\"7.3\"><ProjectInformation><Party name=\"Client\"/></ProjectInformation></Corvale>";
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "Client");
}

}  // namespace
}  // namespace Morrowfell::Corvale
