#pragma once
// The drawing board frame: the current construction stage drawn in cross-section, plan or elevation at
// a chosen scale, with the origin axes, a grid, two rulers, two borehole strips, a status bar with the
// view, scale, pointer position and stage name, and a dustbin. It reaches the project only through the
// application and learns of every change through the signal hub.

#include <drawing/CanvasAdapter.h>
#include <drawing/Graphic.h>
#include <drawing/GraphicGrid.h>

#include <ui/PaneCommands.h>

#include <morrowfell/KeyboardPress.h>
#include <morrowfell/SignalManager.h>

#include <boost/signals2/connection.hpp>

#include <QAction>
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QMouseEvent;
class QPainter;
class QMimeData;
class QPrinter;
class QStatusBar;

namespace Morrowfell {

// The board's own commands; each names the action made for it ("ViewPlanAction", ...).
enum class BoardCommand {
  ViewCrossSectionAction,
  ViewPlanAction,
  ViewElevationAction,
  IncreaseScaleAction,
  DecreaseScaleAction,
  ShowGridAction,
  ShowOriginAction,
  ShowMirrorImageAction,
  ResetAction,
  Scale1To10Action,
  Scale1To20Action,
  Scale1To50Action,
  Scale1To100Action,
  Scale1To200Action,
  Scale1To500Action,
  Scale1To1000Action,
  FindObjectAction,
  EditObjectAction,
  DeselectAction,
  SelectAllAction,
  HideSelectedItemsAction,
  ShowAllItemsAction,
  BringToFrontAction,
  BringForwardsAction,
  SendBackwardsAction,
  SendToBackAction,
  PrintPreviewAction,
  PrintAction,
  SavePictureAsAction,
  CopyAction,
  count
};

class BaseApplication;
class Borehole;
class BoreholePainter;
class ConstructionStage;
class DrawingCoordinator;
class HorizontalRuler;
class PaintBox;
struct PrinterPage;
class ScenarioCommand;
class VerticalRuler;

class TMfDrawingBoard : public QWidget {
  Q_OBJECT
 public:
  typedef std::list<GraphicPtr> GraphicList;
  typedef Quantity<0, 1, 0> Length;

  // The world place of a picture pixel; the coordinate across the view is 0 m.
  struct RealWorldCoordinates {
    Length x;
    Length y;
    Length depth;
  };

  explicit TMfDrawingBoard(QWidget* parent = nullptr);
  ~TMfDrawingBoard() override;

  // The application whose project is drawn and whose extents bound the drawing; the announcement that
  // the application started hands it over too.
  void SetApplication(std::shared_ptr<const BaseApplication> application);

  // Once, after the start-up registration steps: mapping, extents, scale, rulers, coordinator.
  void CreateDrawingParts();
  bool HasDrawingParts() const { return parts_created_; }
  // Realigns and repaints the frame, the picture, the rulers and the strips.
  void RefreshLayout();
  // How often the main window asked for a refresh.
  int RefreshCount() const { return refresh_count_; }

  // Clamped to the adapter's range; the world point in the middle of the viewport stays there.
  void SetScale(unsigned scale);
  // True: dragging on the picture zooms to a window (size-all cursor); false: it selects (cross).
  void SetZoomWindowMode(bool zoom);
  bool ZoomWindowMode() const { return zoom_window_mode_; }
  void ApplyDrawingExtents();
  // With a stage, brings the middle of what it draws (its graphics and its boreholes in the strips)
  // to the middle of the viewport, the ground surface kept in view outside the plan; without one,
  // centres the whole picture.
  void CentrePicture();
  // The picture pixels that what the stage draws covers, inside the picture; none without a stage or
  // when it draws nothing.
  std::optional<QRect> StageFrame() const;
  // The picture pixel at the middle of the viewport.
  QPoint ViewportMiddle() const;
  void SyncRulerAdapters();
  void RebuildGraphics();
  void RebuildAndRefresh();
  void ClearGraphics();
  void AddGraphicFor(std::weak_ptr<Item> item);
  void TakeCurrentScenario();
  void ShowCalculation(std::shared_ptr<const ScenarioCommand> calculation);
  // White, then with a stage the origin, the grid and the graphics from the back to the front (each
  // selected one with its handles); without one a silver cross over the view.
  void PaintPicture(CanvasAdapter& adapter);
  void SetPictureHint(const QString& hint);
  // Moves the picture in its viewport.
  void PanBy(int dx, int dy);

