#include <morrowfell/BaseDocument.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <utility>

namespace Morrowfell {

// The position of the first item of each name and of every item, for the list as it was when built
// or last appended to. It is trusted while the list has the size it recorded and no item it holds was
// renamed since; a hit is also checked against the list, so an index that missed a change is rebuilt
// rather than believed.
struct BaseDocument::NameIndex {
  // The tables' entries come from one arena that goes with the index: a read adds one entry per item
  // to each table, and a dropped index (or document) then gives them back at once, not one by one.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_map<std::string, std::size_t> by_name{&arena};
  std::pmr::unordered_map<const Item*, std::size_t> by_item{&arena};
  std::size_t size = 0;
  // Set by a rename of an item the index holds.
  std::shared_ptr<bool> stale = std::make_shared<bool>(false);

  explicit NameIndex(std::size_t expected) {
    by_name.reserve(expected);
    by_item.reserve(expected);
  }

  void Hold(const ItemList& items, std::size_t position) {
    by_item.try_emplace(items[position].get(), position);
    HoldName(items, position);
  }

  // The item's name, for an item whose place by_item holds already.
  void HoldName(const ItemList& items, std::size_t position) {
    const Item& item = *items[position];
    by_name.try_emplace(item.name_, position);
    std::erase_if(item.watchers_, [](const std::weak_ptr<bool>& watcher) { return watcher.expired(); });
    item.watchers_.push_back(stale);
  }
};

void NameInterface::NoteNameChange(const std::string& next) const {
  if (watchers_.empty() || next == name_) return;
  for (const auto& watcher : watchers_) {
    if (const auto stale = watcher.lock()) *stale = true;
  }
}

BaseDocument::NameIndex& BaseDocument::Index() const {
  if (index_ && index_->size == items_.size() && !*index_->stale) {
    return *index_;
  }
  // A list reserved ahead (a file being read) is indexed at the size it is going to have, so the
  // tables do not grow by rehashing while it fills.
  auto index = std::make_unique<NameIndex>(std::max(items_.size(), items_.capacity()));
  name_index_work_ += items_.size();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]) index->Hold(items_, i);
  }
  index->size = items_.size();
  index_ = std::move(index);
  ++index_builds_;
  return *index_;
}

void BaseDocument::DropIndex() const { index_.reset(); }

BaseDocument::ItemList& BaseDocument::Items() {
  DropIndex();
  ++revision_;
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
  ++revision_;
  ++other.revision_;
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
  // One look-up: a new item takes its place in the index as it is found missing.
  const auto [held, fresh] = index.by_item.try_emplace(item.get(), items_.size());
  if (fresh) {
    ++revision_;
    items_.push_back(item);
    ++name_index_work_;
    index.HoldName(items_, items_.size() - 1);
    index.size = items_.size();
  } else if (held->second >= items_.size() || items_[held->second] != item) {
    // The list changed behind the index: rebuild it and ask again.
    ++revision_;
    DropIndex();
    name_index_work_ += items_.size();
    const bool found = std::find(items_.begin(), items_.end(), item) != items_.end();
    if (!found) items_.push_back(item);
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
  // Marked, not freed: taking the large tables apart is left to the next look-up, which rebuilds them.
  if (index_) *index_->stale = true;
  items_.erase(found);
  ++revision_;
  // One call per remaining item, whatever the links between them.
  for (const auto& held : items_) {
    if (held) held->DropReferencesTo(*item);
  }
  modified_ = true;
  if (owned) SignalManager::Instance().Broadcast(owned, true);
  if (emits_signals) SignalManager::Instance().ItemDestroyed(item);
}

std::shared_ptr<Item> BaseDocument::FindItem(const std::string& name) const {
  const NameIndex& index = Index();
  ++name_index_work_;
  const auto found = index.by_name.find(name);
  if (found == index.by_name.end()) return nullptr;
  const std::size_t p = found->second;
  if (p < items_.size() && items_[p] && items_[p]->name_ == name) return items_[p];
  // The list changed behind the index: the plain scan decides, and the index is built afresh.
  DropIndex();
  name_index_work_ += items_.size();
  for (const auto& item : items_) {
    if (item && item->name_ == name) return item;
  }
  return nullptr;
}

bool BaseDocument::IsNameUsed(const std::string& name) const { return FindItem(name) != nullptr; }

std::shared_ptr<Item> BaseDocument::HeldItem(const Item* item) const {
  if (!item) return nullptr;
  const NameIndex& index = Index();
  const auto found = index.by_item.find(item);
  if (found == index.by_item.end()) return nullptr;
  if (found->second < items_.size() && items_[found->second].get() == item) return items_[found->second];
  // The list changed behind the index: the plain scan decides, and the index is built afresh.
  DropIndex();
  for (const auto& held : items_) {
    if (held.get() == item) return held;
  }
  return nullptr;
}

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

std::shared_ptr<Item> BaseDocument::MakeItem(const std::shared_ptr<Item>& prototype, const char* where) const {
  if (!prototype) throw InternalError(where);
  std::shared_ptr<Item> item(prototype->Clone());
  if (!item) throw InternalError(where);
  item->Rename(UnusedName(prototype->Type()));
  return item;
}

void BaseDocument::AdoptItem(const std::shared_ptr<Item>& item) {
  AddItem(item);
  if (emits_signals) SignalManager::Instance().ItemCreated(item);
}

std::shared_ptr<Item> BaseDocument::Create(const std::shared_ptr<Item>& prototype) {
  auto item = MakeItem(prototype, "BaseDocument::Create");
  AdoptItem(item);
  return item;
}

std::shared_ptr<Item> BaseDocument::Duplicate(const std::shared_ptr<Item>& original) {
  auto item = MakeItem(original, "BaseDocument::Duplicate");
  AdoptItem(item);
  return item;
}

void BaseDocument::SortItemsByName() {
  DropIndex();
  ++revision_;
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    return (a ? a->Name() : std::string()) < (b ? b->Name() : std::string());
  });
}

void BaseDocument::SortItemsByType() {
  DropIndex();
  ++revision_;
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
