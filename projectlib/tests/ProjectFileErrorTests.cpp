/*
 * These tests feed hand-written project XML to Document through ReadMemory and ReadFile and check
 * what comes of it. Small string builders assemble the text, and the fixture registers the XML
 * readers before each test. For refused input, an OpenProject with known contents is the target:
 * the read has to throw an Error with the expected wording, and ExpectUntouched then checks that
 * the document kept its items, datum and unmodified state. For input that is accepted with losses,
 * a MessageRecorder is set up before the read and its warnings are compared with the expected
 * text.
 */
#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>

#include <grounds/PlaneGround.h>
#include <morrowfell/Progress.h>
#include <platform/Error.h>
#include <tavml/Factories.h>
#include <project/Party.h>
#include <soils/Sand.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>

#include <gtest/gtest.h>

namespace Morrowfell::Corvale {
namespace {

using Testing::Metres;
using Testing::TemporaryFolder;

// The version written here equals the program's own, as the version test further down spells it,
// so text built on this prefix raises no version warning. Tests about other versions write their
// own root element instead.
const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Corvale version=\"1.0\">";
const std::string tail = "</Corvale>\n";

std::string Project(const std::string& body) { return head + body + tail; }

// Both arguments go into the XML as they stand, without escaping or checking, which lets a case
// write 'thick' or '1e400' where a number belongs. Breadth and length are fixed at valid values so
// that the thickness is the only thing wrong.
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
  // A thickness of 1 m is accepted, so an error from this text can only come from the breadth.
  std::string text = Pad("1");
  // This has to match the breadth element in Pad character for character, since it is searched for
  // as plain text.
  const std::string written = "<PadFooting.breadth value=\"1.5\" units=\"m\"/>";
  const std::string breadth = "<PadFooting.breadth value=\"" + value + "\"" +
                              (units.empty() ? std::string() : " units=\"" + units + "\"") + "/>";
  // If the element were not found, find would give npos and replace would throw std::out_of_range,
  // so a mismatch with Pad shows up as an exception and not as an unchanged footing.
  return text.replace(text.find(written), written.size(), breadth);
}

// The open project every bad read is tried against.
struct OpenProject {
  // The members have initialisers of their own and are set before this body runs, so the pointers
  // are ready for use although they are declared further down.
  OpenProject() {
    document->AddItem(party);
    document->AddItem(ground);
    document->SetSiteDatum(Metres(5));
    // This comes last because the items and the datum are put in by the calls above; the flag has
    // to start out false for ExpectUntouched to notice a failed read that sets it.
    document->SetModified(false);
  }
  // A failed ASSERT in here ends only this function, not the test that called it; it does keep the
  // two index accesses from running on a list of the wrong size.
  void ExpectUntouched() const {
    ASSERT_EQ(document->Items().size(), 2u);
    // These compare pointers, so an item swapped for an equal copy counts as a change too.
    EXPECT_EQ(document->Items()[0], party);
    EXPECT_EQ(document->Items()[1], ground);
    EXPECT_EQ(document->SiteDatum().SIValue(), 5.0);
    EXPECT_FALSE(document->IsModified());
  }
  std::shared_ptr<Document> document = std::make_shared<Document>();
  std::shared_ptr<Item> party = std::make_shared<Party>("Client", "");
  std::shared_ptr<Item> ground = std::make_shared<PlaneGround>("Ground");
};

// One refused input: a label for the test trace, the whole text of the file, and what the message
// must contain. The error is matched as a substring, so it may be as short as the name of the
// missing item.
struct BadFile {
  const char* what;
  std::string text;
  std::string error;  // a part of the error's text that names the problem
};

std::vector<BadFile> BadFiles() {
  const std::string party = "<ProjectInformation><Party name=\"Architect\"/></ProjectInformation>";
  // The text is about 440 characters, and its first half ends inside the footing, after a complete
  // party. A reader that added items as it went would therefore leave a third item behind.
  const std::string whole = Project(party + Pad("1"));
  // Many cases put a sound party ahead of the fault, so that something could already have been
  // added when the read fails. The case with 1.5 mm shows that units are applied before the range
  // check: it is 0.0015 m, while 1.5 taken as metres would pass. In the nested entities, 'c' would
  // expand to 10 x 8 x 10 = 800 characters, but the expected message is about the declaration
  // itself.
  return {
      {"empty", "", "could not be read"},
      {"not XML", "This is a letter, not a project.", "could not be read"},
      {"truncated", whole.substr(0, whole.size() / 2), "could not be read"},
      {"another document", "<Other><Party name=\"x\"/></Other>", "does not hold a 'Corvale' document"},
      {"unknown item element", Project(party + "<Gadgets><Gadget name=\"g\"/></Gadgets>"),
       "The item 'g' is of a kind this program does not know: 'Gadget'"},
      {"footing too thin", Project(party + Pad("0.2")), "Footing thickness must be >="},
      {"thickness that is not a number", Project(party + Pad("thick")),
       "The value 'thick' of 'SpreadFoundation.thickness' in 'Pad' is not a number"},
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
       "The unit 'furlong' of 'PadFooting.breadth' in 'Pad' is not known"},
      {"footing breadth in a unit of another kind", Project(party + PadBreadth("1.5", "kPa")),
       "The unit 'kPa' of 'PadFooting.breadth' in 'Pad' is not known"},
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
  // GoogleTest calls this before each test, so in one process the registration is repeated many
  // times and has to tolerate that.
  void SetUp() override { RegisterXML(); }
  // Each test gets a new fixture object and with it a new folder. Within a test, writing the same
  // file name again replaces the text of the previous case.
  TemporaryFolder folder{"bad"};
};

// Each text is read twice, from memory and from a file, because the two entry points could differ
// in how they clean up after an error. Only the memory read checks the wording here; the file read
// is checked for the type of the exception.
TEST_F(BadProjectFile, IsRefusedWithItsReasonAndTheOpenProjectIsUntouched) {
  for (const auto& bad : BadFiles()) {
    SCOPED_TRACE(bad.what);
    {
      // Each block has its own OpenProject, so damage done by the first read cannot be hidden by,
      // or blamed on, the second.
      OpenProject open;
      try {
        // The length is passed as an int, so a text has to stay below 2 GB. The empty case passes
        // a valid pointer with length 0.
        open.document->ReadMemory(bad.text.data(), static_cast<int>(bad.text.size()));
        // ADD_FAILURE records the failure and carries on, so ExpectUntouched still runs and shows
        // what the unexpected read changed.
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

// The cases reach errors raised at different depths: by the XML parser, by the check of elements,
// and by an item's own fields. Whichever of them it is, the path has to be in the message by the
// time ReadFile throws.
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
      // Only the presence of the path is checked, as its place in the message differs between
      // kinds of error.
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
    open.ExpectUntouched();
  }
}

// Builds depth opening tags, then the inner text, then as many closing tags, in loops so that the
// builder itself needs no deep stack. Nested("a", 2, "x") gives <a><a>x</a></a>.
std::string Nested(const std::string& name, int depth, const std::string& inside = "") {
  std::string text;
  // One level takes name + 2 characters to open and name + 3 to close, hence 2 * name + 5. For
  // 'Materials' that is 23 bytes, so a million levels need 23 MB, reserved once instead of growing
  // step by step.
  text.reserve(static_cast<std::size_t>(depth) * (2 * name.size() + 5) + inside.size());
  for (int i = 0; i < depth; ++i) text += "<" + name + ">";
  text += inside;
  for (int i = 0; i < depth; ++i) text += "</" + name + ">";
  return text;
}

// A reader or a clean-up that called itself once per level could run out of stack at these depths,
// and that would end the whole test process instead of failing one case. The expected errors name
// the outermost wrong pair, so the fault is reported where nesting first breaks the rules.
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
  // The cast gives null both when the name is not found and when the item is of another class, so
  // this one check covers both before the pointers are used.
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
  // The search stops after 0.9144 without the closing quote, so further digits left by the
  // conversion from feet are accepted. The length converts to 1.5 and is matched together with its
  // unit.
  EXPECT_NE(saved.find("<PadFooting.breadth value=\"0.9144"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<PadFooting.length value=\"1.5\" units=\"m\""), std::string::npos) << saved;
}

// Content that an item does not know is dropped with a warning, unlike an unknown element among
// the items, which fails the read. The Client's notes are a known field and have to be read
// without being mentioned.
TEST_F(BadProjectFile, WhatAnItemHoldsBeyondItsFieldsIsNamedInOneWarning) {
  const std::string text = Project(
      "<ProjectInformation><Party name=\"Architect\"><Party name=\"Engineer\"/>"
      "<Party.shoeSize value=\"9\"/></Party><Party name=\"Client\"><Item.notes>pays</Item.notes></Party>"
      "<Party name=\"Owner\"><Item.colour value=\"red\"/></Party></ProjectInformation>");
  const auto path = folder.Write("extra.cvx", text);
  const auto document = std::make_shared<Document>();
  // The recorder is not handed to the document, so it has to exist before the read starts in order
  // to catch what the read reports.
  Testing::MessageRecorder recorder;
  document->ReadFile(path);

  // Three, not four: the party 'Engineer' stands inside another party and is not added to the
  // document.
  ASSERT_EQ(document->Items().size(), 3u);
  EXPECT_EQ(document->Items()[1]->Notes(), "pays");
  std::vector<std::string> warnings;
  for (const auto& [message, severity] : recorder.messages)
    if (severity == 1) warnings.push_back(message);
  ASSERT_EQ(warnings.size(), 1u);
  // Comparing the full text fixes the order of the entries as well: they follow the file, and each
  // names the item it was found in.
  EXPECT_EQ(warnings[0], path.string() +
                             " was opened without what could not be read: Party 'Engineer' in Party 'Architect', "
                             "Party.shoeSize in Party 'Architect', Item.colour in Party 'Owner'");
}

// Items of one kind mostly have the fields of the one before; one that differs only in what a field
// holds, or by a field more, is still told of.
TEST_F(BadProjectFile, AnItemLikeTheOneBeforeIsStillCheckedFieldByField) {
  // C has the same fields as B and differs only by a name on its notes, D has one field more, and
  // E has none. F follows E with ordinary notes, so it checks that a change of pattern alone is
  // not reported.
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
  // Starting the match at 'could not be read: ' proves that nothing is listed ahead of C, so A and
  // B are not reported.
  EXPECT_NE(warnings[0].find("could not be read: Item.notes 'Inner' in Party 'C', Party.shoeSize in Party 'D'"),
            std::string::npos)
      << warnings[0];
  EXPECT_EQ(warnings[0].find("Party 'F'"), std::string::npos) << warnings[0];
}

TEST_F(BadProjectFile, AProjectAsTheWriterWritesItOpensWithoutAWarning) {
  const auto written = std::make_shared<Document>();
  for (int i = 0; i < 3; ++i) {
    auto party = std::make_shared<Party>("Party " + std::to_string(i), "");
    // Only the middle party has notes, so neighbouring items of one class are written with
    // different fields, and that must not be taken for something unknown.
    if (i == 1) party->SetNotes("notes only here");
    written->AddItem(party);
  }
  written->AddItem(std::make_shared<PlaneGround>("Ground"));
  std::string text;
  written->WriteMemory(text);

  // Created after the writing, so only messages from the read are counted. Messages of every
  // severity have to be absent, not just warnings.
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
  // The long-named party plus the 20,000 small ones. The checks on the first and last item show
  // that the order of the file is kept and that the name was not cut short.
  ASSERT_EQ(document->Items().size(), 20001u);
  EXPECT_EQ(document->Items().front()->Name().size(), 32u << 20);
  EXPECT_EQ(document->Items().back()->Name(), "P19999");
}

TEST_F(BadProjectFile, ALargeReadTellsHowFarItHasComeAndASmallOneSaysNothing) {
  std::vector<std::pair<std::size_t, std::size_t>> reports;
  // The listener is set on Progress and not on a document, so the separate documents read below
  // all report into the same vector, which is captured by reference.
  Progress::SetListener([&](std::size_t done, std::size_t total) { reports.emplace_back(done, total); });
  const auto parties = [](int count) {
    std::string body = "<ProjectInformation>";
    for (int i = 0; i < count; ++i) body += "<Party name=\"P" + std::to_string(i) + "\"/>";
    return Project(body + "</ProjectInformation>");
  };

  // Twenty items have to be read without a single report, not even one for the start or the end.
  const std::string small = parties(20);
  std::make_shared<Document>()->ReadMemory(small.data(), static_cast<int>(small.size()));
  EXPECT_TRUE(reports.empty());

  const std::string large = parties(5000);
  std::make_shared<Document>()->ReadMemory(large.data(), static_cast<int>(large.size()));
  // Three reports are the least that show a step between the start and the end.
  ASSERT_GE(reports.size(), 3u);
  // Progress is counted in items, not bytes: the total equals the 5000 parties and the first
  // report comes before any of them is done.
  EXPECT_EQ(reports.front(), std::make_pair(std::size_t{0}, std::size_t{5000}));
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{5000}, std::size_t{5000}));
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].second, 5000u);
    // Strictly greater, so the same count must not be reported twice, the final one included.
    EXPECT_GT(reports[i].first, reports[i - 1].first);
  }

  // A read that fails still ends its progress.
  reports.clear();
  try {
    std::string late = parties(3000);
    // The text ends with the closing tag of the family and then tail, 21 + 11 = 32 characters, so
    // the insertion lands just inside the family, after the last party. Q is only a party with an
    // unknown field; it is 'Odd' that makes the read fail.
    late.insert(late.size() - tail.size() - std::string("</ProjectInformation>").size(),
                "<Party name=\"Q\"><Party.colour value=\"red\"/></Party><Odd name=\"o\"/>");
    std::make_shared<Document>()->ReadMemory(late.data(), static_cast<int>(late.size()));
    ADD_FAILURE() << "read an item of no known class";
  } catch (const Error&) {
  }
  // The vector was cleared before this read, so whatever it holds now comes from the failing one.
  ASSERT_FALSE(reports.empty());
  // The total counts both inserted elements: 3000 + Q + Odd = 3002. The last report has done equal
  // to total although the read threw, so a progress display is not left hanging halfway.
  EXPECT_EQ(reports.back(), std::make_pair(std::size_t{3002}, std::size_t{3002}));
  Progress::SetListener(nullptr);
}

