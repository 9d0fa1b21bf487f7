#pragma once
// The soil table of the Soils sheet: every soil of the project in the project's order, in fixed SI
// units. The undrained columns belong to cohesive soils; other soils show "-" there.

#include <workbook/GridData.h>

#include <soils/Soil.h>

#include <boost/signals2/connection.hpp>

namespace Morrowfell {

class SoilGridData : public GridData<Soil> {
 public:
  SoilGridData(TMfGrid* grid, std::weak_ptr<const BaseDocument> document);
  ~SoilGridData() override;

  // Rebuilds the rows; the caller tells the table.
  void LoadSoils();
  void OnDocumentClosed();
  // A soil changed, appeared or went: the rows are rebuilt.
  void OnItemChanged(const ItemSignalPtr& item);
  void OnItemDestroyed(const ItemSignalPtr& item);

 private:
  boost::signals2::scoped_connection documentClosedConnection;
  boost::signals2::scoped_connection itemChangedConnection;
  boost::signals2::scoped_connection itemCreatedConnection;
  boost::signals2::scoped_connection itemDestroyedConnection;
  std::weak_ptr<const BaseDocument> document;
};

}  // namespace Morrowfell
