// The drawing board's borehole strips and its drag and drop, with the real borehole graphic.
#include <drawing/BoreholePainter.h>
#include <drawing/GraphicsFactory.h>
#include <drawing/PaintBox.h>
#include <drawing/Position.h>
#include <drawing/RecordingCanvas.h>
#include <drawing/TMfDrawingBoard.h>
#include <graphics/BoreholeGraphic.h>
#include <graphics/PadFootingGraphic.h>
#include <services/DragFormats.h>
#include <services/ItemDragData.h>
#include <ui/CommandGuard.h>

#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <corvale/Application.h>
#include <corvale/Document.h>
#include <corvale/RegisterXML.h>
#include <corvale/Stage.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/SoundBlaster.h>
#include <project/Party.h>
#include <soils/Clay.h>
#include <soils/Sand.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QTest>

namespace Morrowfell {
namespace {

// Drives a shown drawing board with a real document through clicks, drags and drops, and checks
// what ends up selected, changed and announced. The fixture builds the board first, then a project
// whose stage holds one borehole and one footing, and records signals, sounds and reported errors
// in vectors that the tests read and clear. Tests reach the board either through mouse and drag
// events sent to its widgets or by calling its drop method directly. Positions are given as depths
// in metres and turned into pixel rows by the board's own adapter, which works for the strips
// because they lie level with the picture. A snapshot of the model's pointers, taken before and
// after a step, shows that a refused action left everything in place.
typedef Quantity<0, 1, 0> Length;
Length M(double metres) { return Length(metres); }

// Both hooks are empty, so the graphics these tests rely on are the ones the fixture registers by
// hand.
class TestApp : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

// A project with one stage: a pad footing and a borehole at x = -2 m with a 1 m sand layer, a 2 m
// clay layer and a 1 m layer without a soil; a spare 1 m clay layer and a gravel-free second borehole
// at x = 3 m are in the project but not in the stage unless a test puts them there.
struct StripTest : ::testing::Test {
  // The selection and change signals are connected last, so building the project leaves no entries
  // in their vectors and each test starts with both empty. The sound and report hooks are set near
  // the top, so those two vectors also cover the set-up itself.
  void SetUp() override {
    // A function-local static runs its initialiser once per process, so the XML registration
    // happens in the first test's set-up and is skipped in later ones. The cast to void below
    // keeps the otherwise unread variable from raising a warning.
    static const bool registered = [] {
      Corvale::RegisterXML();
      return true;
    }();
    (void)registered;
    // The factory is a singleton that outlives each fixture, so every set-up registers the same
    // creators again. This comes before the stage is filled, so that a creator is there when the
    // board needs a graphic for the footing.
    GraphicsFactory::Instance().Register(ClassName(typeid(PadFooting)), &PadFootingGraphic::Create);
    GraphicsFactory::Instance().RegisterStripGraphic(&BoreholeGraphic::Create);
    // This hook and the reporter below capture the fixture's address but are held outside it.
    // TearDown has to replace both, or a later call would write into a destroyed fixture.
    SoundBlaster::Instance().SetPlayer([this](int sound) { sounds.push_back(sound); });
    UI::CommandGuard::SetReporter([this](const std::string& text) { reports.push_back(text); });
    app = std::make_shared<TestApp>();
    board = std::make_unique<TMfDrawingBoard>();
    board->resize(800, 600);
    // Sent after the board is constructed, because a signal reaches just the slots connected at
    // the moment it goes out.
    SignalManager::Instance().AppStarted(app);
    board->CreateDrawingParts();
    board->show();
    QApplication::processEvents();

    document = app->NewDocument();
    stage = std::make_shared<Corvale::Stage>("Stage 1", false, "");
    sand->SetSoil(sand_soil);
    clay->SetSoil(clay_soil);
    spare->SetSoil(clay_soil);
    sand->SetThickness(M(1));
    clay->SetThickness(M(2));
    bare->SetThickness(M(1));
    spare->SetThickness(M(1));
    // Layers stack downwards from depth 0 in this order: sand 0 to 1 m, clay 1 to 3 m, bare 3 to 4
    // m. The tests' depths follow from that: 2 m hits the clay, 3.5 m the bare layer, and 4.5 m or
    // 8 m lies below the column.
    for (const auto& layer : std::vector<std::shared_ptr<Layer>>{sand, clay, bare}) Borehole::AppendLayer(*hole, layer);
    // The sign of x decides the strip: -2 m puts this borehole in the left one, and the second
    // borehole at 3 m appears in the right one once a test adds it to the stage.
    hole->SetX(M(-2));
    other->SetX(M(3));
    footing->SetX(M(1));
    // The vector names the base type because the pointers differ in type, and a plain braced list
    // would have no single element type to deduce.
    for (const std::shared_ptr<Item>& item : std::vector<std::shared_ptr<Item>>{
             stage, sand_soil, clay_soil, gravel_free, sand, clay, bare, spare, hole, other, footing})
      document->AddItem(item);
    // The qualified name calls the base class's InsertElement directly, without virtual dispatch
    // to an override further down.
    stage->ConstructionStage::InsertElement(hole);
    stage->ConstructionStage::InsertElement(footing);
    // The document is held as a BaseDocument, so the cast is needed to reach the scenario call,
    // and NewDocument has to return a ScenariosDocument for it to work. The scenario is selected
    // after the stage has its elements.
    std::dynamic_pointer_cast<ScenariosDocument>(document)->SelectFirstScenario();
    // Building the project may have marked it modified. Clearing the flag here lets a test read
    // IsModified as the effect of its own drop.
    document->SetModified(false);
    connections.emplace_back(
        SignalManager::Instance().ConnectToItemSelected([this](ItemSignalPtr item) { selected.push_back(item); }));
    connections.emplace_back(
        SignalManager::Instance().ConnectToItemChanged([this](ItemSignalPtr item) { changed.push_back(item); }));
  }
  // The order matters: the connections go first, so that taking down the board and document
  // records nothing more, and the board goes before the document whose items its graphics show.
  // The hooks are then cleared because they capture this fixture. The document is marked
  // unmodified so that it closes as one without changes.
  void TearDown() override {
    connections.clear();
    board.reset();
    SoundBlaster::Instance().SetPlayer(nullptr);
    UI::CommandGuard::SetReporter(nullptr);
    if (app->GetDocument()) {
      app->GetDocument()->SetModified(false);
      app->CloseDocument();
    }
  }

