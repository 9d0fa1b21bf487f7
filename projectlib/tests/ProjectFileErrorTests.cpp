#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <grounds/PlaneGround.h>
#include <morrowfell/Progress.h>
#include <platform/Error.h>
#include <project/Party.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <gtest/gtest.h>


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

// A pad footing whose breadth is written with those units ("" for none).
std::string PadBreadth(const std::string& value, const std::string& units) {
  std::string text = Pad("1");
  const std::string written = "<PadFooting.breadth value=\"1.5\" units=\"m\"/>";
  const std::string breadth = "<PadFooting.breadth value=\"" + value + "\"" +
                              (units.empty() ? std::string() : " units=\"" + units + "\"") + "/>";
  return text.replace(text.find(written), written.size(), breadth);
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
      {"an element that is not part of a project", Project(party + "<Gadget/>"),
       "the element 'Gadget' in 'Corvale' is not part of a project"},
      {"a field where items stand", Project("<Materials><Soil.dryUnitWeight value=\"18\"/></Materials>"),
       "the element 'Soil.dryUnitWeight' in 'Materials' is not part of a project"},
      {"footing breadth in an unknown unit", Project(party + PadBreadth("1.5", "furlong")),
       "The unit 'furlong' of 'PadFooting.breadth' is not known"},
      {"footing breadth in a unit of another kind", Project(party + PadBreadth("1.5", "kPa")),
       "The unit 'kPa' of 'PadFooting.breadth' is not known"},
      {"footing breadth in millimetres that is out of range", Project(party + PadBreadth("1.5", "mm")),
       "Footing breadth must be >="},
      {"a family nested in itself", Project(party + "<Materials><Materials><Sand name=\"S\"/></Materials></Materials>"),
       "the element 'Materials' in 'Materials' is not part of a project"},
      {"an empty family nested in another", Project(party + "<Materials><Boreholes/><Sand name=\"S\"/></Materials>"),
       "the element 'Boreholes' in 'Materials' is not part of a project"},
      {"the footings' family outside its own",
       Project(party + "<Materials><SpreadFoundations><PadFooting name=\"P\"/></SpreadFoundations></Materials>"),
       "the element 'SpreadFoundations' in 'Materials' is not part of a project"},
      {"items in a field, which is never walked",
       Project("<Materials.all><Party name=\"Hidden\"/></Materials.all>" + party),
       "the element 'Materials.all' in 'Corvale' is not part of a project"},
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
  // Broken XML as much as a bad value of an item, which the item itself reports without a file.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", "<Corvale><ProjectInformation>"},
      {"footing too thin", Project(Pad("0.2"))},
      {"not a number", Project(Pad("thick"))},
      {"missing field", Project("<StructuralElements><SpreadFoundations><PadFooting name=\"Pad\"/></SpreadFoundations>"
                                "</StructuralElements>")},
      {"unknown element", Project("<Gadget/>")},
      {"element no reader takes", Project("<Gadgets><Gadget name=\"g\"/></Gadgets>")},
      {"unknown unit", Project(PadBreadth("2", "furlong"))},
      {"family nested in itself", Project("<Materials><Materials><Sand name=\"S\"/></Materials></Materials>")},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    const auto path = folder.Write("bad.cvx", text);
    OpenProject open;
    try {
      open.document->ReadFile(path);
      ADD_FAILURE() << "read a bad file";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
    open.ExpectUntouched();
  }
}

std::string Nested(const std::string& name, int depth, const std::string& inside = "") {
  std::string text;
  text.reserve(static_cast<std::size_t>(depth) * (2 * name.size() + 5) + inside.size());
  for (int i = 0; i < depth; ++i) text += "<" + name + ">";
  text += inside;
  for (int i = 0; i < depth; ++i) text += "</" + name + ">";
  return text;
}

