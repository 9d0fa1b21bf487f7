#pragma once
// The base of every document: the ordered item list, its path and modified flag, print flags.

#include <morrowfell/Item.h>

#include <platform/Error.h>
#include <platform/Resource.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class BaseApplication;
class Message;

class BaseDocument : public std::enable_shared_from_this<BaseDocument> {
 public:
  // The document needs a path (core text 1511).
  class NoPathError : public Error {
   public:
    NoPathError();
    explicit NoPathError(const std::string& text);
  };

  typedef std::vector<std::shared_ptr<Item>> ItemList;

  static constexpr std::size_t no_of_print_flags = 12;

  BaseDocument();
  explicit BaseDocument(const std::filesystem::path& path);
  // Shares the items; copies path, modified flag, print flags and the SI flag.
  BaseDocument(const BaseDocument& other);
  BaseDocument& operator=(const BaseDocument&) = delete;

  // Every member but the self-reference.
  void Swap(BaseDocument& other);

  // The list itself; handing it out for change drops the index by name (it is rebuilt on the next
  // look-up) and counts as a change of the list. A change of size is noticed later too, but an element
  // replaced in place through a reference kept across look-ups is not: take the list again after such
  // a change. Code that only reads goes through the const list, which keeps the index.
  ItemList& Items();
  const ItemList& Items() const { return items_; }

  // Counts the changes of the list: items added, removed, sorted or swapped, and every hand-out of the
  // list for change. Whatever is drawn from the list stays good while this and the list's size stay.
  std::uint64_t ListRevision() const { return revision_; }

  virtual ~BaseDocument();
  // Core text 1510 by default.
  virtual std::string Description() const;
  // Core bitmap 1506.
  virtual BitmapResource Bitmap() const;
  // Core icon 1500.
  virtual IconResource Icon() const;
  virtual std::string DefaultExt() const;
  // True when every item is valid; broadcasts nothing.
  virtual bool Validate();
  // The I/O defaults refuse with core text 1501.
  virtual void ReadFile(const std::filesystem::path& path);
  virtual void WriteFile(const std::filesystem::path& path) const;
  virtual void ReadMemory(const char* data, int size);
  virtual void WriteMemory(std::string& data) const;
  virtual void Refresh();

  std::filesystem::path Path() const { return path_; }
  void SetPath(const std::filesystem::path& path) const { path_ = path; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) const { modified_ = modified; }

  bool UseSI() const { return use_si_; }
  void SetUseSI(bool use_si) { use_si_ = use_si; }

  // False on clipboard and drag carriers: Create, Duplicate and RemoveItem then emit no item signal.
  bool emits_signals = true;

  // Appends (an item already in the list is not added twice), sets the modified flag and broadcasts
  // the message when given (ownership taken). No item signal.
  void AddItem(std::shared_ptr<Item> item, Message* message = nullptr);
  // Erases the item, sets the modified flag, broadcasts the message when given, then emits
  // ItemDestroyed. An item not in the list: nothing. The application is not used.
  void RemoveItem(std::shared_ptr<Item> item);
  void RemoveItem(std::shared_ptr<Item> item, std::shared_ptr<BaseApplication> application, Message* message);

  // The first item of exactly that name; empty when none. Kept fast for large projects by an index.
  std::shared_ptr<Item> FindItem(const std::string& name) const;
  bool IsNameUsed(const std::string& name) const;
  // The work of finding items by name since the document was made: one step for each item taken into
  // the index (a rebuild takes the whole list), each look-up, and each item a plain scan compares. While
  // the index holds it grows with the additions and look-ups; a look-up that starts over shows here.
  std::size_t NameIndexWork() const { return name_index_work_; }
  // The document's own pointer to the item; empty when the list does not hold it. Looked up in the
  // index, not by a walk of the list.
  std::shared_ptr<Item> HeldItem(const Item* item) const;
  // How often the index was built so far: what a look-up or a change costs shows in it.
  std::size_t IndexBuilds() const { return index_builds_; }
  // The names of every item but the given one (for UniqueRename).
  std::vector<std::string> OtherNames(const Item* except) const;

  // A clone of the prototype named Type() + " " + the smallest unused n >= 1 ("Pad Footing 1"), added
  // and announced with ItemCreated. Type, not DefaultName: a footing's default name is its family's. A null prototype:
  // InternalError("BaseDocument::Create").
  std::shared_ptr<Item> Create(const std::shared_ptr<Item>& prototype);
  // A clone of the item named the same way, added and announced with ItemCreated.
  std::shared_ptr<Item> Duplicate(const std::shared_ptr<Item>& item);
  // The two halves of Create, for a caller that adds the item only once it is sure to keep it:
  // the clone named as Create names it, not yet in the project (a null prototype or clone:
  // InternalError(where)); then the item taken in and announced with ItemCreated.
  std::shared_ptr<Item> MakeItem(const std::shared_ptr<Item>& prototype, const char* where) const;
  void AdoptItem(const std::shared_ptr<Item>& item);
  // base + " " + the smallest unused n >= 1.
  std::string UnusedName(const std::string& base) const;

  // Stable, ascending byte-wise; no signal.
  void SortItemsByName();
  void SortItemsByType();

  // 12 flags, all true in a new or read document; an index >= 12 reads false and is ignored.
  bool PrintFlag(std::size_t i) const;
  void FlipPrintFlag(std::size_t i);
  void SetAllPrintFlags();
  void ClearAllPrintFlags();

  // WriteFile(path), then records the path and clears the modified flag.
  void SaveAs(const std::filesystem::path& path) const;

 private:
  struct NameIndex;

  // The index by name, valid for the list as it is now: built when missing or stale.
  NameIndex& Index() const;
  void DropIndex() const;

  ItemList items_;
  mutable std::unique_ptr<NameIndex> index_;
  mutable std::size_t name_index_work_ = 0;
  mutable std::size_t index_builds_ = 0;
  std::uint64_t revision_ = 0;
  mutable std::filesystem::path path_;
  mutable bool modified_ = false;
  std::array<bool, no_of_print_flags> print_flags_;
  bool use_si_ = true;
};

}  // namespace Morrowfell
