/*
 * Shows line series against a depth axis that grows downwards, under a heading label, and lets the
 * user retitle, hide, print and save the picture. Titles and lines leave the chart as a
 * GraphSettings value through Settings and come back through ApplySettings, which rebuilds the
 * series, their legend clicks and the axis ranges. Printing and saving share PaintChart, so paper
 * and file carry the same drawing. Signals from the hub keep current_item_ in step with the
 * selection, and the handlers that change it then call RefreshGraph.
 */
#include <panes/TMfGraphPaper.h>

#include <dialogs/FileBoxes.h>
#include <services/PrinterPage.h>
#include <services/SavedFiles.h>

#include <morrowfell/Message.h>
#include <tavui/TavUIDLL.h>

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDir>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace Morrowfell {

namespace {

// The flag travels with the message: the message board files a flagged leaf under its latest
// composite when that is the last entry, and gives an unflagged one an entry of its own.
void Report(const std::string& text, int severity, bool flag) {
  SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>(text, severity), flag);
}

// The chart lays its titles out as rich text, where "<Calculation>" would be an unknown tag shown as
// nothing: they are handed over escaped, and read back as typed.
QString ChartText(const QString& typed) { return typed.toHtmlEscaped(); }

// Undoes ChartText, so a title survives the round trip through the chart: "<Depth>" is stored as
// "&lt;Depth&gt;" and read back as "<Depth>". Reading a chart title without this would hand the
// escapes to the options box, and the next ChartText would escape them again.
QString TypedText(const QString& shown) { return QTextDocumentFragment::fromHtml(shown).toPlainText(); }

}  // namespace

TMfGraphPaper::TMfGraphPaper(QWidget* parent) : QWidget(parent) {
  setObjectName("GraphPaper");
  setMinimumSize(120, 100);
  resize(666, 475);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The project's title stands left above the chart, as a heading of the page.
  title_ = new QLabel("<Project>", this);
  title_->setObjectName("ChartTitle");
  title_->setTextFormat(Qt::PlainText);
  title_->setAutoFillBackground(true);
  title_->setBackgroundRole(QPalette::ToolTipBase);
  title_->setForegroundRole(QPalette::ToolTipText);
  title_->setFrameShape(QFrame::Box);
  title_->setStyleSheet("QLabel { border: 1px solid grey; padding: 2px; }");
  layout->addWidget(title_);

  chart_ = new QChart;
  chart_->setTitle(ChartText("<Calculation>"));
  QFont subtitle("Verdana");
  subtitle.setBold(true);
  subtitle.setPixelSize(16);
  chart_->setTitleFont(subtitle);
  chart_->setBackgroundBrush(Qt::white);
  chart_->setTheme(QChart::ChartThemeLight);
  // Applying a theme replaces the background brush and the title font with the theme's own, so
  // both have to be set again after setTheme.
  chart_->setBackgroundBrush(Qt::white);
  chart_->setTitleFont(subtitle);
  depth_axis_ = new QValueAxis;
  depth_axis_->setTitleText(ChartText("<Depth>"));
  // Depth grows downwards, so the smallest value stands at the top of the axis.
  depth_axis_->setReverse(true);
  depth_axis_->setGridLineVisible(false);
  depth_axis_->setRange(0, 1);
  value_axis_ = new QValueAxis;
  value_axis_->setTitleText(ChartText("<Value>"));
  value_axis_->setRange(0, 1);
  // The chart takes ownership of an axis added to it. Both axes stay for the life of the chart,
  // and ApplySettings attaches each new series to them.
  chart_->addAxis(depth_axis_, Qt::AlignLeft);
  chart_->addAxis(value_axis_, Qt::AlignTop);
  QLegend* legend = chart_->legend();
  legend->setAlignment(Qt::AlignBottom);
  legend->setBackgroundVisible(true);
  legend->setBrush(palette().toolTipBase());
  legend->setPen(Qt::NoPen);
  // The view takes ownership of the chart, so chart_ is a plain pointer that is valid as long as
  // the view is.
  view_ = new QChartView(chart_, this);
  view_->setObjectName("Chart");
  view_->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(view_, 1);
  MakeActions();

  auto& hub = SignalManager::Instance();
  // The handles are kept in connections_ because every slot captures this; they must not outlive
  // the pane.
  connections_.emplace_back(
      hub.ConnectToDocumentClosed([this](BaseDocumentSignalPtr document) { OnDocumentClosed(document); }));
  connections_.emplace_back(hub.ConnectToItemSelected([this](ItemSignalPtr item) { OnItemSelected(item); }));
  connections_.emplace_back(hub.ConnectToItemChanged([this](ItemSignalPtr item) { OnItemChanged(item); }));
  connections_.emplace_back(hub.ConnectToItemDestroyed([this](ItemSignalPtr item) { OnItemDestroyed(item); }));
}

