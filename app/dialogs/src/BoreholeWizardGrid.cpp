/*
 * Supplies the cells, editors and page parts from which the wizard pages are built. Values live in
 * the table items under the edit role: the Set functions write them, the delegates show and edit
 * them, and Number, Text and Bits read them back with a default for a missing cell. A number stays
 * a full double in its cell and is rounded only for display. The delegates that offer a list fetch
 * it through a function at the moment of use, so they follow changes in the owner's data. Button
 * handlers run through the command guard.
 */
#include "BoreholeWizardGrid.h"

#include <corvale/CorvaleDLL.h>
#include <dialogs/WizardSupport.h>
#include <platform/Resource.h>
#include <services/ResourcePictures.h>
#include <ui/CommandGuard.h>
#include <ui/NumberEdit.h>

#include <morrowfell/Message.h>
#include <morrowfell/Numbers.h>
#include <morrowfell/SignalManager.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Morrowfell::WizardGrid {

namespace {

// A stored 0 is not empty, since it converts to "0"; only a missing value or an empty text counts.
bool IsEmpty(const QVariant& value) { return !value.isValid() || value.toString().isEmpty(); }

// A cell holds a double; a text (from a caller) is read as a typed number.
bool ParseNumber(const QVariant& value, double& number) {
  // Doubles and integers are taken as they are, without a detour through text that could lose
  // digits. On failure the caller's number is left untouched.
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) {
    number = value.toDouble();
    return true;
  }
  const std::optional<double> typed = UI::ReadTypedNumber(value.toString());
  if (typed) number = *typed;
  return typed.has_value();
}

// Creates the item on first use and hands it to the grid, which then owns it. Later loads reuse
// the item, so flags set on it earlier remain.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int column) {
  auto* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem();
    grid->setItem(row, column, item);
  }
  return item;
}

// Enter moves on to the next cell as Tab does.
class EnterMovesOn : public QObject {
 public:
  explicit EnterMovesOn(QTableWidget* grid) : QObject(grid), grid_(grid) {}

  // Returning true swallows the key, so the table does not also act on Enter; other events go on
  // as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // An open editor has the focus and its own Enter; the grid sees Enter only between edits.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        MoveOn();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void MoveOn() {
    const int rows = grid_->rowCount();
    const int columns = grid_->columnCount();
    if (rows == 0 || columns == 0) return;
    // With no current cell both indices are -1, so the row becomes 0 and the column -1 + 1 = 0:
    // the first Enter lands on the first cell.
    int row = std::max(grid_->currentRow(), 0);
    int column = grid_->currentColumn() + 1;
    // Past the last column it wraps to the start of the next row: with 3 columns, (0, 2) leads to
    // (1, 0). On the last row it returns to column 0 of that same row.
    if (column >= columns) {
      column = 0;
      row = row + 1 < rows ? row + 1 : row;
    }
    grid_->setCurrentCell(row, column);
  }

  QTableWidget* grid_;
};

}  // namespace

NumberDelegate::NumberDelegate(const QString& unit, QObject* parent) : QStyledItemDelegate(parent), unit_(unit) {}

// For example 18.123456 with the unit " m" shows as "18.1235 m", and 1234567 as "1.23457e+06 m".
// Text that cannot be read as a number is shown unchanged and without a unit.
QString NumberDelegate::displayText(const QVariant& value, const QLocale& /*locale*/) const {
  if (IsEmpty(value)) return "-";
  double number = 0.0;
  if (!ParseNumber(value, number)) return value.toString();
  return QString::number(number, 'g', 6) + unit_;
}

// The other methods cast the editor to QLineEdit, so whatever is created here has to derive from
// it.
QWidget* NumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                      const QModelIndex& /*index*/) const {
  auto* editor = new UI::NumberEdit(parent);
  editor->setAlignment(Qt::AlignCenter);
  return editor;
}

void NumberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QVariant value = index.data(Qt::EditRole);
  double number = 0.0;
  // The full number, not the six digits the cell shows: leaving the editor must not round the value.
  static_cast<QLineEdit*>(editor)->setText(
      !IsEmpty(value) && ParseNumber(value, number) ? QString::fromStdString(FormatNumber(number)) : QString());
}

