/*
 * Checks how a Document holds its items and datum and how it reads and writes project files.
 * ReadFile and WriteFile judge the path first and throw NoPathError before touching anything;
 * ReadFile then parses, adds the items to those already held and sends one message. ReadMemory
 * feeds in the same XML without the path test or the message. The file tests share a fixture that
 * registers the XML types and supplies a temporary folder, while the plain tests need neither.
 */
#include "Support.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <boreholes/Borehole.h>
#include <grounds/PlaneGround.h>
#include <platform/Error.h>
#include <project/Party.h>

#include <gtest/gtest.h>

namespace Morrowfell::Corvale {
namespace {

using Testing::MessageRecorder;
using Testing::Metres;
using Testing::TemporaryFolder;

// A small valid project: reading it adds exactly one item, a party named "Client".
const char* const one_party =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Corvale version=\"1.0\"><ProjectInformation><Party name=\"Client\"/></ProjectInformation></Corvale>\n";

class DocumentFile : public ::testing::Test {
 protected:
  // The test framework calls this before each test of the fixture, so RegisterXML runs several
  // times in one process and must bear repetition.
  void SetUp() override { RegisterXML(); }
  TemporaryFolder folder{"document"};
};

TEST(Document, Identity) {
  const Document document;
  EXPECT_EQ(document.Description(), "Corvale document");
  EXPECT_EQ(document.DefaultExt(), "cvx");
  EXPECT_EQ(Document::XMLExtension(), "cvx");
  EXPECT_EQ(document.Bitmap().Id(), 22516);
  EXPECT_TRUE(document.Bitmap().Load());
  EXPECT_EQ(document.Icon().Id(), 22500);
  EXPECT_TRUE(document.Items().empty());
  EXPECT_TRUE(document.Path().empty());
}

TEST(Document, RecordsAPathAndRefusesToReadWhileBeingMade) {
  const Document document("/projects/a.cvx", false);
  EXPECT_EQ(document.Path(), "/projects/a.cvx");
  EXPECT_TRUE(document.Items().empty());
  // The flag asks for reading during construction and is refused with InternalError. Reading is
  // done by calling ReadFile on a finished document.
  EXPECT_THROW(Document("/projects/a.cvx", true), InternalError);
}

TEST(Document, CountsEveryBorehole) {
  Document document;
  EXPECT_EQ(document.NoOfBoreholes(), 0u);
  document.AddItem(std::make_shared<Borehole>("BH1", ""));
  // The ground is not a borehole, so three items must give a count of two.
  document.AddItem(std::make_shared<PlaneGround>("Ground"));
  document.AddItem(std::make_shared<Borehole>("BH2", Metres(1), Metres(2), Metres(3), ""));
  EXPECT_EQ(document.NoOfBoreholes(), 2u);
}

TEST(Document, CopyAndSwapCarryItemsAndDatum) {
  Document first;
  const auto ground = std::make_shared<PlaneGround>("Ground");
  first.AddItem(ground);
  first.SetSiteDatum(Metres(12.5));
  const Document copy(first);
  ASSERT_EQ(copy.Items().size(), 1u);
  // The comparison is of pointers: a copied document shares its items with the source, so a change
  // to the ground through one shows in the other.
  EXPECT_EQ(copy.Items().front(), ground);
  EXPECT_EQ(copy.SiteDatum().SIValue(), 12.5);

  Document second;
  second.Swap(first);
  // The fresh document's state moves across, leaving the first with no items and a datum of 0.
  EXPECT_TRUE(first.Items().empty());
  EXPECT_EQ(first.SiteDatum().SIValue(), 0.0);
  ASSERT_EQ(second.Items().size(), 1u);
  EXPECT_EQ(second.SiteDatum().SIValue(), 12.5);
}

TEST_F(DocumentFile, ReadingRefusesEveryPathButOneEndingExactlyInCvx) {
  // The content is valid each time, so the name alone causes the refusal. Case counts, only the
  // last extension counts ("p.cvx.bak" fails), and a folder's extension does not help ("dir.cvx/p"
  // fails).
  for (const std::string name : {"p.CVX", "p.Cvx", "p.xml", "p", "p.cvx.bak", "p.", "dir.cvx/p"}) {
    SCOPED_TRACE(name);
    const auto path = folder.Write(name, one_party);
    const auto document = std::make_shared<Document>();
    MessageRecorder recorder;
    EXPECT_THROW(document->ReadFile(path), BaseDocument::NoPathError);
    EXPECT_TRUE(document->Items().empty());
    EXPECT_TRUE(recorder.messages.empty());
  }
  const auto document = std::make_shared<Document>();
  EXPECT_THROW(document->ReadFile(""), BaseDocument::NoPathError);
}

TEST_F(DocumentFile, ReadingAddsTheFilesItemsAndAnnouncesItOnce) {
  const auto path = folder.Write("project.cvx", one_party);
  const auto document = std::make_shared<Document>();
  document->AddItem(std::make_shared<PlaneGround>("Ground"));
  MessageRecorder recorder;
  document->ReadFile(path);
  ASSERT_EQ(document->Items().size(), 2u);
  // Reading appends: the ground added beforehand keeps index 0 and the file's party follows at
  // index 1.
  EXPECT_EQ(document->Items()[0]->Name(), "Ground");
  EXPECT_TRUE(std::dynamic_pointer_cast<Party>(document->Items()[1]));
  EXPECT_EQ(document->Items()[1]->Name(), "Client");
  EXPECT_EQ(recorder.messages, (std::vector<std::pair<std::string, int>>{{"Project read from " + path.string(), 0}}));
}

TEST_F(DocumentFile, AFileNamedOnlyByTheExtensionIsAProjectFile) {
  const auto path = folder.Write(".cvx", one_party);
  const auto document = std::make_shared<Document>();
  // The standard library's path extension() is empty for a name like ".cvx", so a test built on it
  // alone would refuse this file.
  document->ReadFile(path);
  EXPECT_EQ(document->Items().size(), 1u);
}

TEST_F(DocumentFile, AnUnreadableProjectFileFailsWithoutAMessage) {
  // The first text is not well-formed XML; the second is, but has the wrong root element. Both
  // must fail.
  for (const std::string text : {"not XML at all <", "<Other/>"}) {
    SCOPED_TRACE(text);
    const auto path = folder.Write("broken.cvx", text);
    const auto document = std::make_shared<Document>();
    MessageRecorder recorder;
    EXPECT_THROW(document->ReadFile(path), Error);
    EXPECT_TRUE(recorder.messages.empty());
  }
  const auto document = std::make_shared<Document>();
  // The extension is right here, so what fails is the absent file.
  EXPECT_THROW(document->ReadFile(folder.path / "missing.cvx"), Error);
}

TEST_F(DocumentFile, WritingAcceptsTheExtensionInAnyLetterCase) {
  const Document document;
  for (const std::string name : {"p.xml", "p", "p.cvx.bak", "dir.cvx/p"}) {
    SCOPED_TRACE(name);
    const auto path = folder.path / name;
    EXPECT_THROW(document.WriteFile(path), BaseDocument::NoPathError);
    // The refusal comes before any file is created, so a rejected name leaves nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  EXPECT_THROW(document.WriteFile(""), BaseDocument::NoPathError);
  for (const std::string name : {"p.cvx", "p.CVX", "p.Cvx"}) {
    SCOPED_TRACE(name);
    // Only a refusal for the extension counts as a failure. Other exceptions are let pass, so this
    // test does not show that the write succeeds.
    try {
      document.WriteFile(folder.path / name);
    } catch (const BaseDocument::NoPathError&) {
      ADD_FAILURE() << "refused for its extension";
    } catch (const std::exception&) {
    }
  }
}

TEST_F(DocumentFile, MemoryIsReadWithoutExtensionTestOrMessage) {
  const std::string text = one_party;
  const auto document = std::make_shared<Document>();
  MessageRecorder recorder;
  document->ReadMemory(text.data(), static_cast<int>(text.size()));
  ASSERT_EQ(document->Items().size(), 1u);
  EXPECT_EQ(document->Items()[0]->Name(), "Client");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(DocumentFile, MemoryThatIsNoProjectAddsNothing) {
  const auto document = std::make_shared<Document>();
  const std::string garbage = "<Corvale><Party name=";
  // The text breaks off inside the party's tag, and no half-read item may stay in the document.
  EXPECT_THROW(document->ReadMemory(garbage.data(), static_cast<int>(garbage.size())), Error);
  EXPECT_THROW(document->ReadMemory("", 0), Error);
  // An empty buffer is a reading failure, but a negative length is a caller's mistake and gives
  // InternalError instead.
  EXPECT_THROW(document->ReadMemory(garbage.data(), -1), InternalError);
  EXPECT_TRUE(document->Items().empty());
}

}  // namespace
}  // namespace Morrowfell::Corvale
