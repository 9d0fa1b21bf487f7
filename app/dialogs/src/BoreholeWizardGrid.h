#pragma once
// The table cells, editors and count boxes that the borehole and action wizards share. A number cell
// holds a double, or nothing when the user emptied it; it shows "-" when empty, else the number to
// six significant digits followed by its unit.

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cstdint>
#include <functional>

namespace Morrowfell::WizardGrid {

// Number cells: a line edit that accepts numbers only; an emptied cell stays empty (read as 0).
class NumberDelegate : public QStyledItemDelegate {
 public:
  NumberDelegate(const QString& unit, QObject* parent);
  QString displayText(const QVariant& value, const QLocale& locale) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  QString unit_;
};

// Cells chosen from a list the form keeps (restricted to its items).
class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(std::function<QStringList()> items, QObject* parent);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  std::function<QStringList()> items_;
};

// Cells holding a set of ticked items as an integer: bit k set when item k + 1 is ticked.
class CheckListDelegate : public QStyledItemDelegate {
 public:
  CheckListDelegate(std::function<QStringList()> items, QObject* parent);
  // The ticked items that the list offers, joined by ", ".
  QString displayText(const QVariant& value, const QLocale& locale) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  // The list drops down below the cell, tall enough for its items.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 private:
  std::function<QStringList()> items_;
};

// A count box: whole numbers, centred, value posted on every keystroke; 0 shows blank when asked.
// Page Up and Page Down step by the large step.
class CountBox : public QSpinBox {
 public:
  CountBox(int minimum, int maximum, int largeStep, bool blankZero, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int large_step_;
};

// A table the wizard sizes itself: no sorting, no moving columns, one cell at a time, Tab and Enter
// move to the next cell.
void SetUpGrid(QTableWidget* grid, const QStringList& captions);
// The buttons that move between the rows of the grid.
QLayout* MakeNavigator(QTableWidget* grid, QWidget* parent);

// Cells.
void SetReadOnly(QTableWidget* grid, int row, int column, const QString& text);
void SetNumber(QTableWidget* grid, int row, int column, double value);
void SetText(QTableWidget* grid, int row, int column, const QString& text);
void SetBits(QTableWidget* grid, int row, int column, std::int32_t bits);
// A number cell's value: an empty cell, or one that is not a number, counts as 0.
double Number(const QTableWidget* grid, int row, int column);
QString Text(const QTableWidget* grid, int row, int column);
std::int32_t Bits(const QTableWidget* grid, int row, int column);
// What the cell shows.
QString DisplayText(const QTableWidget* grid, int row, int column);

// The lines of an explanation as its box shows them. A line that ends in a blank runs on into the next
// one (the box wraps the paragraph to its own width); any other line ends where it ends, indent kept, and
// an empty line stays empty.
QString ExplanationText(const QStringList& lines);
// A plain read-only text below a page's controls.
QWidget* Explanation(const QStringList& lines, QWidget* parent);
// A page: its numbered group holding the controls, then its explanation when there is one.
QWidget* MakePage(const QString& caption, QLayout* controls, const QStringList& explanation, QWidget* parent);
// The picture on the left of a wizard: the program logo, when the product library has it.
QLabel* Picture(QWidget* parent);
// A click on the button runs the handler through the command guard.
void Guarded(QPushButton* button, std::function<void()> handler);

}  // namespace Morrowfell::WizardGrid
