#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <tavml/Numbers.h>
#include <tavml/XMLBase.h>

namespace Morrowfell::XML {

// The base of every writer. Each writer is also a set of Visitor<const X,int> bases.
class Writer : public XMLBase {
 public:
  explicit Writer(ObjectModel& model);

  // Reuses the parent's last child element when it has this name and no "name" attribute (a
  // container), so consecutive items of one family share one container; else appends one.
  Element CreateBranch(Element parent, std::string_view name);

  // The fields of the item being written: each appends its element to the current branch, made in
  // place, and returns it.
  template <int M, int L, int T>
  Element AddQuantity(std::string_view name, const Quantity<M, L, T>& q, const Quantity<M, L, T>& unit) {
    char number[number_text_size];
    const std::string_view value(number, FormatNumber(q.As(unit), number));
    if constexpr (M != 0 || L != 0 || T != 0)
      return AddField(name, {{"value", value}, {"units", unit.UnitName()}});
    else
      return AddField(name, {{"value", value}});
  }

  // A quantity in the base unit of its dimension.
  template <int M, int L, int T>
  Element AddQuantity(std::string_view name, const Quantity<M, L, T>& q) {
    return AddQuantity(name, q, Quantity<M, L, T>(1.0));
  }

  Element AddText(std::string_view name, const std::string& text);
  Element AddValue(std::string_view name, double value);
  Element AddValue(std::string_view name, long long value);
  Element AddValue(std::string_view name, bool value);
  Element AddValue(std::string_view name, const std::string& value);
  Element AddValue(std::string_view name, const char* value) = delete;  // not a bool
  // Any other whole number (int, unsigned, ...) is written as one.
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  Element AddValue(std::string_view name, I value) {
    return AddValue(name, static_cast<long long>(value));
  }
  Element AddAngle(std::string_view name, const Angle& angle);
  Element AddReference(std::string_view name, const std::string& itemName);

  // An option: its index in "value", its text for a human reader.
  Element AddOption(std::string_view name, long long index, const std::string& text);

  // The document element, under which the family containers go.
  Element Root() const;

  // Appends the item's element (and its notes) to the current branch and makes it current.
  Element BeginItem(const Item& item);

  void SaveDocument(const std::filesystem::path& path) const;
  void SaveDocument(std::string& text) const;

 private:
  Element AddField(std::string_view name,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> attributes);
};

}  // namespace Morrowfell::XML
