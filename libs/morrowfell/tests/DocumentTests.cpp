#include "TestSupport.h"

#include "../../platform/tests/KilledWrite.h"

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace Morrowfell {
namespace {

using Testing::NamesDocument;
using Testing::Plain;
using Testing::ReadAll;
using Testing::TemporaryFolder;
using Testing::TestApplication;
using Testing::WriteAll;

// Every core signal about documents and items, as text.
class SignalLog {
 public:
  SignalLog() {
    auto& hub = SignalManager::Instance();
    auto document = [this](const char* what) {
      return [this, what](BaseDocumentSignalPtr d) {
        events.push_back(std::string(what) + (d ? "" : " (null)"));
        documents.push_back(d);
      };
    };
    auto item = [this](const char* what) {
      return [this, what](ItemSignalPtr i) { events.push_back(std::string(what) + " " + (i ? i->Name() : "(null)")); };
    };
    connections.emplace_back(hub.ConnectToDocumentCreated(document("DocumentCreated")));
    connections.emplace_back(hub.ConnectToDocumentOpened(document("DocumentOpened")));
    connections.emplace_back(hub.ConnectToDocumentSaved(document("DocumentSaved")));
    connections.emplace_back(hub.ConnectToDocumentClosed(document("DocumentClosed")));
    connections.emplace_back(hub.ConnectToItemCreated(item("ItemCreated")));
    connections.emplace_back(hub.ConnectToItemDestroyed(item("ItemDestroyed")));
    connections.emplace_back(hub.ConnectToMessage([this](MessageSignalPtr m, bool flag) {
      events.push_back("Message " + m->Text() + (flag ? " true" : " false"));
    }));
  }
  std::vector<std::string> events;
  std::vector<BaseDocumentSignalPtr> documents;
  std::vector<boost::signals2::scoped_connection> connections;
};

// ---- the document's item list

// A footing: its default name is its family's, its type its own.
class Footing : public Plain {
 public:
  using Plain::Plain;
  std::string DefaultName() const override { return "Spread Foundation"; }
  Item* Clone() const override { return new Footing(*this); }
};

TEST(BaseDocument, CreateNamesNewItemsAfterTheirTypeWithTheSmallestFreeNumber) {
  SignalLog log;
  NamesDocument document;
  const auto prototype = std::make_shared<Footing>("prototype", "Pad Footing");
  prototype->SetNotes("from the prototype");
  const auto first = document.Create(prototype);
  const auto second = document.Create(prototype);
  EXPECT_EQ(first->Name(), "Pad Footing 1");
  EXPECT_EQ(second->Name(), "Pad Footing 2");
  EXPECT_EQ(first->Notes(), "from the prototype");
  EXPECT_NE(first, prototype);
  document.RemoveItem(first);
  EXPECT_EQ(document.Create(prototype)->Name(), "Pad Footing 1");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(log.events, (std::vector<std::string>{"ItemCreated Pad Footing 1", "ItemCreated Pad Footing 2",
                                                  "ItemDestroyed Pad Footing 1", "ItemCreated Pad Footing 1"}));
  EXPECT_THROW(document.Create(nullptr), InternalError);
}

TEST(BaseDocument, DuplicateAddsAFreshlyNamedCopy) {
  NamesDocument document;
  const auto prototype = std::make_shared<Footing>("", "Pad");
  const auto pad = document.Create(prototype);
  pad->SetNotes("n");
  const auto copy = document.Duplicate(pad);
  EXPECT_EQ(copy->Name(), "Pad 2");
  EXPECT_EQ(copy->Notes(), "n");
  EXPECT_EQ(document.Items().size(), 2u);
}

TEST(BaseDocument, AddRemoveFindAndCarriersWithoutSignals) {
  SignalLog log;
  NamesDocument document;
  auto a = std::make_shared<Plain>("A");
  auto b = std::make_shared<Plain>("B");
  document.AddItem(a);
  document.AddItem(a);  // the same object is not added twice
  document.AddItem(b, new LeafMessage("added", Message::information));
  EXPECT_EQ(document.Items().size(), 2u);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.FindItem("B"), b);
  EXPECT_EQ(document.FindItem("b"), nullptr);
  EXPECT_EQ(document.FindItem(""), nullptr);
  EXPECT_TRUE(document.IsNameUsed("A"));
  EXPECT_EQ(document.OtherNames(a.get()), (std::vector<std::string>{"B"}));
  EXPECT_EQ(log.events, (std::vector<std::string>{"Message added true"}));  // AddItem announces no item

  document.RemoveItem(std::make_shared<Plain>("A"));  // another object of that name: nothing
  EXPECT_EQ(document.Items().size(), 2u);

  NamesDocument carrier;
  carrier.emits_signals = false;
  carrier.Create(std::make_shared<Plain>("", "Pad"));
  carrier.RemoveItem(carrier.Items().front());
  EXPECT_EQ(log.events.size(), 1u);
}

// An item that remembers which removed items it was told about, and whether they were still listed.
class Holder : public Plain {
 public:
  using Plain::Plain;
  const BaseDocument* document = nullptr;
  std::vector<std::string> told;
  void DropReferencesTo(const Item& gone) override {
    const auto& items = document->Items();
    const bool listed = std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.get() == &gone; });
    told.push_back(gone.Name() + (listed ? " listed" : ""));
  }
};