TEST_F(BadProjectFile, ADeeplyNestedBlockIsRefusedWithoutCrashingAndAddsNothing) {
  const std::string nested = Nested("a", 100000);
  // Inside a project, and as a document of its own; families nested in families, empty or holding
  // an item at the bottom, a hundred thousand and a million deep.
  const std::pair<std::string, std::string> cases[] = {
      {"<Corvale>" + nested + "</Corvale>", "the element 'a' in 'a' is not part of a project"},
      {nested, "does not hold a 'Corvale' document"},
      {Project(Nested("Materials", 100000)), "the element 'Materials' in 'Materials' is not part of a project"},
      {Project(Nested("Materials", 1000000, "<Sand name=\"S\"/>")),
       "the element 'Materials' in 'Materials' is not part of a project"},
      {Project("<StructuralElements>" + Nested("SpreadFoundations", 100000) + "</StructuralElements>"),
       "the element 'SpreadFoundations' in 'SpreadFoundations' is not part of a project"},
  };
  for (const auto& [text, error] : cases) {
    OpenProject open;
    try {
      open.document->ReadMemory(text.data(), static_cast<int>(text.size()));
      ADD_FAILURE() << "read without complaint";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
    open.ExpectUntouched();
  }
  // A file says which file it is, once.
  const auto path = folder.Write("nested.cvx", Project(Nested("Materials", 100000)));
  OpenProject open;
  try {
    open.document->ReadFile(path);
    ADD_FAILURE() << "read without complaint";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              path.string() + ": the element 'Materials' in 'Materials' is not part of a project");
  }
  open.ExpectUntouched();
}

TEST_F(BadProjectFile, FootingLengthsAreReadInTheirUnitsAndSavedInMetres) {
  const std::string text = Project(
      "<StructuralElements><SpreadFoundations>"
      "<PadFooting name=\"Pad\"><SpreadFoundation.thickness value=\"500\" units=\"mm\"/>"
      "<SpreadFoundation.material>n/a</SpreadFoundation.material>"
      "<PadFooting.breadth value=\"3\" units=\"ft\"/><PadFooting.length value=\"1500\" units=\"mm\"/></PadFooting>"
      "<StripFooting name=\"Strip\"><SpreadFoundation.thickness value=\"1\"/>"
      "<SpreadFoundation.material>n/a</SpreadFoundation.material>"
      "<StripFooting.breadth value=\"75\" units=\"cm\"/></StripFooting>"
      "<CircularFooting name=\"Circle\"><SpreadFoundation.thickness value=\"0.5\" units=\"m\"/>"
      "<SpreadFoundation.material>n/a</SpreadFoundation.material>"
      "<CircularFooting.diameter value=\"36\" units=\"in\"/></CircularFooting>"
      "</SpreadFoundations></StructuralElements>");
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  const auto pad = std::dynamic_pointer_cast<PadFooting>(document->FindItem("Pad"));
  const auto strip = std::dynamic_pointer_cast<StripFooting>(document->FindItem("Strip"));
  const auto circle = std::dynamic_pointer_cast<CircularFooting>(document->FindItem("Circle"));
  ASSERT_TRUE(pad && strip && circle);
  EXPECT_DOUBLE_EQ(pad->Thickness().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(pad->Breadth().SIValue(), 0.9144);
  EXPECT_DOUBLE_EQ(pad->Length().SIValue(), 1.5);
  EXPECT_DOUBLE_EQ(strip->Thickness().SIValue(), 1.0);
  EXPECT_DOUBLE_EQ(strip->Breadth().SIValue(), 0.75);
  EXPECT_DOUBLE_EQ(circle->Thickness().SIValue(), 0.5);
  EXPECT_DOUBLE_EQ(circle->Diameter().SIValue(), 0.9144);

  std::string saved;
  document->WriteMemory(saved);
  EXPECT_NE(saved.find("<PadFooting.breadth value=\"0.9144"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<PadFooting.length value=\"1.5\" units=\"m\""), std::string::npos) << saved;
}

TEST_F(BadProjectFile, WhatAnItemHoldsBeyondItsFieldsIsNamedInOneWarning) {
  const std::string text = Project(
      "<ProjectInformation><Party name=\"Architect\"><Party name=\"Engineer\"/>"
      "<Party.shoeSize value=\"9\"/></Party><Party name=\"Client\"><Item.notes>pays</Item.notes></Party>"
      "<Party name=\"Owner\"><Item.colour value=\"red\"/></Party></ProjectInformation>");
  const auto path = folder.Write("extra.cvx", text);
  const auto document = std::make_shared<Document>();
  Testing::MessageRecorder recorder;
  document->ReadFile(path);

  ASSERT_EQ(document->Items().size(), 3u);
  EXPECT_EQ(document->Items()[1]->Notes(), "pays");
  std::vector<std::string> warnings;
  for (const auto& [message, severity] : recorder.messages)
    if (severity == 1) warnings.push_back(message);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], path.string() +
                             " was opened without what could not be read: Party 'Engineer' in Party 'Architect', "
                             "Party.shoeSize in Party 'Architect', Item.colour in Party 'Owner'");
}