// Has three outcomes: blank text empties the cell, a readable number is stored as a double, and
// anything else is reported while the cell stays as it was.
void NumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const QString text = static_cast<QLineEdit*>(editor)->text();
  if (UI::IsBlank(text)) {
    // An invalid variant is what IsEmpty recognises, so the cell then shows "-" and Number reads
    // it as 0.
    model->setData(index, QVariant(), Qt::EditRole);
    return;
  }
  // Text that is not a number ("1,5", a half-typed "1e") is refused by name; the cell keeps its value.
  if (const std::optional<double> number = UI::ReadTypedNumber(text)) {
    model->setData(index, *number, Qt::EditRole);
  } else {
    SignalManager::Instance().Broadcast(new LeafMessage(UI::NotANumberText(text), Message::error), false);
  }
}

ListDelegate::ListDelegate(std::function<QStringList()> items, QObject* parent)
    : QStyledItemDelegate(parent), items_(std::move(items)) {}

// The items are fetched once, when the editor is made, so an editor that stays open keeps the list
// it started with. The activated signal fires on a user's choice and not on setCurrentIndex, so
// filling the editor does not write back. The const_cast is needed because this method is const
// while emitting commitData is not.
QWidget* ListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& /*index*/) const {
  auto* editor = new QComboBox(parent);
  editor->setEditable(false);
  editor->addItems(items_());
  // A choice is written at once, so a drop-down that stays open in its cell needs no leaving.
  QObject::connect(editor, &QComboBox::activated, editor,
                   [this, editor] { emit const_cast<ListDelegate*>(this)->commitData(editor); });
  return editor;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = static_cast<QComboBox*>(editor);
  // A text that is not in the list gives index -1, which leaves the box without a selection.
  box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const auto* box = static_cast<QComboBox*>(editor);
  // With no selection nothing is written, so a cell whose text is not on offer keeps it until the
  // user picks an item.
  if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
}

CheckListDelegate::CheckListDelegate(std::function<QStringList()> items, QObject* parent)
    : QStyledItemDelegate(parent), items_(std::move(items)) {}

// With items A, B and C, the value 5 has bits 0 and 2 set and shows as "A, C". Going through an
// unsigned type keeps bit 31 usable, and the limit of 32 keeps the shift within the width of the
// type.
QString CheckListDelegate::displayText(const QVariant& value, const QLocale& /*locale*/) const {
  const auto bits = static_cast<std::uint32_t>(value.toInt());
  const QStringList items = items_();
  QStringList ticked;
  for (int k = 0; k < items.size() && k < 32; ++k) {
    if (bits & (1u << k)) ticked << items[k];
  }
  return ticked.join(", ");
}

QWidget* CheckListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& /*index*/) const {
  auto* editor = new QListWidget(parent);
  for (const QString& text : items_()) {
    auto* item = new QListWidgetItem(text, editor);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Setting a state is what gives the item its check box; setEditorData then ticks those whose
    // bits are set.
    item->setCheckState(Qt::Unchecked);
  }
  return editor;
}

// Starts at the cell's top edge and grows downwards, showing between 1 and 10 rows; a longer list
// scrolls. With 4 items of 20 pixels and a frame of 1 the height is 4 x 20 + 2 = 82, unless the
// cell itself is taller.
void CheckListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& /*index*/) const {
  const auto* list = static_cast<QListWidget*>(editor);
  const int row_height = list->count() > 0 ? list->sizeHintForRow(0) : option.rect.height();
  const int rows = std::clamp(static_cast<int>(list->count()), 1, 10);
  QRect rect = option.rect;
  rect.setHeight(std::max(option.rect.height(), rows * row_height + 2 * list->frameWidth()));
  editor->setGeometry(rect);
}

void CheckListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* list = static_cast<QListWidget*>(editor);
  const auto bits = static_cast<std::uint32_t>(index.data(Qt::EditRole).toInt());
  for (int k = 0; k < list->count() && k < 32; ++k) {
    list->item(k)->setCheckState(bits & (1u << k) ? Qt::Checked : Qt::Unchecked);
  }
}

