#pragma once
// The root of every inspector: a visitor that fills the property grid with the rows of one item
// through the typed row helpers below. Each helper wraps the item's getter and setter in adapters
// that translate between the item's value type and the grid's cell value.

#include <inspector/TMfVerticalGrid.h>
#include <inspector/UnitSelector.h>

#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Visitor.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

namespace Morrowfell {

class BaseDocument;

// The image number of each quantity row and its units row.
template <class Q>
constexpr int QuantityImageIndex() {
  if constexpr (std::is_same_v<Q, Quantity<0, 0, 0>>)
    return 13;
  else if constexpr (std::is_same_v<Q, Quantity<0, 1, 0>>)
    return 14;
  else if constexpr (std::is_same_v<Q, Quantity<0, 2, 0>>)
    return 15;
  else if constexpr (std::is_same_v<Q, Quantity<0, 3, 0>>)
    return 16;
  else if constexpr (std::is_same_v<Q, Quantity<0, 4, 0>>)
    return 29;
  else if constexpr (std::is_same_v<Q, Quantity<1, -3, 0>>)
    return 18;
  else if constexpr (std::is_same_v<Q, Quantity<1, 1, -2>>)
    return 20;
  else if constexpr (std::is_same_v<Q, Quantity<1, 0, -2>>)
    return 21;
  else if constexpr (std::is_same_v<Q, Quantity<1, -1, -2>>)
    return 22;
  else if constexpr (std::is_same_v<Q, Quantity<1, -2, -2>>)
    return 19;
  else if constexpr (std::is_same_v<Q, Quantity<1, 2, -2>>)
    return 23;
  else if constexpr (std::is_same_v<Q, Angle>)
    return 17;
  else
    return -1;
}

// Dimensions whose values can be shown read-only.
template <class Q>
inline constexpr bool has_read_only_quantity_row =
    std::is_same_v<Q, Quantity<0, 0, 0>> || std::is_same_v<Q, Quantity<0, 1, 0>> ||
    std::is_same_v<Q, Quantity<0, 2, 0>> || std::is_same_v<Q, Quantity<1, -3, 0>> ||
    std::is_same_v<Q, Quantity<1, 1, -2>> || std::is_same_v<Q, Quantity<1, -1, -2>> ||
    std::is_same_v<Q, Quantity<1, -2, -2>> || std::is_same_v<Q, Quantity<1, 2, -2>>;

class Inspector : public virtual BaseVisitor {
 public:
  typedef std::chrono::year_month_day Date;
  typedef std::function<std::string()> TextGetter;
  typedef std::function<void(const std::string&)> TextSetter;
  typedef std::function<bool()> BoolGetter;
  typedef std::function<void(bool)> BoolSetter;
  typedef std::function<unsigned int()> UnsignedGetter;
  typedef std::function<void(unsigned int)> UnsignedSetter;
  typedef std::function<Date()> DateGetter;
  typedef std::function<void(const Date&)> DateSetter;

  ~Inspector() override;
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  TMfVerticalGrid& Grid() const { return grid_; }
  const BaseDocument& Document() const { return document_; }
  // The strings that hold the display units chosen in this inspector's quantity rows.
  const std::vector<std::shared_ptr<std::string>>& UnitChoices() const { return unit_choices_; }

  // A top-level category row placed directly after the given row (appended when there is none).
  CategoryRow* AddCategoryRow(GridRow* after, const std::string& caption, int image_index);
  // A category row as the last child of the parent, or the last top-level row.
  CategoryRow* AddSubCategoryRow(GridRow* parent, const std::string& caption, int image_index);

  EditorRow* AddReadOnlyTextRow(GridRow* parent, const std::string& caption, const TextGetter& getter);
  EditorRow* AddTextRow(GridRow* parent, const std::string& caption, const TextGetter& getter,
                        const TextSetter& setter);
  EditorRow* AddReadOnlyMemoRow(GridRow* parent, const std::string& caption, const TextGetter& getter);
  EditorRow* AddMemoRow(GridRow* parent, const std::string& caption, const TextGetter& getter,
                        const TextSetter& setter);
  // Offers the choices in the given order; the setter receives the chosen text.
  EditorRow* AddChoiceRow(GridRow* parent, const std::string& caption, const std::vector<std::string>& choices,
                          const TextGetter& getter, const TextSetter& setter);
  EditorRow* AddOptionRow(GridRow* parent, const std::string& caption, const std::vector<std::string>& options,
                          const TextGetter& getter, const TextSetter& setter);
  EditorRow* AddDateRow(GridRow* parent, const std::string& caption, const DateGetter& getter,
                        const DateSetter& setter);
  EditorRow* AddLinkRow(GridRow* parent, const std::string& caption, const TextGetter& getter);
  EditorRow* AddCheckRow(GridRow* parent, const std::string& caption, const BoolGetter& getter,
                         const BoolSetter& setter);
  EditorRow* AddUnsignedRow(GridRow* parent, const std::string& caption, const UnsignedGetter& getter,
                            const UnsignedSetter& setter);