TMfGraphPaper::~TMfGraphPaper() {
  // The item is let go first, then the connections from the newest to the oldest, while the other
  // members still exist for a slot to use.
  current_item_.reset();
  while (!connections_.empty()) connections_.pop_back();
}

void TMfGraphPaper::MakeActions() {
  popup_ = new QMenu(this);
  // PANE_COMMAND fills the first two parameters, the id and the object name. Each action is added
  // to the pane itself, since a shortcut works only for an action that belongs to a widget, and is
  // stored in actions_ under its id.
  const auto make = [this](GraphPaperCommand id, const char* name, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    addAction(action);
    actions_.Set(id, action);
    return action;
  };
  auto* options =
      make(PANE_COMMAND(GraphPaperCommand, GraphOptionsAction), "Options...", "Change the graph's titles and lines");
  auto* save = make(PANE_COMMAND(GraphPaperCommand, SaveAsAction), "&Save As...", "Save the graph");
  auto* all = make(PANE_COMMAND(GraphPaperCommand, ShowAllAction), "Show All", "Show every line of the graph");
  auto* none = make(PANE_COMMAND(GraphPaperCommand, ShowNoneAction), "Show None", "Hide every line of the graph");
  auto* preview = make(PANE_COMMAND(GraphPaperCommand, PrintPreviewAction), "Print Pre&view",
                       "Preview the graph as it will be printed");
  auto* print = make(PANE_COMMAND(GraphPaperCommand, PrintAction), "Quick &Print", "Print the graph");
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // The key works while the pane or one of its children, such as the chart view, has the focus,
  // and does not take Ctrl+P from the rest of the window.
  print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  auto* refresh = make(PANE_COMMAND(GraphPaperCommand, RefreshAction), "Re&fresh", "Refresh the graph");
  refresh->setShortcut(QKeySequence(Qt::Key_F5));
  refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The refresh has no work of its own to do here, so the entry is never available.
  refresh->setEnabled(false);
  connect(options, &QAction::triggered, this, [this] { GraphOptionsActionExecute(); });
  connect(save, &QAction::triggered, this, [this] { SaveAsActionExecute(); });
  connect(all, &QAction::triggered, this, [this] { ShowAllActionExecute(); });
  connect(none, &QAction::triggered, this, [this] { ShowNoneActionExecute(); });
  connect(preview, &QAction::triggered, this, [this] { PrintPreviewActionExecute(); });
  connect(print, &QAction::triggered, this, [this] { PrintActionExecute(); });
  print_actions_ = {preview, print};
  popup_->addAction(options);
  popup_->addAction(save);
  popup_->addSeparator();
  popup_->addAction(all);
  popup_->addAction(none);
  popup_->addSeparator();
  popup_->addAction(preview);
  popup_->addAction(print);
  popup_->addSeparator();
  popup_->addAction(refresh);
  // The print entries are brought up to date only when the menu opens. The shortcut can fire
  // without that, which is why Print checks for a document itself.
  connect(popup_, &QMenu::aboutToShow, this, [this] {
    for (QAction* action : print_actions_) PrintActionUpdate(action);
  });
}

void TMfGraphPaper::contextMenuEvent(QContextMenuEvent* event) { popup_->popup(event->globalPos()); }

// The application is held weakly, so the pane does not keep it alive. The result is null both when
// the application has gone and when it has no document open.
std::shared_ptr<BaseDocument> TMfGraphPaper::Document() const {
  const auto app = application_.lock();
  return app ? app->GetDocument() : nullptr;
}

void TMfGraphPaper::RefreshGraph() {
  try {
  } catch (const std::exception& e) {
    Report(e.what(), Message::error, true);
  }
}

void TMfGraphPaper::OnDocumentClosed(BaseDocumentSignalPtr) {
  current_item_.reset();
  RefreshGraph();
}

void TMfGraphPaper::OnItemSelected(ItemSignalPtr item) {
  current_item_ = std::move(item);
  RefreshGraph();
}

void TMfGraphPaper::OnItemChanged(ItemSignalPtr item) {
  // Items are compared by identity, not by content. The null test comes first because an empty
  // signal would otherwise equal an empty current_item_.
  if (item && item == current_item_) RefreshGraph();
}

void TMfGraphPaper::OnItemDestroyed(ItemSignalPtr item) {
  if (!item || item != current_item_) return;
  current_item_.reset();
  RefreshGraph();
}

void TMfGraphPaper::PrintActionUpdate(QAction* sender) {
  if (sender) sender->setEnabled(Document() != nullptr);
}

