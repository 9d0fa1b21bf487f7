#pragma once
// A sample item with a property of every row kind, its inspector, and a fixture holding an open
// engineering document, a property grid and recorders of the messages and item-changed signals.

#include <inspector/InspectorFactory.h>
#include <inspector/ItemInspector.h>
#include <inspector/PropertyGridModel.h>
#include <inspector/TMfVerticalGrid.h>

#include <engineering/EngineeringDocument.h>
#include <engineering/ReferencePoints.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeView>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Testing {

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;

// Refuses a negative stress or an empty text with an Error, as the domain items do.
class Sample : public Item {
 public:
  explicit Sample(const std::string& name, std::string kind = "Sample kind", std::string category = "Sample category")
      : Item(name, ""), kind_(std::move(kind)), category_(std::move(category)) {}
  std::string Type() const override { return "Sample"; }
  std::string Kind() const override { return kind_; }
  std::string Category() const override { return category_; }
  BitmapResource CategoryImage(bool large) const override {
    return BitmapResource(1500, MorrowfellDLL::Instance(), large);
  }
  BitmapResource KindImage(bool large) const override { return CategoryImage(large); }
  BitmapResource TypeImage(bool large) const override { return CategoryImage(large); }
  Item* Clone() const override { return new Sample(*this); }
  void Copy(const Item& other) override { *this = dynamic_cast<const Sample&>(other); }

  int Accept(BaseVisitor& visitor) override { return DispatchAccept<Sample>(visitor, *this); }
  int Accept(BaseVisitor& visitor) const override { return DispatchAccept<const Sample>(visitor, *this); }

  std::string label = "first";
  std::string memo = "line 1\nline 2";
  std::string choice = "B";
  std::string option = "Two";
  bool flag = false;
  unsigned count = 3;
  std::chrono::year_month_day date{std::chrono::year(2008), std::chrono::month(1), std::chrono::day(15)};
  double number = 2.5;
  Length breadth = 1.23456 * SIUnits::m;
  Stress strength = 150.0 * SIUnits::kPa;
  Angle angle = Angle(30);
  int label_writes = 0;
  bool getter_fails = false;

  void SetLabel(const std::string& text) {
    if (text.empty()) throw Error("A label is needed");
    label = text;
    ++label_writes;
  }
  void SetStrength(const Stress& value) {
    if (value.SIValue() < 0) throw Error("The strength must not be negative");
    strength = value;
  }
  Length Breadth() const {
    if (getter_fails) throw Error("no breadth");
    return breadth;
  }

 private:
  Sample(const Sample&) = default;
  Sample& operator=(const Sample& other) {
    Rename(other.Name());
    SetNotes(other.Notes());
    label = other.label;
    return *this;
  }
  std::string kind_;
  std::string category_;
};

// Adds one row of every kind under the second category, in this order.
class SampleInspector : public ItemInspector, public Visitor<Sample, int> {
 public:
  SampleInspector(TMfVerticalGrid& grid, const BaseDocument& document) : ItemInspector(grid, document) {}

  int Visit(Sample& item) override {
    const int result = InspectItem(item);
    Sample* s = &item;
    GridRow* parent = SecondCategory();
    rows.push_back(AddTextRow(
        parent, "Label", [s] { return s->label; }, [s](const std::string& text) { s->SetLabel(text); }));
    rows.push_back(AddMemoRow(
        parent, "Memo", [s] { return s->memo; }, [s](const std::string& t) { s->memo = t; }));
    rows.push_back(AddChoiceRow(
        parent, "Choice", {"A", "B", "C"}, [s] { return s->choice; }, [s](const std::string& t) { s->choice = t; }));
    rows.push_back(AddOptionRow(
        parent, "Option", {"One", "Two", "Three"}, [s] { return s->option; },
        [s](const std::string& t) { s->option = t; }));
    rows.push_back(AddCheckRow(
        parent, "Flag", [s] { return s->flag; }, [s](bool b) { s->flag = b; }));
    rows.push_back(AddDateRow(
        parent, "Date", [s] { return s->date; }, [s](const std::chrono::year_month_day& d) { s->date = d; }));
    rows.push_back(AddLinkRow(parent, "Link", [] { return std::string("https://www.example.com"); }));
    rows.push_back(AddUnsignedRow(
        parent, "Count", [s] { return s->count; }, [s](unsigned n) { s->count = n; }));
    rows.push_back(Grid().CreateCalcRow(
        parent, "Number", 0, [s](GridRow*) { return QVariant(s->number); },
        [s](GridRow*, const QVariant& v) { s->number = v.toDouble(); }));
    rows.push_back(AddQuantityRow(
        parent, "Breadth", [s] { return s->Breadth(); }, [s](const Length& b) { s->breadth = b; }));
    rows.push_back(AddQuantityRow(
        parent, "Strength", [s] { return s->strength; }, [s](const Stress& v) { s->SetStrength(v); }));
    rows.push_back(AddQuantityRow(
        parent, "Strength in MPa", [s] { return s->strength; }, [s](const Stress& v) { s->SetStrength(v); },
        SIUnits::MPa));
    rows.push_back(AddReadOnlyQuantityRow(parent, "Read-only strength", [s] { return s->strength; }));
    rows.push_back(AddQuantityRow(
        parent, "Angle", [s] { return s->angle; }, [s](const Angle& a) { s->angle = a; }));
    rows.push_back(AddReadOnlyTextRow(parent, "Fixed", [] { return std::string("fixed"); }));
    rows.push_back(AddTextRow(
        parent, "No setter", [] { return std::string("kept"); }, nullptr));
    return result;
  }