// Wrapped in the families the writers write them in.
std::string Stages(const std::string& stages) {
  return "<Scenarios><ConstructionStages>" + stages + "</ConstructionStages></Scenarios>";
}
// The extra text goes ahead of the references, and these keep the order of the vector. That order
// matters, since of two footings the stage keeps the later.
std::string StageElement(const std::string& name, const std::vector<std::string>& elements,
                         const std::string& more = "") {
  std::string text = "<Stage name=\"" + name + "\">" + more;
  for (const auto& element : elements) text += "<ConstructionStage.element ref=\"" + element + "\"/>";
  return text + "</Stage>";
}
// The extra fields follow the standard ones, so a breadth passed in here is the second one in the
// footing and the 1.5 m stands first.
std::string Footing(const std::string& name, const std::string& fields = "") {
  return "<PadFooting name=\"" + name +
         "\"><SpreadFoundation.thickness value=\"1\" units=\"m\"/>"
         "<SpreadFoundation.material>n/a</SpreadFoundation.material>"
         "<PadFooting.breadth value=\"1.5\" units=\"m\"/><PadFooting.length value=\"2\" units=\"m\"/>" +
         fields + "</PadFooting>";
}
std::string Footings(const std::string& footings) {
  return "<StructuralElements><SpreadFoundations>" + footings + "</SpreadFoundations></StructuralElements>";
}
// Placed before the stages, this makes a reference to 'G' resolve; placed after them, it gives the
// case of an item that comes too late.
const std::string ground = "<GeometricalObjects><PlaneGround name=\"G\"/></GeometricalObjects>";

