#include <inspector/GridItemDelegate.h>

#include <inspector/EditorProperties.h>
#include <inspector/PropertyGridModel.h>

#include <ui/NumberEdit.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <climits>

namespace Morrowfell {

namespace {

EditorKind KindOf(const QModelIndex& index) {
  return static_cast<EditorKind>(index.data(PropertyGridModel::EditorKindRole).toInt());
}

void MarkModified(QWidget* editor, bool modified = true) {
  editor->setProperty(GridItemDelegate::modified_property, modified);
}

bool IsModified(const QWidget* editor) { return editor->property(GridItemDelegate::modified_property).toBool(); }

// A calendar day with a Today button; it offers neither Clear nor a time.
class DateEditor : public QWidget {
 public:
  explicit DateEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit = new QDateEdit(this);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setMinimumDate(QDate(1400, 1, 1));
    edit->setMaximumDate(QDate(9999, 12, 31));
    today = new QToolButton(this);
    today->setText(QStringLiteral("Today"));
    today->setObjectName(QStringLiteral("TodayButton"));
    layout->addWidget(edit, 1);
    layout->addWidget(today);
    setFocusProxy(edit);
    connect(today, &QToolButton::clicked, this, [this] { edit->setDate(QDate::currentDate()); });
  }
  QDateEdit* edit;
  QToolButton* today;
};

// One option per name, side by side in one line.
class RadioGroupEditor : public QWidget {
 public:
  RadioGroupEditor(QWidget* parent, const QStringList& names) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    group = new QButtonGroup(this);
    for (int i = 0; i < names.size(); ++i) {
      auto* button = new QRadioButton(names[i], this);
      group->addButton(button, i);
      layout->addWidget(button);
    }
    layout->addStretch(1);
    setAutoFillBackground(true);
  }
  QButtonGroup* group;
};

}  // namespace

GridItemDelegate::GridItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void GridItemDelegate::CommitAndClose(QWidget* editor) const {
  auto* self = const_cast<GridItemDelegate*>(this);
  emit self->commitData(editor);
  emit self->closeEditor(editor);
}

