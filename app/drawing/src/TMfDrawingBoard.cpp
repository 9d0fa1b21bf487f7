/*
 * Shows a construction stage as a scaled picture in a clipped viewport, with two rulers, two
 * borehole strips, menus and a status bar around it. Signals about documents, items, options and
 * keys choose the current stage or calculation, from which the list of graphics is rebuilt;
 * painting walks that list through one adapter that holds the view, the scale and the mirroring.
 * Panning and centring move the picture's box inside the viewport, and a change of scale resizes
 * it. The rulers exist only after CreateDrawingParts, so the code that uses them tests for them
 * first.
 */
#include <drawing/TMfDrawingBoard.h>

#include <drawing/BoreholePainter.h>
#include <drawing/DrawingCoordinator.h>
#include <drawing/GraphicsFactory.h>
#include <drawing/PaintBox.h>
#include <drawing/QPainterCanvas.h>
#include <drawing/Ruler.h>

#include <services/VisualStyles.h>
#include <ui/CommandGuard.h>

#include <boreholes/Borehole.h>
#include <morrowfell/BaseApplication.h>
#include <morrowfell/MorrowfellDLL.h>
#include <morrowfell/Units.h>
#include <platform/Error.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>
#include <scenarios/ScenariosDocument.h>
#include <tavui/TavUIDLL.h>

#include <QActionGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace Morrowfell {