// What was read but is told of: each message names the problem and the items.
TEST_F(BadProjectFile, MessagesNameTheItemAndTheProblemAsItIs) {
  // These messages are compared whole. Three kinds of bad number are told apart: '1e400' and
  // '1e-400' are well formed but lie beyond the range of a double at either end, '1e' is no number
  // at all, and for the whole-number field 1.5 is refused for its fraction, 7 because it is no
  // option, and the 20-digit value because it exceeds even 64 bits.
  const std::pair<std::string, std::string> cases[] = {
      {Project(Stages(StageElement("S1", {"G"})) + ground),
       "The item 'G' that 'ConstructionStage.element' of 'S1' refers to comes after 'S1'; an item must come before "
       "the items that refer to it"},
      {Project(ground + Stages(StageElement("S1", {"G", "Nowhere"}))),
       "The item 'Nowhere' that 'ConstructionStage.element' of 'S1' refers to is not in the project"},
      // An item later in the file that the walk never meets (inside a field) is not there.
      {Project(Stages(StageElement("S1", {"G"})) + "<Materials><Sand name=\"Sand\"><Item.notes name=\"G\"/></Sand>"
                                                   "</Materials>"),
       "The item 'G' that 'ConstructionStage.element' of 'S1' refers to is not in the project"},
      {Project(Pad("1e400")), "The value '1e400' of 'SpreadFoundation.thickness' in 'Pad' is out of range"},
      {Project(PadBreadth("-1e400", "m")), "The value '-1e400' of 'PadFooting.breadth' in 'Pad' is out of range"},
      {Project(Pad("1e-400")), "The value '1e-400' of 'SpreadFoundation.thickness' in 'Pad' is out of range"},
      {Project(Pad("1e")), "The value '1e' of 'SpreadFoundation.thickness' in 'Pad' is not a number"},
      {Project(PadBreadth("2", "furlong")), "The unit 'furlong' of 'PadFooting.breadth' in 'Pad' is not known"},
      {Project("<SiteDatum value=\"3\" units=\"furlong\"/>"), "The unit 'furlong' of 'SiteDatum' is not known"},
      {Project("<Materials><Sand name=\"Loose\"><Soil.stiffness level=\"0\"><Stiffness.shearModulus value=\"abc\" "
               "units=\"MPa\"/></Soil.stiffness></Sand></Materials>"),
       "The value 'abc' of 'Stiffness.shearModulus' in 'Loose' is not a number"},
      {Project(Stages(StageElement("S1", {}, "<ConstructionStage.designSituation value=\"99999999999999999999\"/>"))),
       "The value '99999999999999999999' of 'ConstructionStage.designSituation' in 'S1' is out of range"},
      {Project(Stages(StageElement("S1", {}, "<ConstructionStage.designSituation value=\"1.5\"/>"))),
       "The value '1.5' of 'ConstructionStage.designSituation' in 'S1' is not a whole number"},
      {Project(Stages(StageElement("S1", {}, "<ConstructionStage.designSituation value=\"7\"/>"))),
       "The value '7' of 'ConstructionStage.designSituation' in 'S1' is not one of its options"},
      {Project("<Gadgets><Gadget name=\"g\"/></Gadgets>"),
       "The item 'g' is of a kind this program does not know: 'Gadget'"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(expected);
    OpenProject open;
    try {
      open.document->ReadMemory(text.data(), static_cast<int>(text.size()));
      ADD_FAILURE() << "read without complaint";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), expected);
    }
    open.ExpectUntouched();
  }
  // From a file, the file is named first; an item of an unknown kind keeps the error's kind.
  const auto path = folder.Write("gadget.cvx", Project("<Gadgets><Gadget name=\"g\"/></Gadgets>"));
  OpenProject open;
  try {
    open.document->ReadFile(path);
    ADD_FAILURE() << "read without complaint";
  } catch (const XML::ReaderFactory::NotRegisteredError& error) {
    EXPECT_EQ(std::string(error.what()), "The XML file " + path.string() +
                                             " could not be read: The item 'g' is of a kind this program does "
                                             "not know: 'Gadget'");
  }
}