// Starts from the stored bits and changes only those that have an item. With 9 stored (bits 0 and
// 3) and three items of which just the second is ticked, bit 0 is cleared, bit 1 set and bit 3
// kept, giving 10.
void CheckListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const auto* list = static_cast<QListWidget*>(editor);
  // Bits of items the list no longer offers are kept as they were.
  auto bits = static_cast<std::uint32_t>(index.data(Qt::EditRole).toInt());
  for (int k = 0; k < list->count() && k < 32; ++k) {
    if (list->item(k)->checkState() == Qt::Checked) {
      bits |= 1u << k;
    } else {
      bits &= ~(1u << k);
    }
  }
  model->setData(index, static_cast<int>(bits), Qt::EditRole);
}

CountBox::CountBox(int minimum, int maximum, int largeStep, bool blankZero, QWidget* parent)
    : QSpinBox(parent), large_step_(largeStep) {
  setRange(minimum, maximum);
  setSingleStep(1);
  setAlignment(Qt::AlignCenter);
  setKeyboardTracking(true);
  // Qt shows this text whenever the value equals the minimum, so the blank stands for 0 only if
  // the range starts at 0. It is a space because an empty text would switch the feature off.
  if (blankZero) setSpecialValueText(" ");
}

// A large step of 0 leaves Page Up and Page Down to QSpinBox. stepBy keeps the result within the
// range.
void CountBox::keyPressEvent(QKeyEvent* event) {
  if (large_step_ > 0 && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
    stepBy(event->key() == Qt::Key_PageUp ? large_step_ : -large_step_);
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void SetUpGrid(QTableWidget* grid, const QStringList& captions) {
  grid->setColumnCount(static_cast<int>(captions.size()));
  grid->setHorizontalHeaderLabels(captions);
  // Callers match rows to their data by position, so the rows must not be reordered.
  grid->setSortingEnabled(false);
  grid->horizontalHeader()->setSectionsMovable(false);
  grid->verticalHeader()->setVisible(false);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setTabKeyNavigation(true);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // The filter is a child of the grid and is deleted with it.
  grid->installEventFilter(new EnterMovesOn(grid));
  // A heading wider than its column would be cut at both ends: each column is at least as wide as its
  // heading, and the grid is wide enough for its columns and a scroll bar.
  QHeaderView* header = grid->horizontalHeader();
  // Starts with the frame and the scroll bar, then adds each column's final width, so a vertical
  // scroll bar does not hide part of the last column.
  int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < grid->columnCount(); ++column) {
    grid->setColumnWidth(column, std::max(header->sectionSizeHint(column), header->defaultSectionSize()));
    width += grid->columnWidth(column);
  }
  grid->setMinimumWidth(width);
}

// Each button carries a function that works out its target row at the moment of the click, because
// the current row and the row count change after the buttons are made. The grid is the
// connection's context, so the connections end with it.
QLayout* MakeNavigator(QTableWidget* grid, QWidget* parent) {
  auto* layout = new QHBoxLayout();
  const auto add = [&](const char* text, const char* tip, std::function<int()> target) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    QObject::connect(button, &QToolButton::clicked, grid, [grid, target] {
      UI::CommandGuard::Run([&] {
        // Needed before the clamp, whose upper bound would be -1 in an empty grid.
        if (grid->rowCount() == 0) return;
        // The clamp stops Previous and Next at the ends: from row 0, Previous asks for -1 and
        // stays on 0. The current column is kept, or becomes 0 when no cell is current.
        const int row = std::clamp(target(), 0, grid->rowCount() - 1);
        grid->setCurrentCell(row, std::max(grid->currentColumn(), 0));
      });
    });
    layout->addWidget(button);
  };
  add("|<", "First row", [] { return 0; });
  add("<", "Previous row", [grid] { return grid->currentRow() - 1; });
  add(">", "Next row", [grid] { return grid->currentRow() + 1; });
  add(">|", "Last row", [grid] { return grid->rowCount() - 1; });
  layout->addStretch();
  return layout;
}

void SetReadOnly(QTableWidget* grid, int row, int column, const QString& text) {
  auto* item = Cell(grid, row, column);
  item->setData(Qt::EditRole, text);
  // Removes the editable flag alone, so the cell can still be selected and passed through with the
  // keys.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void SetNumber(QTableWidget* grid, int row, int column, double value) {
  Cell(grid, row, column)->setData(Qt::EditRole, value);
}