  std::vector<EditorRow*> rows;
};

inline ItemInspector* CreateSampleInspector(TMfVerticalGrid& grid, const BaseDocument& document) {
  return new SampleInspector(grid, document);
}
inline ItemInspector* CreateReferencePointInspector(TMfVerticalGrid& grid, const BaseDocument& document) {
  return new ReferencePointInspector(grid, document);
}
inline ItemInspector* CreateCommonItemInspector(TMfVerticalGrid& grid, const BaseDocument& document) {
  return new CommonItemInspector(grid, document);
}

class ProjectDocument : public EngineeringDocument {};

class GridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InspectorFactory& factory = InspectorFactory::Instance();
    factory.Register("Morrowfell::Testing::Sample", &CreateSampleInspector);
    factory.Register("Morrowfell::OrdnanceDatum", &CreateReferencePointInspector);
    factory.Register("Morrowfell::ObservationPoint", &CreateReferencePointInspector);
    document = std::make_shared<ProjectDocument>();
    grid = std::make_unique<TMfVerticalGrid>();
    grid->SetDocumentSource([this]() -> std::shared_ptr<BaseDocument> { return open ? document : nullptr; });
    messages_connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool) {
      messages.push_back({message->Text(), message->Severity()});
    });
    changed_connection =
        SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr item) { changed.push_back(item); });
  }

  void TearDown() override {
    grid.reset();
    ItemInspector::OtherItemNames().clear();
  }

  std::shared_ptr<Sample> AddSample(const std::string& name) {
    auto item = std::make_shared<Sample>(name);
    document->AddItem(item);
    return item;
  }

  void Select(const std::shared_ptr<const Item>& item) { SignalManager::Instance().ItemSelected(item); }

  SampleInspector& Inspected() { return dynamic_cast<SampleInspector&>(*grid->CurrentInspector()); }

  // The row of that caption among the grid's rows, searched depth first.
  GridRow* Find(const std::string& caption) const {
    std::function<GridRow*(GridRow*)> visit = [&](GridRow* parent) -> GridRow* {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        GridRow* row = parent->Child(i);
        if (row->Caption() == caption) return row;
        if (GridRow* found = visit(row)) return found;
      }
      return nullptr;
    };
    return visit(grid->Model()->Root());
  }

  QModelIndex ValueIndex(const std::string& caption) const { return grid->Model()->IndexOf(Find(caption), 1); }
  QString Shown(const std::string& caption) const { return ValueIndex(caption).data(Qt::DisplayRole).toString(); }
  bool Write(const std::string& caption, const QVariant& value) {
    return grid->Model()->setData(ValueIndex(caption), value, Qt::EditRole);
  }
  // Chooses a unit in the units row of a quantity row.
  void ChooseUnit(const std::string& caption, const QString& unit) {
    GridRow* units = Find(caption)->Child(0);
    grid->Model()->setData(grid->Model()->IndexOf(units, 1), unit, Qt::EditRole);
  }

  struct Received {
    std::string text;
    Message::SeverityType severity;
  };

  bool open = true;
  std::shared_ptr<ProjectDocument> document;
  std::unique_ptr<TMfVerticalGrid> grid;
  std::vector<Received> messages;
  std::vector<ItemSignalPtr> changed;
  boost::signals2::scoped_connection messages_connection;
  boost::signals2::scoped_connection changed_connection;
};

}  // namespace Morrowfell::Testing
