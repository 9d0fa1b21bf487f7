/*
 * Serves as the common base of the workbook tests. SetUp creates the document and the workbook,
 * which reaches the document through a source function, and connects the two recorders to the
 * SignalManager. A test adds items, calls Open or Select to send the signals the workbook reacts
 * to, and then reads cells with Shown and Checked or edits them with Type and Tick. The recorders
 * keep growing, so a test clears them before the step it wants to count.
 */
#pragma once
// A workbook over an open engineering document, with recorders of the messages and of the items
// announced as changed, and cells read and written through the table's model as the view does.

#include <workbook/TMfWorkbook.h>

#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <engineering/EngineeringDocument.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/Sand.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell::Testing {

class WorkbookDocument : public EngineeringDocument {};

// The severity is the message's own value cast to int. The tests meet 0 for a saved file, 1 for a
// warning, 2 for a refused value or failed save, and 3 for an undrained value typed for a sand.
struct Posted {
  std::string text;
  int severity;
  bool flag;
};

class WorkbookFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    document = std::make_shared<WorkbookDocument>();
    workbook = std::make_unique<TMfWorkbook>();
    // The flag is read at each call, so a test closes the project for the workbook just by setting
    // open to false.
    workbook->SetDocumentSource([this]() -> std::shared_ptr<BaseDocument> { return open ? document : nullptr; });
    messages_connection = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      posted.push_back({message->Text(), static_cast<int>(message->Severity()), flag});
    });
    changed_connection =
        SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr item) { changed.push_back(item); });
  }
  // The workbook goes first, while the document and the flag used by its source function still
  // exist.
  void TearDown() override { workbook.reset(); }

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> item) {
    document->AddItem(item);
    return item;
  }

  // A borehole BH1 of a 2.5 m soil layer L1 (soil Clay 1) over a rigid layer L2, all in the project.
  std::shared_ptr<Borehole> MakeBorehole() {
    auto clay = Add(std::make_shared<Clay>("Clay 1", ""));
    auto borehole = Add(std::make_shared<Borehole>("BH1", ""));
    auto top = Add(std::make_shared<SoilLayer>("L1", ""));
    top->SetThickness(2.5 * SIUnits::m);
    top->SetSoil(clay);
    auto rigid = Add(std::make_shared<RigidLayer>("L2", ""));
    // Layers are appended from the top down, so L1 is row 0 of the borehole sheet and L2 is row 1.
    Borehole::AppendLayer(*borehole, top);
    Borehole::AppendLayer(*borehole, rigid);
    return borehole;
  }

  void Select(const std::shared_ptr<const Item>& item) { SignalManager::Instance().ItemSelected(item); }
  void Open() { SignalManager::Instance().DocumentOpened(document); }

  static QString Shown(TMfGrid* grid, int row, int column) {
    return grid->View()->model()->index(row, column).data().toString();
  }
  static bool Checked(TMfGrid* grid, int row, int column) {
    // A cell without a check state gives an invalid value, which converts to 0 and so reads as not
    // checked.
    return grid->View()->model()->index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  // What the cell's editor commits.
  static bool Type(TMfGrid* grid, int row, int column, const QVariant& text) {
    QAbstractItemModel* model = grid->View()->model();
    const QModelIndex index = model->index(row, column);
    // An edit can be written to every selected row of the column, so the cell is made current
    // first to take over from an earlier selection.
    grid->View()->setCurrentIndex(index);
    return model->setData(index, text, Qt::EditRole);
  }
  static bool Tick(TMfGrid* grid, int row, int column, bool on) {
    QAbstractItemModel* model = grid->View()->model();
    const QModelIndex index = model->index(row, column);
    grid->View()->setCurrentIndex(index);
    return model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }
  static std::vector<std::string> Headers(TMfGrid* grid) {
    std::vector<std::string> headers;
    for (const GridColumn& column : grid->Columns()) headers.push_back(column.caption.toStdString());
    return headers;
  }

  std::shared_ptr<WorkbookDocument> document;
  bool open = true;
  std::unique_ptr<TMfWorkbook> workbook;
  std::vector<Posted> posted;
  std::vector<ItemSignalPtr> changed;
  // Declared after the vectors and so destroyed before them: no signal can reach a recorder whose
  // vector is gone.
  boost::signals2::scoped_connection messages_connection;
  boost::signals2::scoped_connection changed_connection;
};

}  // namespace Morrowfell::Testing