namespace {

typedef Quantity<0, 1, 0> Length;

constexpr int ruler_size = 30;
constexpr int bottom_panel_height = 23;
// The scales the board offers, each with its command.
struct ScaleCommand {
  unsigned scale;
  BoardCommand id;
  const char* name;
};
// The number is pasted into the command's name, so SCALE_COMMAND(50) pairs 50 with
// Scale1To50Action and the two cannot drift apart. PANE_COMMAND has to supply both the id and the
// name to fill the struct.
#define SCALE_COMMAND(scale) \
  { scale, PANE_COMMAND(BoardCommand, Scale1To##scale##Action) }
constexpr ScaleCommand scale_commands[] = {SCALE_COMMAND(10),  SCALE_COMMAND(20),  SCALE_COMMAND(50),
                                           SCALE_COMMAND(100), SCALE_COMMAND(200), SCALE_COMMAND(500),
                                           SCALE_COMMAND(1000)};
#undef SCALE_COMMAND

// The extents the program options start with, for a board that has no application yet.
const BaseApplication::Extents default_extents{Length(50.0), Length(10.0), Length(30.0)};

QLabel* MakePanel(QWidget* parent, const QString& text, int width, Qt::Alignment alignment) {
  auto* panel = new QLabel(text, parent);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAlignment(alignment | Qt::AlignVCenter);
  // A width of 0 leaves the panel to size itself, as the scale and the stage name do.
  if (width > 0) panel->setFixedWidth(width);
  return panel;
}

// A container with hidden scroll bars: its one child is placed by hand and clipped.
QWidget* MakeScrollBox(QWidget* parent, const char* name) {
  auto* box = new QWidget(parent);
  box->setObjectName(name);
  return box;
}

// Drops the part of a pixel left over: 60.01 m at 38 pixels per metre is 2280.38 and gives 2280. A
// negative factor would give a negative size, so the caller has to see to the sign.
int TruncatedSize(double metres, int pixelsPerMetre) {
  return static_cast<int>(std::trunc(static_cast<long double>(metres) * pixelsPerMetre));
}

// A canvas that draws nothing and keeps the smallest pixel rectangle holding everything drawn on it.
class FrameCanvas : public Canvas {
 public:
  FrameCanvas(int dpiX, int dpiY) : dpi_x_(dpiX), dpi_y_(dpiY) {}

  int DpiX() const override { return dpi_x_; }
  int DpiY() const override { return dpi_y_; }
  // Both ends count, the start coming from position_, so a move that no line follows does not
  // widen the frame.
  void LineTo(int x, int y) override {
    Take(position_.x, position_.y);
    Take(x, y);
    position_ = {x, y};
  }
  void Polygon(const std::vector<PixelPoint>& points) override {
    // A single point makes no line and leaves the frame as it was.
    if (points.size() < 2) return;
    for (const auto& point : points) Take(point.x, point.y);
  }
  void Rectangle(int left, int top, int right, int bottom) override { Take(left, top), Take(right, bottom); }
  void FrameRect(int left, int top, int right, int bottom) override { Take(left, top), Take(right, bottom); }
  void Ellipse(int left, int top, int right, int bottom) override { Take(left, top), Take(right, bottom); }
  // Only the first two points are taken, so the frame holds the whole rectangle they span, however
  // short the arc is.
  void Arc(int x1, int y1, int x2, int y2, int, int, int, int) override { Take(x1, y1), Take(x2, y2); }
  void SetPixel(int x, int y, Colour) override { Take(x, y); }
  // The text's own width and height are not measured; only the point it is placed at counts.
  void TextOut(int x, int y, const std::string&) override { Take(x, y); }

  // Has no value until something is drawn, which tells StageFrame that the graphics drew nothing.
  const std::optional<QRect>& Frame() const { return frame_; }

 private:
  void Take(int x, int y) {
    // A pixel is a rectangle of 1 x 1, since QRect leaves an empty one out of a union. Pixels (2,
    // 3) and (5, 7) together give left 2, top 3, width 4 and height 5, in whichever order they
    // come.
    const QRect point(x, y, 1, 1);
    frame_ = frame_ ? frame_->united(point) : point;
  }

  int dpi_x_;
  int dpi_y_;
  std::optional<QRect> frame_;
};

}  // namespace

// The order matters: BuildMenus looks up the actions that BuildActions made and hangs the menus on
// widgets from BuildControls, and the signals are connected once those widgets exist. Only the
// scale is shown here; the rulers wait for CreateDrawingParts.
TMfDrawingBoard::TMfDrawingBoard(QWidget* parent)
    : QWidget(parent), grid_(Length(1.0), Length(1.0), GraphicGrid::dots, Colours::gray, true) {
  setObjectName("DrawingBoard");
  setToolTip("Drawing Board");
  setMinimumSize(200, 150);
  BuildControls();
  BuildActions();
  BuildMenus();
  BuildDropTargets();
  ConnectSignals();
  adapter_.SetResolution(paint_box_->logicalDpiX(), paint_box_->logicalDpiY());
  adapter_.UpdateMapping();
  ShowScale(adapter_.Scale());
}

TMfDrawingBoard::~TMfDrawingBoard() { SetScreenCursor(std::nullopt); }

void TMfDrawingBoard::BuildControls() {
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);

  auto* middle = new QHBoxLayout();
  middle->setSpacing(0);
  frame->addLayout(middle, 1);

  // The strips left and right, each under its "BH" controller.
  for (int side = 0; side < 2; ++side) {
    auto* panel = new QWidget(this);
    panel->setObjectName(side == 0 ? "LeftPanel" : "RightPanel");
    panel->setFixedWidth(ruler_size);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // BuildMenus finds these two labels by their text to give them the ruler menu, so a change of
    // the text has to be made there too.
    auto* controller = new QLabel("BH", panel);
    controller->setFixedSize(ruler_size, ruler_size);
    controller->setAlignment(Qt::AlignCenter);
    controller->setContextMenuPolicy(Qt::CustomContextMenu);
    controller->setObjectName(side == 0 ? "LeftBoreholeController" : "RightBoreholeController");
    column->addWidget(controller);
    strip_scroll_boxes_[side] = MakeScrollBox(panel, side == 0 ? "LeftBoreholeScrollBox" : "RightBoreholeScrollBox");
    column->addWidget(strip_scroll_boxes_[side], 1);
    strip_boxes_[side] = new PaintBox(strip_scroll_boxes_[side]);
    strip_boxes_[side]->setObjectName(side == 0 ? "LeftBoreholePaintBox" : "RightBoreholePaintBox");
    strip_boxes_[side]->setToolTip("Borehole");
    // The scroll box has no layout, so its child needs a geometry of its own from the start. This
    // is also what lets a child be larger than the box and be moved about inside it.
    strip_boxes_[side]->setGeometry(0, 0, ruler_size, 100);
    BindStripHandlers(strip_boxes_[side], side);
    // Index -1 appends. The main panel is put in later at index 1, between the two, which gives
    // left strip, picture and right strip.
    middle->insertWidget(side == 0 ? 0 : -1, panel);
  }

  auto* main_panel = new QWidget(this);
  main_panel->setObjectName("MainPanel");
  middle->insertWidget(1, main_panel, 1);
  auto* grid = new QGridLayout(main_panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  scale_controller_ = new QLabel("1:x", main_panel);
  scale_controller_->setObjectName("ScaleController");
  scale_controller_->setFixedSize(ruler_size, ruler_size);
  scale_controller_->setAlignment(Qt::AlignCenter);
  scale_controller_->setToolTip("Scale");
  // A label does not fill its background by itself, so without this the dark Window colour set
  // below would not show.
  scale_controller_->setAutoFillBackground(true);
  QFont bold = scale_controller_->font();
  bold.setBold(true);
  bold.setPixelSize(11);
  scale_controller_->setFont(bold);
  QPalette shadow = scale_controller_->palette();
  shadow.setColor(QPalette::Window, shadow.color(QPalette::Shadow));
  shadow.setColor(QPalette::WindowText, shadow.color(QPalette::HighlightedText));
  scale_controller_->setPalette(shadow);
  scale_controller_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->addWidget(scale_controller_, 0, 0);

  top_ruler_scroll_box_ = MakeScrollBox(main_panel, "TopRulerScrollBox");
  top_ruler_scroll_box_->setFixedHeight(ruler_size);
  grid->addWidget(top_ruler_scroll_box_, 0, 1);
  horizontal_ruler_box_ = new PaintBox(top_ruler_scroll_box_);
  horizontal_ruler_box_->setObjectName("HorizontalRulerPaintBox");
  horizontal_ruler_box_->setToolTip("Ruler");
  horizontal_ruler_box_->setGeometry(0, 0, 100, ruler_size);

  left_ruler_scroll_box_ = MakeScrollBox(main_panel, "LeftRulerScrollBox");
  left_ruler_scroll_box_->setFixedWidth(ruler_size);
  grid->addWidget(left_ruler_scroll_box_, 1, 0);
  vertical_ruler_box_ = new PaintBox(left_ruler_scroll_box_);
  vertical_ruler_box_->setObjectName("VerticalRulerPaintBox");
  vertical_ruler_box_->setToolTip("Ruler");
  vertical_ruler_box_->setGeometry(0, 0, ruler_size, 100);

  picture_scroller_ = MakeScrollBox(main_panel, "PictureScroller");
  picture_scroller_->setAutoFillBackground(true);
  QPalette teal = picture_scroller_->palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  picture_scroller_->setPalette(teal);
  picture_scroller_->setCursor(Qt::ArrowCursor);
  picture_scroller_->setToolTip("Drag to re-position drawing");
  picture_scroller_->setContextMenuPolicy(Qt::CustomContextMenu);
  picture_scroller_->setFocusPolicy(Qt::ClickFocus);
  // The picture takes the focus only to pan: keys typed on it count as typed on the window itself, so the
  // scale keys and F12 work after a click on the drawing.
  picture_scroller_->setProperty("windowKeys", true);
  // With tracking on, moves arrive with no button held too, which the change to the pointing hand
  // needs. The filter then brings the viewport's wheel, mouse and resize events to eventFilter.
  picture_scroller_->setMouseTracking(true);
  picture_scroller_->installEventFilter(this);
  grid->addWidget(picture_scroller_, 1, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);

  paint_box_ = new PaintBox(picture_scroller_);
  paint_box_->setObjectName("PaintBox");
  paint_box_->setCursor(Qt::CrossCursor);
  paint_box_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The picture paints its whole box, white first, so nothing is painted under it first (at 3840 x 2160
  // that was a fill of the whole viewport a frame); what of the box the picture's rectangle leaves out, a
  // row or column at most, shows the viewport's colour as it did through the box.
  paint_box_->setAttribute(Qt::WA_OpaquePaintEvent);
  paint_box_->on_paint = [this](QPainter& painter, const QRect& area) {
    QPainterCanvas canvas(painter);
    // QRect's right and bottom are the last pixels inside, while the visible rectangle takes the
    // edges just past them: an area 100 wide from 0 has right() 99 and is passed as 100.
    canvas.SetVisibleRect(PixelRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    adapter_.SetCanvas(&canvas);
    // The canvas lives only in this handler, so the adapter has to let go of it on every way out,
    // an exception included.
    struct Detach {
      CanvasAdapter& adapter;
      ~Detach() { adapter.SetCanvas(nullptr); }
    } detach{adapter_};
    const PixelRect picture = adapter_.ToPixelRect(adapter_.ViewRect());
    const QBrush viewport = picture_scroller_->palette().brush(picture_scroller_->backgroundRole());
    for (const QRect& uncovered :
         QRegion(area).subtracted(QRect(picture.left, picture.top, picture.Width(), picture.Height())))
      painter.fillRect(uncovered, viewport);
    PaintPicture(adapter_);
    // Comes after the picture so that the band lies on top of it.
    PaintZoomBand(painter);
  };
  paint_box_->setMouseTracking(true);
  paint_box_->on_press = [this](QMouseEvent* event) { PaintBoxMouseDown(event); };
  paint_box_->on_move = [this](QMouseEvent* event) { PaintBoxMouseMove(event); };
  paint_box_->on_release = [this](QMouseEvent* event) { PaintBoxMouseUp(event); };
  horizontal_ruler_box_->on_paint = [this](QPainter& painter, const QRect&) {
    // A paint event can arrive before CreateDrawingParts has made the ruler.
    if (!top_ruler_) return;
    QPainterCanvas canvas(painter);
    top_ruler_->Paint(canvas);
  };
  vertical_ruler_box_->on_paint = [this](QPainter& painter, const QRect&) {
    if (!left_ruler_) return;
    QPainterCanvas canvas(painter);
    left_ruler_->Paint(canvas);
  };

  bottom_panel_ = new QWidget(this);
  bottom_panel_->setObjectName("BottomPanel");
  bottom_panel_->setFixedHeight(bottom_panel_height);
  frame->addWidget(bottom_panel_);
  auto* bottom = new QHBoxLayout(bottom_panel_);
  bottom->setContentsMargins(0, 0, 0, 0);
  status_bar_ = new QStatusBar(bottom_panel_);
  status_bar_->setObjectName("StatusBar");
  status_bar_->setSizeGripEnabled(false);
  bottom->addWidget(status_bar_);
  // The Show methods reach these by position: 0 for the plane, 1 for the scale, 2 for the
  // coordinates and 3 for the stage name. A new panel in between would shift their texts.
  status_panels_ = {MakePanel(status_bar_, "Plane", 100, Qt::AlignLeft),
                    MakePanel(status_bar_, "Scale", 0, Qt::AlignHCenter),
                    MakePanel(status_bar_, "(x,y,z) units", 150, Qt::AlignHCenter),
                    MakePanel(status_bar_, "No scenario selected", 0, Qt::AlignLeft)};
  // Only the stage name stretches, so it takes the width the others leave.
  for (QLabel* panel : status_panels_) status_bar_->addWidget(panel, panel == status_panels_[3] ? 1 : 0);
  auto* container = new QWidget(status_bar_);
  container->setObjectName("DustbinContainer");
  container->setFixedWidth(20);
  auto* holder = new QHBoxLayout(container);
  holder->setContentsMargins(0, 0, 0, 0);
  auto* dustbin = new QLabel(container);
  dustbin->setObjectName("Dustbin");
  dustbin->setFixedSize(18, 13);
  // The style's own icon is used where the icon theme has no user-trash.
  const QIcon bin = QIcon::fromTheme("user-trash", style()->standardIcon(QStyle::SP_TrashIcon));
  dustbin->setPixmap(bin.pixmap(13, 13));
  dustbin->setAlignment(Qt::AlignCenter);
  holder->addWidget(dustbin, 0, Qt::AlignRight);
  dustbin_ = dustbin;
  status_bar_->addWidget(container);
}

// Turns one row into an action, files it under its id so that the menus can ask for it, and notes
// its update method for UpdateActions.
QAction* TMfDrawingBoard::AddAction(const ActionRow& row) {
  auto* action = new QAction(row.caption, this);
  action->setObjectName(row.name);
  action->setProperty("category", row.category);
  // The hint is read through the pointer here, so a row has to pass a string and not null.
  if (*row.hint) action->setStatusTip(row.hint), action->setToolTip(row.hint);
  if (row.shortcut) {
    // Other panes use the same keys: these hold while the board has the focus.
    action->setShortcut(QKeySequence(row.shortcut));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut works only through a widget that holds the action; being the action's parent is
    // not enough.
    addAction(action);
  }
  // Copied out of the row, which is gone by the time the action is triggered.
  const auto execute = row.execute;
  connect(action, &QAction::triggered, this,
          [this, action, execute] { UI::CommandGuard::Run([&] { (this->*execute)(action); }); });
  actions_.Set(row.id, action);
  // A row without an update method, such as ResetAction, is left out and keeps its state when the
  // menus open.
  if (row.update) updates_[action] = row.update;
  return action;
}

void TMfDrawingBoard::BuildActions() {
  // The window's ribbon holds the view keys, so the frame's copies carry none.
  const ActionRow rows[] = {
      {PANE_COMMAND(BoardCommand, ViewCrossSectionAction), "View", "&Cross-Section",
       "View the drawing on cross-section", &TMfDrawingBoard::ViewCrossSectionActionExecute,
       &TMfDrawingBoard::ViewCrossSectionActionUpdate},
      {PANE_COMMAND(BoardCommand, ViewPlanAction), "View", "&Plan", "", &TMfDrawingBoard::ViewPlanActionExecute,
       &TMfDrawingBoard::ViewPlanActionUpdate},
      {PANE_COMMAND(BoardCommand, ViewElevationAction), "View", "&Elevation", "View the drawing on elevation",
       &TMfDrawingBoard::ViewElevationActionExecute, &TMfDrawingBoard::ViewElevationActionUpdate},
      {PANE_COMMAND(BoardCommand, IncreaseScaleAction), "Scale", "Increase Scale", "Increase the drawing's scale",
       &TMfDrawingBoard::IncreaseScaleActionExecute, &TMfDrawingBoard::IncreaseScaleActionUpdate},
      {PANE_COMMAND(BoardCommand, DecreaseScaleAction), "Scale", "Next Scale Down", "Decrease the drawing's scale",
       &TMfDrawingBoard::DecreaseScaleActionExecute, &TMfDrawingBoard::DecreaseScaleActionUpdate},
      {PANE_COMMAND(BoardCommand, ShowGridAction), "Show", "&Grid", "Show the drawing's grid",
       &TMfDrawingBoard::ShowGridActionExecute, &TMfDrawingBoard::ShowGridActionUpdate},
      {PANE_COMMAND(BoardCommand, ShowOriginAction), "Show", "&Origin", "Show the drawing's origin",
       &TMfDrawingBoard::ShowOriginActionExecute, &TMfDrawingBoard::ShowOriginActionUpdate},
      {PANE_COMMAND(BoardCommand, ShowMirrorImageAction), "Show", "&Mirror Image", "Show a mirror image of the drawing",
       &TMfDrawingBoard::ShowMirrorImageActionExecute, &TMfDrawingBoard::ShowMirrorImageActionUpdate},
      {PANE_COMMAND(BoardCommand, ResetAction), "Arrange", "&Reset", "", &TMfDrawingBoard::ResetActionExecute, nullptr},
  };
  // The group is exclusive by default, so one view at a time is marked. The Show actions are
  // checkable but in no group, because each is switched on and off by itself.
  auto* views = new QActionGroup(this);
  for (const auto& row : rows) {
    QAction* action = AddAction(row);
    if (std::string(row.category) == "View") {
      action->setCheckable(true);
      views->addAction(action);
    } else if (std::string(row.category) == "Show") {
      action->setCheckable(true);
    }
  }
  // After a zoom band gave a scale outside the set, no scale is marked.
  auto* scale_group = new QActionGroup(this);
  scale_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const auto& [scale, id, name] : scale_commands) {
    // These arrays own the characters the row only points to, so they have to live until AddAction
    // returns. Qt makes its own copy of the text there.
    const QByteArray caption = QString("1:%1").arg(scale).toLatin1();
    const QByteArray hint = QString("Change the drawing's scale to 1:%1").arg(scale).toLatin1();
    QAction* action = AddAction({id, name, "Scale", caption.constData(), hint.constData(),
                                 &TMfDrawingBoard::ScaleActionExecute, &TMfDrawingBoard::ScaleActionUpdate});
    // One pair of methods serves all the scales: ScaleActionExecute and ScaleActionUpdate read the
    // scale from the action's data.
    action->setData(static_cast<int>(scale));
    action->setCheckable(true);
    scale_group->addAction(action);
  }
  BuildSelectionActions();
  BuildPrintActions();
}

// Lets each method set its action's check mark or enabled state from the board as it is now. The
// two menus ask for this as they open, so a change of view or scale need not touch the actions
// itself.
void TMfDrawingBoard::UpdateActions() {
  for (const auto& [action, update] : updates_) (this->*update)(action);
}

void TMfDrawingBoard::BuildMenus() {
  ruler_menu_ = new QMenu(this);
  ruler_menu_->setObjectName("RulerPopupMenu");
  for (const auto& command : scale_commands) ruler_menu_->addAction(Action(command.id));

  drawing_menu_ = new QMenu(this);
  drawing_menu_->setObjectName("DrawingPopupMenu");
  // An empty entry is a separator.
  auto add = [this](QMenu* menu, std::initializer_list<std::optional<BoardCommand>> ids) {
    for (const auto& id : ids) {
      if (id) {
        menu->addAction(Action(*id));
      } else {
        menu->addSeparator();
      }
    }
  };
  using enum BoardCommand;
  const std::nullopt_t separator = std::nullopt;
  add(drawing_menu_->addMenu("&Edit"), {FindObjectAction, EditObjectAction, CopyAction});
  drawing_menu_->addSeparator();
  add(drawing_menu_->addMenu("&Select"), {DeselectAction, SelectAllAction});
  add(drawing_menu_->addMenu("&Arrange"),
      {BringToFrontAction, BringForwardsAction, SendBackwardsAction, SendToBackAction, separator, ResetAction});
  drawing_menu_->addSeparator();
  add(drawing_menu_, {HideSelectedItemsAction});
  add(drawing_menu_->addMenu("Sho&w"),
      {ShowAllItemsAction, separator, ShowOriginAction, ShowGridAction, ShowMirrorImageAction});
  add(drawing_menu_, {separator, ViewCrossSectionAction, ViewPlanAction, ViewElevationAction, separator,
                      PrintPreviewAction, PrintAction, SavePictureAsAction});

  for (QMenu* menu : {ruler_menu_, drawing_menu_}) {
    // The submenus need no connection of their own: they open from drawing_menu_, and its opening
    // has already updated their actions.
    connect(menu, &QMenu::aboutToShow, this, [this] { UI::CommandGuard::Run([this] { UpdateActions(); }); });
  }
  auto popup = [](QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the widget's own coordinates and popup wants it on the screen, hence
    // the mapping. The menu is the connection's context, so the connection ends with it.
    connect(widget, &QWidget::customContextMenuRequested, menu,
            [widget, menu](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
  };
  popup(paint_box_, drawing_menu_);
  popup(picture_scroller_, drawing_menu_);
  popup(horizontal_ruler_box_, ruler_menu_);
  popup(vertical_ruler_box_, ruler_menu_);
  popup(scale_controller_, ruler_menu_);
  for (QLabel* controller : findChildren<QLabel*>()) {
    if (controller->text() == "BH") popup(controller, ruler_menu_);
  }
}

void TMfDrawingBoard::ConnectSignals() {
  auto& hub = SignalManager::Instance();
  // Wraps a slot so that it runs inside CommandGuard, as the commands and events do. The arguments
  // are generic because the signals carry different types.
  auto guarded = [](auto slot) {
    return [slot](auto... arguments) { UI::CommandGuard::Run([&] { slot(arguments...); }); };
  };
  connections_.emplace_back(
      hub.ConnectToAppStarted(guarded([this](BaseApplicationSignalPtr app) { OnAppStarted(app); })));
  connections_.emplace_back(
      hub.ConnectToDocumentCreated(guarded([this](BaseDocumentSignalPtr) { OnDocumentOpenedOrCreated(); })));
  connections_.emplace_back(
      hub.ConnectToDocumentOpened(guarded([this](BaseDocumentSignalPtr) { OnDocumentOpenedOrCreated(); })));
  connections_.emplace_back(
      hub.ConnectToDocumentClosed(guarded([this](BaseDocumentSignalPtr) { OnDocumentClosed(); })));
  connections_.emplace_back(hub.ConnectToItemCreated(guarded([this](ItemSignalPtr item) { OnItemCreated(item); })));
  connections_.emplace_back(hub.ConnectToItemSelected(guarded([this](ItemSignalPtr item) { OnItemSelected(item); })));
  connections_.emplace_back(hub.ConnectToItemChanged(guarded([this](ItemSignalPtr item) { OnItemChanged(item); })));
  connections_.emplace_back(hub.ConnectToItemDestroyed(guarded([this](ItemSignalPtr item) { OnItemDestroyed(item); })));
  connections_.emplace_back(hub.ConnectToProgramOptionsChanged(
      guarded([this](BaseApplicationSignalPtr app) { OnProgramOptionsChanged(app); })));
  connections_.emplace_back(hub.ConnectToDrawingPositionNotify(guarded([this](PositionSignalPtr position) {
    if (position) ShowPosition(position->GetX(), position->GetY(), position->GetDepth());
  })));
  connections_.emplace_back(
      hub.ConnectToVisualAppearanceChanged(guarded([this](int style) { OnVisualAppearanceChanged(style); })));
  connections_.emplace_back(
      hub.ConnectToKeyboardPressNotify(guarded([this](KeyboardPressPtr press) { OnKeyboardPress(press); })));
}

// Kept without ownership: the board does not hold the application alive, and each use has to lock
// it and cope with null.
void TMfDrawingBoard::SetApplication(std::shared_ptr<const BaseApplication> application) { application_ = application; }

// Null when no application was set or when it has gone, so callers test the result before they use
// it.
std::shared_ptr<BaseDocument> TMfDrawingBoard::OpenDocument() const {
  const auto application = application_.lock();
  return application ? application->GetDocument() : nullptr;
}

// The board's own address serves as its handle, which DrawingChanged sends to tell where the
// change was. It holds only as long as the board lives.
WindowHandle TMfDrawingBoard::Handle() const { return reinterpret_cast<WindowHandle>(this); }

QWidget* TMfDrawingBoard::Picture() const { return paint_box_; }

// Start-up and layout.

void TMfDrawingBoard::CreateDrawingParts() {
  // The mapping has to fit the screen before ApplyDrawingExtents turns lengths into the box's
  // pixel size.
  adapter_.SetResolution(paint_box_->logicalDpiX(), paint_box_->logicalDpiY());
  adapter_.UpdateMapping();
  ApplyDrawingExtents();
  SetScale(adapter_.Scale());
  // Made after the extents and the scale are set, because a ruler copies the adapter's settings
  // when it is constructed.
  top_ruler_ = std::make_shared<HorizontalRuler>(horizontal_ruler_box_, adapter_);
  left_ruler_ = std::make_shared<VerticalRuler>(vertical_ruler_box_, adapter_);
  coordinator_ = std::make_shared<DrawingCoordinator>(paint_box_, horizontal_ruler_box_, vertical_ruler_box_,
                                                      strip_boxes_[0], strip_boxes_[1]);
  coordinator_->MatchPictureGeometry();
  CreateStripPainters();
  ShowPlane(adapter_.View());
  ShowStageName();
  parts_created_ = true;
  update();
}

void TMfDrawingBoard::RefreshLayout() {
  // Counts only the refreshes asked for through this method; the handlers below call Relayout
  // directly and do not add to it.
  ++refresh_count_;
  Relayout();
}

// Only asks Qt for repaints, which come later. The picture's size and place are changed in
// SetScale and CentrePicture.
void TMfDrawingBoard::Relayout() {
  if (parentWidget()) parentWidget()->updateGeometry();
  update();
  // The casts give the list one element type, which the loop needs to deduce it.
  for (QWidget* box : {static_cast<QWidget*>(paint_box_), static_cast<QWidget*>(horizontal_ruler_box_),
                       static_cast<QWidget*>(vertical_ruler_box_), static_cast<QWidget*>(strip_boxes_[0]),
                       static_cast<QWidget*>(strip_boxes_[1])})
    box->update();
}

void TMfDrawingBoard::ApplyDrawingExtents() {
  const auto application = application_.lock();
  const auto [depth, height, width] =
      application ? BaseApplication::DrawingBoardExtents(*application) : default_extents;
  // Depth counts downwards from the ground at 0, so the height above it is negative. The default
  // extents give a cross-section from -30 to 30 m across and from -10 to 50 m down, and a plan
  // from -30 to 30 m both ways.
  adapter_.SetCrossSectionBounds(LengthRect(-width, -height, width, depth));
  adapter_.SetPlanBounds(LengthRect(-width, -width, width, width));
  adapter_.SetElevationBounds(LengthRect(-width, -height, width, depth));
  // The scale stays, but the box has to be resized to the new bounds before CentrePicture can
  // place it.
  SetScale(adapter_.Scale());
  // The strips keep their own view, but their depths must stay level with the picture's.
  for (const auto& painter : {left_painter_, right_painter_})
    if (painter) painter->FollowExtents(adapter_);
  CentrePicture();
}

void TMfDrawingBoard::SetScale(unsigned scale) {
  // The world point in the middle of the viewport stays there, so the part of the drawing looked at
  // stays in view at every scale.
  const QPoint middle = ViewportMiddle();
  // Taken while the old scale is still in force; once SetScale has changed the adapter, the same
  // pixels would stand for other lengths.
  const Length across = adapter_.HorizontalLength(middle.x());
  const Length down = adapter_.VerticalLength(middle.y());
  adapter_.SetScale(scale);
  // Read back from the adapter, so the label tells the scale it holds and not the one asked for.
  ShowScale(adapter_.Scale());
  const LengthRect view = adapter_.ViewRect();
  const double width = (view.Right() - view.Left()).SIValue();
  const double height = (view.Bottom() - view.Top()).SIValue();
  int w = 0, h = 0;
  // The view decides which two axes lie across and down, and so which factors size the box. Sizes
  // must be positive: the X factor loses its sign, and in plan the Y factor is negated.
  switch (adapter_.View()) {
    case DrawingView::CrossSection:
      w = TruncatedSize(width, std::abs(adapter_.PixelsPerMetreX()));
      h = TruncatedSize(height, adapter_.PixelsPerMetreDepth());
      break;
    case DrawingView::Plan:
      w = TruncatedSize(width, std::abs(adapter_.PixelsPerMetreX()));
      h = TruncatedSize(height, -adapter_.PixelsPerMetreY());
      break;
    case DrawingView::Elevation:
      w = TruncatedSize(width, adapter_.PixelsPerMetreY());
      h = TruncatedSize(height, adapter_.PixelsPerMetreDepth());
      break;
    default: throw InternalError("TMfDrawingBoard::SetScale");
  }
  paint_box_->resize(w, h);
  // The rulers get the new settings before the signals below make them repaint.
  SyncRulerAdapters();
  // In a viewport 400 wide, a point that now lies on pixel 1000 of the box puts the box at 200 -
  // 1000 = -800, which brings the point back to the middle.
  paint_box_->move(picture_scroller_->width() / 2 - adapter_.HorizontalPixel(across),
                   picture_scroller_->height() / 2 - adapter_.VerticalPixel(down));
  // Sent last, so that whoever listens finds the box at its final size and place.
  SignalManager::Instance().ScaleChanged(static_cast<int>(adapter_.Scale()));
  SignalManager::Instance().DrawingChanged(Handle());
}

// In the box's own pixels: for a viewport of 400 x 300 and a box at (-300, -50) the middle is
// (500, 200).
QPoint TMfDrawingBoard::ViewportMiddle() const {
  return QPoint(picture_scroller_->width() / 2, picture_scroller_->height() / 2) - paint_box_->pos();
}

// The rectangle is in the box's pixels. There is none without a stage, when nothing is drawn, or
// when all of it lies outside the box, and CentrePicture then falls back on the origin.
std::optional<QRect> TMfDrawingBoard::StageFrame() const {
  if (!current_stage_.lock()) return std::nullopt;
  // The graphics drawn once more onto a canvas that only measures, through an adapter of their own.
  FrameCanvas canvas(paint_box_->logicalDpiX(), paint_box_->logicalDpiY());
  CanvasAdapter adapter;
  adapter.CopySettingsFrom(adapter_);
  adapter.SetCanvas(&canvas);
  adapter.UpdateMapping();
  // Hidden graphics are left out, as in PaintPicture, so they do not pull the centre towards
  // something that cannot be seen.
  for (const auto& graphic : graphics_)
    if (graphic->IsVisible()) graphic->Paint(adapter);
  std::optional<QRect> frame = canvas.Frame();
  // The strips' boreholes stand level with the picture from the ground surface down.
  if (adapter_.View() != DrawingView::Plan) {
    for (const auto& borehole : {left_borehole_.lock(), right_borehole_.lock()}) {
      if (!borehole) continue;
      // Length() is 0, the ground surface. In plan there is no depth axis, so boreholes do not
      // count there.
      const int top = adapter_.VerticalPixel(Length());
      const int bottom = adapter_.VerticalPixel(borehole->Length());
      // The column stands in the middle of what is already framed, so it adds depth without moving
      // the frame sideways. With nothing framed yet it stands at 0 across.
      const int across = frame ? frame->center().x() : adapter_.HorizontalPixel(Length());
      const QRect column(QPoint(across, std::min(top, bottom)), QPoint(across, std::max(top, bottom)));
      frame = frame ? frame->united(column) : column;
    }
  }
  if (!frame) return std::nullopt;
  const QRect picture(QPoint(0, 0), paint_box_->size());
  // Cut to the box, so that items reaching past the drawing's extents do not shift the centre
  // beyond what can be shown.
  const QRect inside = frame->intersected(picture);
  return inside.isEmpty() ? std::nullopt : std::optional<QRect>(inside);
}

void TMfDrawingBoard::CentrePicture() {
  const int width = picture_scroller_->width();
  const int height = picture_scroller_->height();
  // Without a stage the box itself is centred: one 1000 wide in a viewport of 400 goes to -300,
  // which leaves as much hidden on the left as on the right.
  QPoint at((width - paint_box_->width()) / 2, (height - paint_box_->height()) / 2);
  if (current_stage_.lock()) {
    // The stage's items in the middle of the viewport (the origin when it draws nothing), with the
    // ground surface kept in view when the items reach deeper than the viewport shows.
    const std::optional<QRect> frame = StageFrame();
    const QPoint centre = frame ? frame->center()
                                : QPoint(adapter_.HorizontalPixel(Length()), adapter_.VerticalPixel(Length()));
    at = QPoint(width / 2 - centre.x(), height / 2 - centre.y());
    if (adapter_.View() != DrawingView::Plan) {
      // A tenth of the viewport is kept between the ground and its edge. With a height of 300 the
      // margin is 30, so a ground line at -20 moves the picture down by 50, and one at 290 moves
      // it up by 20 to 270.
      const int margin = height / 10;
      const int ground = at.y() + adapter_.VerticalPixel(Length());
      if (ground < margin) at.ry() += margin - ground;
      if (ground > height - margin) at.ry() -= ground - (height - margin);
    }
  }
  paint_box_->move(at);
  SignalManager::Instance().DrawingChanged(Handle());
}

// Each ruler has an adapter of its own that does not follow this one by itself, so a change of
// view, bounds or mirroring has to be copied over.
void TMfDrawingBoard::SyncRulerAdapters() {
  if (top_ruler_) top_ruler_->Adapter().CopySettingsFrom(adapter_);
  if (left_ruler_) left_ruler_->Adapter().CopySettingsFrom(adapter_);
}

// Moves the box and sends no signal; the wheel and the end of a drag send DrawingChanged
// themselves.
void TMfDrawingBoard::PanBy(int dx, int dy) { paint_box_->move(paint_box_->pos() + QPoint(dx, dy)); }

void TMfDrawingBoard::SetPictureHint(const QString& hint) { paint_box_->setToolTip(hint); }

// Besides the cursor, the flag decides whether the wheel pans the picture or changes its scale.
void TMfDrawingBoard::SetZoomWindowMode(bool zoom) {
  zoom_window_mode_ = zoom;
  paint_box_->setCursor(zoom ? Qt::SizeAllCursor : Qt::CrossCursor);
}

// Status bar.

void TMfDrawingBoard::ShowPlane(DrawingView view) {
  // The names follow one another in the string table in the order of the enumeration, so a view
  // with the value 2 reads string 1759. A value outside 0 to 2 clears the panel.
  const int text = static_cast<int>(view);
  status_panels_[0]->setText(
      text >= 0 && text <= 2 ? QString::fromStdString(MorrowfellDLL::Instance().LoadString(1757 + text)) : QString());
}

void TMfDrawingBoard::ShowScale(unsigned scale) {
  const QString text = QString("1:%1").arg(scale);
  status_panels_[1]->setText(text);
  scale_controller_->setText(text);
}

void TMfDrawingBoard::ShowPosition(const Length& x, const Length& y, const Length& depth) {
  const auto document = OpenDocument();
  // Metres are used as long as no document is there to say otherwise.
  const bool si = !document || document->UseSI();
  const Length unit = si ? SIUnits::m : ImperialUnits::ft;
  auto number = [&unit](const Length& length) { return QString::number(length.As(unit), 'f', 2); };
  status_panels_[2]->setText(
      QString("%1 : %2 : %3 %4").arg(number(x), number(y), number(depth), QString::fromStdString(unit.GetUnits())));
}

void TMfDrawingBoard::ShowStageName() {
  const auto stage = current_stage_.lock();
  // The stage is held weakly, so one that has gone gives the same text as none at all.
  status_panels_[3]->setText(QString::fromStdString(stage ? stage->Name() : TavUIDLL::Instance().LoadString(10001)));
}

// The drawn stage and its graphics.

void TMfDrawingBoard::SetCurrentStage(std::shared_ptr<ConstructionStage> stage) {
  current_stage_ = stage;
  // A calculation is shown together with its own stage, so it does not outlast the choice of
  // another one.
  current_calculation_.reset();
}

void TMfDrawingBoard::SetCurrentCalculation(std::shared_ptr<const ScenarioCommand> calculation) {
  current_calculation_ = calculation;
}

// A current scenario that is no ConstructionStage leaves the board without a stage, and the
// crossed lines are drawn. If the open document is of another kind, nothing changes.
void TMfDrawingBoard::TakeCurrentScenario() {
  const auto document = std::dynamic_pointer_cast<ScenariosDocument>(OpenDocument());
  if (!document) return;
  SetCurrentStage(std::dynamic_pointer_cast<ConstructionStage>(document->CurrentScenario()));
  RebuildAndRefresh();
  ShowStageName();
}

void TMfDrawingBoard::ShowCalculation(std::shared_ptr<const ScenarioCommand> calculation) {
  SetCurrentCalculation(calculation);
  // Set directly, since SetCurrentStage would drop the calculation stored just above. A null
  // calculation leaves the stage as it is.
  if (calculation) current_stage_ = calculation->GetStage();
  RebuildAndRefresh();
  ShowStageName();
}

// The graphics come first, because CentrePicture measures them to find the middle.
void TMfDrawingBoard::RebuildAndRefresh() {
  RebuildGraphics();
  Relayout();
  CentrePicture();
}

// Drops what was made from the stage but not the stage or the calculation themselves, so
// RebuildGraphics can start with it and build from them again.
void TMfDrawingBoard::ClearGraphics() {
  graphics_.clear();
  left_borehole_.reset();
  right_borehole_.reset();
  for (const auto& painter : {left_painter_, right_painter_})
    if (painter) painter->Clear();
  paint_box_->update();
  strip_boxes_[0]->update();
  strip_boxes_[1]->update();
}

void TMfDrawingBoard::RebuildGraphics() {
  ClearGraphics();
  if (const auto stage = current_stage_.lock()) {
    for (const auto& element : stage->Elements()) AddGraphicFor(element);
  }
  // Added at the end of the list and therefore painted first, so the calculation's graphic lies
  // under the stage's items. A factory that gives null adds nothing.
  if (const auto calculation = current_calculation_.lock()) {
    if (GraphicPtr graphic = GraphicsFactory::Instance().Create(calculation)) graphics_.push_back(graphic);
  }
}

void TMfDrawingBoard::AddGraphicFor(std::weak_ptr<Item> element) {
  // The elements are weak pointers; one whose item has gone is passed over.
  const auto item = element.lock();
  if (!item) return;
  if (const auto borehole = std::dynamic_pointer_cast<Borehole>(item)) {
    // One at x = 0 stands in both strips; a later one takes an earlier one's strip.
    if (borehole->GetX() <= Length()) {
      // Noted even while there is no painter yet, since StageFrame measures the boreholes through
      // these two pointers.
      left_borehole_ = borehole;
      if (left_painter_) left_painter_->SetBorehole(borehole);
    }
    if (borehole->GetX() >= Length()) {
      right_borehole_ = borehole;
      if (right_painter_) right_painter_->SetBorehole(borehole);
    }
    // A borehole gets no graphic in the picture; it shows in the strips only.
    return;
  }
  if (GraphicPtr graphic = GraphicsFactory::Instance().Create(item)) graphics_.push_back(graphic);
}

// The adapter must have a canvas set, since it is used here without a test. White goes on first,
// then the origin, the grid and the graphics, each over what came before.
void TMfDrawingBoard::PaintPicture(CanvasAdapter& adapter) {
  adapter.FillView(Colours::white);
  Canvas& canvas = *adapter.GetCanvas();
  if (current_stage_.lock()) {
    if (show_origin_) adapter.DrawOrigin();
    if (grid_.GridVisible()) grid_.Paint(adapter);
    // Goes from the back of the list to the front, so the first graphic ends up on top.
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
      Graphic& graphic = **it;
      if (!graphic.IsVisible()) continue;
      graphic.Paint(adapter);
      // The handles are drawn with their own graphic, so a graphic nearer the top can cover them.
      if (graphic.IsSelected()) graphic.PaintHandles(adapter, false);
    }
    return;
  }
  // With no stage the empty picture is marked by two silver diagonals from corner to corner.
  canvas.GetPen() = Pen{Colours::silver, PenMode::copy, PenStyle::solid, 1};
  canvas.GetBrush().SetStyle(BrushStyle::clear);
  const LengthRect view = adapter.ViewRect();
  adapter.MoveTo(view.Left(), view.Top());
  adapter.LineTo(view.Right(), view.Bottom());
  adapter.MoveTo(view.Right(), view.Top());
  adapter.LineTo(view.Left(), view.Bottom());
}

// Signals.

void TMfDrawingBoard::OnAppStarted(BaseApplicationSignalPtr application) {
  grid_.SetGridVisible(false);
  // A null signal keeps the application set before.
  if (application) application_ = application;
}

void TMfDrawingBoard::OnDocumentOpenedOrCreated() {
  // Draws nothing itself: the stage appears when the selection comes back as an item signal.
  if (const auto document = std::dynamic_pointer_cast<ScenariosDocument>(OpenDocument()))
    document->SelectFirstScenario();
}

void TMfDrawingBoard::OnDocumentClosed() {
  ClearGraphics();
  // Cleared before ShowStageName, which would otherwise still write the old stage's name.
  current_stage_.reset();
  current_calculation_.reset();
  SetScale(CanvasAdapter::DefaultScale());
  ShowStageName();
  Relayout();
}

void TMfDrawingBoard::OnItemCreated(ItemSignalPtr item) {
  // Other kinds of item are ignored here; an element added to a stage shows once the stage itself
  // is reported as changed.
  if (std::dynamic_pointer_cast<const Scenario>(item)) TakeCurrentScenario();
}

void TMfDrawingBoard::OnItemSelected(ItemSignalPtr item) {
  if (const auto stage = std::dynamic_pointer_cast<const ConstructionStage>(item)) {
    // Selecting the stage already drawn does nothing, unless a calculation is drawn with it and
    // has to go. The signalled stage is only compared; the one to draw is asked from the document.
    if (stage != current_stage_.lock() || current_calculation_.lock()) TakeCurrentScenario();
  } else if (const auto calculation = std::dynamic_pointer_cast<const ScenarioCommand>(item)) {
    // The same calculation again is drawn again when its stage is no longer the one drawn: a new
    // calculation is selected as soon as it is made, before it has its stage.
    if (calculation != current_calculation_.lock() || calculation->GetStage().lock() != current_stage_.lock())
      ShowCalculation(calculation);
  }
}

void TMfDrawingBoard::OnItemChanged(ItemSignalPtr item) {
  if (const auto stage = std::dynamic_pointer_cast<const ConstructionStage>(item)) {
    // The stage may have gained or lost elements, so its graphics are made anew. A change to a
    // stage that is not drawn is passed over.
    if (stage == current_stage_.lock()) RebuildAndRefresh();
    return;
  }
  // For any other item the list of graphics stays as it is and a repaint is enough.
  Relayout();
}

void TMfDrawingBoard::OnItemDestroyed(ItemSignalPtr item) {
  if (std::dynamic_pointer_cast<const ConstructionStage>(item)) {
    if (item == current_stage_.lock()) {
      // The graphics are rebuilt without a stage, which leaves the crossed lines and centres the
      // box itself.
      current_stage_.reset();
      RebuildAndRefresh();
    }
    return;
  }
  const auto before = graphics_.size();
  // Comparing the sizes tells whether a graphic went, so an item that was not drawn costs no
  // repaint.
  graphics_.remove_if([&item](const GraphicPtr& graphic) { return graphic->GetItem() == item; });
  bool gone = graphics_.size() != before;
  // A strip would otherwise keep showing, and offering for selection, a borehole the project no longer has.
  for (auto [borehole, painter] :
       {std::pair{&left_borehole_, left_painter_.get()}, std::pair{&right_borehole_, right_painter_.get()}}) {
    // A null item is skipped first, because it would compare equal to the empty pointer of a strip
    // without a borehole.
    if (!item || borehole->lock() != item) continue;
    borehole->reset();
    if (painter) painter->Clear();
    gone = true;
  }
  if (gone) Relayout();
}

void TMfDrawingBoard::OnProgramOptionsChanged(BaseApplicationSignalPtr application) {
  // Taken over before the extents are applied, as they are read from application_.
  if (application) application_ = application;
  ApplyDrawingExtents();
  RebuildAndRefresh();
}

void TMfDrawingBoard::OnVisualAppearanceChanged(int style) {
  ApplyLookAndFeelStyle(*status_bar_, style);
  ApplyStatusBarStyle(*status_bar_, style);
}

void TMfDrawingBoard::OnKeyboardPress(KeyboardPressPtr press) {
  if (!press) return;
  // Noted for every kind of press; only key_down goes on to the commands below.
  last_press_ = *press;
  if (press->kind != KeyboardPress::key_down) return;
  const bool shift = (press->shift & KeyboardPress::shift_key) != 0;
  switch (press->key) {
    case 107:
    case 187:
      // Without shift these keys do nothing. A smaller scale number draws larger: 1:50 shows
      // everything at twice the size of 1:100.
      if (shift) SetScale(adapter_.NextSmallerScale());
      break;
    case 109:
    case 189:
      if (shift) SetScale(adapter_.NextLargerScale());
      break;
    case 111:
    case 191: SetScale(CanvasAdapter::DefaultScale()); break;
    case 123: SetZoomWindowMode(!zoom_window_mode_); break;
    default: break;
  }
}

// Views, scales and show flags.

void TMfDrawingBoard::SetView(DrawingView view) {
  adapter_.SetView(view);
  adapter_.UpdateMapping();
  ShowPlane(view);
  // Gives the box the size the new view needs. The middle point that SetScale holds belongs to the
  // view left behind, so CentrePicture places the box afresh afterwards.
  SetScale(adapter_.Scale());
  CentrePicture();
  Relayout();
}

void TMfDrawingBoard::ViewCrossSectionActionExecute(QAction*) { SetView(DrawingView::CrossSection); }
void TMfDrawingBoard::ViewCrossSectionActionUpdate(QAction* sender) {
  sender->setChecked(adapter_.View() == DrawingView::CrossSection);
}
void TMfDrawingBoard::ViewPlanActionExecute(QAction*) { SetView(DrawingView::Plan); }
void TMfDrawingBoard::ViewPlanActionUpdate(QAction* sender) {
  sender->setChecked(adapter_.View() == DrawingView::Plan);
}
void TMfDrawingBoard::ViewElevationActionExecute(QAction*) { SetView(DrawingView::Elevation); }
void TMfDrawingBoard::ViewElevationActionUpdate(QAction* sender) {
  sender->setChecked(adapter_.View() == DrawingView::Elevation);
}

// Choosing the present view once more centres the picture again and keeps the scale.
void TMfDrawingBoard::ResetActionExecute(QAction* sender) {
  switch (adapter_.View()) {
    case DrawingView::CrossSection: ViewCrossSectionActionExecute(sender); break;
    case DrawingView::Plan: ViewPlanActionExecute(sender); break;
    case DrawingView::Elevation: ViewElevationActionExecute(sender); break;
    default: break;
  }
}

void TMfDrawingBoard::ScaleActionExecute(QAction* sender) { SetScale(static_cast<unsigned>(sender->data().toInt())); }

void TMfDrawingBoard::ScaleActionUpdate(QAction* sender) {
  // A scale that is not among the commands matches none of them, so every mark is cleared.
  sender->setChecked(sender->data().toUInt() == adapter_.Scale());
}

// A larger picture means a smaller number after the colon, so increasing goes to the next smaller
// scale. The command is greyed out once the smallest is reached.
void TMfDrawingBoard::IncreaseScaleActionExecute(QAction*) { SetScale(adapter_.NextSmallerScale()); }
void TMfDrawingBoard::IncreaseScaleActionUpdate(QAction* sender) {
  sender->setEnabled(adapter_.SmallestScale() < adapter_.Scale());
}
void TMfDrawingBoard::DecreaseScaleActionExecute(QAction*) { SetScale(adapter_.NextLargerScale()); }
void TMfDrawingBoard::DecreaseScaleActionUpdate(QAction* sender) {
  sender->setEnabled(adapter_.Scale() < adapter_.LargestScale());
}

void TMfDrawingBoard::ShowOriginActionExecute(QAction*) {
  show_origin_ = !show_origin_;
  Relayout();
}
void TMfDrawingBoard::ShowOriginActionUpdate(QAction* sender) { sender->setChecked(show_origin_); }

void TMfDrawingBoard::ShowGridActionExecute(QAction*) {
  grid_.SetGridVisible(!grid_.GridVisible());
  paint_box_->update();
}
void TMfDrawingBoard::ShowGridActionUpdate(QAction* sender) { sender->setChecked(grid_.GridVisible()); }

void TMfDrawingBoard::ShowMirrorImageActionExecute(QAction*) {
  adapter_.SetMirrored(!adapter_.IsMirrored());
  adapter_.UpdateMapping();
  // The rulers mirror with the picture, or their ticks would no longer face its coordinates.
  SyncRulerAdapters();
  Relayout();
}
void TMfDrawingBoard::ShowMirrorImageActionUpdate(QAction* sender) { sender->setChecked(adapter_.IsMirrored()); }

// Pointer on the picture's surround, wheel and resizing.

void TMfDrawingBoard::PictureScrollerWheel(int delta) {
  // In zoom window mode a usual wheel notch, 120 in Qt's units, passes the limit of 100 and
  // changes the scale by one step; smaller movements do nothing.
  if (!zoom_window_mode_) {
    PanBy(0, delta / 100);
    SignalManager::Instance().DrawingChanged(Handle());
  } else if (delta > 100) {
    SetScale(adapter_.NextSmallerScale());
  } else if (delta < -100) {
    SetScale(adapter_.NextLargerScale());
  }
}

bool TMfDrawingBoard::PictureScrollerMouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint screen = mouse->globalPosition().toPoint();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press without the left button is left to Qt.
      if (!(mouse->buttons() & Qt::LeftButton)) return false;
      picture_scroller_->setFocus();
      picture_scroller_->setCursor(Qt::ClosedHandCursor);
      if (event->type() == QEvent::MouseButtonDblClick) {
        // Brings what the stage draws back into the middle of the viewport.
        CentrePicture();
      } else {
        // The start of the drag in screen coordinates; each move measures from here and then sets
        // it anew.
        pan_from_ = screen;
        panning_ = true;
      }
      return true;
    case QEvent::MouseMove:
      if (panning_) {
        // Pans by the distance since the last event only: from 500 to 512 the box goes 12 to the
        // right, and the next move is counted from 512.
        PanBy(screen.x() - pan_from_.x(), screen.y() - pan_from_.y());
        pan_from_ = screen;
        picture_scroller_->setCursor(Qt::ClosedHandCursor);
      } else {
        picture_scroller_->setCursor(Qt::PointingHandCursor);
      }
      return true;
    case QEvent::MouseButtonRelease:
      // After a double click panning_ is not set and no signal is sent here, as CentrePicture has
      // already sent it. During a drag the signal waits for the release.
      if (panning_) {
        panning_ = false;
        SignalManager::Instance().DrawingChanged(Handle());
      }
      picture_scroller_->setCursor(Qt::PointingHandCursor);
      return true;
    default: return false;
  }
}

bool TMfDrawingBoard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    // Dealt with before the test for the viewport, so that other watched widgets can take drops
    // too.
    case QEvent::Drop: return DropTargetEvent(watched, event);
    default: break;
  }
  if (watched != picture_scroller_) return QWidget::eventFilter(watched, event);
  // Kept outside the guarded block, so that its value can be read after the guard has returned.
  bool handled = false;
  UI::CommandGuard::Run([&] {
    switch (event->type()) {
      case QEvent::Wheel:
        PictureScrollerWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        handled = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: handled = PictureScrollerMouse(event); break;
      case QEvent::Resize:
        // The viewport follows the frame: the picture stays in its middle and the rulers follow.
        SyncRulerAdapters();
        CentrePicture();
        break;
      default: break;
    }
  });
  // A handled event stops here. A resize is never marked as handled, so the viewport still gets
  // it.
  return handled || QWidget::eventFilter(watched, event);
}

// The picture is centred when its viewport takes the new size (see the viewport's resize).
void TMfDrawingBoard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UI::CommandGuard::Run([this] { Relayout(); });
}

}  // namespace Morrowfell
