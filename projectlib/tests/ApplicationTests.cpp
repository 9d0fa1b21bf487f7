/*
 * Tests the application object: the names it hands to the core, its manuals, the making and
 * opening of project documents, and its registration hooks. Files are written to a temporary
 * folder, and messages are caught by a recorder for comparison. The data folder and the item
 * factory are static, so tests that change them put them back, while the XML readers must be
 * registered before a file with items is opened.
 */
#include "Support.h"
#include "TestApplication.h"

#include <corvale/Document.h>
#include <corvale/RegisterXML.h>

#include <morrowfell/MorrowfellDLL.h>
#include <platform/Error.h>
#include <project/Party.h>
#include <tavml/Factories.h>

#include <gtest/gtest.h>

namespace Morrowfell::Corvale {
namespace {

using Testing::MessageRecorder;
using Testing::TemporaryFolder;
using Testing::TestApplication;

// Each test gets a fresh fixture and so its own folder object. The data folder is static and would
// outlive the test, so TearDown empties it for the next one.
class ApplicationTest : public ::testing::Test {
 protected:
  void TearDown() override { BaseApplication::SetDataFolder({}); }
  TemporaryFolder folder{"application"};
};

TEST_F(ApplicationTest, HandsTheProductsNamesAndFilesToTheCore) {
  const TestApplication application;
  EXPECT_EQ(application.Name(), "Corvale");
  EXPECT_EQ(application.ConfigFile().filename(), "Corvale1.cfg");
  EXPECT_EQ(application.LogFile().filename(), "Corvale1.log");
  EXPECT_EQ(application.HelpFileName(), "Corvale1.chm");
  EXPECT_EQ(application.QuickStartGuide(), "Corvale 1 Quick-Start Guide.pdf");
  EXPECT_EQ(application.UserManual(), "Corvale 1 User Manual.pdf");
  EXPECT_EQ(application.ReferenceManual(), "Corvale 1 Reference Manual.pdf");
  EXPECT_EQ(application.ReportTitle(), "Corvale Report");
  EXPECT_EQ(application.StyleSheet(), "Corvale.css");
}

// An application whose user manual has another file name.
class OtherManual : public TestApplication {
 public:
  std::string UserManual() const override { return "Other.pdf"; }
};

// Both user manuals exist on disk, so opening "Other.pdf" shows that the registered name comes
// from the overridden function and not from a fixed file name.
TEST_F(ApplicationTest, RegistersTheManualsTheVirtualOperationsName) {
  folder.Write("manuals/Other.pdf", "%PDF");
  folder.Write("manuals/Corvale 1 Quick-Start Guide.pdf", "%PDF");
  folder.Write("manuals/Corvale 1 User Manual.pdf", "%PDF");
  // The data folder has to point at the test files before the manuals are registered and opened.
  BaseApplication::SetDataFolder(folder.path);
  OtherManual application;
  std::vector<std::string> opened;
  // Collects the addresses instead of starting a viewer.
  application.SetURLOpener([&opened](const std::string& url) { opened.push_back(url); });
  application.RegisterManuals();
  application.OpenUserManual();
  application.OpenQuickStartGuide();
  // An assertion that stops the test, because the next lines index into the list.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0].find("Other.pdf"), std::string::npos) << opened[0];
  EXPECT_NE(opened[1].find("Quick-Start"), std::string::npos) << opened[1];
  // The reference manual is registered, but its file is not shipped in this folder.
  EXPECT_THROW(application.OpenReferenceManual(), Error);
}

// Two calls must give separate objects, or projects would share their items. A new document has no
// items and no path.
TEST_F(ApplicationTest, MakesDistinctEmptyProjectDocuments) {
  const TestApplication application;
  const auto first = application.CreateDocument();
  const auto second = application.CreateDocument();
  ASSERT_TRUE(std::dynamic_pointer_cast<Document>(first));
  ASSERT_TRUE(std::dynamic_pointer_cast<Document>(second));
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->Items().empty());
  EXPECT_TRUE(first->Path().empty());
}

TEST_F(ApplicationTest, OpensAProjectFileWhateverItsExtensionOrVersion) {
  // Without the registered readers the Party element could not be read.
  RegisterXML();
  const TestApplication application;
  // Covers an upper-case extension, a foreign one, none at all, a root without a version and a
  // version newer than the program's.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"upper.CVX", "<Corvale version=\"1.0\">"},  {"plain.xml", "<Corvale version=\"1.0\">"},
      {"bare", "<Corvale version=\"1.0\">"},       {"unversioned.cvx", "<Corvale>"},
      {"future.cvx", "<Corvale version=\"9.9\">"},
  };
  for (const auto& [name, root] : files) {
    SCOPED_TRACE(name);
    const auto path =
        folder.Write(name, root + "<ProjectInformation><Party name=\"Client\"/></ProjectInformation></Corvale>");
    // Made anew for each file, so that messages from one file are not counted against the next.
    MessageRecorder recorder;
    const auto document = application.CreateDocumentFrom(path);
    ASSERT_TRUE(std::dynamic_pointer_cast<Document>(document));
    EXPECT_EQ(document->Path(), path);
    ASSERT_EQ(document->Items().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Party>(document->Items().front()));
    // A file newer than the program is read all the same, and said to be.
    std::vector<std::pair<std::string, int>> told;
    if (name == "future.cvx") {
      told.emplace_back(path.string() +
                            " is of version 9.9, newer than this program's 1.0: it was read as a version 1.0 file, "
                            "and saving it writes version 1.0",
                        1);
    }
    // Comparing the whole list also proves that the other four files are opened without any
    // message.
    EXPECT_EQ(recorder.messages, told);
  }
}