// Shared by the menu commands, the legend clicks and ApplySettings, so that a line and its legend
// entry change together. The series must already be in the chart, or the legend has no marker for
// it.
void TMfGraphPaper::ShowSeries(QLineSeries* series, bool visible) {
  series->setVisible(visible);
  // A hidden line keeps its entry in the legend, dimmed, so that a click can bring it back.
  for (QLegendMarker* marker : chart_->legend()->markers(series)) {
    // Hiding a series also hides its marker, so the marker is shown again after setVisible; in the
    // other order it would vanish.
    marker->setVisible(true);
    QColor label = marker->labelBrush().color();
    label.setAlphaF(visible ? 1.0 : 0.4);
    marker->setLabelBrush(label);
  }
}

void TMfGraphPaper::ShowAllActionExecute() {
  // The cast relies on ApplySettings adding nothing but QLineSeries. A series of another type in
  // the chart would break it here and in Settings, FitAxes and the legend clicks.
  for (QAbstractSeries* series : chart_->series()) ShowSeries(static_cast<QLineSeries*>(series), true);
}

void TMfGraphPaper::ShowNoneActionExecute() {
  for (QAbstractSeries* series : chart_->series()) ShowSeries(static_cast<QLineSeries*>(series), false);
}

// Takes a full copy, points included, so the result stays valid when ApplySettings deletes the
// series it came from. The heading label holds plain text and needs no TypedText; the three chart
// titles do.
GraphSettings TMfGraphPaper::Settings() const {
  GraphSettings settings;
  settings.title = title_->text();
  settings.subtitle = TypedText(chart_->title());
  settings.depth_title = TypedText(depth_axis_->titleText());
  settings.value_title = TypedText(value_axis_->titleText());
  settings.legend = chart_->legend()->isVisible();
  for (QAbstractSeries* each : chart_->series()) {
    const auto* series = static_cast<QLineSeries*>(each);
    const auto points = series->points();
    settings.series.push_back({series->name(), series->isVisible(), {points.begin(), points.end()}});
  }
  return settings;
}

void TMfGraphPaper::ApplySettings(const GraphSettings& settings) {
  title_->setText(settings.title);
  chart_->setTitle(ChartText(settings.subtitle));
  depth_axis_->setTitleText(ChartText(settings.depth_title));
  value_axis_->setTitleText(ChartText(settings.value_title));
  chart_->legend()->setVisible(settings.legend);
  // Removing the series deletes them together with their legend markers, and with the markers go
  // the click connections made for them, so repeated calls do not pile up handlers.
  chart_->removeAllSeries();
  for (const GraphSeries& line : settings.series) {
    auto* series = new QLineSeries;
    series->setName(line.name);
    series->append(QList<QPointF>(line.points.begin(), line.points.end()));
    // The chart takes ownership here. The series has to be in the chart before it can be attached
    // to the chart's axes, and before ShowSeries can find its marker.
    chart_->addSeries(series);
    series->attachAxis(value_axis_);
    series->attachAxis(depth_axis_);
    ShowSeries(series, line.visible);
  }
  // The markers are new after each rebuild, so the clicks are connected anew. A click reads the
  // present visibility and reverses it, which also holds after Show All or Show None.
  for (QLegendMarker* marker : chart_->legend()->markers()) {
    connect(marker, &QLegendMarker::clicked, this, [this, marker] {
      auto* series = static_cast<QLineSeries*>(marker->series());
      ShowSeries(series, !series->isVisible());
    });
  }
  FitAxes();
}

// Sets both axes to span the points of all series, hidden ones included, so that showing or hiding
// a line does not shift the scale. Points hold the value in x and the depth in y.
void TMfGraphPaper::FitAxes() {
  // The limits start inverted, so the first point replaces both of them; if they are still
  // inverted after the loops, there was no point at all.
  double low_x = std::numeric_limits<double>::max(), high_x = std::numeric_limits<double>::lowest();
  double low_y = low_x, high_y = high_x;
  for (QAbstractSeries* each : chart_->series()) {
    for (const QPointF& point : static_cast<QLineSeries*>(each)->points()) {
      low_x = std::min(low_x, point.x());
      high_x = std::max(high_x, point.x());
      low_y = std::min(low_y, point.y());
      high_y = std::max(high_y, point.y());
    }
  }
  // Without points both axes fall back to 0 to 1, the range the constructor gave them.
  if (low_x > high_x) low_x = 0, high_x = 1, low_y = 0, high_y = 1;
  // A range of one number would leave the axis without a scale.
  if (low_x == high_x) low_x -= 1, high_x += 1;
  // Points that all lie at depth 5 give a range of 4 to 6.
  if (low_y == high_y) low_y -= 1, high_y += 1;
  value_axis_->setRange(low_x, high_x);
  depth_axis_->setRange(low_y, high_y);
  // This may widen the ranges to round tick values, so it has to follow setRange.
  value_axis_->applyNiceNumbers();
  depth_axis_->applyNiceNumbers();
}

