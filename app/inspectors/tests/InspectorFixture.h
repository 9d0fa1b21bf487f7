#pragma once
// A property grid over an open engineering document with the item inspectors registered under their
// items' class names, recorders of the messages and item-changed signals, and the look-ups the
// inspector tests use: rows found by their category and caption, read and written through the grid's
// row model as the view would.

#include <inspectors/ActionInspector.h>
#include <inspectors/AlgorithmInspector.h>
#include <inspectors/BoreholeInspector.h>
#include <inspectors/CalculationInspector.h>
#include <inspectors/DesignStandardInspector.h>
#include <inspectors/FootingInspector.h>
#include <inspectors/GroundInspector.h>
#include <inspectors/InterfaceInspector.h>
#include <inspectors/MaterialInspector.h>
#include <inspectors/ProjectInspector.h>
#include <inspectors/ScenarioInspector.h>
#include <inspectors/SectionInspector.h>
#include <inspectors/SoilInspector.h>
#include <inspectors/SurchargeInspector.h>
#include <inspectors/WaterTableInspector.h>

#include <inspector/InspectorFactory.h>
#include <inspector/PropertyGridModel.h>
#include <inspector/TMfVerticalGrid.h>

#include <engineering/EngineeringDocument.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/Item.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Morrowfell::Testing {

template <class T>
ItemInspector* Create(TMfVerticalGrid& grid, const BaseDocument& document) {
  return new T(grid, document);
}

// Registers the inspector T under the class names of the given item classes.
template <class T, class... Items>
void RegisterInspector() {
  (InspectorFactory::Instance().Register(ClassName(typeid(Items)), &Create<T>), ...);
}

class TestDocument : public EngineeringDocument {};

class InspectorFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> item) {
    document->AddItem(item);
    return item;
  }

  // Selects the item as the project tree does, so the grid builds its rows anew.
  void Select(const std::shared_ptr<const Item>& item) { SignalManager::Instance().ItemSelected(item); }
  // Runs what the grid put off until an edit had returned (a rebuild).
  void Settle() { QCoreApplication::processEvents(); }

  // The captions of the top-level rows, or of the rows under the top-level category of that caption.
  std::vector<std::string> TopLevel() const { return Captions(grid->Model()->Root()); }
  std::vector<std::string> Captions(const std::string& category) const { return Captions(Category(category)); }
  static std::vector<std::string> Captions(const GridRow* parent);

  GridRow* Category(const std::string& caption) const;
  // The nth row of that caption (counted from 0) under the top-level category, searched depth first.
  GridRow* Row(const std::string& category, const std::string& caption, int nth = 0) const;

  QString Shown(const GridRow* row) const;
  bool Write(const GridRow* row, const QVariant& value);
  QStringList Options(const GridRow* row) const;
  static bool ReadOnly(const GridRow* row);
  // Chooses a display unit in the units row of a quantity row.
  void ChooseUnit(const GridRow* row, const QString& unit);

  // One editable row of the shown item: the accepted value (in the row's display unit) reaches the
  // item as the SI value read back; the refused one, when given, leaves it so with one error message.
  struct SetterPath {
    std::string category;
    std::string caption;
    QVariant accepted;
    double si;
    std::function<double()> read;
    QVariant refused = QVariant();
    int nth = 0;
  };
  void ExpectWritesThrough(const std::vector<SetterPath>& paths);

  struct Received {
    std::string text;
    Message::SeverityType severity;
  };

  std::shared_ptr<TestDocument> document;
  std::unique_ptr<TMfVerticalGrid> grid;
  std::vector<Received> messages;
  std::vector<ItemSignalPtr> changed;
  boost::signals2::scoped_connection messages_connection;
  boost::signals2::scoped_connection changed_connection;
};

}  // namespace Morrowfell::Testing