bool GridItemDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(watched);
  if (editor && event->type() == QEvent::KeyPress && !qobject_cast<QPlainTextEdit*>(editor)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (!index.isValid() || index.column() != 1 || index.data(PropertyGridModel::IsCategoryRole).toBool()) {
    return nullptr;
  }
  QWidget* editor = nullptr;
  switch (KindOf(index)) {
    case EditorKind::Text: {
      auto* line = new QLineEdit(parent);
      connect(line, &QLineEdit::textEdited, line, [line] { MarkModified(line); });
      editor = line;
      break;
    }
    case EditorKind::Blob: {
      auto* text = new QPlainTextEdit(parent);
      connect(text, &QPlainTextEdit::textChanged, text, [text] { MarkModified(text); });
      editor = text;
      break;
    }
    case EditorKind::Calc: {
      auto* line = new UI::NumberEdit(parent);
      line->setAlignment(Qt::AlignCenter);
      connect(line, &QLineEdit::textEdited, line, [line] { MarkModified(line); });
      editor = line;
      break;
    }
    case EditorKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      combo->addItems(index.data(PropertyGridModel::ItemsRole).toStringList());
      connect(combo, &QComboBox::activated, this, [this, combo] {
        MarkModified(combo);
        CommitAndClose(combo);
      });
      editor = combo;
      break;
    }
    case EditorKind::RadioGroup: {
      auto* radio = new RadioGroupEditor(parent, index.data(PropertyGridModel::ItemsRole).toStringList());
      connect(radio->group, &QButtonGroup::idClicked, this, [this, radio] {
        MarkModified(radio);
        CommitAndClose(radio);
      });
      editor = radio;
      break;
    }
    case EditorKind::Date: {
      auto* date = new DateEditor(parent);
      connect(date->edit, &QDateEdit::dateChanged, date, [date] { MarkModified(date); });
      editor = date;
      break;
    }
    case EditorKind::Spin: {
      auto* spin = new QSpinBox(parent);
      spin->setRange(0, INT_MAX);
      spin->setSingleStep(1);
      spin->setAlignment(Qt::AlignCenter);
      connect(spin, &QSpinBox::valueChanged, spin, [spin] { MarkModified(spin); });
      editor = spin;
      break;
    }
    case EditorKind::CheckBox:
    case EditorKind::HyperLink: return nullptr;
  }
  MarkModified(editor, false);
  return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QVariant value = index.data(Qt::EditRole);
  switch (KindOf(index)) {
    case EditorKind::Text: static_cast<QLineEdit*>(editor)->setText(value.toString()); break;
    case EditorKind::Blob: static_cast<QPlainTextEdit*>(editor)->setPlainText(value.toString()); break;
    case EditorKind::Calc: {
      bool ok = false;
      const double number = value.toDouble(&ok);
      static_cast<QLineEdit*>(editor)->setText(ok && value.typeId() != QMetaType::QString ? FullNumberText(number)
                                                                                          : QString());
      break;
    }
    case EditorKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(editor);
      combo->setCurrentIndex(combo->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
      break;
    }
    case EditorKind::RadioGroup: {
      auto* radio = static_cast<RadioGroupEditor*>(editor);
      const QStringList names = index.data(PropertyGridModel::ItemsRole).toStringList();
      const int chosen = static_cast<int>(names.indexOf(value.toString()));
      if (QAbstractButton* button = radio->group->button(chosen)) button->setChecked(true);
      break;
    }
    case EditorKind::Date:
      if (value.typeId() == QMetaType::QDate) static_cast<DateEditor*>(editor)->edit->setDate(value.toDate());
      break;
    case EditorKind::Spin:
      static_cast<QSpinBox*>(editor)->setValue(static_cast<int>(qMin<qulonglong>(value.toULongLong(), INT_MAX)));
      break;
    case EditorKind::CheckBox:
    case EditorKind::HyperLink: break;
  }
  MarkModified(editor, false);
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (!IsModified(editor)) return;
  // The value is written once; leaving the editor afterwards writes nothing more.
  MarkModified(editor, false);
  switch (KindOf(index)) {
    case EditorKind::Text: model->setData(index, static_cast<QLineEdit*>(editor)->text()); break;
    case EditorKind::Blob: model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText()); break;
    // The text as typed: the grid reads it as a number, writes zero for an emptied cell and reports
    // any other text as refused.
    case EditorKind::Calc: model->setData(index, static_cast<QLineEdit*>(editor)->text()); break;
    case EditorKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(editor);
      if (combo->currentIndex() >= 0) model->setData(index, combo->currentText());
      break;
    }
    case EditorKind::RadioGroup: {
      auto* radio = static_cast<RadioGroupEditor*>(editor);
      if (QAbstractButton* button = radio->group->checkedButton()) model->setData(index, button->text());
      break;
    }
    case EditorKind::Date: model->setData(index, static_cast<DateEditor*>(editor)->edit->date()); break;
    case EditorKind::Spin: model->setData(index, static_cast<uint>(static_cast<QSpinBox*>(editor)->value())); break;
    case EditorKind::CheckBox:
    case EditorKind::HyperLink: break;
  }
}

void GridItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  QRect rect = option.rect;
  // Several lines of text open below the cell, like a pop-up.
  if (KindOf(index) == EditorKind::Blob) rect.setHeight(qMax(rect.height() * 5, 100));
  editor->setGeometry(rect);
}

QSize GridItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (index.column() == 1 && !index.data(PropertyGridModel::IsCategoryRole).toBool() &&
      KindOf(index) == EditorKind::RadioGroup) {
    size.setHeight(qMax(size.height(), 24));
  }
  return size;
}

}  // namespace Morrowfell
