#pragma once
// The abstract root of every model item and the interfaces it is made of.

#include <morrowfell/Component.h>
#include <morrowfell/Visitor.h>

#include <platform/Resource.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morrowfell {

class NameInterface {
 public:
  virtual ~NameInterface() = default;

  std::string Name() const { return name_; }
  // Any text, also an empty one.
  void Rename(const std::string& name);
  // Refuses a name against the rule of Names.h (empty or blank among them) and a name found in others
  // (exact, case-sensitive) with an Error meant for the user; otherwise renames. Nothing is trimmed.
  void UniqueRename(const std::string& name, const std::vector<std::string>& others);

 protected:
  NameInterface() = default;
  explicit NameInterface(std::string name) : name_(std::move(name)) {}
  // A copy is held by no document's index.
  NameInterface(const NameInterface& other) : name_(other.name_) {}
  NameInterface& operator=(const NameInterface& other);
  std::string name_;

 private:
  friend class BaseDocument;

  // Documents keep an index by name of their items. A rename marks stale the indexes that hold the
  // item, and only those; renaming an item no index holds (a project being read names each new item
  // before adding it) costs nothing.
  void NoteNameChange(const std::string& next) const;

  // The stale flags of the indexes holding the item; an index that is gone has let go of its flag.
  mutable std::vector<std::weak_ptr<bool>> watchers_;
};

class NotesInterface {
 public:
  virtual ~NotesInterface() = default;

  std::string Notes() const { return notes_; }
  void SetNotes(const std::string& notes) { notes_ = notes; }

 protected:
  NotesInterface() = default;
  explicit NotesInterface(std::string notes) : notes_(std::move(notes)) {}
  NotesInterface(const NotesInterface&) = default;
  NotesInterface& operator=(const NotesInterface&) = default;

  std::string notes_;
};

class TypeInterface {
 public:
  virtual ~TypeInterface() = default;
  virtual std::string Type() const = 0;
  virtual std::string Kind() const = 0;
  virtual std::string Category() const = 0;
};

// large = true asks for the 32 × 32 picture (number + 16).
class BitmapInterface {
 public:
  virtual ~BitmapInterface() = default;
  virtual BitmapResource CategoryImage(bool large) const = 0;
  virtual BitmapResource KindImage(bool large) const = 0;
  virtual BitmapResource TypeImage(bool large) const = 0;
};

class DragDropInterface {
 public:
  virtual ~DragDropInterface() = default;
  // Core cursors 1500, 1501 and 1502.
  virtual CursorResource DroppingCursor() const;
  virtual CursorResource CopyingCursor() const;
  virtual CursorResource NoDroppingCursor() const;
};

class ValidationInterface {
 public:
  virtual ~ValidationInterface() = default;
  virtual bool IsValid() const { return true; }
};

template <class T>
class BaseCloneable {
 public:
  virtual ~BaseCloneable() = default;
  // A new copy; the caller owns it.
  virtual T* Clone() const = 0;
};

template <class T>
class BaseCopyable {
 public:
  virtual ~BaseCopyable() = default;
  // Assignment from an object of the same class; std::bad_cast for any other class.
  virtual void Copy(const T& other) = 0;
};

class Item : public NameInterface,
             public NotesInterface,
             public virtual TypeInterface,
             public virtual BitmapInterface,
             public DragDropInterface,
             public ValidationInterface,
             public BaseCloneable<Item>,
             public BaseCopyable<Item>,
             public BaseVisitable<int>,
             public Component<Item>,
             public std::enable_shared_from_this<Item> {
 public:
  ~Item() override;

  // Type() by default. New items are named after Type(), not after this (BaseDocument::Create).
  virtual std::string DefaultName() const;

  // Emits ItemChanged for this item; nothing when no shared pointer holds it.
  void SignalItemChanged() const;

  // Lets go of every reference to the item, which the document holding both has just removed. The
  // document tells its items, so an item holding others needs no connection of its own.
  virtual void DropReferencesTo(const Item& gone);

 protected:
  Item();
  Item(const std::string& name, const std::string& notes);
  // Copies the name and the notes only: no signal connection, no place in a document's index.
  Item(const Item& other);
  // Takes the name (noting the rename for the indexes holding this item) and the notes.
  Item& operator=(const Item& other);
};

// The item part of a class whose copies leave the name and the notes behind: such items (the
// horizons and strata of a calculation) take their identity from where they are put, so a clone
// starts unnamed and without notes. On copy assignment (Copy) the target keeps its own name and
// notes when keep_own is true; otherwise it ends up with none, as a copy-and-swap from an unnamed
// copy would leave it. Moves carry the name and notes unless keep_own, so a swap exchanges them
// exactly when keep_own is false.
template <bool keep_own>
class UnnamedCopies : public Item {
 protected:
  using Item::Item;
  UnnamedCopies() = default;
  UnnamedCopies(const UnnamedCopies&) : Item() {}
  UnnamedCopies(UnnamedCopies&& other) : Item(other) {}
  UnnamedCopies& operator=(const UnnamedCopies&) {
    if (!keep_own) {
      Rename("");
      SetNotes("");
    }
    return *this;
  }
  UnnamedCopies& operator=(UnnamedCopies&& other) {
    if (!keep_own) Item::operator=(other);
    return *this;
  }
};

// The base of every concrete item class Derived, put between Derived and its Base:
//   class Clay : public ItemOf<Clay, CohesiveSoil, CohesiveSoil, Soil, Material> { ... };
// It gives Derived Clone, Copy, Swap and Accept, all drawn from Derived's copy and move, which the
// compiler writes member by member, so a member added later is copied and swapped with the rest.
// A class whose copy must leave something out says so in that member's type (NotCopied) or in its
// own copy constructor, next to the reason. Accept offers the item to a visitor of Derived, then of
// each of VisitedAs in order, then to the catch-all.
template <class Derived, class Base, class... VisitedAs>
class ItemOf : public Base {
 public:
  using Base::Base;

  // The type Base's Clone returns: Derived is not complete here, so Clone cannot return Derived*.
  using CloneResult = decltype(std::declval<const Base&>().Clone());

  CloneResult Clone() const override { return new Derived(Self()); }

  // Assignment from an object of the same class; std::bad_cast for any other class.
  void Copy(const Item& other) override { Self() = dynamic_cast<const Derived&>(other); }

  // Exchanges every member by moving the two objects through a third.
  void Swap(Derived& other) {
    if (&other == &Self()) return;
    Derived held(std::move(Self()));
    Self() = std::move(other);
    other = std::move(held);
  }

  int Accept(BaseVisitor& visitor) override { return DispatchAccept<Derived, VisitedAs...>(visitor, Self()); }
  int Accept(BaseVisitor& visitor) const override {
    return DispatchAccept<const Derived, const VisitedAs...>(visitor, Self());
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace Morrowfell
