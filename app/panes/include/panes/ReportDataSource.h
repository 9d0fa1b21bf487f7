#pragma once
// A data set of the printable report that its owner feeds record by record: the report engine asks
// it to move to its first and next record, whether it has reached its end and for field values.

#include <QString>
#include <QVariant>

#include <functional>

namespace Morrowfell {

class ReportDataSource {
 public:
  typedef std::function<void(ReportDataSource* sender)> MoveHandler;
  typedef std::function<void(ReportDataSource* sender, bool& eof)> EndHandler;
  typedef std::function<void(const QString& field, QVariant& value)> ValueHandler;

  ReportDataSource(const QString& userName, int tag) : user_name_(userName), tag_(tag) {}
  ReportDataSource(const ReportDataSource&) = delete;
  ReportDataSource& operator=(const ReportDataSource&) = delete;

  // The name by which the template knows the data set.
  QString UserName() const { return user_name_; }
  // The index of the print flag that switches it.
  int Tag() const { return tag_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  MoveHandler on_first;
  MoveHandler on_next;
  // Without one the data set has a single record.
  EndHandler on_check_eof;
  ValueHandler on_get_value;

  void First() {
    if (on_first) on_first(this);
  }
  void Next() {
    if (on_next) on_next(this);
  }
  bool HasEndHandler() const { return static_cast<bool>(on_check_eof); }
  bool Eof() {
    bool eof = true;
    if (on_check_eof) on_check_eof(this, eof);
    return eof;
  }
  // The value of the field for the current record; an invalid variant when the handler leaves it.
  QVariant Value(const QString& field) {
    QVariant value;
    if (on_get_value) on_get_value(field, value);
    return value;
  }

 private:
  QString user_name_;
  int tag_;
  bool enabled_ = true;
};

}  // namespace Morrowfell