  // Side 0 is the left strip and every other value the right one; the helpers below follow the
  // same convention.
  PaintBox* Strip(int side) const { return side == 0 ? board->LeftBoreholePaintBox() : board->RightBoreholePaintBox(); }
  // Uses the picture's adapter even for rows in a strip. That holds as long as the strips share
  // the picture's scale and vertical origin, which the first test and the scale test check.
  int Y(double depth) const { return board->Adapter().VerticalPixel(M(depth)); }
  // A click on a strip at a depth, x pixels from its left edge.
  void Click(int side, int x, double depth, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(Strip(side), Qt::LeftButton, keys, QPoint(x, Y(depth)));
  }
  // Asks the painter on each call instead of keeping the pointer, so a test sees the graphic the
  // strip holds after a rebuild.
  std::shared_ptr<StripGraphic> Graphic(int side) const {
    return (side == 0 ? board->LeftPainter() : board->RightPainter())->GetGraphic();
  }
  // The stage's items, the borehole's layers and the layers' soils, to tell that nothing changed.
  std::vector<const void*> State() const {
    // The addresses serve as identities and are compared, not followed. The null before each
    // borehole's layers marks where its list starts: bare moving from the first borehole to the
    // second turns null, sand, clay, bare, null into null, sand, clay, null, bare, which a flat
    // list without marks would not show. Thicknesses and names are not part of the snapshot.
    std::vector<const void*> state;
    for (const auto& element : stage->Elements()) state.push_back(element.lock().get());
    for (const auto& borehole : {hole, other}) {
      state.push_back(nullptr);
      for (const auto& layer : borehole->Layers()) state.push_back(layer.get());
    }
    for (const auto& layer : {sand, clay, bare, spare}) state.push_back(layer->GetSoil().get());
    return state;
  }
  // A drag held over a target widget and, when the target takes it, dropped there.
  bool DragOnto(QWidget* target, QMimeData& data, const QPoint& at) {
    // The events go straight to the widget with sendEvent, so no system drag loop runs and each
    // handler has finished when the call returns. The drop is sent even after a refused move, so
    // that refused cases also exercise the drop handler. The three answers must agree, and the
    // move's answer is the one returned.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(enter.isAccepted(), move.isAccepted());
    EXPECT_EQ(move.isAccepted(), drop.isAccepted());
    return move.isAccepted();
  }
  // Looks the widget up by its object name, so these strings must match the names the board gives;
  // findChild returns null when none does. Drags are sent to this box and not to the strip inside
  // it, which is why their positions add the strip's own y.
  QWidget* ScrollBox(int side) const {
    return board->findChild<QWidget*>(side == 0 ? "LeftBoreholeScrollBox" : "RightBoreholeScrollBox");
  }
  QPoint DustbinPoint() const { return QPoint(5, 5); }