TEST(BaseDocument, RemoveItemTellsEveryRemainingItemOnceAfterErasing) {
  SignalLog log;
  BaseDocument document;
  std::vector<std::shared_ptr<Holder>> holders;
  for (const char* name : {"A", "B", "C"}) {
    holders.push_back(std::make_shared<Holder>(name));
    holders.back()->document = &document;
    document.AddItem(holders.back());
  }
  document.RemoveItem(holders[1]);
  EXPECT_EQ(holders[0]->told, (std::vector<std::string>{"B"}));
  EXPECT_EQ(holders[2]->told, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(holders[1]->told.empty());                                 // the removed item itself is not told
  EXPECT_EQ(log.events, (std::vector<std::string>{"ItemDestroyed B"}));  // the panes still hear of it

  // A carrier emits nothing, but its items still let go.
  BaseDocument carrier;
  carrier.emits_signals = false;
  for (const auto& holder : holders) carrier.AddItem(holder);
  holders[0]->document = &carrier;
  carrier.RemoveItem(holders[2]);
  EXPECT_EQ(holders[0]->told, (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(log.events.size(), 1u);
}

// The look-up by name must follow every way the list or a name can change, and always answer the
// first item of the name in list order.
TEST(BaseDocument, FindItemFollowsRenamesSwapsSortsAndDirectListChanges) {
  NamesDocument document;
  auto a = std::make_shared<Plain>("A", "Soil");
  auto b = std::make_shared<Plain>("B", "Pad");
  document.AddItem(a);
  document.AddItem(b);
  ASSERT_EQ(document.FindItem("A"), a);

  a->Rename("C");
  EXPECT_EQ(document.FindItem("A"), nullptr);
  EXPECT_EQ(document.FindItem("C"), a);
  a->UniqueRename("D", document.OtherNames(a.get()));
  EXPECT_EQ(document.FindItem("D"), a);

  a->Copy(Plain("E"));  // a copy takes the other's name by swapping
  EXPECT_EQ(document.FindItem("D"), nullptr);
  EXPECT_EQ(document.FindItem("E"), a);

  // Two items of one name: the first in list order, also after a sort moves them.
  auto twin = std::make_shared<Plain>("E", "Aaa");
  document.AddItem(twin);
  EXPECT_EQ(document.FindItem("E"), a);
  document.SortItemsByType();  // "Aaa" sorts before "Pad" and "Plain"
  EXPECT_EQ(document.FindItem("E"), twin);

  // Changes made straight to the list, also through a reference kept across look-ups.
  auto& items = document.Items();
  items.erase(items.begin());  // the twin
  EXPECT_EQ(document.FindItem("E"), a);
  const auto direct = std::make_shared<Plain>("F");
  items.push_back(direct);
  EXPECT_EQ(document.FindItem("F"), direct);
  ASSERT_EQ(document.FindItem("B"), b);
  items[0] = std::make_shared<Plain>("G");  // same size, item replaced in place
  EXPECT_EQ(document.FindItem("B"), nullptr);
  EXPECT_EQ(document.FindItem("G"), items[0]);
  document.AddItem(direct);  // still listed once
  EXPECT_EQ(std::count(items.begin(), items.end(), direct), 1);

  NamesDocument other;
  const auto o = std::make_shared<Plain>("O");
  other.AddItem(o);
  ASSERT_EQ(other.FindItem("O"), o);
  document.Swap(other);
  EXPECT_EQ(document.FindItem("O"), o);
  EXPECT_EQ(other.FindItem("O"), nullptr);
  EXPECT_EQ(other.FindItem("F"), direct);

  other.RemoveItem(direct);
  EXPECT_EQ(other.FindItem("F"), nullptr);
}

// HeldItem answers from the index, so asking it builds nothing the list has not changed for; the
// revision counts every change of the list and no look-up.
TEST(BaseDocument, HeldItemAndTheListRevisionFollowTheListWithoutRebuildingTheIndex) {
  NamesDocument document;
  auto a = std::make_shared<Plain>("A");
  auto b = std::make_shared<Plain>("B");
  const Plain stranger("S");
  document.AddItem(a);
  document.AddItem(b);
  ASSERT_EQ(document.FindItem("A"), a);
  const std::size_t builds = document.IndexBuilds();
  const std::uint64_t revision = document.ListRevision();
  EXPECT_EQ(document.HeldItem(b.get()), b);
  EXPECT_EQ(document.HeldItem(&stranger), nullptr);
  EXPECT_EQ(document.HeldItem(nullptr), nullptr);
  const NamesDocument& reader = document;
  EXPECT_EQ(reader.Items().size(), 2u);
  EXPECT_EQ(document.FindItem("B"), b);
  EXPECT_EQ(document.IndexBuilds(), builds);
  EXPECT_EQ(document.ListRevision(), revision);

  // Every change of the list moves the revision.
  NamesDocument other;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"add", [&] { document.AddItem(std::make_shared<Plain>("C")); }},
      {"remove", [&] { document.RemoveItem(b); }},
      {"sort by name", [&] { document.SortItemsByName(); }},
      {"sort by type", [&] { document.SortItemsByType(); }},
      {"hand-out for change", [&] { document.Items(); }},
      {"swap there and back", [&] {
         document.Swap(other);
         document.Swap(other);
       }},
  };
  for (const auto& [what, change] : changes) {
    const std::uint64_t before = document.ListRevision();
    change();
    EXPECT_NE(document.ListRevision(), before) << what;
  }
  const std::uint64_t before = document.ListRevision();
  document.AddItem(a);  // already listed: no change
  EXPECT_EQ(document.ListRevision(), before);

  // An item replaced in place through a kept reference: a hit that no longer holds is not believed.
  auto& items = document.Items();
  const auto replacement = std::make_shared<Plain>("R");
  ASSERT_EQ(document.HeldItem(a.get()), a);
  const auto at = std::find(items.begin(), items.end(), a);
  ASSERT_NE(at, items.end());
  *at = replacement;
  EXPECT_EQ(document.HeldItem(a.get()), nullptr);
  EXPECT_EQ(document.HeldItem(replacement.get()), replacement);
}

// A renamed item held by two documents (a copy shares its items) is followed by both; an item the
// document dropped is not kept alive by the index.
TEST(BaseDocument, FindItemInSharedListsAndNoLingeringItems) {
  NamesDocument document;
  auto a = std::make_shared<Plain>("A");
  document.AddItem(a);
  NamesDocument copy(document);
  ASSERT_EQ(copy.FindItem("A"), a);
  ASSERT_EQ(document.FindItem("A"), a);
  a->Rename("Z");
  EXPECT_EQ(copy.FindItem("Z"), a);
  EXPECT_EQ(document.FindItem("Z"), a);

  std::weak_ptr<Item> gone = a;
  document.RemoveItem(a);
  copy.Items().clear();
  a.reset();
  EXPECT_TRUE(gone.expired());
}

// One item in the lists of two documents: each adds it once, each follows its renames, and a rename
// after one of them is gone still reaches the other.
TEST(BaseDocument, AnItemInTwoDocumentsIsFollowedByBoth) {
  auto a = std::make_shared<Plain>("A");
  NamesDocument second;
  second.AddItem(std::make_shared<Plain>("Other"));
  {
    NamesDocument first;
    first.AddItem(a);
    ASSERT_EQ(first.FindItem("A"), a);
    second.AddItem(a);  // known to the first document's index, not yet in this list
    second.AddItem(a);
    EXPECT_EQ(second.Items().size(), 2u);
    EXPECT_EQ(second.FindItem("A"), a);
    a->Rename("B");
    EXPECT_EQ(first.FindItem("B"), a);
    EXPECT_EQ(second.FindItem("B"), a);
    EXPECT_EQ(second.FindItem("A"), nullptr);
  }
  a->Rename("C");
  EXPECT_EQ(second.FindItem("C"), a);
  EXPECT_EQ(second.FindItem("B"), nullptr);

  // A copy of a listed item is a new object, added beside it.
  const auto copy = std::shared_ptr<Item>(a->Clone());
  second.AddItem(copy);
  EXPECT_EQ(second.Items().size(), 3u);
  EXPECT_EQ(second.FindItem("C"), a);  // the first of the name
  copy->Rename("D");
  EXPECT_EQ(second.FindItem("D"), copy);
}

// The index keeps a short digest of each name. Two names of one digest must both be found, each the
// first item of its own name. The digest is folded from std::hash as the document does.
TEST(BaseDocument, NamesSharingADigestAreBothFound) {
  const auto digest = [](const std::string& name) {
    const std::uint64_t hash = std::hash<std::string>{}(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  };
  std::unordered_map<std::uint32_t, std::string> seen;
  std::string first_name;
  std::string second_name;
  for (int i = 0; first_name.empty() && i < 2000000; ++i) {
    const std::string name = "Layer " + std::to_string(i);
    const auto [found, added] = seen.try_emplace(digest(name), name);
    if (!added) {
      first_name = found->second;
      second_name = name;
    }
  }
  ASSERT_FALSE(first_name.empty());

  NamesDocument document;
  const auto one = std::make_shared<Plain>(first_name);
  const auto two = std::make_shared<Plain>(second_name);
  const auto two_again = std::make_shared<Plain>(second_name);
  for (const auto& item : {one, two, two_again}) document.AddItem(item);
  EXPECT_EQ(document.FindItem(first_name), one);
  EXPECT_EQ(document.FindItem(second_name), two);
  document.Items();  // rebuilt from the whole list this time
  EXPECT_EQ(document.FindItem(second_name), two);
  EXPECT_EQ(document.FindItem(first_name), one);
  one->Rename("Elsewhere");
  EXPECT_EQ(document.FindItem(first_name), nullptr);
  EXPECT_EQ(document.FindItem(second_name), two);
}

// 50,000 items added, each looked up as it is added (a project being read resolves references the
// same way): a linear look-up made this take minutes. The index takes each item once and answers each
// look-up in one step, so the work stays a few steps per item; one started over would be 25,000 a look-up.
TEST(BaseDocument, AddingAndFindingManyItemsTakesAFewStepsEach) {
  NamesDocument document;
  constexpr int count = 50000;
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<Plain>();
    item->Rename("Item " + std::to_string(i));  // named before it is added, as a reader does
    document.AddItem(item);
    ASSERT_EQ(document.FindItem("Item " + std::to_string(i / 2)), std::as_const(document).Items()[i / 2]);
    ASSERT_FALSE(document.IsNameUsed("Missing " + std::to_string(i)));
  }
  EXPECT_EQ(document.UnusedName("Item"), "Item 50000");  // 50,001 look-ups
  EXPECT_EQ(document.Items().size(), static_cast<std::size_t>(count));
  // An addition and two look-ups per item, 50,001 look-ups for the unused name.
  EXPECT_LE(document.NameIndexWork(), 5u * count);
}

TEST(BaseDocument, SortsAreStableAndByteWise) {
  NamesDocument document;
  for (const auto& [name, type] : std::vector<std::pair<std::string, std::string>>{
           {"b", "Soil"}, {"B", "Pad"}, {"a", "Soil"}, {"Ä", "Pad"}, {"A", "Soil"}}) {
    document.AddItem(std::make_shared<Plain>(name, type));
  }
  auto names = [&] {
    std::string text;
    for (const auto& item : document.Items()) text += item->Name() + ",";
    return text;
  };
  document.SortItemsByType();
  EXPECT_EQ(names(), "B,Ä,b,a,A,");
  document.SortItemsByName();
  EXPECT_EQ(names(), "A,B,a,b,Ä,");
}

TEST(BaseDocument, PrintFlagsAndDefaults) {
  NamesDocument document;
  for (std::size_t i = 0; i < BaseDocument::no_of_print_flags; ++i) EXPECT_TRUE(document.PrintFlag(i));
  EXPECT_FALSE(document.PrintFlag(12));
  document.FlipPrintFlag(3);
  document.FlipPrintFlag(12);
  EXPECT_FALSE(document.PrintFlag(3));
  EXPECT_FALSE(document.PrintFlag(12));
  document.ClearAllPrintFlags();
  EXPECT_FALSE(document.PrintFlag(0));
  document.SetAllPrintFlags();
  EXPECT_TRUE(document.PrintFlag(11));

  EXPECT_TRUE(document.UseSI());
  EXPECT_EQ(document.Description(), "Document");
  EXPECT_EQ(document.Bitmap().Id(), 1506);
  EXPECT_EQ(document.Icon().Id(), 1500);
  BaseDocument plain;
  EXPECT_THROW(plain.WriteFile("x.cvx"), Error);
  EXPECT_THROW(plain.ReadMemory("", 0), Error);
  auto invalid = std::make_shared<Plain>("bad");
  invalid->valid = false;
  EXPECT_TRUE(plain.Validate());
  plain.AddItem(invalid);
  EXPECT_FALSE(plain.Validate());
}

TEST(BaseDocument, SaveAsRecordsThePathOnlyAfterAWrite) {
  TemporaryFolder folder;
  const NamesDocument document;
  document.SetModified(true);
  EXPECT_THROW(document.SaveAs(folder.path() / "x.xml"), BaseDocument::NoPathError);
  EXPECT_TRUE(document.Path().empty());
  EXPECT_TRUE(document.IsModified());
  document.SaveAs(folder.path() / "x.cvx");
  EXPECT_EQ(document.Path(), folder.path() / "x.cvx");
  EXPECT_FALSE(document.IsModified());
}

// ---- the application's document life cycle

class Application : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseApplication::SetUserFolder(user.path());
    app = std::make_shared<TestApplication>();
  }
  void TearDown() override {
    app.reset();
    BaseApplication::SetUserFolder({});
    BaseApplication::auto_backup = true;
    BaseApplication::backup_ext = ".bak";
  }
  // A modified document named after its file.
  std::shared_ptr<BaseDocument> ModifiedDocument(const std::string& file) {
    auto document = app->NewDocument();
    document->AddItem(std::make_shared<Plain>("Pad 1"));
    document->SetPath(user.path() / file);
    return document;
  }

  TemporaryFolder user;
  std::shared_ptr<TestApplication> app;
};

