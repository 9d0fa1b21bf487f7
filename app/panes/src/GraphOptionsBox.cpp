/*
 * Edits a graph's titles, legend and series in a dialog and writes them back only when it is
 * accepted. Each series is a list row whose points are kept as text in texts_ at the same index,
 * so rows and texts must be added and removed together. One editor shows the text of row
 * shown_row_, and a change of row stores that text before showing the next. Execute() fills the
 * widgets, runs the dialog and reads them back; accept() keeps it open while a text does not
 * parse.
 */
#include <panes/GraphOptionsBox.h>

#include <ui/NumberEdit.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {

// One runner serves all boxes; while it is empty, Execute() falls back to exec().
GraphOptionsBox::Runner& CurrentRunner() {
  static GraphOptionsBox::Runner runner;
  return runner;
}

}  // namespace

void GraphOptionsBox::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

GraphOptionsBox::GraphOptionsBox(QWidget* parent) : QDialog(parent) {
  setObjectName("GraphOptionsBox");
  setWindowTitle("Graph Options");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  auto* titles = new QGroupBox("Titles", this);
  auto* form = new QFormLayout(titles);
  title_ = new QLineEdit(titles);
  subtitle_ = new QLineEdit(titles);
  depth_title_ = new QLineEdit(titles);
  value_title_ = new QLineEdit(titles);
  form->addRow("&Title:", title_);
  form->addRow("&Subtitle:", subtitle_);
  form->addRow("&Depth axis:", depth_title_);
  form->addRow("&Value axis:", value_title_);
  legend_ = new QCheckBox("Show the &legend", titles);
  form->addRow(legend_);
  layout->addWidget(titles);

  auto* lines = new QGroupBox("Series", this);
  auto* lines_layout = new QHBoxLayout(lines);
  auto* column = new QVBoxLayout;
  list_ = new QListWidget(lines);
  list_->setObjectName("SeriesList");
  column->addWidget(list_);
  auto* add = new QPushButton("&Add", lines);
  auto* remove = new QPushButton("De&lete", lines);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  column->addLayout(buttons);
  lines_layout->addLayout(column);
  auto* points_column = new QVBoxLayout;
  points_column->addWidget(new QLabel("Points (value and depth, one pair a line):", lines));
  points_ = new QPlainTextEdit(lines);
  points_->setObjectName("PointsEdit");
  points_column->addWidget(points_);
  lines_layout->addLayout(points_column, 1);
  layout->addWidget(lines, 1);

  error_label_ = new QLabel(this);
  error_label_->setStyleSheet("color: #b00000");
  error_label_->hide();
  layout->addWidget(error_label_);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("Cancel", this);
  ok->setDefault(true);
  foot->addWidget(ok);
  foot->addWidget(cancel);
  layout->addLayout(foot);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(add, &QPushButton::clicked, this, [this] { AddSeries(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteSeries(); });
  // The current row has already moved when this runs, so the text still in the editor belongs to
  // shown_row_, not to row.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    StorePoints(shown_row_);
    ShowPoints(row);
  });
  resize(560, 420);
}

GraphOptionsBox::~GraphOptionsBox() = default;

// A row of -1 is ignored, so setting shown_row_ to -1 keeps the editor's text from being stored.
void GraphOptionsBox::StorePoints(int row) {
  if (row >= 0 && row < static_cast<int>(texts_.size())) texts_[row] = points_->toPlainText();
}

void GraphOptionsBox::ShowPoints(int row) {
  shown_row_ = row;
  const bool any = row >= 0 && row < static_cast<int>(texts_.size());
  points_->setPlainText(any ? texts_[row] : QString());
  points_->setEnabled(any);
}

void GraphOptionsBox::AddSeries() {
  StorePoints(shown_row_);
  // The count plus one is only a first try: with "Series 2" and "Series 3" left, n starts at 3, is
  // taken, and becomes 4.
  int n = list_->count() + 1;
  const auto taken = [this](const QString& name) { return !list_->findItems(name, Qt::MatchExactly).isEmpty(); };
  while (taken(QString("Series %1").arg(n))) ++n;
  auto* row = new QListWidgetItem(QString("Series %1").arg(n), list_);
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
  row->setCheckState(Qt::Checked);
  // The text must exist before the row becomes current, or ShowPoints() would find none and
  // disable the editor.
  texts_.emplace_back();
  shown_row_ = -1;
  list_->setCurrentRow(list_->count() - 1);
}

