#pragma once
// What a workbook table reads its rows from: a record count and a value per cell, each cell read and
// written on demand. The table owns its source.

#include <QVariant>

namespace Morrowfell {

class TMfGrid;

class GridDataSource {
 public:
  explicit GridDataSource(TMfGrid* grid) : grid(grid) {}
  virtual ~GridDataSource() = default;
  GridDataSource(const GridDataSource&) = delete;
  GridDataSource& operator=(const GridDataSource&) = delete;

  // The tables hold items of the project: rows are never added or removed through them.
  virtual int AppendRecord() { return -1; }
  virtual int InsertRecord(int /*record*/) { return -1; }
  virtual void DeleteRecord(int /*record*/) { DataChanged(); }

  virtual int RecordCount() const = 0;
  int GetRecordHandle(int row) const { return row; }
  virtual QVariant GetValue(int record, int column) const = 0;
  virtual void SetValue(int record, int column, const QVariant& value) = 0;

 protected:
  // Tells the table to read the record count and every cell again.
  void DataChanged();

  TMfGrid* grid;
};

}  // namespace Morrowfell