TEST_F(Application, NewOpenSaveCloseEmitTheirSignals) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "Pad 1\nStrip 1\n");
  SignalLog log;
  auto created = app->NewDocument();
  ASSERT_TRUE(created);
  EXPECT_EQ(app->GetDocument(), created);
  EXPECT_FALSE(created->IsModified());

  auto opened = app->OpenDocument(file);  // the new, unmodified project closes without a question
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Path(), file);
  EXPECT_FALSE(opened->IsModified());
  EXPECT_EQ(opened->Items().size(), 2u);

  opened->SetModified(true);
  app->SaveDocument();
  EXPECT_FALSE(opened->IsModified());

  EXPECT_TRUE(app->CloseDocument());
  EXPECT_EQ(app->GetDocument(), nullptr);
  EXPECT_TRUE(app->CloseDocument());  // nothing open: nothing to do
  EXPECT_EQ(log.events, (std::vector<std::string>{"DocumentCreated", "DocumentClosed", "DocumentOpened",
                                                  "DocumentSaved", "DocumentClosed"}));
  EXPECT_EQ(log.documents[1], created);
  EXPECT_EQ(log.documents[4], opened);
}

TEST_F(Application, TheSavePromptDecidesWhatHappensToAModifiedDocument) {
  struct Case {
    BaseApplication::SaveAnswer answer;
    bool closed;
    int writes;
  };
  const Case cases[] = {{BaseApplication::SaveAnswer::cancel, false, 0},
                        {BaseApplication::SaveAnswer::no, true, 0},
                        {BaseApplication::SaveAnswer::yes, true, 1}};
  for (const auto& c : cases) {
    auto document = std::dynamic_pointer_cast<NamesDocument>(ModifiedDocument("site.cvx"));
    int asked = 0;
    app->SetSavePrompt([&](const BaseDocument& asked_about) {
      EXPECT_EQ(&asked_about, document.get());
      ++asked;
      return c.answer;
    });
    SignalLog log;
    EXPECT_EQ(app->CloseDocument(), c.closed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(document->writes, c.writes);
    EXPECT_EQ(app->GetDocument() == nullptr, c.closed);
    EXPECT_EQ(log.events.size(), c.closed ? (c.writes ? 2u : 1u) : 0u);
    app->SetSavePrompt(nullptr);
    app->CloseDocument();  // headless default: no
  }
}

TEST_F(Application, ThePromptTextNamesThePathOrTheDocument) {
  NamesDocument document;
  EXPECT_EQ(BaseApplication::SavePromptText(document), "Do you want to save the changes to Document?");
  document.SetPath("/projects/site.cvx");
  EXPECT_EQ(BaseApplication::SavePromptText(document), "Do you want to save the changes to /projects/site.cvx?");
}

TEST_F(Application, SavingWithoutAPathPassesNoPathErrorAndKeepsTheDocumentOpen) {
  auto document = app->NewDocument();
  document->AddItem(std::make_shared<Plain>("Pad 1"));
  app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::yes; });
  EXPECT_THROW(app->CloseDocument(), BaseDocument::NoPathError);
  EXPECT_EQ(app->GetDocument(), document);
  EXPECT_TRUE(document->IsModified());
  // The caller's Save As, then the close again.
  app->SaveDocumentAs(user.path() / "named.cvx");
  EXPECT_EQ(document->Path(), user.path() / "named.cvx");
  EXPECT_TRUE(app->CloseDocument());
}