  // The status bar's view, scale, pointer position and stage texts.
  void ShowPlane(DrawingView view);
  void ShowScale(unsigned scale);
  // In metres, or in feet when the open project does not use SI units.
  void ShowPosition(const Quantity<0, 1, 0>& x, const Quantity<0, 1, 0>& y, const Quantity<0, 1, 0>& depth);
  void ShowStageName();

  DrawingView CurrentView() const { return adapter_.View(); }
  unsigned Scale() const { return adapter_.Scale(); }
  CanvasAdapter& Adapter() { return adapter_; }
  const GraphicList& Graphics() const { return graphics_; }
  GraphicGrid& Grid() { return grid_; }
  bool ShowOrigin() const { return show_origin_; }
  std::shared_ptr<ConstructionStage> CurrentStage() const { return current_stage_.lock(); }
  std::shared_ptr<const ScenarioCommand> CurrentCalculation() const { return current_calculation_.lock(); }
  // The boreholes of the left and right strip.
  std::shared_ptr<Borehole> LeftBorehole() const { return left_borehole_.lock(); }
  std::shared_ptr<Borehole> RightBorehole() const { return right_borehole_.lock(); }

  QWidget* Picture() const;
  QWidget* PictureScroller() const { return picture_scroller_; }
  QStatusBar* StatusBar() const { return status_bar_; }
  QLabel* StatusPanel(int index) const { return status_panels_.at(static_cast<std::size_t>(index)); }
  QLabel* ScaleController() const { return scale_controller_; }
  QWidget* Dustbin() const { return dustbin_; }
  QMenu* RulerPopupMenu() const { return ruler_menu_; }
  QMenu* DrawingPopupMenu() const { return drawing_menu_; }
  HorizontalRuler* TopRuler() const { return top_ruler_.get(); }
  VerticalRuler* LeftRuler() const { return left_ruler_.get(); }
  // The frame's own actions.
  QAction* Action(BoardCommand id) const { return actions_[id]; }
  // Runs every update handler of the frame's actions (checks and enabling).
  void UpdateActions();

  void ViewCrossSectionActionExecute(QAction* sender);
  void ViewCrossSectionActionUpdate(QAction* sender);
  void ViewPlanActionExecute(QAction* sender);
  void ViewPlanActionUpdate(QAction* sender);
  void ViewElevationActionExecute(QAction* sender);
  void ViewElevationActionUpdate(QAction* sender);
  // The scale is the action's tag (its data).
  void ScaleActionExecute(QAction* sender);
  void ScaleActionUpdate(QAction* sender);
  void IncreaseScaleActionExecute(QAction* sender);
  void IncreaseScaleActionUpdate(QAction* sender);
  void DecreaseScaleActionExecute(QAction* sender);
  void DecreaseScaleActionUpdate(QAction* sender);
  void ShowOriginActionExecute(QAction* sender);
  void ShowOriginActionUpdate(QAction* sender);
  void ShowGridActionExecute(QAction* sender);
  void ShowGridActionUpdate(QAction* sender);
  void ShowMirrorImageActionExecute(QAction* sender);
  void ShowMirrorImageActionUpdate(QAction* sender);
  void ResetActionExecute(QAction* sender);

  // Selection and pointer. Pixels are the picture's own coordinates.

