#include "TestSupport.h"

#include <morrowfell/ClassName.h>
#include <morrowfell/Component.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Visitor.h>

#include <boost/signals2/connection.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Morrowfell {

// Types in nested namespaces, for the class names.
namespace Corvale::Inner {
struct Stage {
  virtual ~Stage() = default;
};
struct DerivedStage : Stage {};
template <class T>
struct Holder {};
}  // namespace Corvale::Inner

namespace {

using Testing::Plain;

// ---- visitor dispatch

class SpaceThing : public Plain {
 public:
  using Plain::Plain;
};

class Footing : public SpaceThing {
 public:
  int Accept(BaseVisitor& v) override { return DispatchAccept<Footing, SpaceThing>(v, *this); }
  int Accept(BaseVisitor& v) const override { return DispatchAccept<const Footing, const SpaceThing>(v, *this); }
};

// Records which Visit ran and answers as configured.
class Recorder : public Visitor<Footing>,
                 public Visitor<SpaceThing>,
                 public Visitor<BaseVisitable<int>>,
                 public Visitor<const Footing>,
                 public Visitor<const SpaceThing> {
 public:
  std::map<std::string, int> answers;
  std::vector<std::string> calls;

  int Answer(const std::string& who) {
    calls.push_back(who);
    return answers[who];
  }
  int Visit(Footing&) override { return Answer("Footing"); }
  int Visit(SpaceThing&) override { return Answer("SpaceThing"); }
  int Visit(BaseVisitable<int>&) override { return Answer("any"); }
  int Visit(const Footing&) override { return Answer("const Footing"); }
  int Visit(const SpaceThing&) override { return Answer("const SpaceThing"); }
};

TEST(Visitor, AcceptTriesOwnClassThenBasesThenCatchAllAndStopsAtFirstAnswer) {
  struct Case {
    std::map<std::string, int> answers;
    std::vector<std::string> calls;
    int result;
  };
  const Case cases[] = {
      {{{"Footing", 1}}, {"Footing"}, 1},
      {{{"Footing", 7}}, {"Footing"}, 1},
      {{{"SpaceThing", 1}}, {"Footing", "SpaceThing"}, 1},
      {{{"any", 1}}, {"Footing", "SpaceThing", "any"}, 1},
      {{{"any", -3}}, {"Footing", "SpaceThing", "any"}, 1},
      {{}, {"Footing", "SpaceThing", "any"}, 0},
  };
  for (const auto& c : cases) {
    Footing footing;
    Recorder visitor;
    visitor.answers = c.answers;
    EXPECT_EQ(footing.Accept(visitor), c.result);
    EXPECT_EQ(visitor.calls, c.calls);
  }
}

TEST(Visitor, ConstAcceptUsesTheConstVisitors) {
  const Footing footing;
  Recorder visitor;
  visitor.answers["const SpaceThing"] = 1;
  EXPECT_EQ(footing.Accept(visitor), 1);
  EXPECT_EQ(visitor.calls, (std::vector<std::string>{"const Footing", "const SpaceThing"}));
}

TEST(Visitor, AVisitorThatKnowsNoneOfTheClassesGetsZeroAndNothingIsCalled) {
  struct Stranger : Visitor<Plain> {
    int calls = 0;
    int Visit(Plain&) override { return ++calls; }
  } stranger;
  Footing footing;
  EXPECT_EQ(footing.Accept(stranger), 0);
  EXPECT_EQ(stranger.calls, 0);

  // The default Accept of an item without its own: only the catch-all.
  Plain plain;
  EXPECT_EQ(plain.Accept(stranger), 0);
  Recorder any;
  any.answers["any"] = 5;
  EXPECT_EQ(plain.Accept(any), 5);
  EXPECT_EQ(any.calls, (std::vector<std::string>{"any"}));
}

// ---- the composite leaf

TEST(Component, ALeafHasNoChildren) {
  auto leaf = std::make_shared<Plain>("Leaf");
  auto other = std::make_shared<Plain>("Other");
  EXPECT_FALSE(leaf->IsComposite());
  EXPECT_EQ(leaf->Composite(), nullptr);
  EXPECT_EQ(static_cast<const Plain&>(*leaf).Composite(), nullptr);
  EXPECT_FALSE(leaf->RemoveComponent(other));
  EXPECT_FALSE(leaf->FindComponent(other));
  leaf->ClearComponents();
  try {
    leaf->InsertComponent(other);
    FAIL() << "a leaf accepted a child";
  } catch (const CompositeInsertionError& e) {
    EXPECT_STREQ(e.what(), "Component<T>::InsertComponent");
  }
  // The argument is released: only our own reference remains.
  EXPECT_EQ(other.use_count(), 1);
}

// ---- item defaults

TEST(Item, DefaultsOfTheInterfaces) {
  Plain item("Pad 1", "Pad");
  item.SetNotes("some notes");
  EXPECT_EQ(item.Name(), "Pad 1");
  EXPECT_EQ(item.Notes(), "some notes");
  EXPECT_EQ(item.DefaultName(), "Pad");
  EXPECT_TRUE(static_cast<const Item&>(item).IsValid());
  EXPECT_EQ(item.DroppingCursor().Id(), 1500);
  EXPECT_EQ(item.CopyingCursor().Id(), 1501);
  EXPECT_EQ(item.NoDroppingCursor().Id(), 1502);
  EXPECT_EQ(item.DroppingCursor().Instance(), MorrowfellDLL::Instance().Handle());

  item.Rename("");
  EXPECT_EQ(item.Name(), "");

  // The protected copy takes the name and the notes.
  std::unique_ptr<Item> clone(item.Clone());
  EXPECT_EQ(clone->Name(), "");
  EXPECT_EQ(clone->Notes(), "some notes");
}

TEST(Item, UniqueRenameRefusesEmptyAndUsedNamesAndTrimsNothing) {
  Plain item("Clay 2");
  const std::vector<std::string> others = {"Clay 1", "Sand"};
  try {
    item.UniqueRename("Clay 1", others);
    FAIL() << "a used name was accepted";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "The name 'Clay 1' is already in use");
  }
  EXPECT_EQ(item.Name(), "Clay 2");
  try {
    item.UniqueRename("", others);
    FAIL() << "an empty name was accepted";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "An item must have a name");
  }
  item.UniqueRename("clay 1", others);  // case-sensitive
  EXPECT_EQ(item.Name(), "clay 1");
  item.UniqueRename(" Sand ", others);  // nothing trimmed
  EXPECT_EQ(item.Name(), " Sand ");
}

