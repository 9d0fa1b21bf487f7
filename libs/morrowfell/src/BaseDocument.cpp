#include <morrowfell/BaseDocument.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

namespace Morrowfell {

namespace {

// Open addressing over a power-of-two table of (key, position) pairs: no heap block per entry, and
// growing the table moves only the pairs. Positions are of a list, which never holds 2^32 items.
template <class Key>
class PositionTable {
 public:
  static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

  explicit PositionTable(std::size_t expected) {
    unsigned bits = 4;
    while (!Roomy(expected, std::size_t{1} << bits)) ++bits;
    Resize(bits);
  }

  // Offers the positions stored under the key, in probe order, to stop(position) until it answers
  // true; that position, or none.
  template <class Stop>
  std::uint32_t Find(Key key, Stop&& stop) const {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.position == none) return none;
      if (slot.key == key && stop(slot.position)) return slot.position;
    }
  }

  bool Contains(Key key) const {
    return Find(key, [](std::uint32_t) { return true; }) != none;
  }

  void Insert(Key key, std::size_t position) {
    if (!Roomy(count_ + 1, slots_.size())) {
      std::vector<Slot> old;
      old.swap(slots_);
      Resize(bits_ + 1);
      for (const Slot& slot : old) {
        if (slot.position != none) Place(slot.key, slot.position);
      }
    }
    Place(key, static_cast<std::uint32_t>(position));
    ++count_;
  }

 private:
  struct Slot {
    Key key;
    std::uint32_t position;
  };

  // Linear probing stays short up to about 70 % full.
  static bool Roomy(std::size_t count, std::size_t capacity) { return count * 10 <= capacity * 7; }

  // Multiplicative spread: the keys are string hashes and addresses, whose low bits vary little.
  std::size_t Home(Key key) const {
    if constexpr (sizeof(Key) == 8) {
      return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    } else {
      return static_cast<std::size_t>(static_cast<std::uint32_t>(key * 0x9E3779B9u) >> (32 - bits_));
    }
  }

  void Resize(unsigned bits) {
    bits_ = bits;
    slots_.assign(std::size_t{1} << bits, Slot{Key{}, none});
    mask_ = slots_.size() - 1;
  }

  void Place(Key key, std::uint32_t position) {
    std::size_t i = Home(key);
    while (slots_[i].position != none) i = (i + 1) & mask_;
    slots_[i] = Slot{key, position};
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  unsigned bits_ = 0;
};

// Names are known by 32 bits of their hash, checked against the name in the list.
typedef PositionTable<std::uint32_t> NameTable;
// Items are known by the address of their name, which a rename knows too.
typedef PositionTable<std::uint64_t> ItemTable;

std::uint32_t NameKey(const std::string& name) {
  const std::uint64_t hash = std::hash<std::string>{}(name);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

std::uint64_t ItemKey(const NameInterface* item) { return reinterpret_cast<std::uintptr_t>(item); }

std::atomic<std::uint64_t> held_name_changes{0};

// The item tables of the live indexes, asked by a rename whether one holds the item. Never destroyed,
// so a document that outlives the other statics still finds it.
struct Registry {
  std::mutex mutex;
  std::vector<const ItemTable*> tables;
};

Registry& Live() {
  static Registry* const registry = new Registry;
  return *registry;
}

}  // namespace

// Positions by name (first of each name) and by item, for the list as it was when built or last
// appended to. It is trusted while the list has the size it recorded and no item it holds was renamed
// since; a hit is also checked against the list, so an index that missed a change is rebuilt rather
// than believed. By name it keeps the hash only and compares with the item's name in the list.
struct BaseDocument::NameIndex {
  NameTable by_name;
  ItemTable by_item;  // read by renames on any thread: changed only under the registry's lock
  std::size_t size = 0;
  std::uint64_t name_changes = 0;

  explicit NameIndex(std::size_t expected) : by_name(expected), by_item(expected) {}
  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;
  ~NameIndex();