// Items of one kind mostly have the fields of the one before; one that differs only in what a field
// holds, or by a field more, is still told of.
TEST_F(BadProjectFile, AnItemLikeTheOneBeforeIsStillCheckedFieldByField) {
  const std::string text = Project(
      "<ProjectInformation><Party name=\"A\"><Item.notes>a</Item.notes></Party>"
      "<Party name=\"B\"><Item.notes>b</Item.notes></Party>"
      "<Party name=\"C\"><Item.notes name=\"Inner\">c</Item.notes></Party>"
      "<Party name=\"D\"><Item.notes>d</Item.notes><Party.shoeSize value=\"9\"/></Party>"
      "<Party name=\"E\"/><Party name=\"F\"><Item.notes>f</Item.notes></Party></ProjectInformation>");
  const auto document = std::make_shared<Document>();
  Testing::MessageRecorder recorder;
  document->ReadMemory(text.data(), static_cast<int>(text.size()));

  ASSERT_EQ(document->Items().size(), 6u);
  std::vector<std::string> warnings;
  for (const auto& [message, severity] : recorder.messages)
    if (severity == 1) warnings.push_back(message);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("could not be read: Item.notes 'Inner' in Party 'C', Party.shoeSize in Party 'D'"),
            std::string::npos)
      << warnings[0];
  EXPECT_EQ(warnings[0].find("Party 'F'"), std::string::npos) << warnings[0];
}

TEST_F(BadProjectFile, AProjectAsTheWriterWritesItOpensWithoutAWarning) {
  const auto written = std::make_shared<Document>();
  for (int i = 0; i < 3; ++i) {
    auto party = std::make_shared<Party>("Party " + std::to_string(i), "");
    if (i == 1) party->SetNotes("notes only here");
    written->AddItem(party);
  }
  written->AddItem(std::make_shared<PlaneGround>("Ground"));
  std::string text;
  written->WriteMemory(text);

  Testing::MessageRecorder recorder;
  const auto back = std::make_shared<Document>();
  back->ReadMemory(text.data(), static_cast<int>(text.size()));
  EXPECT_EQ(back->Items().size(), 4u);
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(BadProjectFile, AVeryLargeBlockIsReadWhole) {
  // One name of 32 MB and 20,000 small items: read in full. What such a read costs is measured in
  // bench/ProjectFileBench.cpp.
  std::string body = "<ProjectInformation><Party name=\"" + std::string(32u << 20, 'n') + "\"/>";
  for (int i = 0; i < 20000; ++i) body += "<Party name=\"P" + std::to_string(i) + "\"/>";
  body += "</ProjectInformation>";
  const std::string text = Project(body);
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  ASSERT_EQ(document->Items().size(), 20001u);
  EXPECT_EQ(document->Items().front()->Name().size(), 32u << 20);
  EXPECT_EQ(document->Items().back()->Name(), "P19999");
}

TEST_F(BadProjectFile, ALargeReadTellsHowFarItHasComeAndASmallOneSaysNothing) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  Progress::SetListener([&](std::size_t done, std::size_t total) { reports.emplace_back(done, total); });
  const auto parties = [](int count) {
    std::string body = "<ProjectInformation>";
    for (int i = 0; i < count; ++i) body += "<Party name=\"P" + std::to_string(i) + "\"/>";
    return Project(body + "</ProjectInformation>");
  };

  const std::string small = parties(20);
  std::make_shared<Document>()->ReadMemory(small.data(), static_cast<int>(small.size()));
  EXPECT_TRUE(reports.empty());

  const std::string large = parties(5000);
  std::make_shared<Document>()->ReadMemory(large.data(), static_cast<int>(large.size()));
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front(), std::make_pair(std::size_t{0}, std::size_t{5000}));
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{5000}, std::size_t{5000}));
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].second, 5000u);
    EXPECT_GT(reports[i].first, reports[i - 1].first);
  }

  // A read that fails still ends its progress.
  reports.clear();
  try {
    std::string late = parties(3000);
    late.insert(late.size() - tail.size() - std::string("</ProjectInformation>").size(),
                "<Party name=\"Q\"><Party.colour value=\"red\"/></Party><Odd name=\"o\"/>");
    std::make_shared<Document>()->ReadMemory(late.data(), static_cast<int>(late.size()));
    ADD_FAILURE() << "read an item of no known class";
  } catch (const Error&) {
  }
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{3002}, std::size_t{3002}));
  Progress::SetListener(nullptr);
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