TEST_F(Application, OpeningWhileThePersonKeepsTheOpenProjectChangesNothing) {
  const auto file = user.path() / "other.cvx";
  WriteAll(file, "X\n");
  auto kept = ModifiedDocument("site.cvx");
  app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::cancel; });
  SignalLog log;
  try {
    app->OpenDocument(file);
    FAIL() << "the open project was replaced";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "The open project was not closed");
  }
  EXPECT_EQ(app->GetDocument(), kept);
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(app->NewDocument(), nullptr);
  EXPECT_EQ(app->GetDocument(), kept);
}

// The chosen file is read before the open project is closed: a file that cannot be read, or none
// at all, leaves the modified project open with its changes and asks nothing.
TEST_F(Application, OpeningAFileThatCannotBeReadLeavesTheOpenProjectAsItWas) {
  const auto bad = user.path() / "bad.cvx";
  WriteAll(bad, "Pad 1\nbad\n");
  auto kept = ModifiedDocument("site.cvx");
  int asked = 0;
  app->SetSavePrompt([&](const BaseDocument&) {
    ++asked;
    return BaseApplication::SaveAnswer::no;
  });
  SignalLog log;
  EXPECT_THROW(app->OpenDocument(bad), Error);
  EXPECT_EQ(app->OpenDocument(user.path() / "missing.cvx"), nullptr);
  EXPECT_EQ(app->OpenDocument(user.path()), nullptr);
  EXPECT_EQ(app->GetDocument(), kept);
  EXPECT_TRUE(kept->IsModified());
  EXPECT_EQ(kept->Items().size(), 1u);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(log.events.empty());
  app->SetSavePrompt(nullptr);
}