  // Holds items[position]; the caller holds the registry's lock once the index is registered.
  void Hold(const ItemList& items, std::size_t position) {
    const Item& item = *items[position];
    const std::uint32_t name = NameKey(item.name_);
    const auto same_name = [&](std::uint32_t p) {
      return p < items.size() && items[p] && items[p]->name_ == item.name_;
    };
    if (by_name.Find(name, same_name) == NameTable::none) by_name.Insert(name, position);
    if (!by_item.Contains(ItemKey(&item))) by_item.Insert(ItemKey(&item), position);
    item.indexed_.store(true, std::memory_order_relaxed);
  }
};

BaseDocument::NameIndex::~NameIndex() {
  Registry& registry = Live();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const auto found = std::find(registry.tables.begin(), registry.tables.end(), &by_item);
  if (found != registry.tables.end()) registry.tables.erase(found);
}

// A renamed item that some live index holds makes every index look again; one that none holds (a
// project being read names each new item before adding it) costs a flag test.
void NameInterface::NoteNameChange(const std::string& next) const {
  if (!indexed_.load(std::memory_order_relaxed) || next == name_) return;
  Registry& registry = Live();
  std::lock_guard<std::mutex> lock(registry.mutex);
  for (const ItemTable* table : registry.tables) {
    if (table->Contains(ItemKey(this))) {
      held_name_changes.fetch_add(1, std::memory_order_relaxed);
      return;
    }
  }
}

std::uint64_t NameInterface::HeldNameChanges() { return held_name_changes.load(std::memory_order_relaxed); }

BaseDocument::NameIndex& BaseDocument::Index() const {
  if (index_ && index_->size == items_.size() && index_->name_changes == NameInterface::HeldNameChanges()) {
    return *index_;
  }
  index_.reset();
  auto index = std::make_unique<NameIndex>(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]) index->Hold(items_, i);
  }
  index->size = items_.size();
  index->name_changes = NameInterface::HeldNameChanges();
  {
    Registry& registry = Live();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.tables.push_back(&index->by_item);
  }
  index_ = std::move(index);
  return *index_;
}

void BaseDocument::DropIndex() const { index_.reset(); }

BaseDocument::ItemList& BaseDocument::Items() {
  DropIndex();
  return items_;
}

BaseDocument::NoPathError::NoPathError() : Error(MorrowfellDLL::Instance().LoadString(1511)) {}

BaseDocument::NoPathError::NoPathError(const std::string& text) : Error(text) {}

BaseDocument::BaseDocument() { print_flags_.fill(true); }

BaseDocument::BaseDocument(const std::filesystem::path& path) : path_(path) { print_flags_.fill(true); }

BaseDocument::BaseDocument(const BaseDocument& other)
    : std::enable_shared_from_this<BaseDocument>(),
      emits_signals(other.emits_signals),
      items_(other.items_),
      path_(other.path_),
      modified_(other.modified_),
      print_flags_(other.print_flags_),
      use_si_(other.use_si_) {}

BaseDocument::~BaseDocument() = default;

void BaseDocument::Swap(BaseDocument& other) {
  DropIndex();
  other.DropIndex();
  std::swap(emits_signals, other.emits_signals);
  items_.swap(other.items_);
  std::swap(path_, other.path_);
  std::swap(modified_, other.modified_);
  std::swap(print_flags_, other.print_flags_);
  std::swap(use_si_, other.use_si_);
}

std::string BaseDocument::Description() const { return MorrowfellDLL::Instance().LoadString(1510); }

BitmapResource BaseDocument::Bitmap() const { return BitmapResource(1506, MorrowfellDLL::Instance()); }

IconResource BaseDocument::Icon() const { return IconResource(1500, MorrowfellDLL::Instance()); }

std::string BaseDocument::DefaultExt() const { return ""; }

bool BaseDocument::Validate() {
  return std::all_of(items_.begin(), items_.end(), [](const auto& item) { return !item || item->IsValid(); });
}

void BaseDocument::ReadFile(const std::filesystem::path& /*path*/) {
  throw Error(MorrowfellDLL::Instance().LoadString(1501));
}

void BaseDocument::WriteFile(const std::filesystem::path& /*path*/) const {
  throw Error(MorrowfellDLL::Instance().LoadString(1501));
}

void BaseDocument::ReadMemory(const char* /*data*/, int /*size*/) {
  throw Error(MorrowfellDLL::Instance().LoadString(1501));
}

void BaseDocument::WriteMemory(std::string& /*data*/) const { throw Error(MorrowfellDLL::Instance().LoadString(1501)); }

void BaseDocument::Refresh() {}

