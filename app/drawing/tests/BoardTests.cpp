/*
 * Drives a whole drawing board through its own calls, application signals and synthetic Qt events,
 * then checks what it shows: status texts, picture size and place, the list of graphics and the
 * calls its painting makes. Each board test gets a new application and board, and footings are
 * drawn by a plain test graphic whose colour travels in the item's notes, so a recorded fill tells
 * which footing was painted. Screen positions are found by adding the picture's offset in the
 * viewport to a pixel from the board's adapter. The last test needs no board and paints a bare box
 * with a callback that throws.
 */
#include "BoardTestSupport.h"

#include "../../ui/tests/PaneCommandsCheck.h"

#include <drawing/GraphicsFactory.h>
#include <drawing/PaintBox.h>
#include <drawing/QPainterCanvas.h>
#include <drawing/RecordingCanvas.h>
#include <drawing/Ruler.h>
#include <drawing/SpaceItemGraphic.h>
#include <drawing/TMfDrawingBoard.h>
#include <services/VisualStyles.h>
#include <ui/CommandGuard.h>

#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <corvale/Application.h>
#include <corvale/Document.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QWheelEvent>

namespace Morrowfell {
namespace {

using testing::Length;
using testing::M;
using testing::TestApp;

// A footing drawn as its breadth by its thickness below its depth, filled in the colour its notes name.
class FootingBox : public SpaceItemGraphic {
 public:
  using SpaceItemGraphic::SpaceItemGraphic;
  // No point counts as lying on the box, so the tests mark a graphic with SetSelected instead of
  // pointing at it.
  bool IsAtCrossSection(const Length&, const Length&) const override { return false; }
  bool IsAtPlan(const Length&, const Length&) const override { return false; }
  bool IsAtElevation(const Length&, const Length&) const override { return false; }
  // The notes are read as a hexadecimal number. std::stoul throws when they do not start with one,
  // so a PadFooting drawn here needs notes of the kind Footing() writes.
  void PrepareCanvas(CanvasAdapter& adapter) override {
    adapter.GetCanvas()->GetBrush().SetColour(static_cast<Colour>(std::stoul(GetItem()->Notes(), nullptr, 16)));
  }
  void DrawCrossSection(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  void DrawPlan(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  void DrawElevation(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  // For a selected footing this adds one FrameRect and four small rectangles to the recording,
  // which the drawing order test counts.
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override {
    PaintSelectionFrame(adapter, Box(), dragging, true);
  }
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override { DrawCrossSectionHandles(adapter, dragging); }
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override {
    DrawCrossSectionHandles(adapter, dragging);
  }

 private:
  // The box is 1 m wide about x and 1 m deep, with depth growing downwards: x = 3 at depth 0 gives
  // left 2.5, top 0, right 3.5, bottom 1. The middles expected by the centring tests are worked
  // out from these edges.
  LengthRect Box() const {
    const auto& item = Placed();
    return LengthRect(item.GetX() - M(0.5), item.GetDepth(), item.GetX() + M(0.5), item.GetDepth() + M(1));
  }
};

GraphicPtr CreateFootingBox(std::shared_ptr<const Item> item) { return std::make_shared<FootingBox>(item); }

struct BoardTest : ::testing::Test {
  void SetUp() override {
    // The factory is a singleton, so this repeats the registration for the same class in every
    // test and TearDown leaves it in place. It has to come before a project is opened, since the
    // graphics are made from the stage's items then.
    GraphicsFactory::Instance().Register(ClassName(typeid(PadFooting)), &CreateFootingBox);
    app = std::make_shared<TestApp>();
    board = std::make_unique<TMfDrawingBoard>();
    board->resize(800, 600);
    // Sent once the board exists, so that the board can react to it; the first test relies on the
    // grid being hidden by this signal.
    SignalManager::Instance().AppStarted(app);
    board->CreateDrawingParts();
    board->show();
    // Lets Qt deliver the show and layout events, so that the viewport has its real size before a
    // test works out its middle.
    QApplication::processEvents();
  }
  void TearDown() override {
    // The board goes first, so closing the document below cannot reach it through the signals.
    board.reset();
    // There may be no document here: some tests open no project, and one closes its project
    // itself.
    if (app->GetDocument()) {
      app->GetDocument()->SetModified(false);
      app->CloseDocument();
    }
  }

  // A project with one stage holding the given items, drawn on the board.
  std::shared_ptr<Corvale::Stage> Project(const std::vector<std::shared_ptr<Item>>& items) {
    return testing::ProjectOfOneStage(*app, items);
  }
  // The colour is written in base 16 to match the parsing in FootingBox::PrepareCanvas: a value of
  // 255 becomes "ff" and is read back as 255. The depth is left at its default, which puts the top
  // of the box at the ground surface.
  static std::shared_ptr<PadFooting> Footing(const std::string& name, double x, Colour colour) {
    auto footing = std::make_shared<PadFooting>(name, QString::number(colour, 16).toStdString());
    footing->SetX(M(x));
    return footing;
  }
  // The sign of x decides the strip a borehole stands in: negative is left, positive is right, and
  // 0 can serve both.
  static std::shared_ptr<Borehole> Hole(const std::string& name, double x) {
    auto borehole = std::make_shared<Borehole>(name, "");
    borehole->SetX(M(x));
    return borehole;
  }
  // Sends the key as an application signal, not as a Qt event, so the board reacts whatever widget
  // has the focus. The character is left at 0 because the key code and the shift flag carry the
  // meaning.
  static void Key(std::uint16_t key, bool shift, std::uint8_t kind = KeyboardPress::key_down) {
    auto press = std::make_shared<KeyboardPress>();
    press->key = key;
    press->character = 0;
    press->shift = shift ? KeyboardPress::shift_key : 0;
    press->kind = kind;
    SignalManager::Instance().KeyboardPressNotify(press);
  }
  // Qt reports 120 for one notch of a common wheel, positive when turned away from the user. The
  // event goes straight to the viewport and is handled before sendEvent returns, so it can live on
  // the stack.
  void Wheel(int delta) {
    QWidget* scroller = board->PictureScroller();
    const QPointF at(5, 5);
    QWheelEvent wheel(at, scroller->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scroller, &wheel);
  }
  // The board's picture painted through a recording canvas.
  RecordingCanvas Record() {
    // The adapter holds a plain pointer to this local canvas, so it is set back to null before the
    // canvas goes out of scope. The calls leave in the returned value.
    RecordingCanvas canvas;
    board->Adapter().SetCanvas(&canvas);
    board->PaintPicture(board->Adapter());
    board->Adapter().SetCanvas(nullptr);
    return canvas;
  }
  // Panel 0 holds the view's name, 1 the scale, 2 the pointer position and 3 the stage's name or a
  // notice that there is none.
  QString Panel(int i) const { return board->StatusPanel(i)->text(); }

  std::shared_ptr<TestApp> app;
  std::unique_ptr<TMfDrawingBoard> board;
};

TEST_F(BoardTest, WithNoProjectThePictureIsWhiteWithASilverCross) {
  EXPECT_EQ(Panel(0), "Cross-Section");
  EXPECT_EQ(Panel(1), "1:100");
  EXPECT_EQ(board->ScaleController()->text(), "1:100");
  EXPECT_EQ(Panel(3), "No scenario selected");
  EXPECT_FALSE(board->Grid().GridVisible()) << "hidden once the application started";
  // The board has to take over the status bar style of whichever appearance is announced, so
  // several are sent in turn to the same board.
  for (int style : {0, 3, 7}) {
    SignalManager::Instance().VisualAppearanceChanged(style);
    EXPECT_EQ(board->StatusBar()->property(StyleProperty::paint_style).toInt(),
              ControlStyleFor(style).status_bar_paint_style)
        << style;
  }

  // Pinned at 96 dots per inch: 60 m by 60 m of the default extents at 37 pixels a metre.
  QImage image(2220, 2220, QImage::Format_RGB32);
  // 96 dots per inch is 96 / 0.0254 = 3779.5 dots a metre, rounded to 3780. At 1:100 that leaves
  // 37.8 pixels a metre, cut to 37. It has to be set before the painter is made, because the
  // mapping takes its resolution from the canvas.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  // Black is neither of the expected colours, so a spot the board failed to paint would show up.
  image.fill(Qt::black);
  {
    // The inner block ends the painter before the pixels are read. The settings are copied after
    // the canvas is set, so they are mapped at the image's resolution and not the screen's.
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    CanvasAdapter adapter;
    adapter.SetCanvas(&canvas);
    adapter.CopySettingsFrom(board->Adapter());
    board->PaintPicture(adapter);
  }
  const QRgb silver = 0xC0C0C0, white = 0xFFFFFF;
  // The cross joins the corners: (1000, 1000) lies on one diagonal and (1000, 1220) on the other,
  // as 2220 - 1000 = 1220. The two white samples lie off both lines. The mask drops the alpha byte
  // that pixel() returns.
  EXPECT_EQ(image.pixel(1000, 1000) & 0xFFFFFF, silver);
  EXPECT_EQ(image.pixel(1000, 2220 - 1000) & 0xFFFFFF, silver);
  EXPECT_EQ(image.pixel(1000, 1200) & 0xFFFFFF, white);
  EXPECT_EQ(image.pixel(5, 600) & 0xFFFFFF, white);
}

TEST_F(BoardTest, ThePointerPositionIsShownInMetresOrInFeetAsTheProjectUses) {
  const auto position = std::make_shared<LengthPosition>(M(1.25), M(0), M(3.4));
  SignalManager::Instance().DrawingPositionNotify(position);
  EXPECT_EQ(Panel(2), "1.25 : 0.00 : 3.40 m") << "metres with no project open";
  // The choice of units belongs to the document, so an empty project is opened to hold it. One
  // foot is 0.3048 m, so 0.3048 reads 1.00 and -3.048 reads -10.00.
  Project({});
  app->GetDocument()->SetUseSI(false);
  SignalManager::Instance().DrawingPositionNotify(std::make_shared<LengthPosition>(M(0.3048), M(-3.048), M(0)));
  EXPECT_EQ(Panel(2), "1.00 : -10.00 : 0.00 ft");
}

TEST_F(BoardTest, ThePictureSizeFollowsTheTruncatedPixelsPerMetreAndTheMiddleOfTheViewStaysPut) {
  const struct {
    unsigned scale;
    // Each size is 60 m times the whole pixels per metre. At 1:200 the exact value is 18.9, cut to
    // 18, giving 18 * 60 = 1080; rounding to 19 would give 1140.
    int size;
  } cases[] = {{1000, 180}, {500, 420}, {200, 1080}, {100, 2220}, {50, 4500}, {20, 11280}, {10, 22620}};
  for (const auto& c : cases) {
    board->SetScale(c.scale);
    EXPECT_EQ(board->Picture()->size(), QSize(c.size, c.size)) << "1:" << c.scale;
  }
  // Zooming out, the world point in the middle of the viewport stays on its pixel there; zooming in,
  // within what one pixel of the coarser scale covers.
  board->SetScale(100);
  // Moves the view away from its starting place, so that a zoom which simply centred the picture
  // again would be noticed.
  board->PanBy(-300, -500);
  const QPoint middle(board->PictureScroller()->width() / 2, board->PictureScroller()->height() / 2);
  Length h, v;
  // Stores the world point now under the middle of the viewport. Subtracting the picture's
  // position turns a viewport pixel into a picture pixel, and on_screen does the reverse with
  // whatever mapping is current later.
  const auto look_at_middle = [&] {
    h = board->Adapter().HorizontalLength(middle.x() - board->Picture()->x());
    v = board->Adapter().VerticalLength(middle.y() - board->Picture()->y());
  };
  const auto on_screen = [&] {
    return board->Picture()->pos() + QPoint(board->Adapter().HorizontalPixel(h), board->Adapter().VerticalPixel(v));
  };
  look_at_middle();
  // The point is taken once at 1:100 and kept through all three steps, so errors adding up from
  // zoom to zoom would fail too. The limit of 2 allows one pixel in each direction.
  for (unsigned scale : {200u, 500u, 1000u}) {
    board->SetScale(scale);
    EXPECT_LE((on_screen() - middle).manhattanLength(), 2) << "1:" << scale;
  }
  board->SetScale(100);
  look_at_middle();
  board->SetScale(50);
  // One pixel at 1:100 covers 1/37 m, which is 75/37 or about 2 pixels at 1:50. Two in each
  // direction make 4.
  EXPECT_LE((on_screen() - middle).manhattanLength(), 4) << "1:50";
  EXPECT_EQ(Panel(1), "1:50");

  // Mirroring makes the horizontal pixels per metre negative, so a width taken from it directly
  // would be 60 * -37 = -2220.
  board->Adapter().SetMirrored(true);
  board->SetScale(100);
  EXPECT_EQ(board->Picture()->size(), QSize(2220, 2220)) << "a mirrored picture keeps a positive width";
}

TEST_F(BoardTest, AStageComesIntoViewCentredOnWhatItDrawsWithTheGroundSurfaceInView) {
  QWidget* scroller = board->PictureScroller();
  const auto on_screen = [&](double h, double v) {
    return board->Picture()->pos() + QPoint(board->Adapter().HorizontalPixel(M(h)), board->Adapter().VerticalPixel(M(v)));
  };
  const auto middle = [&] { return QPoint(scroller->width() / 2, scroller->height() / 2); };
  const auto in_view = [&](double h, double v) { return scroller->rect().contains(on_screen(h, v)); };

  // Two footings 3 m apart, 1 m deep below the ground surface: the frame's middle is (4.5, 0.5).
  Project({Footing("F1", 3, Colours::red), Footing("F2", 6, Colours::blue)});
  EXPECT_LE((on_screen(4.5, 0.5) - middle()).manhattanLength(), 2) << "a stage chosen";

  // Every view, and a change of scale from there, keeps what the stage draws in the middle.
  using enum BoardCommand;
  for (BoardCommand view : {ViewPlanAction, ViewElevationAction, ViewCrossSectionAction}) {
    board->Action(view)->trigger();
    SCOPED_TRACE(board->Action(view)->objectName().toStdString());
    // The test's footings draw the same box in every view.
    EXPECT_LE((on_screen(4.5, 0.5) - middle()).manhattanLength(), 2);
    // After a change of scale the point need only be in view, as rounding may shift it. The list
    // ends with 1:100, so the next view starts from the usual scale.
    for (BoardCommand scale : {Scale1To500Action, Scale1To1000Action, Scale1To100Action}) {
      board->Action(scale)->trigger();
      EXPECT_TRUE(in_view(4.5, 0.5)) << board->Action(scale)->objectName().toStdString();
    }
  }

  // A resized viewport brings them back to its middle.
  board->PanBy(700, -900);
  scroller->setFixedSize(500, 300);
  // The resize has to be handled before the check. Both on_screen and middle read the current
  // position and size when called, so they follow the new viewport.
  QApplication::processEvents();
  EXPECT_LE((on_screen(4.5, 0.5) - middle()).manhattanLength(), 2) << "after a resize";
}

TEST_F(BoardTest, AStageReachingDeeperThanTheViewKeepsTheGroundSurfaceInView) {
  // A borehole 40 m deep in its strip, and a footing: together deeper than the viewport at 1:100.
  auto borehole = Hole("BH1", -2);
  auto layer = std::make_shared<SoilLayer>("L1", "");
  layer->SetThickness(M(40));
  // At 1:100 the 40 m layer is 40 * 37 = 1480 pixels high, so centring the whole column would push
  // the ground surface out above the viewport.
  Borehole::AppendLayer(*borehole, layer);
  QWidget* scroller = board->PictureScroller();
  Project({Footing("F1", 0, Colours::red), borehole});
  const int height = scroller->height();
  // Guards the premise: in a viewport tall enough for the column the checks below would prove
  // nothing.
  ASSERT_LT(height, 40 * board->Adapter().PixelsPerMetreDepth());
  const int ground = board->Picture()->y() + board->Adapter().VerticalPixel(M(0));
  EXPECT_GE(ground, height / 10 - 1);
  EXPECT_LE(ground, height / 2) << "the ground near the top, the column below it";

  // Not in the plan, where nothing is deep.
  board->Action(BoardCommand::ViewPlanAction)->trigger();
  EXPECT_LE((board->Picture()->pos() +
             QPoint(board->Adapter().HorizontalPixel(M(0)), board->Adapter().VerticalPixel(M(0.5))) -
             QPoint(scroller->width() / 2, height / 2))
                .manhattanLength(),
            2);
}

TEST_F(BoardTest, AStageThatDrawsNothingShowsTheOriginInTheMiddle) {
  Project({});
  QWidget* scroller = board->PictureScroller();
  // Compared exactly, without the small allowance used where a frame's middle is computed.
  EXPECT_EQ(
      board->Picture()->pos() + QPoint(board->Adapter().HorizontalPixel(M(0)), board->Adapter().VerticalPixel(M(0))),
      QPoint(scroller->width() / 2, scroller->height() / 2));
}

TEST_F(BoardTest, ScaleKeysZoomInOutAndBackTo1To100) {
  // Each step starts from the scale the one before left. With Shift, 187 and 107 zoom in while 109
  // and 189 zoom out, wrapping round at the ends: 1:10 goes to 1:1000 and back again. Without
  // Shift, 191, 187 and 111 return to 1:100.
  const struct {
    std::uint16_t key;
    bool shift;
    const char* panel;
  } steps[] = {{187, true, "1:50"},   {107, true, "1:20"},   {187, true, "1:10"},  {187, true, "1:1000"},
               {191, false, "1:100"}, {187, false, "1:100"}, {109, true, "1:200"}, {189, true, "1:500"},
               {189, true, "1:1000"}, {189, true, "1:10"},   {111, false, "1:100"}};
  for (const auto& step : steps) {
    Key(step.key, step.shift);
    EXPECT_EQ(Panel(1), step.panel) << step.key << (step.shift ? " with Shift" : "");
  }
  // The same key and Shift as a key press would have zoomed in to 1:50.
  Key(187, true, KeyboardPress::character_typed);
  EXPECT_EQ(Panel(1), "1:100") << "a typed character changes nothing";

  Key(123, false);
  EXPECT_TRUE(board->ZoomWindowMode());
  EXPECT_EQ(board->Picture()->cursor().shape(), Qt::SizeAllCursor);
  Key(123, false);
  EXPECT_FALSE(board->ZoomWindowMode());
  EXPECT_EQ(board->Picture()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(BoardTest, TheWheelPansOrZoomsByNotch) {
  const QPoint before = board->Picture()->pos();
  Wheel(120);
  EXPECT_EQ(board->Picture()->pos(), before + QPoint(0, 1)) << "a notch moves the picture one pixel";
  // Two notches the other way move by -2, which from +1 leaves -1 against the start.
  Wheel(-240);
  EXPECT_EQ(board->Picture()->pos(), before + QPoint(0, -1));

  board->SetZoomWindowMode(true);
  Wheel(120);
  EXPECT_EQ(board->Scale(), 50u);
  Wheel(-120);
  EXPECT_EQ(board->Scale(), 100u);
  // 100 is less than the 120 of a full notch, so no step is made.
  Wheel(100);
  EXPECT_EQ(board->Scale(), 100u) << "a small turn does nothing";
}

TEST_F(BoardTest, DraggingTheSurroundPansThePicture) {
  QWidget* scroller = board->PictureScroller();
  // At 1:1000 the picture is 180 pixels square, so once centred it leaves (2, 2) on the surround,
  // where a press starts panning.
  board->SetScale(1000);  // a small picture leaves a surround
  board->CentrePicture();
  const QPoint before = board->Picture()->pos();
  auto send = [scroller](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(scroller->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(scroller, &event);
  };
  send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
  send(QEvent::MouseMove, {12, 7}, Qt::LeftButton);
  send(QEvent::MouseMove, {22, 4}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {22, 4}, Qt::NoButton);
  // The moves add up to the last point less the pressed one, (22, 4) - (2, 2) = (20, 2). The
  // middle step goes down 5 and the next up 3, so a pan that ignored the turn back would end
  // elsewhere.
  EXPECT_EQ(board->Picture()->pos(), before + QPoint(20, 2));
  send(QEvent::MouseMove, {40, 40}, Qt::NoButton);
  EXPECT_EQ(board->Picture()->pos(), before + QPoint(20, 2)) << "no longer panning";
  EXPECT_EQ(scroller->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BoardTest, AStageIsDrawnFrontFirstWithBoreholesInTheStripsOnly) {
  const auto first = Footing("F1", 0, Colours::red);
  const auto second = Footing("F2", 1, Colours::blue);
  const auto hidden = Footing("F3", 2, Colours::green);
  const auto at_zero = Hole("BH0", 0);
  const auto left = Hole("BH1", -2);
  // The list keeps the order of the items with the first in front, so painting runs through it
  // backwards to leave F1 on top.
  Project({first, at_zero, second, hidden, left});
  EXPECT_EQ(Panel(3), "Stage 1");
  const auto& graphics = board->Graphics();
  ASSERT_EQ(graphics.size(), 3u) << "boreholes are not among the graphics";
  EXPECT_EQ(graphics.front()->GetItem(), first);
  EXPECT_EQ(board->LeftBorehole(), left) << "the later borehole takes the left strip";
  EXPECT_EQ(board->RightBorehole(), at_zero) << "one at x = 0 stands in both";

  (*std::next(graphics.begin()))->SetSelected(true);
  graphics.back()->SetVisible(false);
  const RecordingCanvas canvas = Record();
  std::vector<Colour> fills;
  for (const auto& call : canvas.CallsOf("Rectangle")) fills.push_back(call.brush.GetColour());
  // White view, the second footing, its four handles, then the first on top; the hidden one not at all.
  ASSERT_EQ(fills.size(), 7u);
  EXPECT_EQ(fills[0], Colours::white);
  EXPECT_EQ(fills[1], Colours::blue);
  EXPECT_EQ(fills[6], Colours::red);
  EXPECT_EQ(canvas.CallsOf("FrameRect").size(), 1u);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u) << "the origin axes";
  EXPECT_EQ(canvas.CallsOf("LineTo")[0].pen.colour, Colours::silver);
}

TEST_F(BoardTest, TheStageIsRebuiltOnlyWhenItOrTheCalculationChanges) {
  const auto footing = Footing("F1", 0, Colours::red);
  const auto stage = Project({footing});
  // A rebuilt list has new graphics, none of them selected.
  board->Graphics().front()->SetSelected(true);
  // The selection mark serves as a probe throughout this test: it survives while the graphic stays
  // and is gone once the list is built afresh.
  SignalManager::Instance().ItemSelected(stage);
  EXPECT_TRUE(board->Graphics().front()->IsSelected()) << "the same stage again: no rebuild";

  auto validation = std::make_shared<Corvale::Validation>("V1", stage, std::weak_ptr<DesignStandard>(), "");
  app->GetDocument()->AddItem(validation);
  // Choosing a calculation brings its stage along, so both become current. The probe is set again
  // afterwards, on the graphics shown now.
  SignalManager::Instance().ItemSelected(validation);
  EXPECT_EQ(board->CurrentCalculation(), validation);
  EXPECT_EQ(board->CurrentStage(), stage);
  board->Graphics().front()->SetSelected(true);
  SignalManager::Instance().ItemSelected(stage);
  EXPECT_FALSE(board->Graphics().front()->IsSelected()) << "with a calculation current the stage is taken again";
  EXPECT_FALSE(board->CurrentCalculation());

  const auto other = Footing("F2", 3, Colours::blue);
  app->GetDocument()->AddItem(other);
  // The qualified name calls the ConstructionStage version of InsertElement directly. The change
  // is then announced by hand, which is the signal under test.
  stage->ConstructionStage::InsertElement(other);
  SignalManager::Instance().ItemChanged(stage);
  EXPECT_EQ(board->Graphics().size(), 2u) << "the stage announced as changed is rebuilt";

  // Only the announcement is sent here; the test still holds the footing. The board therefore has
  // to drop the graphic on the signal, without waiting for the object to go.
  SignalManager::Instance().ItemDestroyed(footing);
  ASSERT_EQ(board->Graphics().size(), 1u);
  EXPECT_EQ(board->Graphics().front()->GetItem(), other);

  SignalManager::Instance().ItemDestroyed(stage);
  EXPECT_FALSE(board->CurrentStage());
  EXPECT_TRUE(board->Graphics().empty());
  EXPECT_EQ(Record().CallsOf("LineTo").size(), 2u) << "the silver cross again";
}

TEST_F(BoardTest, ClosingTheProjectEmptiesThePictureAtTheDefaultScale) {
  Project({Footing("F1", 0, Colours::red), Hole("BH1", 1)});
  // Moves off the default, so that the return to 1:100 can be seen.
  board->SetScale(20);
  app->GetDocument()->SetModified(false);
  app->CloseDocument();
  EXPECT_TRUE(board->Graphics().empty());
  EXPECT_FALSE(board->RightBorehole());
  EXPECT_FALSE(board->CurrentStage());
  EXPECT_EQ(Panel(1), "1:100");
  EXPECT_EQ(Panel(3), "No scenario selected");
}

TEST_F(BoardTest, NewExtentsResizeRecentreAndRebuildThePicture) {
  Project({Footing("F1", 0, Colours::red)});
  board->Graphics().front()->SetSelected(true);
  // The lengths are the depth below the ground, the height above it and the reach to either side.
  // The picture becomes 50 + 20 = 70 m high with the ground 20 m from its top, and stays 2 * 30 =
  // 60 m wide. Nothing is checked until the options change is announced.
  app->SetDrawingBoardExtents(M(50), M(20), M(30));
  app->SignalProgramOptionsChanged();
  EXPECT_EQ(board->Picture()->size(), QSize(2220, 70 * 37));
  EXPECT_EQ(board->Adapter().VerticalPixel(M(0)), 20 * 37);
  // Recentred on the footing, 1 m deep under the origin.
  const QPoint footing =
      board->Picture()->pos() + QPoint(board->Adapter().HorizontalPixel(M(0)), board->Adapter().VerticalPixel(M(0.5)));
  EXPECT_LE((footing - QPoint(board->PictureScroller()->width() / 2, board->PictureScroller()->height() / 2))
                .manhattanLength(),
            2);
  EXPECT_FALSE(board->Graphics().front()->IsSelected()) << "rebuilt";
  EXPECT_EQ(board->LeftRuler()->Adapter().VerticalPixel(M(0)), 20 * 37) << "the rulers follow";
}

TEST_F(BoardTest, ViewsMirrorAndGridAreSwitchedByTheirActions) {
  UI::Testing::ExpectEveryCommandMade<BoardCommand>(*board);
  board->Action(BoardCommand::ViewPlanAction)->trigger();
  EXPECT_EQ(board->CurrentView(), DrawingView::Plan);
  EXPECT_EQ(Panel(0), "Plan");
  EXPECT_EQ(board->Picture()->size(), QSize(2220, 2220));
  EXPECT_EQ(board->TopRuler()->Adapter().View(), DrawingView::Plan);
  // The check marks are read after UpdateActions, which brings them in line with the board's
  // state.
  board->UpdateActions();
  EXPECT_TRUE(board->Action(BoardCommand::ViewPlanAction)->isChecked());
  EXPECT_FALSE(board->Action(BoardCommand::ViewCrossSectionAction)->isChecked());

  const QRect before = board->Picture()->geometry();
  board->Action(BoardCommand::ShowMirrorImageAction)->trigger();
  EXPECT_TRUE(board->Adapter().IsMirrored());
  EXPECT_EQ(board->Picture()->geometry(), before) << "the picture keeps its size and place";
  EXPECT_TRUE(board->TopRuler()->Adapter().IsMirrored()) << "and the rulers mirror with it";

  // The grid starts hidden and the origin starts shown, so one trigger of each turns them opposite
  // ways.
  board->Action(BoardCommand::ShowGridAction)->trigger();
  EXPECT_TRUE(board->Grid().GridVisible());
  board->Action(BoardCommand::ShowOriginAction)->trigger();
  EXPECT_FALSE(board->ShowOrigin());
  board->Action(BoardCommand::ViewElevationAction)->trigger();
  EXPECT_EQ(Panel(0), "Elevation");
}

TEST_F(BoardTest, ScaleActionsMarkTheCurrentScaleAndTheEndsDisableTheSteps) {
  board->Action(BoardCommand::Scale1To20Action)->trigger();
  board->UpdateActions();
  EXPECT_EQ(board->Scale(), 20u);
  EXPECT_TRUE(board->Action(BoardCommand::Scale1To20Action)->isChecked());
  EXPECT_FALSE(board->Action(BoardCommand::Scale1To100Action)->isChecked());
  board->Action(BoardCommand::IncreaseScaleAction)->trigger();
  board->UpdateActions();
  EXPECT_EQ(board->Scale(), 10u);
  // The step action stops at 1:10, unlike the zoom keys, which wrap round to 1:1000.
  EXPECT_FALSE(board->Action(BoardCommand::IncreaseScaleAction)->isEnabled());
  EXPECT_TRUE(board->Action(BoardCommand::DecreaseScaleAction)->isEnabled());

  board->SetScale(25);  // as a zoom band may give
  board->UpdateActions();
  for (QAction* scale : board->RulerPopupMenu()->actions())
    EXPECT_FALSE(scale->isChecked()) << scale->text().toStdString();
  // One action for each of the seven set scales. Without this count the loop above would also pass
  // on an empty menu.
  EXPECT_EQ(board->RulerPopupMenu()->actions().size(), 7);
}

}  // namespace
}  // namespace Morrowfell

namespace Morrowfell {
namespace {

TEST(PaintBox, AFailingDrawingIsReportedOnceNotAtEveryRepaint) {
  std::vector<std::string> reports;
  // The reporter holds a reference to the local list, so it is taken out again at the end of the
  // test before the list is destroyed.
  UI::CommandGuard::SetReporter([&reports](const std::string& text) { reports.push_back(text); });
  PaintBox box;
  box.resize(20, 20);
  std::string failure = "no view 7";
  // The callback reads the text by reference, so the test can switch between failing and good
  // paints without replacing it.
  box.on_paint = [&failure](QPainter&, const QRect&) {
    if (!failure.empty()) throw InternalError(failure);
  };
  // Each grab paints the box once. Three failures with the same text give one report, and a good
  // paint in between makes the same text count as new.
  for (int i = 0; i < 3; ++i) box.grab();
  EXPECT_EQ(reports, std::vector<std::string>{"no view 7"});
  failure.clear();
  box.grab();
  failure = "no view 7";
  box.grab();
  EXPECT_EQ(reports, (std::vector<std::string>{"no view 7", "no view 7"})) << "again after a good paint";
  UI::CommandGuard::SetReporter(nullptr);
}

}  // namespace
}  // namespace Morrowfell
