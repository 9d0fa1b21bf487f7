#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <morrowfell/Angle.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <tavml/XMLBase.h>

namespace Morrowfell::XML {

// The base of every reader. Each reader is also a set of Visitor<X,int> bases.
class Reader : public XMLBase {
 public:
  Reader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);

  void LoadDocument(const std::filesystem::path& path);
  void LoadDocument(const char* data, int size);

  // Reads every item element below the element that rootPath selects into the document, in
  // file order; returns 1.
  int Visit(const std::string& rootPath, BaseDocument& document);

  // A child element of the branch with the attributes the readers ask for, each found in one pass
  // over its attributes (null when absent).
  struct FieldEntry {
    NamedElement field;
    const char* value = nullptr;
    const char* units = nullptr;  // "units", else "unit"
    const char* ref = nullptr;
    bool named = false;  // it has a "name": an item, never a field
  };
  // Called by Visit after each item with the number of items read so far, the element, the item
  // read from it and the element's children as the reader took them: a long read shows how far it
  // has come, and what the item did not take is found.
  using ItemRead = std::function<void(std::size_t read, const Element& element, const Item& item,
                                      const std::vector<FieldEntry>& fields)>;
  void OnItemRead(ItemRead listener);

  // Creates the item of the element, names it and lets it accept this reader.
  std::shared_ptr<Item> ReadItem(Element element);

  // Default: a clone of the prototype whose class name (without namespaces) is the element's name.
  virtual std::shared_ptr<Item> CreateItem(const std::string& elementName);

  // A pure number. Of the attribute "value" the field's units are honoured as a quantity's are: a
  // dimensionless unit ("%") converts, any other is refused.
  double SelectDouble(std::string_view elementName, std::string_view attribute) const;
  std::string SelectString(std::string_view elementName) const;

  // A quantity the item cannot do without: the field must be there. Its units convert as in
  // TrySelectQuantity.
  template <int M, int L, int T>
  Quantity<M, L, T> SelectQuantity(std::string_view name) const {
    Quantity<M, L, T> out;
    if (!TrySelectQuantity(name, out)) MissingField(name);
    return out;
  }

  // False when the element is absent, so the property keeps its constructor value. A number without
  // units is in SI units; known units are converted and any other unit is refused.
  template <int M, int L, int T>
  bool TrySelectQuantity(std::string_view name, Quantity<M, L, T>& out) const {
    double number = 0;
    std::optional<std::string> units;
    if (!FieldNumber(name, number, units)) return false;
    if (!units) {
      out = Quantity<M, L, T>(number);
      return true;
    }
    const std::optional<Quantity<M, L, T>> unit = FindUnit<M, L, T>(*units);
    if (!unit) UnknownUnit(name, *units);
    out = Quantity<M, L, T>(number * unit->SIValue());
    return true;
  }
  bool TrySelectAngle(std::string_view name, Angle& out) const;
  bool TrySelectBool(std::string_view name, bool& out) const;
  bool TrySelectInteger(std::string_view name, long long& out) const;
  // A whole number that is not negative, for the unsigned setters (which check their own ranges).
  bool TrySelectUnsigned(std::string_view name, unsigned& out) const;
  bool TrySelectDouble(std::string_view name, double& out) const;
  bool TrySelectText(std::string_view name, std::string& out) const;
  bool TrySelectValue(std::string_view name, std::string& out) const;
  std::vector<std::string> SelectReferences(std::string_view name) const;

  // The item that the element's "ref" names, cast to T; empty when the element is absent. A
  // reference to an item that the document does not hold, or to one of another class, is an error.
  template <class T>
  std::shared_ptr<T> FindReferenced(std::string_view elementName) const {
    const FieldEntry* field = FindField(elementName);
    if (!field) return {};
    return Resolve<T>(elementName, field->ref ? field->ref : "");
  }

  // Every item the elements of that name refer to, in order.
  template <class T>
  std::vector<std::shared_ptr<T>> FindAllReferenced(std::string_view elementName) const {
    std::vector<std::shared_ptr<T>> result;
    for (const std::string& name : SelectReferences(elementName)) result.push_back(Resolve<T>(elementName, name));
    return result;
  }

  std::shared_ptr<BaseDocument> GetDocument() const;
  std::filesystem::path GetPath() const;

  // Refuses an option index that the item does not know.
  [[noreturn]] void NotAnOption(std::string_view name, const std::string& value) const;

  // The option index of the field (its "value"), checked against [0, end); false when absent.
  bool TrySelectOption(std::string_view name, int end, int& out) const;

 protected:
  // The number and the units of the field's "value" attribute; false when the field is absent.
  bool FieldNumber(std::string_view name, double& number, std::optional<std::string>& units) const;
  // Names the file being read, when there is one.
  [[noreturn]] void UnknownUnit(std::string_view name, const std::string& units) const;
  [[noreturn]] void MissingField(std::string_view name) const;
  // The first child element of that name of the element being read; null when none. No copy of
  // the name: fields are looked up many times per item.
  Element FieldNode(std::string_view name) const;
  // The name of the item being read, for messages.
  std::string ItemName() const;
  // How a message names a field: with the item it belongs to when there is one ("'Pad.breadth' in
  // 'Pad'").
  std::string FieldText(std::string_view name) const;
  // Refuses the field's value with the text of that number, which names the value and the field.
  [[noreturn]] void BadValue(int text, std::string_view name, const std::string& value) const;
  // The number of the field's value; a text that is no number, or one out of a double's range, is
  // refused.
  double NumberOf(const char* value, std::string_view name) const;
  // Whether an item of that name comes after the item being read, where the reader meets it only
  // later.
  bool ComesLater(const std::string& itemName) const;
  std::shared_ptr<Item> FindItemNamed(std::string_view elementName, const std::string& itemName) const;
  [[noreturn]] void WrongKind(std::string_view elementName, const std::string& itemName) const;

  template <class T>
  std::shared_ptr<T> Resolve(std::string_view elementName, const std::string& itemName) const {
    std::shared_ptr<T> result = std::dynamic_pointer_cast<T>(FindItemNamed(elementName, itemName));
    if (!result) WrongKind(elementName, itemName);
    return result;
  }

  // The first field of that name of the element being read; null when none.
  const FieldEntry* FindField(std::string_view name) const;

 private:
  // The child elements of the branch, taken once per branch and version of the model: an item's
  // fields are looked up many times.
  const std::vector<FieldEntry>& FieldEntries() const;

  mutable std::vector<NamedElement> children_;
  mutable std::vector<FieldEntry> fields_;
  mutable Element fieldsOf_;
  mutable std::pair<std::uint64_t, std::uint64_t> fieldsAt_{};
  std::shared_ptr<BaseDocument> document_;
  std::filesystem::path path_;
  ItemRead item_read_;
};

}  // namespace Morrowfell::XML
