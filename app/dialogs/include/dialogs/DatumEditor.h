#pragma once
// The datum editor: the plan co-ordinates of a new origin and the level of the new site datum, each
// in its own length unit. On OK every positioned item of the project is moved so that the new
// origin becomes (0, 0), and the level becomes the site datum.

#include <engineering/EngineeringDocument.h>

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Morrowfell {

// The form: three rows of a number and a length unit. A row's tag is the index, in the unit list,
// of the unit in which its number is shown.
class TMfResetDatumBox : public QDialog {
 public:
  enum Row { XRow = 0, YRow, ZRow, NoOfRows };

  TMfResetDatumBox();
  ~TMfResetDatumBox() override;

  // The row's length in metres: 0 for an empty number. A number that cannot be read: an Error
  // naming the row.
  double GetRowLength(int row) const;
  // Shows the length in the row's unit and records that unit in the row's tag.
  void SetRowLength(int row, double metres);
  double GetX() const { return GetRowLength(XRow); }
  double GetY() const { return GetRowLength(YRow); }
  double GetZ() const { return GetRowLength(ZRow); }
  void SetX(double metres) { SetRowLength(XRow, metres); }
  void SetY(double metres) { SetRowLength(YRow, metres); }
  void SetZ(double metres) { SetRowLength(ZRow, metres); }
  // The row's unit was changed: the same length is shown in the new unit.
  void LengthUnitsPropertiesChange(int row);

  // The metres in one unit; 0 for a unit not offered.
  double Metres(const std::string& unit) const;
  QLineEdit* Number(int row) const { return rows_[row].number; }
  QComboBox* Units(int row) const { return rows_[row].units; }
  int Tag(int row) const { return rows_[row].tag; }
  QLabel* NameLabel() const { return name_label_; }
  QPushButton* OKButton() const { return ok_button_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* HelpButton() const { return help_button_; }

 private:
  struct RowControls {
    const char* caption;
    QLineEdit* number;
    QComboBox* units;
    int tag;
  };
  std::map<std::string, double> metres_;
  RowControls rows_[NoOfRows];
  QLabel* name_label_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QPushButton* help_button_;
};

class DatumEditor {
 public:
  // Shows the form and gives its result; the form's own modal loop when none is set (tests fill the
  // form in its place).
  typedef std::function<int(TMfResetDatumBox& form)> Runner;
  static void SetRunner(Runner runner);

  DatumEditor(std::shared_ptr<EngineeringDocument> document, int helpTopic);
  ~DatumEditor();
  DatumEditor(const DatumEditor&) = delete;
  DatumEditor& operator=(const DatumEditor&) = delete;

  // 1 when the datum was reset, 2 when cancelled. When a move or the new level is refused, the
  // items already moved go back, the datum stays, the refusal is broadcast as an error and the
  // result is 2. Without a document: std::invalid_argument "DatumEditor::Execute".
  int Execute();

  class Impl;
  TMfResetDatumBox& Form() const;

 private:
  std::shared_ptr<EngineeringDocument> document_;
  std::shared_ptr<Impl> impl_;
};

}  // namespace Morrowfell