// Opening the open project's own file again, saving it at the question: the saved project opens,
// not what the file held before the save.
TEST_F(Application, ReopeningTheOpenFileAfterSavingItReadsTheSavedProject) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "Pad 1\n");
  ASSERT_TRUE(app->OpenDocument(file));
  app->GetDocument()->AddItem(std::make_shared<Plain>("Strip 1"));
  app->GetDocument()->SetModified(true);
  app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::yes; });
  const auto opened = app->OpenDocument(file);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Items().size(), 2u);
  EXPECT_FALSE(opened->IsModified());
  app->SetSavePrompt(nullptr);
}

TEST_F(Application, OpenGivesEmptyForAMissingFileAndPassesReadErrors) {
  EXPECT_EQ(app->OpenDocument(user.path() / "missing.cvx"), nullptr);
  EXPECT_EQ(app->OpenDocument(user.path()), nullptr);  // a folder
  const auto bad = user.path() / "bad.cvx";
  WriteAll(bad, "Pad 1\nbad\n");
  EXPECT_THROW(app->OpenDocument(bad), Error);
  EXPECT_EQ(app->GetDocument(), nullptr);
}

TEST_F(Application, ItemSignalsOfTheOpenDocumentMarkItModified) {
  auto document = app->NewDocument();
  auto pad = std::make_shared<Plain>("Pad 1");
  document->AddItem(pad);
  document->SetModified(false);
  auto stranger = std::make_shared<Plain>("Elsewhere");
  SignalManager::Instance().ItemChanged(stranger);
  EXPECT_FALSE(document->IsModified());
  pad->SignalItemChanged();
  EXPECT_TRUE(document->IsModified());
  document->SetModified(false);
  SignalManager::Instance().PasteItem();
  EXPECT_TRUE(document->IsModified());
}

