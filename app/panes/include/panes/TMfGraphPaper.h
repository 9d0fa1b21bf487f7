#pragma once
// The graph paper: a chart of values against depth (depth downwards on the left, the value along the
// top, the legend below, where a click hides or shows a line). It follows the selected item, keeps the
// graph kind the ribbon chooses, and prints, previews and saves the chart as a picture. No calculation of
// this release produces graphs: the lines are those the user enters in the "Graph Options" box.

#include <panes/GraphOptionsBox.h>

#include <ui/PaneCommands.h>

#include <morrowfell/BaseApplication.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QWidget>

#include <memory>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QMenu;
class QPainter;
class QValueAxis;

namespace Morrowfell {

// The chart frame's own commands; each names the action made for it ("PrintAction", ...).
enum class GraphPaperCommand {
  GraphOptionsAction,
  SaveAsAction,
  ShowAllAction,
  ShowNoneAction,
  PrintPreviewAction,
  PrintAction,
  RefreshAction,
  count
};

class TMfGraphPaper : public QWidget {
  Q_OBJECT
 public:
  explicit TMfGraphPaper(QWidget* parent = nullptr);
  ~TMfGraphPaper() override;

  // The application whose open project decides whether printing is possible.
  void SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

  // The kind the main window writes before RefreshGraph (0 load against displacement, 1 Chin plot,
  // 3 to 8 forces and moments, 9 to 12 stresses against depth).
  int graph_kind = 0;
  // The item selected last; empty once it is destroyed or the project closes.
  ItemSignalPtr CurrentItem() const { return current_item_; }
  // No calculation gives a graph yet, so there is nothing to redraw; a failure would become an error
  // message on the message board.
  void RefreshGraph();

  void OnDocumentClosed(BaseDocumentSignalPtr document);
  void OnItemSelected(ItemSignalPtr item);
  void OnItemChanged(ItemSignalPtr item);
  void OnItemDestroyed(ItemSignalPtr item);

  // Enabled while a project is open.
  void PrintActionUpdate(QAction* sender);
  void PrintPreviewActionExecute();
  void PrintActionExecute();
  void ShowAllActionExecute();
  void ShowNoneActionExecute();
  void GraphOptionsActionExecute();
  void SaveAsActionExecute();

  // What the chart shows, and a way to change it as the options box does.
  GraphSettings Settings() const;
  void ApplySettings(const GraphSettings& settings);
  // Writes the chart to the file in the format its extension names (".svg", ".png", ".bmp"); false with
  // the reason when the file cannot be written.
  bool SaveChart(const QString& path, QString& reason);

  QChart* Chart() const { return chart_; }
  QValueAxis* DepthAxis() const { return depth_axis_; }
  QValueAxis* ValueAxis() const { return value_axis_; }
  QLabel* TitleLabel() const { return title_; }
  QMenu* PopupMenu() const { return popup_; }
  QAction* Action(GraphPaperCommand id) const { return actions_[id]; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::shared_ptr<BaseDocument> Document() const;
  void MakeActions();
  void ShowSeries(QLineSeries* series, bool visible);
  void FitAxes();
  void Print(bool preview);
  void PaintChart(QPainter& painter, const QRectF& target);

  std::weak_ptr<const BaseApplication> application_;
  ItemSignalPtr current_item_;
  QLabel* title_;
  QChart* chart_;
  QChartView* view_;
  QValueAxis* depth_axis_;
  QValueAxis* value_axis_;
  QMenu* popup_;
  std::vector<QAction*> print_actions_;
  UI::PaneCommands<GraphPaperCommand> actions_;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Morrowfell
