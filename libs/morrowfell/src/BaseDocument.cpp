#include <morrowfell/BaseDocument.h>

#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>

#include <algorithm>
#include <utility>

namespace Morrowfell {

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
  if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(std::move(item));
  modified_ = true;
  if (owned) SignalManager::Instance().Broadcast(owned, true);
}

void BaseDocument::RemoveItem(std::shared_ptr<Item> item) { RemoveItem(std::move(item), nullptr, nullptr); }

void BaseDocument::RemoveItem(std::shared_ptr<Item> item, std::shared_ptr<BaseApplication> /*application*/,
                              Message* message) {
  std::shared_ptr<Message> owned(message);
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (!item || found == items_.end()) return;
  items_.erase(found);
  modified_ = true;
  if (owned) SignalManager::Instance().Broadcast(owned, true);
  if (emits_signals) SignalManager::Instance().ItemDestroyed(item);
}

std::shared_ptr<Item> BaseDocument::FindItem(const std::string& name) const {
  for (const auto& item : items_) {
    if (item && item->Name() == name) return item;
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
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    return (a ? a->Name() : std::string()) < (b ? b->Name() : std::string());
  });
}

void BaseDocument::SortItemsByType() {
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