TEST_F(Application, SaveKeepsABackupOfThePreviousFile) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "old contents\n");
  auto document = ModifiedDocument("site.cvx");
  app->SaveDocument();
  EXPECT_EQ(ReadAll(user.path() / "site.bak"), "old contents\n");
  EXPECT_EQ(ReadAll(file), "Pad 1\n");

  BaseApplication::backup_ext = ".old";
  BaseApplication::auto_backup = false;
  app->SaveDocument();
  EXPECT_FALSE(std::filesystem::exists(user.path() / "site.old"));
}

TEST_F(Application, SavingThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
  std::filesystem::create_directories(user.path() / "projects");
  const auto real = user.path() / "projects" / "site.cvx";
  WriteAll(real, "old contents\n");
  const auto link = user.path() / "site.cvx";
  std::filesystem::create_symlink("projects/site.cvx", link);
  ModifiedDocument("site.cvx");
  app->SaveDocument();
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
  EXPECT_EQ(ReadAll(real), "Pad 1\n");
  // The backup sits beside the file that was saved.
  EXPECT_EQ(ReadAll(user.path() / "projects" / "site.bak"), "old contents\n");
  EXPECT_FALSE(std::filesystem::exists(user.path() / "site.bak"));
}

TEST_F(Application, ASaveOnAFullDiscKeepsTheFileAndItsBackupAndSaysWhy) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "old contents\n");
  WriteAll(user.path() / "site.bak", "older contents\n");
  auto document = ModifiedDocument("site.cvx");
  for (int i = 0; i < 1000; ++i) document->AddItem(std::make_shared<Plain>("Pad " + std::to_string(i + 2)));

  // A file-size limit makes every write past a few bytes fail, as a full disc does.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  try {
    app->SaveDocument();
  } catch (const Error& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(ReadAll(file), "old contents\n");
  // The save changed nothing: the backup still holds the older file, not the one the save kept.
  EXPECT_EQ(ReadAll(user.path() / "site.bak"), "older contents\n");
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user.path()), std::filesystem::directory_iterator()), 2);
}