  // A quantity row and its collapsed units row. The value type is the getter's result type; the
  // setter takes a constant reference to it (nullptr for none: the row then takes input and stores
  // nothing).
  template <class Getter, class Setter>
  EditorRow* AddQuantityRow(GridRow* parent, const std::string& caption, Getter getter, Setter setter) {
    using Q = ValueOf<Getter>;
    return QuantityRow<Q>(parent, caption, std::function<Q()>(std::move(getter)),
                          WriteAdapterTarget<Q>(std::move(setter)), nullptr, true);
  }
  // Starts in the given unit instead of the selector's default: stresses only.
  template <class Getter, class Setter, class Q>
  EditorRow* AddQuantityRow(GridRow* parent, const std::string& caption, Getter getter, Setter setter,
                            const Q& initial) {
    static_assert(std::is_same_v<Q, Quantity<1, -1, -2>> && std::is_same_v<ValueOf<Getter>, Q>,
                  "an initial unit is taken for stresses only");
    return QuantityRow<Q>(parent, caption, std::function<Q()>(std::move(getter)),
                          WriteAdapterTarget<Q>(std::move(setter)), &initial, true);
  }
  template <class Getter>
  EditorRow* AddReadOnlyQuantityRow(GridRow* parent, const std::string& caption, Getter getter) {
    using Q = ValueOf<Getter>;
    static_assert(has_read_only_quantity_row<Q>, "no read-only quantity row for this value type");
    return QuantityRow<Q>(parent, caption, std::function<Q()>(std::move(getter)), {}, nullptr, false);
  }
  // Stresses and unit weights only.
  template <class Getter, class Q>
  EditorRow* AddReadOnlyQuantityRow(GridRow* parent, const std::string& caption, Getter getter, const Q& initial) {
    static_assert((std::is_same_v<Q, Quantity<1, -1, -2>> ||
                   std::is_same_v<Q, Quantity<1, -2, -2>>)&&std::is_same_v<ValueOf<Getter>, Q>,
                  "an initial unit is taken for stresses and unit weights only");
    return QuantityRow<Q>(parent, caption, std::function<Q()>(std::move(getter)), {}, &initial, false);
  }

  // The units row under a quantity row: the dimension's unit names, holding this row's choice.
  template <class Q>
  EditorRow* MakeUnitsRow(EditorRow* quantity_row, const std::string& caption, const Q* initial = nullptr);

  // The number shown in a quantity row: the item's value in the unit chosen in its units row.
  template <class Q>
  static QVariant GetRowValue(TMfVerticalGrid& grid, GridRow* row, const UnitSelector<Q>& selector,
                              const std::function<Q()>& getter);
  // Stores an edited number, read in the chosen unit.
  template <class Q>
  static void SetRowValue(TMfVerticalGrid& grid, GridRow* row, const QVariant& value, const UnitSelector<Q>& selector,
                          const std::function<void(const Q&)>& setter);
  // A blank and the chosen unit's name; empty without a units row.
  static QVariant RowUnitText(TMfVerticalGrid& grid, GridRow* row);

  // The shared selector of the dimension, built once and never changed.
  template <class Q>
  static const UnitSelector<Q>& GetUnitSelector() {
    static const UnitSelector<Q> selector;
    return selector;
  }

 protected:
  Inspector(TMfVerticalGrid& grid, const BaseDocument& document);

 private:
  template <class Getter>
  using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

  template <class Q, class Setter>
  static std::function<void(const Q&)> WriteAdapterTarget(Setter setter) {
    if constexpr (std::is_null_pointer_v<Setter>) {
      return {};
    } else {
      return std::function<void(const Q&)>(std::move(setter));
    }
  }

