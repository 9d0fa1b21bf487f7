// The board's pointer: clicks and what they select and announce, panning, the zoom band, hovering and
// the actions on the selection, driven by mouse events on the picture of a 400 by 400 pixel viewport.

#include "BoardTestSupport.h"

namespace Morrowfell::testing {
namespace {

// These tests send mouse events to the board's picture and read the results from the board's state
// and from the announcements that the fixture records. Box comes before Project, because the board
// looks up each item's prepared graphic when the stage is drawn. Pixel turns metres of the view
// into picture pixels at the current scale and view, so a pixel kept from before a zoom or a
// change of view may no longer mark the same place. Project empties selected but leaves
// drawing_changes alone, so a test that counts changes after it must reset the counter.
typedef BoardFixture PointerTest;

// The boxes overlap from 0 to 1 m across. A click at 0.5 therefore hits both, one at 1.5 only Back
// and one at -0.5 only Front, which lets the cases tell order and visibility apart.
TEST_F(PointerTest, AClickSelectsTheFrontmostVisibleGraphicElseTheCalculationElseTheStage) {
  const auto front = Box("Front", -1, 0, 1, 1);
  const auto back = Box("Back", 0, 0, 2, 1);
  const auto stage = Project({front, back});
  // The calculation stays out of the document until the last case, so that the earlier clicks on
  // empty space fall through to the stage.
  auto validation = std::make_shared<Corvale::Validation>("V1", stage, std::weak_ptr<DesignStandard>(), "");

  struct Case {
    const char* what;
    // Run before the click to bring the board into the state that the case describes.
    std::function<void()> before;
    // The clicked point in metres of the view, across and down.
    double h, v;
    std::function<ItemSignalPtr()> expected;
  };
  // The cases share one board and run in order: the graphic sent to the back stays there and the
  // hidden one stays hidden. Moving or removing a case changes what the later ones start from.
  const Case cases[] = {
      {"the overlap picks the front", [] {}, 0.5, 0.5, [&] { return ItemSignalPtr(front); }},
      {"only the back one", [] {}, 1.5, 0.5, [&] { return ItemSignalPtr(back); }},
      {"after Send to Back the overlap picks the other",
       [&] {
         // Only Front lies at -0.5, so this click selects it, and the command then acts on it
         // alone.
         Click(-0.5, 0.5);
         Trigger(BoardCommand::SendToBackAction);
       },
       0.5, 0.5, [&] { return ItemSignalPtr(back); }},
      {"empty space gives the stage", [] {}, 5, 5, [&] { return ItemSignalPtr(stage); }},
      {"a hidden graphic is not hit",
       [&] {
         // Front is now behind Back, but it is still the only graphic at this point. Once it is
         // hidden, the same point counts as empty space.
         Click(-0.5, 0.5);
         Trigger(BoardCommand::HideSelectedItemsAction);
       },
       -0.5, 0.5, [&] { return ItemSignalPtr(stage); }},
      {"with a calculation drawn, empty space gives it",
       [&] {
         app->GetDocument()->AddItem(validation);
         // This announcement is recorded in selected as well, which is why the list is emptied
         // after the preparation and not before it.
         SignalManager::Instance().ItemSelected(validation);
       },
       5, 5, [&] { return ItemSignalPtr(validation); }},
  };
  for (const auto& c : cases) {
    c.before();
    selected.clear();
    Click(c.h, c.v);
    ASSERT_EQ(selected.size(), 1u) << c.what;
    EXPECT_EQ(selected[0], c.expected()) << c.what;
    EXPECT_EQ(board->Picture()->toolTip().toStdString(), c.expected()->Name()) << c.what;
    // A hit leaves exactly one graphic selected. A click that gives the stage or the calculation
    // leaves none, so the previous case's selection must have been cleared.
    int count = 0;
    for (const auto& graphic : board->Graphics()) count += graphic->IsSelected();
    EXPECT_EQ(count, selected[0] == front || selected[0] == back ? 1 : 0) << c.what;
  }
}

TEST_F(PointerTest, WithNoProjectAClickSelectsNothingButStillAnnouncesTheChangedDrawing) {
  // Only the press is sent at first, so that Pressed is read while the button is still down. A
  // full click could not show that the press itself was not taken up.
  Mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(drawing_changes, 1);
  EXPECT_FALSE(board->Pressed());
  Mouse(QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
}

TEST_F(PointerTest, CtrlClickPicksTheMemberOfACompositeAndOnlyArmsADragOnAnythingElse) {
  const auto force = std::make_shared<CircularFooting>("Force", "");
  const auto moment = std::make_shared<CircularFooting>("Moment", "");
  // The members leave a gap from 3.9 to 4.1 m inside the combination's box. At 37 pixels a metre
  // that is about 7 pixels, wide enough that rounding to a pixel cannot carry a click at 4.0 into
  // a member.
  const auto combination =
      Box("Combination", 3, 0, 5, 1,
          {{force, LengthRect(M(3), M(0), M(3.9), M(1))}, {moment, LengthRect(M(4.1), M(0), M(5), M(1))}});
  const auto footing = Box("Footing", -1, 0, 1, 1);
  Project({combination, footing});
  const Graphic& composite = GraphicOf(combination);

  Click(4.5, 0.5, Qt::ControlModifier);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], moment);
  EXPECT_TRUE(composite.IsSelected());
  EXPECT_EQ(composite.GetSelectedChild(), moment);
  EXPECT_EQ(board->Picture()->toolTip(), "Moment");

