#pragma once

#include <morrowfell/Angle.h>
#include <morrowfell/Item.h>
#include <morrowfell/Quantity.h>
#include <morrowfell/Visitor.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Morrowfell {

// The shared record of display texts: what the last visit of each item wrote, by item name and field
// name. Every family report derives from it virtually, so an object made of several family reports
// holds one record. Items whose class has no family visit reach the catch-all, which records the
// fields every item has.
class Report : public Visitor<const BaseVisitable<int>, int> {
 public:
  Report();
  virtual ~Report();

  // The text recorded for that item and field; "" when either was never recorded. Never throws: the
  // report engine calling it has no use for an error.
  std::string GetDisplayText(const std::string& itemName, const std::string& field) const;

  // An item without a family visit gets its common fields; anything else is not recorded.
  int Visit(const BaseVisitable<int>& visitable) override;

  void Clear();

 protected:
  // Replaces the item's record by its common fields: name, type, kind, category, notes, class and,
  // for a positioned item, x, y and depth.
  void BeginItem(const Item& item);
  void Record(const Item& item, const std::string& field, const std::string& text);
  // Records "-" when the getter throws: a value that cannot be worked out is not an error of the report.
  void RecordGuarded(const Item& item, const std::string& field, const std::function<std::string()>& getter);

  // The number in `unit` to 4 significant digits, a blank and the unit's name (no unit for ratios).
  template <int M, int L, int T>
  static std::string Text(const Quantity<M, L, T>& q, const Quantity<M, L, T>& unit) {
    return WithUnit(Text(q.As(unit)), unit.GetUnits());
  }
  static std::string Text(const Angle& angle);                       // degrees, then "°"
  static std::string Text(bool value);                               // "Yes" / "No"
  static std::string Text(double value);                             // 4 significant digits, "." decimal point
  static std::string Text(const std::shared_ptr<const Item>& item);  // its name, "-" when empty
  static std::string Count(std::size_t n);
  // A referenced item's name as its holder gives it: "-" for none.
  static std::string NameOrDash(const std::string& name);

 private:
  static std::string WithUnit(const std::string& number, const std::string& unitName);

  // Looked up for every field of every record a report prints: hashed by item, and an item's few
  // fields side by side, so a large project costs no more per lookup than a small one.
  typedef std::vector<std::pair<std::string, std::string>> Fields;
  std::unordered_map<std::string, Fields> records_;
  // The item asked for last: a report asks every field of a record in a row. The map's entries stay
  // where they are while it grows; Clear forgets it.
  mutable const std::pair<const std::string, Fields>* last_ = nullptr;
};

}  // namespace Morrowfell
