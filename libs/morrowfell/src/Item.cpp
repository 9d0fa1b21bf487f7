#include <morrowfell/Item.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Names.h>
#include <morrowfell/SignalManager.h>

#include <platform/Error.h>

#include <algorithm>

namespace Morrowfell {

void Item::DropReferencesTo(const Item& /*gone*/) {}

void NameInterface::Rename(const std::string& name) {
  NoteNameChange(name);
  name_ = name;
}

NameInterface& NameInterface::operator=(const NameInterface& other) {
  if (this != &other) Rename(other.name_);
  return *this;
}

void NameInterface::UniqueRename(const std::string& name, const std::vector<std::string>& others) {
  if (const std::string fault = NameFault(name); !fault.empty()) throw Error(fault);
  if (std::find(others.begin(), others.end(), name) != others.end()) {
    throw Error(MorrowfellDLL::Instance().LoadString(1509)).Replace("<Name/>", name);
  }
  Rename(name);
}

CursorResource DragDropInterface::DroppingCursor() const { return CursorResource(1500, MorrowfellDLL::Instance()); }
CursorResource DragDropInterface::CopyingCursor() const { return CursorResource(1501, MorrowfellDLL::Instance()); }
CursorResource DragDropInterface::NoDroppingCursor() const { return CursorResource(1502, MorrowfellDLL::Instance()); }

Item::Item() = default;

Item::Item(const std::string& name, const std::string& notes) : NameInterface(name), NotesInterface(notes) {}

Item::Item(const Item& other)
    : TypeInterface(),
      BitmapInterface(),
      NameInterface(other),
      NotesInterface(other),
      DragDropInterface(),
      ValidationInterface(),
      BaseCloneable<Item>(),
      BaseCopyable<Item>(),
      BaseVisitable<int>(),
      Component<Item>(),
      std::enable_shared_from_this<Item>() {}

Item::~Item() = default;

std::string Item::DefaultName() const { return Type(); }

void Item::SignalItemChanged() const {
  if (auto self = weak_from_this().lock()) SignalManager::Instance().ItemChanged(self);
}

Item& Item::operator=(const Item& other) {
  NameInterface::operator=(other);
  NotesInterface::operator=(other);
  return *this;
}

}  // namespace Morrowfell
