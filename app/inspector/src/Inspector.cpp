#include <inspector/Inspector.h>

#include <platform/Error.h>

#include <QDate>

#include <utility>

namespace Morrowfell {

namespace {

QVariant TextValue(const Inspector::TextGetter& getter) { return QString::fromStdString(getter()); }

void WriteText(const Inspector::TextSetter& setter, const QVariant& value) {
  if (!setter) return;
  setter(value.isNull() ? std::string() : value.toString().toStdString());
}

RowGetter TextAdapter(const Inspector::TextGetter& getter) {
  return [getter](GridRow*) { return TextValue(getter); };
}

RowSetter TextWriteAdapter(const Inspector::TextSetter& setter) {
  return [setter](GridRow*, const QVariant& value) { WriteText(setter, value); };
}

}  // namespace

Inspector::Inspector(TMfVerticalGrid& grid, const BaseDocument& document) : grid_(grid), document_(document) {}

Inspector::~Inspector() = default;

CategoryRow* Inspector::AddCategoryRow(GridRow* after, const std::string& caption, int image_index) {
  return grid_.CreateCategoryRow(after, caption, image_index);
}

CategoryRow* Inspector::AddSubCategoryRow(GridRow* parent, const std::string& caption, int image_index) {
  return grid_.CreateSubCategoryRow(parent, caption, image_index);
}

EditorRow* Inspector::AddReadOnlyTextRow(GridRow* parent, const std::string& caption, const TextGetter& getter) {
  return grid_.CreateTextRow(parent, caption, 1, TextAdapter(getter), RowSetter());
}

EditorRow* Inspector::AddTextRow(GridRow* parent, const std::string& caption, const TextGetter& getter,
                                 const TextSetter& setter) {
  return grid_.CreateTextRow(parent, caption, 1, TextAdapter(getter), TextWriteAdapter(setter));
}

EditorRow* Inspector::AddReadOnlyMemoRow(GridRow* parent, const std::string& caption, const TextGetter& getter) {
  return grid_.CreateMemoRow(parent, caption, 3, TextAdapter(getter), RowSetter());
}

EditorRow* Inspector::AddMemoRow(GridRow* parent, const std::string& caption, const TextGetter& getter,
                                 const TextSetter& setter) {
  return grid_.CreateMemoRow(parent, caption, 3, TextAdapter(getter), TextWriteAdapter(setter));
}

EditorRow* Inspector::AddChoiceRow(GridRow* parent, const std::string& caption, const std::vector<std::string>& choices,
                                   const TextGetter& getter, const TextSetter& setter) {
  return grid_.CreateComboRow(parent, caption, 9, choices, TextAdapter(getter), TextWriteAdapter(setter));
}

EditorRow* Inspector::AddOptionRow(GridRow* parent, const std::string& caption, const std::vector<std::string>& options,
                                   const TextGetter& getter, const TextSetter& setter) {
  return grid_.CreateRadioGroupRow(parent, caption, 6, options, TextAdapter(getter), TextWriteAdapter(setter));
}

EditorRow* Inspector::AddDateRow(GridRow* parent, const std::string& caption, const DateGetter& getter,
                                 const DateSetter& setter) {
  RowGetter read = [getter](GridRow*) {
    const Date date = getter();
    return QVariant(QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                          static_cast<int>(static_cast<unsigned>(date.day()))));
  };
  RowSetter write = [setter](GridRow*, const QVariant& value) {
    if (!setter) return;
    // A cleared date cell leaves the item's date as it is.
    if (value.isNull()) return;
    const QDate cell = value.toDate();
    const Date date{std::chrono::year(cell.year()), std::chrono::month(static_cast<unsigned>(cell.month())),
                    std::chrono::day(static_cast<unsigned>(cell.day()))};
    if (!cell.isValid() || !date.ok()) throw InvalidArgument("Inspector::AddDateRow");
    setter(date);
  };
  return grid_.CreateDateRow(parent, caption, 10, read, write);
}

EditorRow* Inspector::AddLinkRow(GridRow* parent, const std::string& caption, const TextGetter& getter) {
  return grid_.CreateLinkRow(parent, caption, 12, TextAdapter(getter));
}

EditorRow* Inspector::AddCheckRow(GridRow* parent, const std::string& caption, const BoolGetter& getter,
                                  const BoolSetter& setter) {
  RowGetter read = [getter](GridRow*) { return QVariant(getter()); };
  RowSetter write = [setter](GridRow*, const QVariant& value) {
    if (!setter) return;
    setter(value.isNull() ? false : value.toBool());
  };
  return grid_.CreateCheckRow(parent, caption, 5, std::move(read), std::move(write));
}

EditorRow* Inspector::AddUnsignedRow(GridRow* parent, const std::string& caption, const UnsignedGetter& getter,
                                     const UnsignedSetter& setter) {
  RowGetter read = [getter](GridRow*) { return QVariant(static_cast<uint>(getter())); };
  RowSetter write = [setter](GridRow*, const QVariant& value) {
    if (!setter) return;
    if (value.isNull()) {
      setter(0u);
      return;
    }
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok) throw InvalidArgument("Inspector::AddUnsignedRow");
    setter(number);
  };
  return grid_.CreateSpinRow(parent, caption, 7, read, write);
}

bool Inspector::UnitNameOf(TMfVerticalGrid& grid, GridRow* row, std::string& name) {
  if (!row || row->ChildCount() == 0) return false;
  name = grid.RowValue(row->Child(0)).toString().toStdString();
  return true;
}

QVariant Inspector::RowUnitText(TMfVerticalGrid& grid, GridRow* row) {
  std::string name;
  if (!UnitNameOf(grid, row, name)) return QString();
  return QString::fromStdString(" " + name);
}

}  // namespace Morrowfell