// Keeps the messages of severity 1 in the order they arrived. Callers compare the result with a
// list, so the order counts.
std::vector<std::string> Warnings(const Testing::MessageRecorder& recorder) {
  std::vector<std::string> warnings;
  for (const auto& [message, severity] : recorder.messages)
    if (severity == 1) warnings.push_back(message);
  return warnings;
}

// What a file holds that the project cannot take is read as far as it can be and told of: the
// references a stage cannot hold, the names borne twice, the fields given twice.
TEST_F(BadProjectFile, WhatTheProjectCannotTakeIsToldOfNamingTheItems) {
  // These three texts start with a space because the path of the file is put directly in front of
  // them when the expected warnings are built.
  const std::string unheld =
      " was opened without the items its construction stages cannot hold (a stage holds items that have a place, "
      "and one ground, one borehole, one footing and one action): ";
  const std::string doubled =
      " holds more than one item of the same name, and a reference to such a name finds the first of them; give "
      "each its own name: ";
  const std::string leftOut = " was opened without what could not be read: ";
  const std::string stiffness =
      "<Soil.stiffness level=\"0\"><Stiffness.shearModulus value=\"10\" units=\"MPa\"/></Soil.stiffness>";
  // Same level as the first but 20 MPa instead of 10, so the value that is read tells which of the
  // two was used.
  const std::string second_stiffness =
      "<Soil.stiffness level=\"0\"><Stiffness.shearModulus value=\"20\" units=\"MPa\"/></Soil.stiffness>";
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> warnings;  // each after the file's path
    std::vector<std::string> stage;     // the classes and names the stage S1 holds, when there is one
  };
  // References are followed in file order and a later footing takes the place of an earlier one:
  // S1 names Pad 1 and then Pad 2, keeps Pad 2 and reports Pad 1. For the soil named like the
  // footing, the reference finds the soil since it comes first, the stage cannot hold it, and so
  // the stage stays empty and both warnings appear. The stiffness case puts level 1 between the
  // two of level 0, so comparing neighbours alone would not find the repeat.
  const std::vector<Case> cases{
      {"a stage naming two footings keeps the later",
       Footings(Footing("Pad 1") + Footing("Pad 2")) + ground + Stages(StageElement("S1", {"G", "Pad 1", "Pad 2"})),
       {unheld + "PadFooting 'Pad 1' in Stage 'S1'"},
       {"G", "Pad 2"}},
      {"a stage naming a soil",
       "<Materials><Sand name=\"Loose\"/></Materials>" + ground + Stages(StageElement("S1", {"Loose", "G"})),
       {unheld + "Sand 'Loose' in Stage 'S1'"},
       {"G"}},
      {"a soil named like the stage's footing",
       "<Materials><Sand name=\"Pad\"/></Materials>" + Footings(Footing("Pad")) + Stages(StageElement("S1", {"Pad"})),
       {doubled + "Sand 'Pad' and PadFooting 'Pad'", unheld + "Sand 'Pad' in Stage 'S1'"},
       {}},
      {"two stages each losing one",
       Footings(Footing("Pad 1") + Footing("Pad 2")) +
           Stages(StageElement("S1", {"Pad 1", "Pad 2"}) + StageElement("S2", {"Pad 2", "Pad 1"})),
       {unheld + "PadFooting 'Pad 1' in Stage 'S1', PadFooting 'Pad 2' in Stage 'S2'"},
       {"Pad 2"}},
      {"two parties of one name",
       "<ProjectInformation><Party name=\"Client\"/><Party name=\"Client\"/><Party name=\"Owner\"/>"
       "</ProjectInformation>",
       {doubled + "Party 'Client' and Party 'Client'"},
       {}},
      {"a field given twice: the first is read",
       Footings(Footing("Pad", "<PadFooting.breadth value=\"3\" units=\"m\"/>")),
       {leftOut + "a second PadFooting.breadth in PadFooting 'Pad'"},
       {}},
      {"a soil's stiffness given twice for one level",
       "<Materials><Sand name=\"Loose\">" + stiffness + "<Soil.stiffness level=\"1\"/>" + second_stiffness +
           "</Sand></Materials>",
       {leftOut + "a second Soil.stiffness in Sand 'Loose'"},
       {}},
      {"nothing lost: an item named twice by one stage, one stiffness per level",
       "<Materials><Sand name=\"Loose\"><Soil.stiffness level=\"0\"/><Soil.stiffness level=\"1\"/></Sand>"
       "</Materials>" +
           ground + Stages(StageElement("S1", {"G", "G"})),
       {},
       {"G"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = folder.Write("held.cvx", Project(c.body));
    const auto document = std::make_shared<Document>();
    Testing::MessageRecorder recorder;
    document->ReadFile(path);
    std::vector<std::string> expected;
    for (const auto& warning : c.warnings) expected.push_back(path.string() + warning);
    EXPECT_EQ(Warnings(recorder), expected);
    // Cases without a stage give null here and skip the check. S2 is judged by its warning alone.
    if (const auto stage = std::dynamic_pointer_cast<Stage>(document->FindItem("S1"))) {
      std::vector<std::string> held;
      // Elements() gives weak references, so lock() yields an item only while something else owns
      // it; the document is still in scope here.
      for (const auto& element : stage->Elements()) held.push_back(element.lock()->Name());
      EXPECT_EQ(held, c.stage);
    }
  }
  // The field read is the first one given, a soil's stiffness of one level too.
  const std::string twice =
      Project(Footings(Footing("Pad", "<PadFooting.breadth value=\"3\" units=\"m\"/>")) +
              "<Materials><Sand name=\"Loose\">" + stiffness + second_stiffness + "</Sand></Materials>");
  const auto document = std::make_shared<Document>();
  document->ReadMemory(twice.data(), static_cast<int>(twice.size()));
  const auto pad = std::dynamic_pointer_cast<PadFooting>(document->FindItem("Pad"));
  const auto sand = std::dynamic_pointer_cast<Sand>(document->FindItem("Loose"));
  ASSERT_TRUE(pad && sand);
  // The footing's own 1.5 m stands before the added 3 m, so the first value wins.
  EXPECT_EQ(pad->Breadth().SIValue(), 1.5);
  // Checked with ASSERT because the next line uses the stiffness through the pointer.
  ASSERT_TRUE(sand->HasStiffness(0));
  // 10 MPa in SI units is 10e6 Pa; the second stiffness would give 20e6.
  EXPECT_EQ(sand->GetStiffness(0)->ShearModulus().SIValue(), 10e6);
}

// Every entry of a warning is named up to ten, and the rest counted.
TEST_F(BadProjectFile, AWarningNamesTenEntriesAndCountsTheRest) {
  std::string parties = "<ProjectInformation>";
  // Each party after the first is paired with the first of that name, so 13 parties make 12
  // entries: ten are named and two are counted.
  for (int i = 0; i < 13; ++i) parties += "<Party name=\"P\"/>";
  const std::string text = Project(parties + "</ProjectInformation>");
  Testing::MessageRecorder recorder;
  std::make_shared<Document>()->ReadMemory(text.data(), static_cast<int>(text.size()));
  const auto warnings = Warnings(recorder);
  ASSERT_EQ(warnings.size(), 1u);
  std::string entries;
  for (int i = 0; i < 10; ++i) entries += ", Party 'P' and Party 'P'";
  // The loop puts ', ' ahead of each entry, and substr(2) drops the one at the start.
  EXPECT_NE(warnings[0].find(": " + entries.substr(2) + ", and 2 more"), std::string::npos) << warnings[0];
}

TEST_F(BadProjectFile, AFileNewerThanTheProgramIsReadWithAWarningNamingBothVersions) {
  // Versions are compared part by part, and missing parts count as zero: '1' and '1.0.0' equal
  // 1.0, while '1.0.1' is newer. Leading zeros make no difference. Text that is not a version,
  // such as 'abc', '1.x' or '-2', gives no warning, yet a number too long for 64 bits still counts
  // as newer.
  const std::pair<std::string, bool> cases[] = {
      {"9.0", true},  {"1.0.1", true}, {"1.10", true},   {"10", true},    {"2", true},
      {"1.0", false}, {"1", false},    {"1.0.0", false}, {"01.0", false}, {"0.9", false},
      {"abc", false}, {"", false},     {"1.x", false},   {"-2", false},   {"99999999999999999999999", true},
  };
  const std::string party = "<ProjectInformation><Party name=\"Client\"/></ProjectInformation>";
  for (const auto& [version, newer] : cases) {
    SCOPED_TRACE(version);
    const auto path = folder.Write("version.cvx", "<Corvale version=\"" + version + "\">" + party + "</Corvale>");
    const auto document = std::make_shared<Document>();
    Testing::MessageRecorder recorder;
    document->ReadFile(path);
    // The party has to be read whatever the version says, even when it is empty or makes no sense.
    ASSERT_EQ(document->Items().size(), 1u);
    std::vector<std::string> expected;
    if (newer) {
      expected.push_back(path.string() + " is of version " + version +
                         ", newer than this program's 1.0: it was read as a version 1.0 file, and saving it "
                         "writes version 1.0");
    }
    // For versions that are not newer the expected list is empty, so this also checks that no
    // other warning appears.
    EXPECT_EQ(Warnings(recorder), expected);
  }
  // A file without a version says nothing of it.
  const auto plain = folder.Write("plain.cvx", "<Corvale>" + party + "</Corvale>");
  Testing::MessageRecorder recorder;
  std::make_shared<Document>()->ReadFile(plain);
  EXPECT_TRUE(Warnings(recorder).empty());

  // What a newer file holds that this program cannot read may be what is new: both are told.
  const auto newer = folder.Write(
      "newer.cvx", "<Corvale version=\"9.0\">" + party + "<Gadgets><Gadget name=\"g\"/></Gadgets></Corvale>");
  OpenProject open;
  Testing::MessageRecorder told;
  // The read fails on the unknown item, but the version warning has to be out before the exception
  // leaves, so that the user learns of a likely cause along with the error.
  EXPECT_THROW(open.document->ReadFile(newer), Error);
  open.ExpectUntouched();
  ASSERT_EQ(Warnings(told).size(), 1u);
  EXPECT_NE(Warnings(told)[0].find("is of version 9.0, newer than this program's 1.0"), std::string::npos);
}

TEST_F(BadProjectFile, AFileOfAnotherVersionReadsLikeACurrentOne) {
  // The root is written out because head would bring version 1.0. This goes through ReadMemory,
  // whereas the version cases above read from files.
  const std::string text =
      "<Corvale version=\"7.3\"><ProjectInformation><Party name=\"Client\"/></ProjectInformation></Corvale>";
  const auto document = std::make_shared<Document>();
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "Client");
}

}  // namespace
}  // namespace Morrowfell::Corvale