  // The topmost visible graphic under the pixel, or none.
  GraphicPtr FindGraphicAt(int x, int y) const;
  // The member item of a composite graphic under the pixel, or none.
  Graphic::ItemPtr FindChildAt(const GraphicPtr& graphic, int x, int y) const;
  RealWorldCoordinates GetRealWorldCoordinates(int x, int y) const;
  GraphicPtr FirstSelectedGraphic() const;
  // A plain click: selects the graphic under the pixel alone, or falls back on the calculation or
  // the stage drawn, and announces what it selected.
  void SelectAt(int x, int y);
  // A Ctrl+click: selects the member of a composite graphic under the pixel.
  void SelectChildAt(int x, int y);
  // A double click: brings the pixel to the middle of the viewport (a quarter down outside the plan).
  void CentreOn(int x, int y);
  void BeginZoomBand(int x, int y);
  void TrackZoomBand(int x, int y);
  // Shows the name under the pointer and announces the pointer's world position.
  void HoverAt(int x, int y);
  void PanTo(int x, int y);
  // Centres the band and fits it to the viewport; a band dragged up or left counts by its size.
  void ZoomToRect(int left, int top, int right, int bottom);
  void PaintBoxMouseDown(QMouseEvent* event);
  void PaintBoxMouseMove(QMouseEvent* event);
  void PaintBoxMouseUp(QMouseEvent* event);
  // A press on a graphic (or the start of a band) that may still become a drag.
  bool Pressed() const { return pointer_.pressed; }
  QPoint PressPoint() const { return pointer_.press_point; }
  // 2 after a press on the picture, 0 after one on a borehole strip.
  int DragOrigin() const { return pointer_.drag_origin; }
  void SetDragOrigin(int origin) { pointer_.drag_origin = static_cast<std::uint8_t>(origin); }
  bool Panning() const { return panning_; }
  bool ZoomBandActive() const { return pointer_.band_active; }

  void FindObjectActionExecute(QAction* sender);
  void FindObjectActionUpdate(QAction* sender);
  void EditObjectActionExecute(QAction* sender);
  void DeselectActionExecute(QAction* sender);
  void DeselectActionUpdate(QAction* sender);
  void SelectAllActionExecute(QAction* sender);
  void SelectAllActionUpdate(QAction* sender);
  void HideSelectedItemsActionExecute(QAction* sender);
  void HideSelectedItemsActionUpdate(QAction* sender);
  void ShowAllItemsActionExecute(QAction* sender);
  void ShowAllItemsActionUpdate(QAction* sender);
  void BringToFrontActionExecute(QAction* sender);
  void BringForwardsActionExecute(QAction* sender);
  void BringForwardsActionUpdate(QAction* sender);
  void SendBackwardsActionExecute(QAction* sender);
  void SendToBackActionExecute(QAction* sender);
  void SendBackwardsActionUpdate(QAction* sender);
  // The borehole strips: their painters (null before the drawing parts are made), the pointer over a
  // strip and a press on it, which selects the borehole, the layer at the pressed depth or its soil.
  BoreholePainter* LeftPainter() const { return left_painter_.get(); }
  BoreholePainter* RightPainter() const { return right_painter_.get(); }
  PaintBox* LeftBoreholePaintBox() const { return strip_boxes_[0]; }
  PaintBox* RightBoreholePaintBox() const { return strip_boxes_[1]; }
  void BoreholeMouseMove(BoreholePainter& painter, Qt::MouseButtons buttons, const QPoint& at);
  void BoreholeMouseDown(BoreholePainter& painter, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         const QPoint& at);
  // An item dropped on the picture or a strip at a pixel of that paint box: a layer goes into the
  // strip's borehole (the right strip's for the picture) before the layer at that depth, a soil
  // becomes the soil of the layer at that depth, anything else but a stage joins the current stage.
  // A drop that changed something announces what changed, once.
  void DropItem(QWidget* target, std::shared_ptr<Item> item, int x, int y);