TEST(Item, SignalItemChangedNeedsASharedOwner) {
  std::vector<const Item*> changed;
  boost::signals2::scoped_connection connection =
      SignalManager::Instance().ConnectToItemChanged([&](ItemSignalPtr item) { changed.push_back(item.get()); });
  Plain loose("Loose");
  loose.SignalItemChanged();
  EXPECT_TRUE(changed.empty());
  auto held = std::make_shared<Plain>("Held");
  held->SignalItemChanged();
  EXPECT_EQ(changed, (std::vector<const Item*>{held.get()}));
}

// ---- class names

TEST(ClassName, DemangledWithNamespacesAndTemplates) {
  EXPECT_EQ(ClassName(typeid(Corvale::Inner::Stage)), "Morrowfell::Corvale::Inner::Stage");
  const Corvale::Inner::DerivedStage derived;
  const Corvale::Inner::Stage& base = derived;
  EXPECT_EQ(ClassName(base), "Morrowfell::Corvale::Inner::DerivedStage");  // the dynamic type
  EXPECT_EQ(ClassName(typeid(Corvale::Inner::Holder<Corvale::Inner::Stage>)),
            "Morrowfell::Corvale::Inner::Holder<Morrowfell::Corvale::Inner::Stage>");
  EXPECT_EQ(ClassName(typeid(int)), "int");
  // Cached names stay the same.
  EXPECT_EQ(ClassName(typeid(Corvale::Inner::Stage)), "Morrowfell::Corvale::Inner::Stage");
}

}  // namespace
}  // namespace Morrowfell