  Click(4.0, 0.5, Qt::ControlModifier);  // between the members
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1], combination);
  // The composite stays the selected graphic, but the member picked by the click before must be
  // let go.
  EXPECT_FALSE(composite.GetSelectedChild());

  // The two clicks above may have counted changes too; from here only the press on the footing
  // counts.
  drawing_changes = 0;
  Mouse(QEvent::MouseButtonPress, Pixel(0, 0.5), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(selected.size(), 2u) << "no announcement";
  EXPECT_TRUE(composite.IsSelected()) << "the selection stays";
  EXPECT_FALSE(GraphicOf(footing).IsSelected());
  EXPECT_TRUE(board->Pressed()) << "ready to drag what is selected";
  EXPECT_EQ(board->PressPoint(), Pixel(0, 0.5));
  EXPECT_EQ(board->DragOrigin(), 2);
  EXPECT_EQ(drawing_changes, 1);
  Mouse(QEvent::MouseButtonRelease, Pixel(0, 0.5), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  EXPECT_FALSE(board->Pressed());
}

// Mouse positions are relative to the picture, which itself moves while it is panned, so each
// event's point has to be read against where the picture is by then.
TEST_F(PointerTest, APressOnEmptySpacePansOnlyAPictureLargerThanItsViewport) {
  Project({Box("Footing", -1, 0, 1, 1)});
  const QPoint start = board->Picture()->pos();
  const QPoint at = Pixel(8, 8);
  Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(board->Panning()) << "2220 pixels in a 400 pixel viewport";
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
  Mouse(QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(board->Picture()->pos(), start + QPoint(1, 0)) << "one pixel moved, one pixel panned";
  // The picture moved under the pointer: the same screen point is a pixel further left on it.
  Mouse(QEvent::MouseMove, at + QPoint(0, -5), Qt::NoButton, Qt::LeftButton);
  // The second move has already brought the picture to (1, -5) from its start. The release lies 5
  // pixels above the pressed point on the moved picture, yet the position stays at (1, -5):
  // letting go does not pan any further.
  Mouse(QEvent::MouseButtonRelease, at + QPoint(0, -5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(board->Picture()->pos(), start + QPoint(1, -5));
  EXPECT_FALSE(board->Panning());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the release gives the cursor back";

  // The whole picture now fits in the viewport, so there is nothing to pan. The point (5, 5) still
  // lies on it.
  board->SetScale(1000);  // 180 pixels
  Mouse(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(board->Panning());
  Mouse(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
}

TEST_F(PointerTest, ADoubleClickCentresThePointHalfwayDownInPlanAndAQuarterDownOtherwise) {
  Project({});
  // The second value is the expected height in the viewport: 400 / 4 = 100 for the cross-section
  // and 400 / 2 = 200 for the plan.
  for (const auto& [view, down] :
       {std::pair{BoardCommand::ViewCrossSectionAction, 100}, std::pair{BoardCommand::ViewPlanAction, 200}}) {
    board->Action(view)->trigger();
    // Worked out after the view is switched, because the adapter's mapping may differ from view to
    // view.
    const QPoint at = Pixel(3, 2);
    // Qt delivers a double click as press, release, double click, release. The full sequence shows
    // that the first click does not disturb the centring.
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // Adding the picture's position turns a picture pixel into a viewport pixel. The scale is
    // unchanged, so the pixel still marks the same point.
    EXPECT_EQ(board->Picture()->pos() + at, QPoint(200, down)) << board->Action(view)->objectName().toStdString();
  }
}

TEST_F(PointerTest, TheZoomBandFitsTheViewportWhicheverWayItWasDragged) {
  Project({});
  const struct {
    // Corners in viewport pixels; the loop turns them into picture pixels.
    QPoint from, to;
    unsigned scale;
    const char* panel;
  } cases[] = {
      {{100, 100}, {300, 200}, 50, "1:50"},      // 400 div 200 < 400 div 100: 200 x 100 div 400
      {{300, 200}, {100, 100}, 50, "1:50"},      // dragged up and to the left: the same window
      {{100, 100}, {200, 200}, 25, "1:25"},      // outside the set and kept
      {{200, 200}, {100, 100}, 25, "1:25"},      // up and left
      {{100, 100}, {100, 200}, 1000, "1:1000"},  // no width: the largest scale
      {{100, 100}, {102, 102}, 100, "1:100"},    // 2 pixels: never a band
  };
  for (const auto& c : cases) {
    // Every case starts from the same scale, position and mode, whatever the one before it left
    // behind.
    board->SetScale(100);
    board->CentrePicture();
    board->SetZoomWindowMode(true);
    const QPoint from = c.from - board->Picture()->pos();
    const QPoint to = c.to - board->Picture()->pos();
    const QPoint middle = from + (to - from) / 2;
    // The band's middle is kept in metres, because the zoom changes which pixel it falls on. The
    // same lengths are turned back into pixels after the drag.
    const Length h = board->Adapter().HorizontalLength(middle.x());
    const Length v = board->Adapter().VerticalLength(middle.y());
    const QPoint before = board->Picture()->pos();
    Drag(from, to);
    EXPECT_EQ(board->Scale(), c.scale) << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
    EXPECT_EQ(board->StatusPanel(1)->text(), c.panel);
    EXPECT_FALSE(board->ZoomBandActive());
    // Only the 2 pixel drag expects the starting scale, so this picks out the case that must not
    // zoom.
    if (c.scale == 100) {
      EXPECT_EQ(board->Picture()->pos(), before) << "nothing zoomed, nothing moved";
      continue;
    }
    // The band's middle is now in the middle of the viewport.
    const QPoint now =
        board->Picture()->pos() + QPoint(board->Adapter().HorizontalPixel(h), board->Adapter().VerticalPixel(v));
    EXPECT_EQ(now, QPoint(200, 200)) << c.panel;
  }
  board->UpdateActions();
  // The last case ends at 1:100, so the 1:50 reached by earlier cases must not leave its action
  // checked.
  EXPECT_FALSE(board->Action(BoardCommand::Scale1To50Action)->isChecked());
}

TEST_F(PointerTest, ABandPressSelectsNothingAndAnotherButtonLetGoDuringALeftPressZoomsAtThePointer) {
  const auto footing = Box("Footing", -1, 0, 1, 1);
  Project({footing});
  board->SetZoomWindowMode(true);
  Mouse(QEvent::MouseButtonPress, Pixel(0, 0.5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(GraphicOf(footing).IsSelected());
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
  Mouse(QEvent::MouseButtonRelease, Pixel(0, 0.5), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(board->Scale(), 100u) << "a plain click does not zoom";

  const struct {
    Qt::KeyboardModifiers modifiers;
    unsigned scale;
  } steps[] = {{Qt::NoModifier, 50}, {Qt::ControlModifier, 100}, {Qt::ControlModifier, 200}};
  for (const auto& step : steps) {
    const QPoint at = Pixel(2, 3);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // The event names the right button as the one let go, while the left is still held.
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::LeftButton, step.modifiers);
    EXPECT_EQ(board->Scale(), step.scale);
    // Pixel is asked again because the zoom has moved the point to another picture pixel.
    EXPECT_EQ(board->Picture()->pos() + Pixel(2, 3), QPoint(200, 200)) << "the point comes to the middle";
    Mouse(QEvent::MouseButtonRelease, Pixel(2, 3), Qt::LeftButton, Qt::NoButton);
  }
}

TEST_F(PointerTest, HoveringNamesWhatIsUnderThePointerAndShowsItsPosition) {
  const auto footing = Box("Footing", -1, 0, 1, 1);
  Project({footing});
  // Declared before the connection, so that it is destroyed after it and the slot never writes to
  // a list that is gone.
  std::vector<PositionSignalPtr> positions;
  boost::signals2::scoped_connection connection = SignalManager::Instance().ConnectToDrawingPositionNotify(
      [&positions](PositionSignalPtr position) { positions.push_back(position); });
  Mouse(QEvent::MouseMove, Pixel(0, 0.5), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(board->Picture()->toolTip(), "Footing");
  EXPECT_EQ(board->Picture()->cursor().shape(), Qt::PointingHandCursor);
  Mouse(QEvent::MouseMove, Pixel(1.25, 3.4), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(board->Picture()->toolTip(), "Stage 1");
  EXPECT_EQ(board->Picture()->cursor().shape(), Qt::CrossCursor);
  ASSERT_EQ(positions.size(), 2u);
  // The expected values come from the same whole pixel that the pointer was on, so they can be
  // compared exactly. Only the comparison with the 3.4 m asked for needs a tolerance, of one pixel
  // at 37 pixels a metre.
  const auto at = board->GetRealWorldCoordinates(Pixel(1.25, 3.4).x(), Pixel(1.25, 3.4).y());
  EXPECT_EQ(positions[1]->GetX(), at.x);
  EXPECT_EQ(positions[1]->GetY(), Length());
  EXPECT_NEAR(at.depth.SIValue(), 3.4, 1.0 / 37);
  EXPECT_EQ(board->StatusPanel(2)->text(),
            QString("%1 : 0.00 : %2 m").arg(at.x.SIValue(), 0, 'f', 2).arg(at.depth.SIValue(), 0, 'f', 2));

  board->Action(BoardCommand::ViewElevationAction)->trigger();
  const auto elevation = board->GetRealWorldCoordinates(10, 20);
  // The elevation looks along the other axis: the horizontal pixel gives y and x is zero, where
  // the cross-section above gives x and leaves y zero.
  EXPECT_EQ(elevation.x, Length());
  EXPECT_EQ(elevation.y, board->Adapter().HorizontalLength(10));
  EXPECT_EQ(elevation.depth, board->Adapter().VerticalLength(20));
}

// Hiding does not deselect, so the graphics come back selected, and Find and Edit then have a
// selection to work on.
TEST_F(PointerTest, SelectAllHideAndShowAllWorkOnEveryGraphic) {
  EXPECT_FALSE(Enabled(BoardCommand::SelectAllAction)) << "nothing drawn";
  EXPECT_FALSE(Enabled(BoardCommand::ShowAllItemsAction));
  const auto a = Box("A", -1, 0, 1, 1), b = Box("B", 2, 0, 3, 1);
  Project({a, b});
  EXPECT_TRUE(Enabled(BoardCommand::SelectAllAction));
  EXPECT_FALSE(Enabled(BoardCommand::HideSelectedItemsAction));
  EXPECT_FALSE(Enabled(BoardCommand::DeselectAction));
  Trigger(BoardCommand::SelectAllAction);
  EXPECT_TRUE(selected.empty()) << "Select All announces nothing";
  Trigger(BoardCommand::HideSelectedItemsAction);
  for (const auto& graphic : board->Graphics()) EXPECT_FALSE(graphic->IsVisible());
  Trigger(BoardCommand::ShowAllItemsAction);
  for (const auto& graphic : board->Graphics()) {
    EXPECT_TRUE(graphic->IsVisible());
    EXPECT_TRUE(graphic->IsSelected()) << "still selected";
  }
  Trigger(BoardCommand::FindObjectAction);
  ASSERT_EQ(selected.size(), 1u);
  // With both selected, the one announced is the first in the list, which is the front one.
  EXPECT_EQ(selected[0], a);
  Trigger(BoardCommand::EditObjectAction);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], a);
  Trigger(BoardCommand::DeselectAction);
  EXPECT_FALSE(board->FirstSelectedGraphic());
  EXPECT_FALSE(Enabled(BoardCommand::FindObjectAction));
  EXPECT_FALSE(Enabled(BoardCommand::EditObjectAction));
}

TEST_F(PointerTest, ArrangingMovesTheSelectedGraphicsInTheList) {
  const auto a = Box("A", -1, 0, 1, 1), b = Box("B", 2, 0, 3, 1), c = Box("C", 4, 0, 5, 1);
  Project({a, b, c});
  // Sets the flag on every graphic, so names left out are deselected. It bypasses the pointer and
  // announces nothing.
  auto select = [this](std::initializer_list<const char*> names) {
    for (const auto& graphic : board->Graphics()) {
      graphic->SetSelected(std::find(names.begin(), names.end(), graphic->GetItem()->Name()) != names.end());
    }
  };
  typedef std::vector<std::string> Names;
  typedef void (TMfDrawingBoard::*Execute)(QAction*);
  using enum BoardCommand;
  // The handlers are called directly, so that they run even while their action is disabled. A case
  // with an action not listed here makes at() throw.
  const std::map<BoardCommand, Execute> execute = {{BringToFrontAction, &TMfDrawingBoard::BringToFrontActionExecute},
                                                   {BringForwardsAction, &TMfDrawingBoard::BringForwardsActionExecute},
                                                   {SendBackwardsAction, &TMfDrawingBoard::SendBackwardsActionExecute},
                                                   {SendToBackAction, &TMfDrawingBoard::SendToBackActionExecute}};
  const struct {
    std::initializer_list<const char*> selection;
    BoardCommand action;
    bool enabled;
    // The whole order, front first, after the step. Each step starts from the order the previous
    // one left: sending A and B to the back of A, C, B gives C, A, B, with the two keeping their
    // own order.
    Names after;
  } cases[] = {
      {{"A"}, BringForwardsAction, false, {"A", "B", "C"}},
      {{"A"}, BringToFrontAction, false, {"A", "B", "C"}},
      {{"C"}, BringForwardsAction, true, {"A", "C", "B"}},
      {{"B"}, SendBackwardsAction, false, {"A", "C", "B"}},
      {{"A", "B"}, SendToBackAction, true, {"C", "A", "B"}},
      {{"B"}, BringToFrontAction, true, {"B", "C", "A"}},
      {{"A"}, SendBackwardsAction, false, {"B", "C", "A"}},
      {{"B"}, SendBackwardsAction, true, {"B", "C", "A"}},  // the first is passed over: nothing moves
      {{"C"}, SendBackwardsAction, true, {"B", "A", "C"}},
  };
  for (const auto& step : cases) {
    select(step.selection);
    const std::string name = board->Action(step.action)->objectName().toStdString();
    EXPECT_EQ(Enabled(step.action), step.enabled) << name;
    // Run even when disabled: it must do no harm.
    (board.get()->*execute.at(step.action))(board->Action(step.action));
    EXPECT_EQ(Order(), step.after) << name;
  }
}

}  // namespace
}  // namespace Morrowfell::testing
