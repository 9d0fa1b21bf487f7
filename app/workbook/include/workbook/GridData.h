#pragma once
// A table's data source over items of class T: one row per item, one getter and (for an editable
// column) one setter per column. Rows are held weakly, so a row whose item the project has destroyed
// reads as empty and is never touched.

#include <workbook/GridDataSource.h>
#include <workbook/TMfGrid.h>

#include <morrowfell/Angle.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

// Reports a value an item refused: an error on the message board, its own entry.
void ReportRefusedValue(const std::string& text);
// The number of a cell value; Error naming the text when it is none.
double CellNumber(const QVariant& value);

template <class T>
class GridData : public GridDataSource {
 public:
  typedef std::function<QVariant(const T&)> Getter;
  typedef std::function<void(T&, const QVariant&)> Setter;

  explicit GridData(TMfGrid* grid) : GridDataSource(grid) {}

  Getter FindGetter(int column) const {
    const auto found = getters.find(column);
    return found == getters.end() ? Getter() : found->second;
  }
  Setter FindSetter(int column) const {
    const auto found = setters.find(column);
    return found == setters.end() ? Setter() : found->second;
  }

  int AddTextColumn(GridCategory* category, const std::string& caption, Getter getter, Setter setter, bool visible) {
    return Store(grid->CreateTextColumn(category, caption, !setter, visible), getter, setter);
  }
  int AddQuantityColumn(GridCategory* category, const std::string& caption, const std::string& units, Getter getter,
                        Setter setter, bool visible) {
    const std::string header = caption + "\n(" + units + ")";
    return Store(grid->CreateQuantityColumn(category, header, caption, !setter, visible), getter, setter);
  }
  int AddCheckColumn(GridCategory* category, const std::string& caption, Getter getter, Setter setter, bool visible) {
    return Store(grid->CreateCheckColumn(category, caption, !setter, visible), getter, setter);
  }

  int RecordCount() const override { return static_cast<int>(items.size()); }

  QVariant GetValue(int record, int column) const override {
    const std::shared_ptr<T> item = Row(record);
    if (!item) return QVariant();
    const Getter getter = FindGetter(column);
    if (!getter) return QVariant(0);
    return getter(*item);
  }

  // One setter call and one change announcement per write, also when the item refused the value.
  void SetValue(int record, int column, const QVariant& value) override {
    const Setter setter = FindSetter(column);
    const std::shared_ptr<T> item = Row(record);
    if (!setter || !item) return;
    setter(*item, value);
    item->SignalItemChanged();
  }

  std::shared_ptr<T> Row(int record) const {
    if (record < 0 || record >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(record)].lock();
  }

 protected:
  std::vector<std::weak_ptr<T>> items;
  std::map<int, Getter> getters;
  std::map<int, Setter> setters;

 private:
  int Store(int column, const Getter& getter, const Setter& setter) {
    getters.insert({column, getter});
    if (setter) setters.insert({column, setter});
    return column;
  }
};

// Cell adapters: each binds an accessor of the row's item (or of a base class of it).

template <class C>
auto GetTextValue(std::string (C::*member)() const) {
  return [member](const C& item) { return QVariant(QString::fromStdString((item.*member)())); };
}

template <class C>
auto SetTextValue(void (C::*member)(const std::string&)) {
  return [member](C& item, const QVariant& value) {
    try {
      (item.*member)(value.toString().toStdString());
    } catch (const Error& e) {
      ReportRefusedValue(e.what());
    }
  };
}

// Renames keeping every name in the project unique: a name in use or an empty one is refused.
inline auto SetUniqueNameValue(std::weak_ptr<const BaseDocument> document) {
  return [document](Item& item, const QVariant& value) {
    try {
      const auto held = document.lock();
      item.UniqueRename(value.toString().toStdString(), held ? held->OtherNames(&item) : std::vector<std::string>());
    } catch (const Error& e) {
      ReportRefusedValue(e.what());
    }
  };
}

template <class C, class Q>
auto GetQuantityValue(Q (C::*member)() const, Q unit) {
  return [member, unit](const C& item) -> QVariant {
    try {
      return (item.*member)().ConvertedTo(unit).Value();
    } catch (const Error&) {
      return QString("-");
    }
  };
}

template <class C, class Q>
auto SetQuantityValue(void (C::*member)(const Q&), Q unit) {
  return [member, unit](C& item, const QVariant& value) {
    try {
      (item.*member)(CellNumber(value) * unit);
    } catch (const Error& e) {
      ReportRefusedValue(e.what());
    }
  };
}

template <class C>
auto GetAngleValue(Angle (C::*member)() const) {
  return [member](const C& item) { return QVariant((item.*member)().Degrees()); };
}

template <class C>
auto SetAngleValue(void (C::*member)(const Angle&)) {
  return [member](C& item, const QVariant& value) {
    try {
      (item.*member)(Angle(CellNumber(value)));
    } catch (const Error& e) {
      ReportRefusedValue(e.what());
    }
  };
}

template <class C>
auto GetFlagValue(bool (C::*member)() const) {
  return [member](const C& item) { return QVariant((item.*member)()); };
}

template <class C>
auto SetFlagValue(void (C::*member)(bool)) {
  return [member](C& item, const QVariant& value) {
    try {
      (item.*member)(value.toBool());
    } catch (const Error& e) {
      ReportRefusedValue(e.what());
    }
  };
}

// A value of a derived class: "-" for rows of any other class.
template <class Base, class T, class Q>
std::function<QVariant(const T&)> GetDerived(Q (Base::*member)() const, Q unit) {
  const auto get = GetQuantityValue(member, unit);
  return [get](const T& item) -> QVariant {
    const auto* derived = dynamic_cast<const Base*>(&item);
    return derived ? get(*derived) : QVariant(QString("-"));
  };
}

template <class Base, class T, class Q>
std::function<void(T&, const QVariant&)> SetDerived(void (Base::*member)(const Q&), Q unit) {
  const auto set = SetQuantityValue(member, unit);
  return [set](T& item, const QVariant& value) {
    if (auto* derived = dynamic_cast<Base*>(&item)) {
      set(*derived, value);
    } else {
      SignalManager::Instance().Broadcast(new LeafMessage("SetDerived<Base,Type,Units>", 3), false);
    }
  };
}

}  // namespace Morrowfell