  std::shared_ptr<TestApp> app;
  std::unique_ptr<TMfDrawingBoard> board;
  std::shared_ptr<BaseDocument> document;
  std::shared_ptr<Corvale::Stage> stage;
  // GoogleTest constructs a new fixture for each test, so these items are fresh every time and a
  // test may change them freely. The fixture's own pointers keep them alive even when a test takes
  // them out of the stage or a borehole.
  std::shared_ptr<Sand> sand_soil = std::make_shared<Sand>("Sand 1");
  std::shared_ptr<Clay> clay_soil = std::make_shared<Clay>("Clay 1");
  std::shared_ptr<Sand> gravel_free = std::make_shared<Sand>("Sand 2");
  std::shared_ptr<SoilLayer> sand = std::make_shared<SoilLayer>("Layer 1", "");
  std::shared_ptr<SoilLayer> clay = std::make_shared<SoilLayer>("Layer 2", "");
  std::shared_ptr<SoilLayer> bare = std::make_shared<SoilLayer>("Layer 3", "");
  std::shared_ptr<SoilLayer> spare = std::make_shared<SoilLayer>("Layer 4", "");
  std::shared_ptr<Borehole> hole = std::make_shared<Borehole>("BH 1", "");
  std::shared_ptr<Borehole> other = std::make_shared<Borehole>("BH 2", "");
  std::shared_ptr<PadFooting> footing = std::make_shared<PadFooting>("Pad 1", "");
  // Entries arrive in signal order, one per emission. Comparing the whole vector with a
  // one-element list therefore also proves that the signal came exactly once.
  std::vector<ItemSignalPtr> selected;
  std::vector<ItemSignalPtr> changed;
  std::vector<int> sounds;
  std::vector<std::string> reports;
  // A scoped_connection disconnects when it is destroyed, so clearing this vector ends the
  // recording.
  std::vector<boost::signals2::scoped_connection> connections;
};

TEST_F(StripTest, ABoreholeLeftOfTheOriginIsPaintedInTheLeftStripOnlyLevelWithThePicture) {
  ASSERT_TRUE(board->LeftPainter() && board->RightPainter());
  EXPECT_EQ(board->LeftPainter()->GetBorehole(), hole);
  EXPECT_FALSE(board->RightPainter()->GetBorehole());
  // The strip lies level with the picture: a depth falls on the same row in both.
  EXPECT_EQ(Strip(0)->mapTo(board.get(), QPoint(0, 0)).y(), board->Picture()->mapTo(board.get(), QPoint(0, 0)).y());
  // The recording canvas keeps the drawing calls with their brushes and arguments, so the geometry
  // can be checked exactly instead of being read from pixels.
  RecordingCanvas canvas;
  board->LeftPainter()->Paint(canvas);
  const auto boxes = canvas.CallsOf("Rectangle");
  // The silver cross-hatched strip, then each layer's two halves; the clay band spans 1 to 3 m.
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_EQ(boxes[0].brush.Style(), BrushStyle::diagonal_cross);
  const PixelRect whole = board->LeftPainter()->Adapter().ToPixelRect(board->LeftPainter()->StripRect());
  EXPECT_EQ(boxes[0].arguments, (std::vector<int>{whole.left, whole.top, whole.right, whole.bottom}));
  // Box 0 is the strip, boxes 1 and 2 are the sand's halves, so box 3 is the clay's first half.
  // The arguments run left, top, right, bottom, which makes index 1 the row of 1 m and index 3 the
  // row of 3 m.
  EXPECT_EQ(boxes[3].arguments[1], Y(1));
  EXPECT_EQ(boxes[3].arguments[3], Y(3));
  EXPECT_EQ(Graphic(0)->StripBounds(), board->LeftPainter()->StripRect());

  // In plan the strips are not painted at all.
  board->ViewPlanActionExecute(nullptr);
  const QImage plan = Strip(0)->grab().toImage();
  bool plain = true;
  // Samples every seventh row but compares each pixel in it with the top-left one. A hatched
  // background or a layer band crossing a sampled row would bring in a second colour and fail the
  // check.
  for (int y = 0; y < plan.height(); y += 7)
    for (int x = 0; x < plan.width(); ++x) plain = plain && plan.pixel(x, y) == plan.pixel(0, 0);
  EXPECT_TRUE(plain);
}

TEST_F(StripTest, ClicksCycleBetweenTheBoreholeALayerAndItsSoil) {
  enum Expect { borehole, layer, soil, nothing };
  struct Row {
    const char* name;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> before;  // clicks at 2 m: x pixel, keys
    int x;
    Qt::KeyboardModifiers keys;
    Expect expect;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  // Pixel 5 lies in the strip's left third and 25 to the right of it. A first plain click selects
  // the borehole wherever it lands. For example, 5, 25, 25 gives borehole, then soil, then
  // borehole again, while 5, 5, 5 gives borehole, layer, borehole. Ctrl and Shift skip the cycle
  // and go straight to the layer or the soil.
  const std::vector<Row> rows = {
      {"first click", {}, 25, none, borehole},
      {"second click in the left third", {{5, none}}, 5, none, layer},
      {"third click in the left third", {{5, none}, {5, none}}, 5, none, borehole},
      {"right part after the layer", {{5, none}, {5, none}}, 25, none, soil},
      {"right part after the borehole", {{5, none}}, 25, none, soil},
      {"left third after the soil", {{5, none}, {25, none}}, 5, none, layer},
      {"right part again after the soil", {{5, none}, {25, none}}, 25, none, borehole},
      {"Ctrl at once", {}, 25, Qt::ControlModifier, layer},
      {"Ctrl after the soil", {{5, none}, {25, none}}, 25, Qt::ControlModifier, layer},
      {"Shift at once", {}, 5, Qt::ShiftModifier, soil},
      {"Ctrl+Shift", {{5, none}}, 5, Qt::ControlModifier | Qt::ShiftModifier, nothing},
      {"Alt", {{5, none}}, 5, Qt::AltModifier, nothing},
  };
  for (const auto& row : rows) {
    board->RebuildGraphics();  // strips start unselected
    for (const auto& [x, keys] : row.before) Click(0, x, 2, keys);
    // Drops what the preparing clicks selected, so the expectations see the last click alone.
    selected.clear();
    Click(0, row.x, 2, row.keys);
    const auto graphic = Graphic(0);
    switch (row.expect) {
      case borehole:
        ASSERT_EQ(selected, std::vector<ItemSignalPtr>{hole}) << row.name;
        EXPECT_EQ(graphic->SelectedPart(), StripGraphic::whole_borehole) << row.name;
        break;
      case layer:
        ASSERT_EQ(selected, std::vector<ItemSignalPtr>{clay}) << row.name;
        EXPECT_EQ(graphic->SelectedPart(), StripGraphic::selected_layer) << row.name;
        EXPECT_EQ(graphic->SelectedLayer(), clay) << row.name;
        break;
      case soil:
        ASSERT_EQ(selected, std::vector<ItemSignalPtr>{clay_soil}) << row.name;
        EXPECT_EQ(graphic->SelectedPart(), StripGraphic::selected_soil) << row.name;
        break;
      case nothing: EXPECT_TRUE(selected.empty()) << row.name; break;
    }
    // The two rows that expect nothing start with the borehole selected by a plain click. They
    // therefore check that an unsupported key combination also clears the selection, and does not
    // merely leave it alone.
    EXPECT_EQ(graphic->IsSelected(), row.expect != nothing) << row.name;
  }
}

TEST_F(StripTest, BelowTheColumnOrOnALayerWithoutASoilNothingIsSelectedAndNoDragStarts) {
  int drags = 0;
  // The executor takes the place of the system's drag loop. It receives ownership of the data and
  // has to delete it, and IgnoreAction tells the board that no target took the drop.
  board->SetDragExecutor([&](QMimeData* data, const Item&) {
    delete data;
    ++drags;
    return Qt::IgnoreAction;
  });
  const auto press_and_move = [&](int x, double depth, Qt::KeyboardModifiers keys) {
    QTest::mousePress(Strip(0), Qt::LeftButton, keys, QPoint(x, Y(depth)));
    // The move is built by hand because it must report the left button as held: NoButton is the
    // button that caused the event, LeftButton the state during it. Its 4 pixels exceed the 3 that
    // are enough to start a drag later in this test, so a missing drag here is due to the place
    // pressed.
    QMouseEvent move(QEvent::MouseMove, QPointF(x + 4, Y(depth)), Strip(0)->mapToGlobal(QPointF(x + 4, Y(depth))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Strip(0), &move);
    QTest::mouseRelease(Strip(0), Qt::LeftButton, keys, QPoint(x + 4, Y(depth)));
  };
  press_and_move(5, 4.5, Qt::NoModifier);      // below the last layer
  press_and_move(25, 3.5, Qt::ShiftModifier);  // the soil part of a layer without a soil
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(Graphic(0)->IsSelected());
  EXPECT_EQ(drags, 0);

  // A press that selects, then 3 pixels: a drag naming the borehole whatever part is selected.
  Click(0, 5, 2);
  std::vector<std::string> objects;
  // Replaces the counting executor. The checks inside it run while the board is still handling the
  // mouse move, which is when DraggedGraphic is set; it is empty again once the executor has
  // returned.
  board->SetDragExecutor([&](QMimeData* data, const Item& item) {
    objects.push_back(item.Name());
    EXPECT_EQ(DragFormatData(*data, DragDropFormatNames::window), "TMfDrawingBoard");
    EXPECT_EQ(DragFormatData(*data, DragDropFormatNames::object), "BH 1");
    EXPECT_EQ(board->DraggedGraphic(), Graphic(0));
    // Rendered on request: the borehole as a one-item project, with one blank after it, anew each time.
    const QByteArray first = data->data(DragDropFormatNames::MimeType(DragDropFormatNames::marker));
    const QByteArray second = data->data(DragDropFormatNames::MimeType(DragDropFormatNames::marker));
    EXPECT_TRUE(first.endsWith(' ') && !first.endsWith("  ")) << first.right(20).toStdString();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.contains("BH 1"));
    delete data;
    return Qt::IgnoreAction;
  });
  // The click before this selected the borehole, so this press in the left third is the second in
  // the cycle and selects the layer. The button stays down for the moves that follow.
  QTest::mousePress(Strip(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, Y(2)));
  ASSERT_EQ(Graphic(0)->SelectedPart(), StripGraphic::selected_layer);
  QMouseEvent near(QEvent::MouseMove, QPointF(7, Y(2)), Strip(0)->mapToGlobal(QPointF(7, Y(2))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Strip(0), &near);
  EXPECT_TRUE(objects.empty()) << "2 pixels start no drag";
  // Straight down from the press point at (5, Y(2)), so 3 pixels along one axis are enough. The
  // earlier move went 2 pixels sideways.
  QMouseEvent far(QEvent::MouseMove, QPointF(5, Y(2) + 3), Strip(0)->mapToGlobal(QPointF(5, Y(2) + 3)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Strip(0), &far);
  EXPECT_EQ(objects, std::vector<std::string>{"BH 1"});
  // Dropped nowhere: sound 2, and the board no longer drags anything.
  EXPECT_EQ(sounds, std::vector<int>{2});
  EXPECT_FALSE(board->DraggedGraphic());
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(StripTest, AClickOnTheOtherStripDeselectsTheFirstAndAnEmptyStripSelectsNothing) {
  // The second borehole gets just the spare layer, 0 to 1 m, so the clicks at 0.5 m below fall
  // inside its column.
  Borehole::AppendLayer(*other, spare);
  stage->ConstructionStage::InsertElement(other);
  board->RebuildGraphics();
  Click(0, 5, 2);
  ASSERT_TRUE(Graphic(0)->IsSelected());
  Click(1, 5, 0.5);
  EXPECT_FALSE(Graphic(0)->IsSelected());
  EXPECT_TRUE(Graphic(1)->IsSelected());
  EXPECT_EQ(selected.back(), other);
  // A click on the picture clears the strips too, and so does a Ctrl+click on a graphic that is not a
  // combination, which changes nothing else.
  QTest::mouseClick(board->Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(Graphic(1)->IsSelected());
  // The picture click cleared the strip, so its cycle starts over and this click selects the
  // borehole again, ready for the Ctrl+click check.
  Click(1, 5, 0.5);
  ASSERT_TRUE(Graphic(1)->IsSelected());
  // The footing stands at x = 1 m with its top face at depth 0. The next line confirms that this
  // pixel really hits it, since a click on empty ground could clear the strip as well.
  const QPoint on_footing(board->Adapter().HorizontalPixel(M(1)), Y(0));
  ASSERT_EQ(board->FindGraphicAt(on_footing.x(), on_footing.y())->GetItem(), footing);
  QTest::mouseClick(board->Picture(), Qt::LeftButton, Qt::ControlModifier, on_footing);
  EXPECT_FALSE(Graphic(1)->IsSelected());
  EXPECT_FALSE(board->Graphics().front()->IsSelected());

  // A strip whose borehole is destroyed empties; a click on it selects nothing but deselects the other.
  SignalManager::Instance().ItemDestroyed(other);
  // The fixture still holds the borehole and the stage was not edited, so it is the signal that
  // empties the strip.
  EXPECT_FALSE(board->RightPainter()->GetBorehole());
  Click(0, 5, 2);
  selected.clear();
  Click(1, 5, 2);
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(Graphic(0)->IsSelected());
}

// The strips copy the board's view once and then follow its scale and its extents.
TEST_F(StripTest, StripsFollowScaleAndExtentsButKeepTheirViewAndMirror) {
  BoreholePainter& left = *board->LeftPainter();
  board->SetScale(50);
  EXPECT_EQ(left.Adapter().Scale(), 50u);
  app->SetDrawingBoardExtents(M(50), M(20), M(30));
  SignalManager::Instance().ProgramOptionsChanged(app);
  // Comparing two depths checks both parts of the mapping: 0 m pins the offset that the extents
  // shift, and 1 m together with it pins the scale.
  EXPECT_EQ(left.Adapter().VerticalPixel(M(0)), board->Adapter().VerticalPixel(M(0)));
  EXPECT_EQ(left.Adapter().VerticalPixel(M(1)), board->Adapter().VerticalPixel(M(1)));
  EXPECT_EQ(left.Adapter().View(), DrawingView::CrossSection);

  // Mirroring and the elevation view are changed on the board alone. The strip must keep its
  // unmirrored cross-section, or the columns would be drawn and hit in the wrong view.
  board->ShowMirrorImageActionExecute(nullptr);
  board->ViewElevationActionExecute(nullptr);
  EXPECT_FALSE(left.Adapter().IsMirrored());
  EXPECT_EQ(left.Adapter().View(), DrawingView::CrossSection);
  // The column's first band still starts on the picture's depth-0 row.
  EXPECT_EQ(left.Adapter().VerticalPixel(M(0)), board->Adapter().VerticalPixel(M(0)));
}

TEST_F(StripTest, DroppedLayersAndSoilsChangeTheBoreholeAndAreAnnouncedOnce) {
  QWidget* left_box = Strip(0);
  // A soil at the depth of a soil layer becomes its soil.
  board->DropItem(left_box, gravel_free, 0, Y(2));
  EXPECT_EQ(clay->GetSoil(), gravel_free);
  // A new soil is announced for the layer that uses it, while a new layer, further down, is
  // announced for the borehole.
  EXPECT_EQ(changed, std::vector<ItemSignalPtr>{clay});
  EXPECT_TRUE(document->IsModified());

  // A layer goes before the layer at the drop depth, or last when dropped below the column.
  changed.clear();
  board->DropItem(left_box, spare, 0, Y(1.5));
  // 1.5 m falls in the clay, which spans 1 to 3 m, so the spare layer lands between sand and clay.
  EXPECT_EQ(hole->Layers(), (Borehole::LayerList{sand, spare, clay, bare}));
  EXPECT_EQ(changed, std::vector<ItemSignalPtr>{hole});
  // Taken out again because a borehole refuses a layer it already holds, so the second drop would
  // otherwise test that rule and not the one for a drop below the column.
  hole->RemoveLayer(spare);
  board->DropItem(left_box, spare, 0, Y(8));
  EXPECT_EQ(hole->Layers().back(), spare);

  // A borehole never holds one layer twice; another borehole may share it.
  changed.clear();
  board->DropItem(left_box, sand, 0, Y(2));
  EXPECT_EQ(hole->Layers(), (Borehole::LayerList{sand, clay, bare, spare}));
  stage->ConstructionStage::InsertElement(other);
  board->RebuildGraphics();
  board->DropItem(Strip(1), sand, 0, Y(2));
  EXPECT_EQ(other->Layers(), Borehole::LayerList{sand});
  // The single entry covers both drops since the last clear: the repeated sand layer on the first
  // borehole was refused without an announcement.
  EXPECT_EQ(changed, std::vector<ItemSignalPtr>{other});

  // On the picture a soil goes to the right strip's borehole at the depth under the pointer.
  changed.clear();
  board->DropItem(board->Picture(), clay_soil, 0, Y(0.5));
  // The second borehole now holds just the sand layer, 0 to 1 m, so 0.5 m finds it. The first
  // borehole shares that layer object and so shows the new soil too.
  EXPECT_EQ(sand->GetSoil(), clay_soil);

  // Nothing changes, and nothing is announced, for the same soil again, an empty item, a stage or a
  // layer dropped on a strip without a borehole.
  changed.clear();
  stage->RemoveElement(other);
  board->RebuildGraphics();
  const auto before = State();
  board->DropItem(board->Picture(), clay_soil, 0, Y(0.5));
  board->DropItem(left_box, sand_soil, 0, Y(3.5));  // the bare layer: a soil layer, so it takes it
  EXPECT_EQ(bare->GetSoil(), sand_soil);
  // Undoes the accepted drop on the bare layer by hand, so that the model matches the snapshot
  // taken before it. The clear below then discards that drop's announcement.
  bare->SetSoil(nullptr);
  changed.clear();
  board->DropItem(left_box, nullptr, 0, Y(1));
  board->DropItem(left_box, stage, 0, Y(1));
  board->DropItem(Strip(1), spare, 0, Y(1));
  board->DropItem(Strip(1), sand_soil, 0, Y(1));
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(changed.empty());
}

TEST_F(StripTest, DropTargetsTakeWhatTheRulesAllowAndARefusedDropChangesNothing) {
  // Drags from the tree carry the item's Type, while those from the board, built next, carry its
  // Category. The board's own drag of a footing in a later test sends the Category as well.
  const auto tree = [](const std::shared_ptr<Item>& item) {
    return std::make_unique<ItemDragData>(DragDropFormatNames::project_tree_window, item->Name(), item->Type(),
                                          [] { return QByteArray(); });
  };
  const auto from_board = [](const std::shared_ptr<Item>& item) {
    return std::make_unique<ItemDragData>(DragDropFormatNames::drawing_board_window, item->Name(), item->Category(),
                                          [] { return QByteArray(); });
  };
  const auto foreign = [](const std::shared_ptr<Item>& item) {
    auto data = std::make_unique<QMimeData>();
    // The instance number is one more than this program's, while window, name and type match the
    // accepted tree drag. The refusal of these rows therefore hangs on the instance number.
    SetDragFormats(*data, DragInstanceNumber() + 1, DragDropFormatNames::project_tree_window, item->Name(),
                   item->Type());
    return data;
  };
  // The order must match the columns of the accepted array, because the loops count through the
  // targets and use the value as an index.
  enum Target { picture, left_strip, right_strip, dustbin };
  struct Row {
    const char* name;
    // A maker function and not a ready object, because each target gets freshly made data.
    std::function<std::unique_ptr<QMimeData>()> drag;
    std::array<bool, 4> accepted;  // picture, left strip, right strip, dustbin
  };
  const std::vector<Row> rows = {
      {"a footing from the board", [&] { return from_board(footing); }, {false, false, false, true}},
      {"a soil from the tree", [&] { return tree(gravel_free); }, {true, true, true, false}},
      {"a layer from the tree", [&] { return tree(spare); }, {true, true, true, false}},
      {"a stage from the tree", [&] { return tree(stage); }, {false, false, false, false}},
      {"a soil from another instance", [&] { return foreign(gravel_free); }, {false, false, false, false}},
      {"a plain text",
       [] {
         auto data = std::make_unique<QMimeData>();
         data->setText("Sand 2");
         return data;
       },
       {false, false, false, false}},
  };
  const auto target_of = [&](int target) -> QWidget* {
    switch (target) {
      case picture: return board->PictureScroller();
      case left_strip: return ScrollBox(0);
      case right_strip: return ScrollBox(1);
      default: return board->Dustbin();
    }
  };
  for (const auto& row : rows) {
    for (int target = picture; target <= dustbin; ++target) {
      const bool expected = row.accepted[static_cast<std::size_t>(target)];
      const auto before = State();
      changed.clear();
      auto data = row.drag();
      // Y(2) counts from the top of the strip, and the target is the box around it, so the strip's
      // own y is added to land on the 2 m row, inside the clay.
      const QPoint at = target == dustbin ? DustbinPoint() : QPoint(5, Y(2) + Strip(0)->y());
      EXPECT_EQ(DragOnto(target_of(target), *data, at), expected) << row.name << " on target " << target;
      if (!expected) {
        EXPECT_EQ(State(), before) << row.name << " on target " << target;
        EXPECT_TRUE(changed.empty()) << row.name << " on target " << target;
      }
      // Put back what an accepted drop changed, for the next target.
      clay->SetSoil(clay_soil);
      hole->RemoveLayer(spare);
      if (!stage->FindElement(footing)) stage->ConstructionStage::InsertElement(footing);
      board->RebuildGraphics();
    }
  }
  EXPECT_TRUE(reports.empty()) << reports.front();

  // With no current stage every target refuses.
  SignalManager::Instance().ItemDestroyed(stage);
  ASSERT_FALSE(board->CurrentStage());
  for (int target = picture; target <= dustbin; ++target) {
    // Each target gets a kind of drag that it accepted in the table above, so a refusal here comes
    // from the missing stage and not from the item.
    auto data = target == dustbin ? from_board(footing) : tree(gravel_free);
    EXPECT_FALSE(DragOnto(target_of(target), *data, target == dustbin ? DustbinPoint() : QPoint(5, 5))) << target;
  }
}

TEST_F(StripTest, TheDustbinTakesTheDraggedFootingOutOfTheStageButNotTheProject) {
  const GraphicPtr pad = board->Graphics().front();
  ASSERT_EQ(pad->GetItem(), footing);
  bool dropped = false;
  // Plays the whole drag inside the mouse move: first the refused drop on the picture, then the
  // dustbin. The returned action tells the board whether the drop was taken.
  board->SetDragExecutor([&](QMimeData* data, const Item&) {
    EXPECT_EQ(DragFormatData(*data, DragDropFormatNames::object_type), footing->Category());
    EXPECT_FALSE(DragOnto(board->PictureScroller(), *data, QPoint(5, 5))) << "back onto its own board";
    dropped = DragOnto(board->Dustbin(), *data, DustbinPoint());
    delete data;
    return dropped ? Qt::CopyAction : Qt::IgnoreAction;
  });
  // A press that selects the footing on the picture, then a move of 3 pixels with the button held.
  const QPoint at(board->Adapter().HorizontalPixel(M(1)), Y(0));
  ASSERT_EQ(board->FindGraphicAt(at.x(), at.y()), pad);
  QTest::mousePress(board->Picture(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_TRUE(pad->IsSelected());
  QMouseEvent move(QEvent::MouseMove, QPointF(at.x() + 3, at.y()), board->Picture()->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(board->Picture(), &move);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(changed, std::vector<ItemSignalPtr>{stage});
  EXPECT_FALSE(stage->FindElement(footing));
  EXPECT_EQ(document->FindItem("Pad 1"), footing);
  EXPECT_TRUE(document->IsModified());
  // Sound 0 goes with a drop that was taken; the drag that nobody took in the earlier test gave
  // sound 2.
  EXPECT_EQ(sounds, std::vector<int>{0});
  for (const auto& graphic : board->Graphics()) EXPECT_NE(graphic->GetItem(), footing);
  EXPECT_FALSE(board->DraggedGraphic());
}

TEST_F(StripTest, ASoilFromTheTreeDroppedOnAStripChangesTheLayerAtThatDepth) {
  auto data = std::make_unique<ItemDragData>(DragDropFormatNames::project_tree_window, gravel_free->Name(),
                                             gravel_free->Type(), [] { return QByteArray(); });
  ASSERT_TRUE(DragOnto(ScrollBox(0), *data, QPoint(5, Y(2) + Strip(0)->y())));
  // The drag carries the soil's name and type, not a pointer. Getting the very same object back
  // shows that the board found the soil in the project and did not make a new one.
  EXPECT_EQ(clay->GetSoil(), gravel_free);
  EXPECT_EQ(changed, std::vector<ItemSignalPtr>{clay});
}

TEST_F(StripTest, APaletteEntryDroppedOnAStripMakesTheItemAndAppliesIt) {
  const std::string label = "Strip Test Sand";
  BaseApplication::AddToFactory(std::make_shared<Sand>(), label);
  auto data = std::make_unique<ItemDragData>(DragDropFormatNames::item_palette_window, label, Sand().Type(),
                                             [] { return QByteArray("Dummy"); });
  const std::size_t items = document->Items().size();
  // Both signals write into one list so that their order can be compared, which two separate
  // vectors could not show.
  std::vector<std::string> events;
  boost::signals2::scoped_connection made_connection = SignalManager::Instance().ConnectToItemCreated(
      [&events](ItemSignalPtr item) { events.push_back("made " + item->Name()); });
  boost::signals2::scoped_connection changed_connection = SignalManager::Instance().ConnectToItemChanged(
      [&events](ItemSignalPtr item) { events.push_back("changed " + item->Name()); });
  const bool accepted = DragOnto(ScrollBox(0), *data, QPoint(5, Y(2) + Strip(0)->y()));
  // Erased before the first assertion, because a failed ASSERT leaves the test at once and the
  // entry would stay in the shared factory for the tests that follow.
  BaseApplication::factory.erase(label);
  ASSERT_TRUE(accepted);
  ASSERT_EQ(document->Items().size(), items + 1);
  const auto made = std::dynamic_pointer_cast<Sand>(document->Items().back());
  ASSERT_TRUE(made);
  EXPECT_EQ(clay->GetSoil(), made);
  // The new item is announced before the layer that now uses it.
  EXPECT_EQ(events, (std::vector<std::string>{"made " + made->Name(), "changed " + clay->Name()}));
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(StripTest, ARefusedPaletteDropMakesNoItemAndLeavesTheProjectUnmodified) {
  // Each entry is one the stage's type check lets through, so the drag is taken, but the drop itself
  // finds nothing to change.
  const struct {
    const char* what;
    std::shared_ptr<Item> prototype;
    QWidget* target;
    QPoint at;
  } rows[] = {
      {"a layer on the picture, with no borehole in the right strip", std::make_shared<SoilLayer>("L", ""),
       board->PictureScroller(), QPoint(5, 5)},
      {"a soil below the left strip's column", std::make_shared<Sand>(), ScrollBox(0),
       QPoint(5, Y(8) + Strip(0)->y())},
      {"an item without a place, which the stage refuses", std::make_shared<Party>("P", ""),
       board->PictureScroller(), QPoint(5, 5)},
  };
  // The created signal is watched as well as the item count, since an item added and then taken
  // back would leave the count unchanged.
  std::vector<ItemSignalPtr> created;
  boost::signals2::scoped_connection connection = SignalManager::Instance().ConnectToItemCreated(
      [&created](ItemSignalPtr item) { created.push_back(item); });
  for (const auto& row : rows) {
    const std::string label = "Strip Test Entry";
    BaseApplication::AddToFactory(row.prototype, label);
    auto data = std::make_unique<ItemDragData>(DragDropFormatNames::item_palette_window, label,
                                               row.prototype->Type(), [] { return QByteArray("Dummy"); });
    const auto before = State();
    const std::size_t items = document->Items().size();
    const bool accepted = DragOnto(row.target, *data, row.at);
    BaseApplication::factory.erase(label);
    // Taking the drag and applying it are separate decisions: the widget accepts on the type
    // alone, and the drop that follows finds no place for the item. The checks below make sure
    // that the item made from the palette entry leaves no trace.
    EXPECT_TRUE(accepted) << row.what;
    EXPECT_EQ(document->Items().size(), items) << row.what;
    EXPECT_FALSE(document->IsModified()) << row.what;
    EXPECT_EQ(State(), before) << row.what;
    EXPECT_TRUE(changed.empty()) << row.what;
    EXPECT_TRUE(created.empty()) << row.what;
  }
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(StripTest, ThePointerOverAStripShowsItsPlaceInTheStripsOwnView) {
  std::vector<PositionSignalPtr> positions;
  boost::signals2::scoped_connection connection = SignalManager::Instance().ConnectToDrawingPositionNotify(
      [&positions](PositionSignalPtr position) { positions.push_back(position); });
  // Puts the board in another view than the strip, so that a position worked out with the board's
  // adapter would differ from the one expected below.
  board->ViewElevationActionExecute(nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, Y(2)), Strip(0)->mapToGlobal(QPointF(5, Y(2))), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Strip(0), &move);
  ASSERT_EQ(positions.size(), 1u);
  // The strip still maps as a cross-section: x across, y 0 m.
  const CanvasAdapter& strip = board->LeftPainter()->Adapter();
  EXPECT_EQ(positions[0]->GetX(), strip.HorizontalLength(5));
  EXPECT_EQ(positions[0]->GetY(), M(0));
  EXPECT_EQ(positions[0]->GetDepth(), strip.VerticalLength(Y(2)));
}

TEST_F(StripTest, ScreenshotOfAStripWithASelectedLayer) {
  // Depth 0 brought near the top of the viewport, as the picture opens centred far below it.
  board->PanBy(0, 80 - board->Picture()->mapTo(board->PictureScroller(), QPoint(0, Y(0))).y());
  SignalManager::Instance().DrawingChanged(reinterpret_cast<WindowHandle>(board.get()));
  Click(0, 5, 2);
  // The second click in the left third moves the selection from the borehole to the layer, so both
  // clicks are needed.
  Click(0, 5, 2);
  ASSERT_EQ(Graphic(0)->SelectedPart(), StripGraphic::selected_layer);
  QApplication::processEvents();
  const QImage shot = board->grab().toImage();
  const QString folder = QCoreApplication::applicationDirPath() + "/pictures";
  QDir().mkpath(folder);
  ASSERT_TRUE(shot.save(folder + "/board-strip-selected-layer.png"));
  // The selection frame's blue on the clay layer's left half.
  const QImage strip = Strip(0)->grab().toImage();
  bool blue = false;
  // The range reaches one pixel past the clay's rows at 1 m and 3 m, so that a frame drawn right
  // on the band's edges is still found. The strip is grabbed by itself, which lets the rows from Y
  // be used without an offset.
  for (int y = Y(1) - 1; y <= Y(3) + 1; ++y)
    for (int x = 0; x < strip.width(); ++x) blue = blue || strip.pixelColor(x, y) == QColor(0, 0, 255);
  EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace Morrowfell