void GraphOptionsBox::DeleteSeries() {
  const int row = list_->currentRow();
  if (row < 0) return;
  // The row's text goes with it; the next row shown must not receive it.
  shown_row_ = -1;
  texts_.erase(texts_.begin() + row);
  // takeItem() gives the row to the caller to delete, and may run the row handler on the way.
  delete list_->takeItem(row);
  // Settles on the row that is current after the removal, whatever the handler showed meanwhile;
  // -1 empties and disables the editor.
  ShowPoints(list_->currentRow());
}

// Reads one pair a line, split at spaces, commas or semicolons: "1.5; 20" gives the fields 1.5 and
// 20, while "1,5 20" gives three and is refused. On failure points stays as it was and reason
// names the line, counted from 1 with blank lines included.
bool GraphOptionsBox::ReadPoints(const QString& text, std::vector<QPointF>& points, QString& reason) {
  static const QRegularExpression separators("[\\s,;]+");
  std::vector<QPointF> read;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList fields = lines[i].trimmed().split(separators, Qt::SkipEmptyParts);
    if (fields.isEmpty()) continue;
    const std::optional<double> x = fields.size() == 2 ? UI::ReadTypedNumber(fields[0]) : std::nullopt;
    const std::optional<double> y = fields.size() == 2 ? UI::ReadTypedNumber(fields[1]) : std::nullopt;
    if (!x || !y) {
      reason = QString("line %1: '%2' is not a value and a depth").arg(i + 1).arg(lines[i].trimmed());
      return false;
    }
    read.emplace_back(*x, *y);
  }
  points = std::move(read);
  return true;
}

// Ten significant digits are kept, so 1234.56789012 is written as 1234.56789 and reads back as
// that.
QString GraphOptionsBox::PointsText(const std::vector<QPointF>& points) {
  QStringList lines;
  for (const QPointF& point : points) {
    lines << QString::number(point.x(), 'g', 10) + " " + QString::number(point.y(), 'g', 10);
  }
  return lines.join('\n');
}

// The first series whose text does not parse is named in the error label and made current, and the
// dialog stays open.
void GraphOptionsBox::accept() {
  StorePoints(shown_row_);
  for (int row = 0; row < list_->count(); ++row) {
    std::vector<QPointF> points;
    QString reason;
    if (!ReadPoints(texts_[row], points, reason)) {
      error_label_->setText(list_->item(row)->text() + ", " + reason);
      error_label_->show();
      list_->setCurrentRow(row);
      return;
    }
  }
  error_label_->hide();
  QDialog::accept();
}

// Returns 1 when accepted and 2 otherwise; in the second case settings is untouched.
int GraphOptionsBox::Execute(GraphSettings& settings) {
  title_->setText(settings.title);
  subtitle_->setText(settings.subtitle);
  depth_title_->setText(settings.depth_title);
  value_title_->setText(settings.value_title);
  legend_->setChecked(settings.legend);
  {
    // Clearing the list could otherwise run the row handler, which would store the editor's text
    // from the previous run.
    const QSignalBlocker quiet(list_);
    list_->clear();
    texts_.clear();
    for (const GraphSeries& series : settings.series) {
      auto* row = new QListWidgetItem(series.name, list_);
      row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
      row->setCheckState(series.visible ? Qt::Checked : Qt::Unchecked);
      texts_.push_back(PointsText(series.points));
    }
  }
  shown_row_ = -1;
  if (list_->count() > 0) {
    list_->setCurrentRow(0);
  } else {
    // An empty list sends no row change, so the editor is emptied and disabled here.
    ShowPoints(-1);
  }
  const int result = CurrentRunner() ? CurrentRunner()(*this) : exec();
  if (result != QDialog::Accepted) return 2;
  // A runner can return Accepted without calling accept(), so the editor's text may not be stored
  // yet.
  StorePoints(shown_row_);
  settings.title = title_->text();
  settings.subtitle = subtitle_->text();
  settings.depth_title = depth_title_->text();
  settings.value_title = value_title_->text();
  settings.legend = legend_->isChecked();
  settings.series.clear();
  for (int row = 0; row < list_->count(); ++row) {
    GraphSeries series;
    series.name = list_->item(row)->text();
    series.visible = list_->item(row)->checkState() == Qt::Checked;
    QString reason;
    ReadPoints(texts_[row], series.points, reason);
    settings.series.push_back(std::move(series));
  }
  return 1;
}

}  // namespace Morrowfell