TEST_F(ApplicationTest, AFileThatIsNoProjectCannotBeOpened) {
  RegisterXML();
  const TestApplication application;
  // In turn: an empty file, malformed XML, a declaration without a root element, and well-formed
  // XML with the wrong root.
  for (const std::string text : {"", "no XML <", "<?xml version=\"1.0\"?>", "<Other/>"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(application.CreateDocumentFrom(folder.Write("x.cvx", text)), Error);
  }
  EXPECT_THROW(application.CreateDocumentFrom(folder.path / "missing.cvx"), Error);
  // An element with no reader stops the reading.
  EXPECT_THROW(application.CreateDocumentFrom(folder.Write("y.cvx", "<Corvale><Unknown name=\"u\"/></Corvale>")),
               XML::ReaderFactory::NotRegisteredError);
}

TEST_F(ApplicationTest, BinaryProjectFilesAreNotSupported) {
  const TestApplication application;
  // Caught by hand rather than with EXPECT_THROW, because the message is compared too. It is the
  // core's text 1501, which Validation also uses for its surcharges.
  try {
    application.CreateDocFromBinaryFile(folder.Write("old.kbx", "binary"));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), MorrowfellDLL::Instance().LoadString(1501));
  }
}

TEST_F(ApplicationTest, AReportWithoutAProjectIsOneWarningAndTheErrorGoesOn) {
  TestApplication application;
  MessageRecorder recorder;
  // The call must both record the warning and let the error through to the caller.
  EXPECT_THROW(application.GenerateXMLReport(), Error);
  EXPECT_EQ(recorder.messages, (std::vector<std::pair<std::string, int>>{{"No project is open", 1}}));
}

TEST_F(ApplicationTest, RegisterExtrasChangesNothing) {
  TestApplication application;
  BaseApplication::ClearFactory();
  // One known entry makes both kinds of change visible: the size would become 0 if RegisterExtras
  // cleared the factory and more than 1 if it added to it.
  BaseApplication::AddToFactory(std::make_shared<Party>("p", ""), "p");
  application.RegisterExtras();
  EXPECT_EQ(BaseApplication::factory.size(), 1u);
  EXPECT_TRUE(application.registered.empty());
  // The factory is static, so the entry is removed for the tests that follow.
  BaseApplication::ClearFactory();
}

TEST_F(ApplicationTest, RegisterXMLFillsTheRegistries) {
  TestApplication application;
  application.RegisterXML();
  // The registries are keyed by class name with its namespace, the form in which Writer looks up
  // the writer of an item, although the element in a file is plain "Party".
  EXPECT_TRUE(XML::ReaderFactory::Instance().IsRegistered("Morrowfell::Party"));
  EXPECT_TRUE(XML::WriterFactory::Instance().IsRegistered("Morrowfell::Party"));
}

}  // namespace
}  // namespace Morrowfell::Corvale