// Another instance saves the project between this one's open (or save) and its next save.
TEST_F(Application, SavingOverAFileThatChangedOnDiskAsksFirstAndCancelWritesNothing) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "Pad 1\n");
  WriteAll(user.path() / "site.bak", "older contents\n");
  auto document = std::dynamic_pointer_cast<NamesDocument>(app->OpenDocument(file));
  ASSERT_TRUE(document);
  std::vector<std::filesystem::path> asked;
  bool overwrite = false;
  app->SetOverwritePrompt([&](const BaseDocument& about, const std::filesystem::path& changed) {
    EXPECT_EQ(&about, document.get());
    asked.push_back(changed);
    // Nothing is written while the person is asked.
    EXPECT_EQ(ReadAll(file), "Theirs 1\n");
    EXPECT_EQ(ReadAll(user.path() / "site.bak"), "older contents\n");
    return overwrite;
  });
  document->AddItem(std::make_shared<Plain>("Mine 1"));
  app->SaveDocument();  // unchanged on disk: no question
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(ReadAll(file), "Pad 1\nMine 1\n");

  WriteAll(user.path() / "theirs", "Theirs 1\n");
  std::filesystem::rename(user.path() / "theirs", file);
  WriteAll(user.path() / "site.bak", "older contents\n");
  document->SetModified(true);
  SignalLog log;
  EXPECT_FALSE(app->SaveDocument());
  EXPECT_EQ(asked, std::vector<std::filesystem::path>{file});
  EXPECT_EQ(document->writes, 1);
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(log.events.empty());
  // Save As onto the same file asks too; closing with Yes keeps the project open when the person
  // keeps the file.
  EXPECT_FALSE(app->SaveDocumentAs(file));
  app->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::yes; });
  EXPECT_FALSE(app->CloseDocument());
  EXPECT_EQ(app->GetDocument(), document);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(ReadAll(file), "Theirs 1\n");

  overwrite = true;
  EXPECT_TRUE(app->SaveDocument());
  EXPECT_EQ(ReadAll(file), "Pad 1\nMine 1\n");
  EXPECT_EQ(ReadAll(user.path() / "site.bak"), "Theirs 1\n");
  EXPECT_FALSE(document->IsModified());
  // Once saved over, the file is ours again: the next save asks nothing.
  app->SaveDocument();
  EXPECT_EQ(asked.size(), 4u);

  // A file changed in place (an editor), and no one to ask: the file is kept.
  WriteAll(file, "Edited 1\nEdited 2\n");
  app->SetOverwritePrompt(nullptr);
  EXPECT_FALSE(app->SaveDocument());
  EXPECT_EQ(ReadAll(file), "Edited 1\nEdited 2\n");
  app->SetSavePrompt(nullptr);
}

TEST_F(Application, SavingAsAnotherFileOrAfterANewProjectAsksNothing) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "Pad 1\n");
  int asked = 0;
  app->SetOverwritePrompt([&](const BaseDocument&, const std::filesystem::path&) { return ++asked, false; });
  ASSERT_TRUE(app->OpenDocument(file));
  WriteAll(file, "Theirs 1\nTheirs 2\n");
  EXPECT_TRUE(app->SaveDocumentAs(user.path() / "copy.cvx"));  // the person chose that file
  WriteAll(user.path() / "copy.cvx", "Theirs 1\nTheirs 2\n");
  EXPECT_FALSE(app->SaveDocument());  // but the copy changed since this save
  EXPECT_EQ(asked, 1);
  app->CloseDocument();
  auto fresh = ModifiedDocument("site.cvx");  // never read from or written to that file
  EXPECT_TRUE(app->SaveDocument());
  EXPECT_EQ(asked, 1);
}