void BaseDocument::AddItem(std::shared_ptr<Item> item, Message* message) {
  std::shared_ptr<Message> owned(message);
  if (!item) throw InternalError("BaseDocument::AddItem");
  NameIndex& index = Index();
  // An item no index ever held is not in the list the index covers: no look-up.
  const std::uint32_t held = item->indexed_.load(std::memory_order_relaxed)
                                 ? index.by_item.Find(ItemKey(item.get()), [](std::uint32_t) { return true; })
                                 : ItemTable::none;
  const bool listed = held != ItemTable::none && held < items_.size() && items_[held] == item;
  if (!listed) {
    if (held != ItemTable::none) {
      // The list changed behind the index: rebuild it and ask again.
      DropIndex();
      const bool found = std::find(items_.begin(), items_.end(), item) != items_.end();
      if (!found) items_.push_back(item);
    } else {
      items_.push_back(item);
      std::lock_guard<std::mutex> lock(Live().mutex);
      index.Hold(items_, items_.size() - 1);
      index.size = items_.size();
    }
  }
  modified_ = true;
  if (owned) SignalManager::Instance().Broadcast(owned, true);
}

void BaseDocument::RemoveItem(std::shared_ptr<Item> item) { RemoveItem(std::move(item), nullptr, nullptr); }

void BaseDocument::RemoveItem(std::shared_ptr<Item> item, std::shared_ptr<BaseApplication> /*application*/,
                              Message* message) {
  std::shared_ptr<Message> owned(message);
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (!item || found == items_.end()) return;
  DropIndex();
  items_.erase(found);
  modified_ = true;
  if (owned) SignalManager::Instance().Broadcast(owned, true);
  if (emits_signals) SignalManager::Instance().ItemDestroyed(item);
}

std::shared_ptr<Item> BaseDocument::FindItem(const std::string& name) const {
  const std::uint32_t key = NameKey(name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const NameIndex& index = Index();
    // Another name may share the 32 bits; one of that key whose item is now named otherwise means
    // the list changed behind the index, unless an item of the name turns up after it.
    bool other = false;
    const std::uint32_t i = index.by_name.Find(key, [&](std::uint32_t p) {
      if (p < items_.size() && items_[p] && items_[p]->name_ == name) return true;
      other = true;
      return false;
    });
    if (i != NameTable::none) return items_[i];
    if (!other) return nullptr;
    DropIndex();
  }
  // Still no agreement: the plain scan decides.
  for (const auto& item : items_) {
    if (item && item->name_ == name) return item;
  }
  return nullptr;
}

bool BaseDocument::IsNameUsed(const std::string& name) const { return FindItem(name) != nullptr; }

std::vector<std::string> BaseDocument::OtherNames(const Item* except) const {
  std::vector<std::string> names;
  names.reserve(items_.size());
  for (const auto& item : items_) {
    if (item && item.get() != except) names.push_back(item->Name());
  }
  return names;
}

std::string BaseDocument::UnusedName(const std::string& base) const {
  for (unsigned long n = 1;; ++n) {
    std::string name = base + " " + std::to_string(n);
    if (!IsNameUsed(name)) return name;
  }
}

std::shared_ptr<Item> BaseDocument::Create(const std::shared_ptr<Item>& prototype) {
  if (!prototype) throw InternalError("BaseDocument::Create");
  std::shared_ptr<Item> item(prototype->Clone());
  if (!item) throw InternalError("BaseDocument::Create");
  item->Rename(UnusedName(prototype->DefaultName()));
  AddItem(item);
  if (emits_signals) SignalManager::Instance().ItemCreated(item);
  return item;
}

std::shared_ptr<Item> BaseDocument::Duplicate(const std::shared_ptr<Item>& original) {
  if (!original) throw InternalError("BaseDocument::Duplicate");
  std::shared_ptr<Item> item(original->Clone());
  if (!item) throw InternalError("BaseDocument::Duplicate");
  item->Rename(UnusedName(original->DefaultName()));
  AddItem(item);
  if (emits_signals) SignalManager::Instance().ItemCreated(item);
  return item;
}

void BaseDocument::SortItemsByName() {
  DropIndex();
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    return (a ? a->Name() : std::string()) < (b ? b->Name() : std::string());
  });
}

void BaseDocument::SortItemsByType() {
  DropIndex();
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    return (a ? a->Type() : std::string()) < (b ? b->Type() : std::string());
  });
}

bool BaseDocument::PrintFlag(std::size_t i) const { return i < no_of_print_flags && print_flags_[i]; }

void BaseDocument::FlipPrintFlag(std::size_t i) {
  if (i < no_of_print_flags) print_flags_[i] = !print_flags_[i];
}

void BaseDocument::SetAllPrintFlags() { print_flags_.fill(true); }

void BaseDocument::ClearAllPrintFlags() { print_flags_.fill(false); }

void BaseDocument::SaveAs(const std::filesystem::path& path) const {
  WriteFile(path);
  path_ = path;
  modified_ = false;
}

}  // namespace Morrowfell