  // Drag and drop. The executor runs a drag to its end (the program's runs the system's drag loop).
  typedef std::function<Qt::DropAction(QMimeData* data, const Item& item)> DragExecutor;
  void SetDragExecutor(DragExecutor executor) { drag_executor_ = std::move(executor); }
  // Drags the graphic's item out of the board, the type text travelling with it.
  void StartDrag(const GraphicPtr& graphic, const std::string& typeText);
  // A move on the picture with the left button held: past 3 pixels from a press on the picture that
  // selected something, the first selected graphic is dragged.
  void DragFromPicture(const QPoint& at);
  GraphicPtr DraggedGraphic() const { return dragged_graphic_; }
  // Whether the picture and the strips take the drag: one of this instance, not from the board itself,
  // of a type the current stage accepts.
  bool CanDrop(const QMimeData& data) const;
  // The dragged item found by name in the open project and dropped at the paint box's pixel.
  void DoDrop(QWidget* paintBox, const QMimeData& data, int x, int y);
  // The dustbin takes only the board's own drags and takes the item out of the current stage; the
  // point is in the bottom panel's pixels.
  bool DropTargetBinDragOver(const QMimeData& data, const QPoint& at) const;
  void DropTargetBinDrop(const QMimeData& data, const QPoint& at);
  // The dragged item as a one-item project, for the drag/drop format; empty for other formats.
  QByteArray DragSourceRenderCustomFormat(const QString& format) const;
  void DragSourceAfterDrop(bool dropped);
  QWidget* BottomPanel() const { return bottom_panel_; }

  // Printing and picture export: the drawing as the board shows it (view, scale, mirror), centred on
  // the middle of the viewport, at the size of the common page's printable area less 25 mm each way.
  // None of them changes the board.

  // The picture's size in millimetres.
  static QSizeF PictureSize();
  // The picture in pixels of 96 an inch.
  static QSize PicturePixels();
  // The drawing painted on a device of the picture's size; the painter's device gives the resolution.
  void PaintExport(QPainter& painter, const QSizeF& pixels);
  // The picture as an SVG document (what the picture commands save, copy and print).
  QByteArray MakeSvg();
  QImage MakeImage();
  // Writes the picture as an SVG file: an empty text when done, else why it failed.
  std::string SavePicture(const std::string& path);
  // The page with its titles and the picture centred on it.
  void PrintDrawing(QPrinter& printer, bool preview);
  // The page's titles and the picture centred in the printable area, on a painter whose origin is the
  // area's top-left corner; nothing of the drawing is painted outside the picture's frame.
  void PaintPrintedPage(QPainter& painter, const PrinterPage& page, const QRect& area);
  void PrintPreviewActionExecute(QAction* sender);
  void PrintActionExecute(QAction* sender);
  void PrintActionUpdate(QAction* sender);
  void SavePictureAsActionExecute(QAction* sender);
  void CopyActionExecute(QAction* sender);