  template <class Q>
  EditorRow* QuantityRow(GridRow* parent, const std::string& caption, std::function<Q()> getter,
                         std::function<void(const Q&)> setter, const Q* initial, bool editable);

  // The unit name read from a quantity row's units row; empty when it has none.
  static bool UnitNameOf(TMfVerticalGrid& grid, GridRow* row, std::string& name);

  TMfVerticalGrid& grid_;
  const BaseDocument& document_;
  std::vector<std::shared_ptr<std::string>> unit_choices_;
};

// ---- quantity rows ----

template <class Q>
EditorRow* Inspector::QuantityRow(GridRow* parent, const std::string& caption, std::function<Q()> getter,
                                  std::function<void(const Q&)> setter, const Q* initial, bool editable) {
  static_assert(is_grid_quantity<Q>, "no quantity row for this value type");
  const UnitSelector<Q>& selector = GetUnitSelector<Q>();
  TMfVerticalGrid* grid = &grid_;
  RowSetter write;
  if (editable) {
    write = [grid, selector, setter](GridRow* row, const QVariant& value) {
      SetRowValue<Q>(*grid, row, value, selector, setter);
    };
  }
  RowGetter read = [grid, selector, getter](GridRow* row) { return GetRowValue<Q>(*grid, row, selector, getter); };
  RowUnitTextGetter unit_text = [grid](GridRow* row) { return RowUnitText(*grid, row); };
  EditorRow* row = grid_.CreateQuantityRow<Q>(parent, caption, QuantityImageIndex<Q>(), unit_text, read, write);
  const std::string units_caption = MorrowfellDLL::Instance().LoadString(1698);
  MakeUnitsRow<Q>(row, units_caption, initial);
  grid_.SetRowExpanded(row, false);
  return row;
}

template <class Q>
EditorRow* Inspector::MakeUnitsRow(EditorRow* quantity_row, const std::string& caption, const Q* initial) {
  const UnitSelector<Q> fresh;
  std::vector<std::string> names;
  for (const auto& unit : fresh.Units()) names.push_back(unit.first);
  std::shared_ptr<std::string> choice;
  if constexpr (std::is_same_v<Q, Angle>) {
    choice = std::make_shared<std::string>(fresh.GetDefaultUnits());
  } else {
    choice = std::make_shared<std::string>(initial ? initial->GetUnits() : fresh.GetDefaultUnits());
  }
  unit_choices_.push_back(choice);
  std::string* held = choice.get();
  RowSetter setter = [held](GridRow*, const QVariant& value) { *held = value.toString().toStdString(); };
  RowGetter getter = [held](GridRow*) { return QVariant(QString::fromStdString(*held)); };
  return grid_.CreateComboRow(quantity_row, caption, QuantityImageIndex<Q>(), names, getter, setter);
}

template <class Q>
QVariant Inspector::GetRowValue(TMfVerticalGrid& grid, GridRow* row, const UnitSelector<Q>& selector,
                                const std::function<Q()>& getter) {
  std::string name;
  const bool has_units_row = UnitNameOf(grid, row, name);
  if constexpr (std::is_same_v<Q, Angle>) {
    const Angle angle = getter();
    if (!has_units_row || name == "°") return QVariant(angle.Radians() * 180.0 / std::numbers::pi);
    return QVariant(angle.Radians());
  } else {
    const Q quantity = getter();
    if (!has_units_row) return QVariant(quantity.ConvertedTo(selector.Find(selector.SIDefaultUnits())).Value());
    const Q unit = selector.Find(name);
    if (unit.Value() > 0) return QVariant(quantity.ConvertedTo(unit).Value());
    return QVariant(quantity.Value());
  }
}

template <class Q>
void Inspector::SetRowValue(TMfVerticalGrid& grid, GridRow* row, const QVariant& value, const UnitSelector<Q>& selector,
                            const std::function<void(const Q&)>& setter) {
  if (!setter) return;
  std::string name;
  const bool has_units_row = UnitNameOf(grid, row, name);
  const double number = value.isNull() ? 0.0 : value.toDouble();
  if constexpr (std::is_same_v<Q, Angle>) {
    if (!has_units_row || name == "°") {
      setter(Angle(number));
    } else {
      setter(Angle(number * 180.0 / std::numbers::pi));
    }
  } else {
    if (!has_units_row) name = selector.SIDefaultUnits();
    setter(Q(number, selector.Find(name)));
  }
}

}  // namespace Morrowfell
