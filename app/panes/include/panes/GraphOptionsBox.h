#pragma once
// The "Graph Options" box: the chart's titles, its legend and its lines, each line a name, whether it
// is shown and its points (a value and a depth per line of text). Execute gives 1 for OK, 2 for Cancel;
// OK is refused, with the reason shown in the box, while a line's points cannot be read.

#include <QDialog>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Morrowfell {

struct GraphSeries {
  QString name;
  bool visible = true;
  // x the value, y the depth.
  std::vector<QPointF> points;
};

struct GraphSettings {
  QString title;
  QString subtitle;
  QString depth_title;
  QString value_title;
  bool legend = true;
  std::vector<GraphSeries> series;
};

class GraphOptionsBox : public QDialog {
 public:
  // Shows the box and gives its result; tests answer in its place (an empty runner restores it).
  typedef std::function<int(GraphOptionsBox& box)> Runner;
  static void SetRunner(Runner runner);

  explicit GraphOptionsBox(QWidget* parent = nullptr);
  ~GraphOptionsBox() override;

  // Shows the settings; on OK they hold what the box shows.
  int Execute(GraphSettings& settings);

  // "value depth" pairs, one a line, separated by spaces, a comma or a semicolon; blank lines skipped.
  // False with the reason when a line is not two numbers.
  static bool ReadPoints(const QString& text, std::vector<QPointF>& points, QString& reason);
  static QString PointsText(const std::vector<QPointF>& points);

  void accept() override;
  // A new line named "Series <n>", selected.
  void AddSeries();
  void DeleteSeries();

  QLineEdit* TitleEdit() const { return title_; }
  QLineEdit* SubtitleEdit() const { return subtitle_; }
  QLineEdit* DepthTitleEdit() const { return depth_title_; }
  QLineEdit* ValueTitleEdit() const { return value_title_; }
  QCheckBox* LegendCheckBox() const { return legend_; }
  // One row a line, ticked while it is shown; the row's text is its name.
  QListWidget* SeriesList() const { return list_; }
  QPlainTextEdit* PointsEdit() const { return points_; }
  QLabel* ErrorLabel() const { return error_label_; }

 private:
  void StorePoints(int row);
  void ShowPoints(int row);

  QLineEdit* title_;
  QLineEdit* subtitle_;
  QLineEdit* depth_title_;
  QLineEdit* value_title_;
  QCheckBox* legend_;
  QListWidget* list_;
  QPlainTextEdit* points_;
  QLabel* error_label_;
  // The points text of each row while the box is open.
  std::vector<QString> texts_;
  int shown_row_ = -1;
};

}  // namespace Morrowfell
