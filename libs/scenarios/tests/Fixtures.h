/*
 * Supplies the concrete items, stages, commands and documents that the tests work with. Things
 * fill item lists and component lists, and stages give commands something to attach to. The two
 * command classes append their name to a journal when executed, so a test that shares one journal
 * among several commands can compare which ran and in what order.
 */
#pragma once
// Small concrete classes over the abstract scenario classes, as the product derives them.

#include <morrowfell/Item.h>
#include <scenarios/Calculation.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenariosDocument.h>
#include <scenarios/Validation.h>

#include <memory>
#include <string>
#include <vector>

namespace ScenariosTest {

using namespace Morrowfell;

// A plain item of the project (stands for a borehole, a footing ...).
class Thing : public Item {
 public:
  explicit Thing(const std::string& name) : Item(name, "") {}
  Thing(const Thing& other) : Item(other) {}
  std::string Type() const override { return "Thing"; }
  std::string Kind() const override { return "Things"; }
  std::string Category() const override { return "Things"; }
  BitmapResource CategoryImage(bool) const override { return {}; }
  BitmapResource KindImage(bool) const override { return {}; }
  BitmapResource TypeImage(bool) const override { return {}; }
  Item* Clone() const override { return new Thing(*this); }
  // Takes nothing over from the other item; a thing keeps the name it was built with.
  void Copy(const Item&) override {}
};

// Clone and Copy are not written here; they come with the base classes.
class Stage : public ItemOf<Stage, ConstructionStage, ConstructionStage> {
 public:
  explicit Stage(const std::string& name, const std::string& notes = "") : ItemOf(name, notes) {}
  std::string Type() const override { return "Test Stage"; }
  BitmapResource TypeImage(bool large) const override { return CategoryImage(large); }
};

// Records every Execute in a shared journal, by name.
class CheckCommand : public ItemOf<CheckCommand, Validation> {
 public:
  // The journal is shared so that it can outlive the command and serve several of them. With a
  // null journal Execute records nothing. The standard starts empty and is set separately where a
  // test needs one.
  CheckCommand(const std::string& name, std::weak_ptr<ConstructionStage> stage,
               std::shared_ptr<std::vector<std::string>> journal)
      : ItemOf(name, std::move(stage), {}, ""), journal_(std::move(journal)) {}
  // Becomes the title of the command's root log when it runs.
  std::string Description() const override { return "Checking " + Name(); }
  void Execute() override {
    if (journal_) {
      journal_->push_back(Name());
    }
  }
  std::string Type() const override { return Category(); }
  BitmapResource TypeImage(bool large) const override { return CategoryImage(large); }

 private:
  std::shared_ptr<std::vector<std::string>> journal_;
};

// The counterpart of CheckCommand that is no validation. It can start suspended and carries an
// option flag.
class SumCalculation : public ItemOf<SumCalculation, Calculation> {
 public:
  SumCalculation(const std::string& name, bool suspended, std::weak_ptr<ConstructionStage> stage, bool option,
                 std::shared_ptr<std::vector<std::string>> journal = {})
      : ItemOf(name, suspended, std::move(stage), {}, option, ""), journal_(std::move(journal)) {}
  std::string Description() const override { return "Summing " + Name(); }
  void Execute() override {
    if (journal_) {
      journal_->push_back(Name());
    }
  }
  std::string Type() const override { return "Sum"; }
  std::string Category() const override { return "Sums"; }
  BitmapResource TypeImage(bool) const override { return {}; }
  BitmapResource CategoryImage(bool) const override { return {}; }

 private:
  std::shared_ptr<std::vector<std::string>> journal_;
};

class Document : public ScenariosDocument {
 public:
  Document() = default;
  // BaseDocument is a virtual base, so this most derived class must initialise it. Left out, it
  // would be default-constructed and the copy would lose the items, because the initialiser in
  // ScenariosDocument is skipped.
  Document(const Document& other) : BaseDocument(other), ScenariosDocument(other) {}
};

}  // namespace ScenariosTest