void TMfGraphPaper::GraphOptionsActionExecute() {
  // The box works on a copy, and the chart is touched only when it returns 1; any other result
  // leaves titles and lines as they were.
  GraphSettings settings = Settings();
  GraphOptionsBox box(this);
  if (box.Execute(settings) == 1) ApplySettings(settings);
}

// Draws the heading and the chart into any painter. The heading strip takes one and a half text
// lines of the painter's current font: with a line spacing of 20 and a target 400 high, it takes
// 30 and the chart gets 370.
void TMfGraphPaper::PaintChart(QPainter& painter, const QRectF& target) {
  const QRectF title_area(target.left(), target.top(), target.width(), painter.fontMetrics().lineSpacing() * 1.5);
  painter.drawText(title_area, Qt::AlignLeft | Qt::AlignVCenter, title_->text());
  const QRectF chart_area(target.left(), title_area.bottom(), target.width(), target.height() - title_area.height());
  // Only the chart's own rectangle of the scene is rendered, scaled evenly: a chart of 600 by 400
  // in an area of 300 by 370 is drawn at 300 by 200.
  chart_->scene()->render(&painter, chart_area, chart_->sceneBoundingRect(), Qt::KeepAspectRatio);
}

void TMfGraphPaper::Print(bool preview) {
  const auto document = Document();
  if (!document) return;
  PrinterPage page;
  SetUpPrinterPage(document, page, true, false);
  const QString title = QString::fromStdString(TavUIDLL::Instance().LoadString(10026));
  // The lambda refers to page and title on this stack frame, so it may be called only while Print
  // is running.
  const auto paint = [&](QPrinter& printer) {
    ApplyPrinterPage(page, printer);
    QPainter painter(&printer);
    // The painter is inactive when the printer could not be started; drawing on it would produce
    // nothing.
    if (!painter.isActive()) return;
    // Painting starts at the corner of the printable area, so only the size of that rectangle is
    // used and its offset, the margin, is dropped.
    const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    PaintPageTitles(page, painter, area);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    const int line = painter.fontMetrics().lineSpacing();
    painter.drawText(QRect(0, 0, area.width(), line), Qt::AlignLeft, title);
    painter.restore();
    // The chart starts two lines down, clear of the bold title: with a line of 40 and an area 3000
    // high, it starts at 80 and has 2920 left.
    PaintChart(painter, QRectF(0, 2 * line, area.width(), area.height() - 2 * line));
  };
  PrintOrPreview(this, preview, "Graph Paper Print Preview", "the graph", paint);
}

void TMfGraphPaper::PrintPreviewActionExecute() { Print(true); }

void TMfGraphPaper::PrintActionExecute() { Print(false); }

// Returns true when the file was written; otherwise reason holds the text for the user. The
// extension picks the format.
bool TMfGraphPaper::SaveChart(const QString& path, QString& reason) {
  const QString name = QFileInfo(path).fileName();
  // Searching the file name alone keeps dots in folder names out of it. "plot.v2.png" gives
  // ".png", and a name without a dot gives an empty extension, which ends in the refusal below.
  const int dot = name.lastIndexOf('.');
  const QString extension = dot < 0 ? QString() : name.mid(dot);
  // Each side is raised to its minimum separately, so a view of 200 by 500 is saved at 320 by 500.
  const QSize size = view_->size().expandedTo(QSize(320, 240));
  // The picture is made in memory and written whole, so a failed save leaves the old file as it was.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (extension == ".svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title_->text());
    QPainter painter(&svg);
    PaintChart(painter, QRectF(QPointF(0, 0), size));
    // Ending the painter completes the SVG in the buffer, which must happen before the bytes are
    // saved.
    painter.end();
  } else if (extension == ".png" || extension == ".bmp") {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the writer reads the image.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      PaintChart(painter, QRectF(QPointF(0, 0), size));
    }
    QImageWriter writer(&buffer, extension.mid(1).toLatin1());
    if (!writer.write(image)) {
      reason = writer.errorString();
      return false;
    }
  } else {
    reason = "Graphs are saved as .svg, .png or .bmp files";
    return false;
  }
  // The length is passed explicitly because image data may contain zero bytes. An empty text from
  // SaveFile means success.
  reason = QString::fromStdString(SaveFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size())));
  return reason.isEmpty();
}

void TMfGraphPaper::SaveAsActionExecute() {
  ExportGraphBox box;
  if (box.Execute() != 1) return;
  const QString path = QString::fromStdString(box.FileName());
  // The path in native form serves only the message; saving uses the path as the box gave it.
  const std::string native = QDir::toNativeSeparators(path).toStdString();
  QString reason;
  if (SaveChart(path, reason)) {
    Report(SavedText(native), Message::information, false);
    return;
  }
  Report(NotSavedText(native, reason.toStdString()), Message::error, false);
}

}  // namespace Morrowfell