TEST_F(Application, OpeningAProjectRemovesWhatKilledSavesLeftBesideIt) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "Pad 1\n");
  ASSERT_TRUE(Testing::KillAWriteOf(file));  // as a power cut or SIGKILL would leave it
  auto entries = [&] {
    return std::distance(std::filesystem::directory_iterator(user.path()), std::filesystem::directory_iterator());
  };
  ASSERT_EQ(entries(), 2);
  ASSERT_TRUE(app->OpenDocument(file));
  EXPECT_EQ(entries(), 1);
  EXPECT_EQ(ReadAll(file), "Pad 1\n");
}

TEST_F(Application, ThePromptTextNamesTheChangedFile) {
  EXPECT_EQ(BaseApplication::OverwritePromptText("/projects/site.cvx"),
            "/projects/site.cvx has been changed on disk since this program opened or last saved it. Do you want to "
            "save over it?");
}

TEST_F(Application, AReadOnlyProjectIsNotSavedOverButSaveAsStillSaves) {
  const auto file = user.path() / "site.cvx";
  WriteAll(file, "old contents\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  auto document = ModifiedDocument("site.cvx");
  try {
    app->SaveDocument();
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadAll(file), "old contents\n");
  EXPECT_TRUE(document->IsModified());

  app->SaveDocumentAs(user.path() / "copy.cvx");
  EXPECT_EQ(ReadAll(user.path() / "copy.cvx"), "Pad 1\n");
  EXPECT_EQ(document->Path(), user.path() / "copy.cvx");
  EXPECT_FALSE(document->IsModified());
}

TEST_F(Application, ExportWritesTheMemoryFormAndLeavesTheDocumentAlone) {
  auto document = ModifiedDocument("site.cvx");
  SignalLog log;
  app->ExportDocument(user.path() / "export.xml");
  EXPECT_EQ(ReadAll(user.path() / "export.xml"), "Pad 1\n");
  EXPECT_EQ(document->Path(), user.path() / "site.cvx");
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(log.events.empty());
  try {
    app->ExportDocument(user.path() / "no such folder" / "export.xml");
    FAIL() << "an export into a missing folder succeeded";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("no such folder/export.xml"), std::string::npos) << e.what();
  }
}

TEST_F(Application, FactoryKeepsTheFirstPrototypeOfAKey) {
  BaseApplication::ClearFactory();
  EXPECT_TRUE(BaseApplication::AddToFactory(new Plain("", "Sand"), ""));
  EXPECT_TRUE(BaseApplication::AddToFactory(std::make_shared<Plain>("", "Concrete"), "C30/37"));
  auto second = std::make_shared<Plain>("second", "Sand");
  EXPECT_FALSE(BaseApplication::AddToFactory(second, ""));
  EXPECT_FALSE(BaseApplication::AddToFactory(nullptr, "x"));
  ASSERT_EQ(BaseApplication::factory.size(), 2u);
  EXPECT_EQ(BaseApplication::factory.begin()->first, "C30/37");
  EXPECT_NE(BaseApplication::factory.at("Sand"), second);
  BaseApplication::ClearFactory();
  EXPECT_TRUE(BaseApplication::factory.empty());
}

TEST_F(Application, ManualsAndHelpGoToTheInstalledOpener) {
  TemporaryFolder data;
  BaseApplication::SetDataFolder(data.path());
  std::filesystem::create_directories(data.path() / "manuals" / "a b");
  std::filesystem::create_directories(data.path() / "help");
  WriteAll(data.path() / "manuals" / "a b" / "QuickStart.pdf", "%PDF");
  WriteAll(data.path() / "help" / "index.html", "<html/>");
  app->RegisterManual(std::make_shared<PDF>("QuickStart.pdf", app->ManualsPath() / "a b"));
  app->RegisterManual(std::make_shared<PDF>("UserManual.pdf", app->ManualsPath()));

  EXPECT_THROW(app->OpenQuickStartGuide(), InternalError);  // no opener installed
  std::vector<std::string> opened;
  app->SetURLOpener([&](const std::string& url) { opened.push_back(url); });
  app->OpenQuickStartGuide();
  app->OpenHelpTopic(24);
  app->OpenHelpContents();
  const std::string data_url = "file://" + data.path().string();
  EXPECT_EQ(opened, (std::vector<std::string>{data_url + "/manuals/a%20b/QuickStart.pdf",
                                              data_url + "/help/index.html#topic-24", data_url + "/help/index.html"}));
  try {
    app->OpenUserManual();
    FAIL() << "a missing manual was opened";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "The file '" + (data.path() / "manuals" / "UserManual.pdf").string() + "' could not be found");
  }
  EXPECT_THROW(app->OpenReferenceManual(), Error);  // never registered
  std::filesystem::remove(data.path() / "help" / "index.html");
  EXPECT_THROW(app->OpenHelpTopic(1), Error);
  BaseApplication::SetDataFolder({});
}

}  // namespace
}  // namespace Morrowfell