void SetText(QTableWidget* grid, int row, int column, const QString& text) {
  Cell(grid, row, column)->setData(Qt::EditRole, text);
}

void SetBits(QTableWidget* grid, int row, int column, std::int32_t bits) {
  Cell(grid, row, column)->setData(Qt::EditRole, static_cast<int>(bits));
}

// A missing, emptied or unreadable cell gives 0, so callers cannot tell it from a typed 0.
double Number(const QTableWidget* grid, int row, int column) {
  const auto* item = grid->item(row, column);
  if (!item) return 0.0;
  const QVariant value = item->data(Qt::EditRole);
  double number = 0.0;
  if (IsEmpty(value) || !ParseNumber(value, number)) return 0.0;
  return number;
}

QString Text(const QTableWidget* grid, int row, int column) {
  const auto* item = grid->item(row, column);
  return item ? item->data(Qt::EditRole).toString() : QString();
}

std::int32_t Bits(const QTableWidget* grid, int row, int column) {
  const auto* item = grid->item(row, column);
  return item ? static_cast<std::int32_t>(item->data(Qt::EditRole).toInt()) : 0;
}

// Asks the column's delegate for the text, so units, "-" and joined item names come out as on
// screen. A column without its own delegate gives the plain value.
QString DisplayText(const QTableWidget* grid, int row, int column) {
  const auto* item = grid->item(row, column);
  const QVariant value = item ? item->data(Qt::DisplayRole) : QVariant();
  const auto* delegate = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForColumn(column));
  if (delegate) return delegate->displayText(value, QLocale());
  return value.toString();
}

// For "a ", "  b", "  c" the first line ends in a blank, so "b" joins it with a single space and
// loses its indent; "c" starts a new line and keeps its own. The result is "a b", then "  c".
QString ExplanationText(const QStringList& lines) {
  QString text;
  bool runs_on = false;  // the line before ended in a blank
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    const bool ends_in_blank = !line.isEmpty() && line.back().isSpace();
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    if (runs_on && !line.isEmpty()) {
      text += ' ' + line.trimmed();
    } else {
      // A line of its own keeps its indent: the formulas stand indented under their heading.
      if (i > 0) text += '\n';
      text += line;
    }
    // A line made up only of blanks counts as empty and does not run on, so the line after it
    // starts afresh.
    runs_on = ends_in_blank && !line.isEmpty();
  }
  return text;
}

QWidget* Explanation(const QStringList& lines, QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  text->setReadOnly(true);
  // The box wraps each paragraph to its own width; the lines that stand alone keep their own lines.
  text->setPlainText(ExplanationText(lines));
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return text;
}

// The wizard's picture: the program logo, when the product library has it.
QLabel* Picture(QWidget* parent) {
  auto* label = new QLabel(parent);
  try {
    label->setPixmap(ResourcePixmap(BitmapResource(22511, Corvale::CorvaleDLL::Instance())));
  } catch (const std::exception&) {
    // The page goes without its picture.
  }
  label->setAlignment(Qt::AlignTop);
  return label;
}

// A page: its numbered group with the controls, then its explanation. A page without controls (the
// Finish page) holds its explanation in the group rather than under an empty one.
QWidget* MakePage(const QString& caption, QLayout* controls, const QStringList& explanation, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  auto* group = new QGroupBox(caption, page);
  // Installing the layout moves the controls in it under the group, whatever parent they were
  // created with.
  group->setLayout(controls);
  layout->addWidget(group, 1);
  if (explanation.isEmpty()) return page;
  if (controls->isEmpty()) {
    controls->addWidget(Explanation(explanation, group));
  } else {
    layout->addWidget(Explanation(explanation, page));
  }
  return page;
}

// The button is the connection's context and the handler is copied into it, so the handler lasts
// as long as the button does.
void Guarded(QPushButton* button, std::function<void()> handler) {
  QObject::connect(button, &QPushButton::clicked, button, [handler] { UI::CommandGuard::Run(handler); });
}

}  // namespace Morrowfell::WizardGrid
