#pragma once
// A drawing board on a 400 by 400 pixel viewport with a project of one stage whose items are drawn as
// grey boxes hit inside their bounds, and the announcements the board makes.

#include <drawing/GraphicsFactory.h>
#include <drawing/Position.h>
#include <drawing/TMfDrawingBoard.h>

#include <corvale/Application.h>
#include <corvale/Stage.h>
#include <corvale/Validation.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/SignalManager.h>
#include <scenarios/ScenariosDocument.h>
#include <vizerive/CircularFooting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <map>

namespace Morrowfell::testing {

typedef Quantity<0, 1, 0> Length;
inline Length M(double metres) { return Length(metres); }

class TestApp : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

// A graphic hit inside its box in every view; with members it is composite, each member hit in its own box.
class HitBox : public Graphic {
 public:
  typedef std::vector<std::pair<ItemPtr, LengthRect>> Members;
  HitBox(ItemPtr item, const LengthRect& box, Members members = {})
      : Graphic(std::move(item)), box_(box.Normalized()), members_(std::move(members)) {}

  bool IsAtCrossSection(const Length& h, const Length& v) const override { return Inside(box_, h, v); }
  bool IsAtPlan(const Length& h, const Length& v) const override { return Inside(box_, h, v); }
  bool IsAtElevation(const Length& h, const Length& v) const override { return Inside(box_, h, v); }
  bool IsComposite() const override { return !members_.empty(); }
  ItemPtr ChildAtCrossSection(const Length& h, const Length& v) const override { return MemberAt(h, v); }
  ItemPtr ChildAtPlan(const Length& h, const Length& v) const override { return MemberAt(h, v); }
  ItemPtr ChildAtElevation(const Length& h, const Length& v) const override { return MemberAt(h, v); }
  ItemPtr GetSelectedChild() const override { return selected_member_; }
  void SelectChild(ItemPtr child) override { selected_member_ = child; }
  void DeselectChild() override { selected_member_.reset(); }
  void PrepareCanvas(CanvasAdapter& adapter) override { adapter.GetCanvas()->GetBrush().SetColour(Colours::gray); }
  void DrawCrossSection(CanvasAdapter& adapter) override { adapter.Rectangle(box_); }
  void DrawPlan(CanvasAdapter& adapter) override { adapter.Rectangle(box_); }
  void DrawElevation(CanvasAdapter& adapter) override { adapter.Rectangle(box_); }
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override {
    PaintSelectionFrame(adapter, box_, dragging, true);
  }
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override { DrawCrossSectionHandles(adapter, dragging); }
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override {
    DrawCrossSectionHandles(adapter, dragging);
  }

 private:
  static bool Inside(const LengthRect& box, const Length& h, const Length& v) {
    return box.Left() <= h && h <= box.Right() && box.Top() <= v && v <= box.Bottom();
  }
  ItemPtr MemberAt(const Length& h, const Length& v) const {
    for (const auto& [member, box] : members_) {
      if (Inside(box.Normalized(), h, v)) return member;
    }
    return {};
  }
  LengthRect box_;
  Members members_;
  ItemPtr selected_member_;
};

// The graphic each item of a test is drawn with, prepared by the test before the stage is drawn.
inline std::map<const Item*, GraphicPtr>& Prepared() {
  static std::map<const Item*, GraphicPtr> prepared;
  return prepared;
}
inline GraphicPtr CreatePrepared(std::shared_ptr<const Item> item) { return Prepared()[item.get()]; }

// A new project of the application with one stage holding the items front first; the stage is drawn.
inline std::shared_ptr<Corvale::Stage> ProjectOfOneStage(Corvale::Application& app,
                                                         const std::vector<std::shared_ptr<Item>>& items) {
  auto document = app.NewDocument();
  auto stage = std::make_shared<Corvale::Stage>("Stage 1", false, "");
  document->AddItem(stage);
  for (const auto& item : items) {
    document->AddItem(item);
    // The product's stage keeps one footing; the board draws whatever a stage holds.
    stage->ConstructionStage::InsertElement(item);
  }
  std::dynamic_pointer_cast<ScenariosDocument>(document)->SelectFirstScenario();
  return stage;
}

struct BoardFixture : ::testing::Test {
  void SetUp() override {
    GraphicsFactory::Instance().Register(ClassName(typeid(CircularFooting)), &CreatePrepared);
    app = std::make_shared<TestApp>();
    board = std::make_unique<TMfDrawingBoard>();
    board->PictureScroller()->setFixedSize(400, 400);
    board->resize(800, 600);
    SignalManager::Instance().AppStarted(app);
    board->CreateDrawingParts();
    board->show();
    QApplication::processEvents();
    auto& hub = SignalManager::Instance();
    connections.emplace_back(hub.ConnectToItemSelected([this](ItemSignalPtr item) { selected.push_back(item); }));
    connections.emplace_back(hub.ConnectToItemChanged([this](ItemSignalPtr item) { changed.push_back(item); }));
    connections.emplace_back(hub.ConnectToDrawingChanged([this](WindowHandle) { ++drawing_changes; }));
  }
  void TearDown() override {
    connections.clear();
    board.reset();
    Prepared().clear();
    if (app->GetDocument()) {
      app->GetDocument()->SetModified(false);
      app->CloseDocument();
    }
  }

  // An item drawn as a box from (left, top) to (right, bottom) of the view, with members when given.
  std::shared_ptr<CircularFooting> Box(const std::string& name, double left, double top, double right, double bottom,
                                       HitBox::Members members = {}) {
    auto item = std::make_shared<CircularFooting>(name, "");
    Prepared()[item.get()] =
        std::make_shared<HitBox>(item, LengthRect(M(left), M(top), M(right), M(bottom)), std::move(members));
    return item;
  }
  // A project with one stage holding the items front first, drawn on the board.
  std::shared_ptr<Corvale::Stage> Project(const std::vector<std::shared_ptr<Item>>& items) {
    auto stage = ProjectOfOneStage(*app, items);
    selected.clear();
    return stage;
  }

  QPoint Pixel(double h, double v) const {
    return {board->Adapter().HorizontalPixel(M(h)), board->Adapter().VerticalPixel(M(v))};
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* picture = board->Picture();
    QMouseEvent event(type, QPointF(at), QPointF(picture->mapToGlobal(at)), button, buttons, modifiers);
    QCoreApplication::sendEvent(picture, &event);
  }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
  }
  void Click(double h, double v, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Click(Pixel(h, v), modifiers); }
  // A left drag from one picture pixel to another through a point halfway.
  void Drag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The picture pixel at the middle of the viewport.
  QPoint ViewportMiddle() const { return QPoint(200, 200) - board->Picture()->pos(); }
  const Graphic& GraphicOf(const std::shared_ptr<Item>& item) const {
    for (const auto& graphic : board->Graphics()) {
      if (graphic->GetItem() == item) return *graphic;
    }
    throw std::runtime_error("no graphic");
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& graphic : board->Graphics()) names.push_back(graphic->GetItem()->Name());
    return names;
  }
  void Trigger(BoardCommand action) {
    board->UpdateActions();
    board->Action(action)->trigger();
  }
  bool Enabled(BoardCommand action) {
    board->UpdateActions();
    return board->Action(action)->isEnabled();
  }

  std::shared_ptr<TestApp> app;
  std::unique_ptr<TMfDrawingBoard> board;
  std::vector<boost::signals2::scoped_connection> connections;
  std::vector<ItemSignalPtr> selected;
  std::vector<ItemSignalPtr> changed;
  int drawing_changes = 0;
};

}  // namespace Morrowfell::testing