  // The last key press announced through the signal hub.
  std::optional<KeyboardPress> LastKeyboardPress() const { return last_press_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  struct ActionRow {
    BoardCommand id;
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    void (TMfDrawingBoard::*execute)(QAction*);
    void (TMfDrawingBoard::*update)(QAction*);
    const char* shortcut = nullptr;
  };
  QAction* AddAction(const ActionRow& row);
  void BuildActions();
  void BuildSelectionActions();
  void BuildPrintActions();
  void BuildMenus();
  void ConnectSignals();
  void Relayout();
  void SetView(DrawingView view);
  void SetCurrentStage(std::shared_ptr<ConstructionStage> stage);
  void SetCurrentCalculation(std::shared_ptr<const ScenarioCommand> calculation);
  WindowHandle Handle() const;
  std::shared_ptr<BaseDocument> OpenDocument() const;

  void OnAppStarted(BaseApplicationSignalPtr application);
  void OnDocumentOpenedOrCreated();
  void OnDocumentClosed();
  void OnItemCreated(ItemSignalPtr item);
  void OnItemSelected(ItemSignalPtr item);
  void OnItemChanged(ItemSignalPtr item);
  void OnItemDestroyed(ItemSignalPtr item);
  void OnProgramOptionsChanged(BaseApplicationSignalPtr application);
  void OnVisualAppearanceChanged(int style);
  void OnKeyboardPress(KeyboardPressPtr press);
  void PictureScrollerWheel(int delta);
  bool PictureScrollerMouse(QEvent* event);
  void CreateStripPainters();
  void PaintStrip(BoreholePainter* strip, QPainter& painter);
  void BindStripHandlers(PaintBox* box, int side);
  void BuildDropTargets();
  bool DropTargetEvent(QObject* watched, QEvent* event);
  GraphicPtr SelectedGraphicForDrag() const;
  // The change of a drop without its announcement: the item whose change is to be announced, or none
  // when the drop changed nothing.
  std::shared_ptr<Item> ApplyDrop(QWidget* target, const std::shared_ptr<Item>& item, int y);

  // Pointer on the picture.
  void SetGraphicSelected(Graphic& graphic, bool selected);
  void DeselectAll();
  void RecordPress(int x, int y);
  void FinishPress(int x, int y);
  void EndPan();
  void EraseZoomBand();
  void PaintZoomBand(QPainter& painter) const;
  // The scale, with the world point under the picture pixel brought to the middle of the viewport.
  void ScaleAbout(unsigned scale, QPoint picturePixel);
  void ZoomInAt(QPoint picturePixel);
  void ZoomOutAt(QPoint picturePixel);
  // The application-wide cursor while a pan or a band lasts; none restores the widgets' own.
  void SetScreenCursor(std::optional<Qt::CursorShape> shape);
  void Announce(const Graphic::ItemPtr& item);

  // Controls.
  QWidget* bottom_panel_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  std::vector<QLabel*> status_panels_;
  QWidget* dustbin_ = nullptr;
  QLabel* scale_controller_ = nullptr;
  QWidget* top_ruler_scroll_box_ = nullptr;
  QWidget* left_ruler_scroll_box_ = nullptr;
  PaintBox* horizontal_ruler_box_ = nullptr;
  PaintBox* vertical_ruler_box_ = nullptr;
  QWidget* picture_scroller_ = nullptr;
  PaintBox* paint_box_ = nullptr;
  std::array<QWidget*, 2> strip_scroll_boxes_{};
  std::array<PaintBox*, 2> strip_boxes_{};
  QMenu* ruler_menu_ = nullptr;
  QMenu* drawing_menu_ = nullptr;
  UI::PaneCommands<BoardCommand> actions_;
  std::map<QAction*, void (TMfDrawingBoard::*)(QAction*)> updates_;

  // Fields.
  bool zoom_window_mode_ = false;
  std::vector<boost::signals2::scoped_connection> connections_;
  bool panning_ = false;
  QPoint pan_from_;
  struct PointerState {
    bool pressed = false;
    QPoint press_point;
    std::uint8_t drag_origin = 0;
    // The zoom band: its first corner is the press point.
    int band_left = 0, band_top = 0, band_right = 0, band_bottom = 0;
    bool band_drawn = false;
    bool band_active = false;
  } pointer_;
  bool screen_cursor_set_ = false;
  GraphicList graphics_;
  GraphicGrid grid_;
  bool show_origin_ = true;
  std::weak_ptr<ConstructionStage> current_stage_;
  std::weak_ptr<const ScenarioCommand> current_calculation_;
  std::shared_ptr<DrawingCoordinator> coordinator_;
  CanvasAdapter adapter_;
  std::shared_ptr<HorizontalRuler> top_ruler_;
  std::shared_ptr<VerticalRuler> left_ruler_;
  std::weak_ptr<Borehole> left_borehole_;
  std::weak_ptr<Borehole> right_borehole_;
  std::weak_ptr<const BaseApplication> application_;
  std::shared_ptr<BoreholePainter> left_painter_;
  std::shared_ptr<BoreholePainter> right_painter_;
  GraphicPtr dragged_graphic_;
  DragExecutor drag_executor_;

  bool parts_created_ = false;
  int refresh_count_ = 0;
  std::optional<KeyboardPress> last_press_;
};

}  // namespace Morrowfell
