// The drawing board's paint of a large stage: n items of the drawn kinds (footings, actions, surcharges,
// reference points) spread over the picture at 1:100, with the origin and the grid, painted into a
// 1600 × 1000 image at 96 dots per inch; beside it, filling the same image once, the least any paint
// costs. The graphics are the program's own, registered as the program registers them; the framed
// boxes, each a square with its selection frame, show the cost of a graphic that draws.
//   QT_QPA_PLATFORM=offscreen board_bench

#include <drawing/BoreholePainter.h>
#include <drawing/GraphicsFactory.h>
#include <drawing/QPainterCanvas.h>
#include <drawing/SpaceItemGraphic.h>
#include <drawing/TMfDrawingBoard.h>
#include <shell/App.h>

#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <corvale/Stage.h>
#include <engineering/ReferencePoints.h>
#include <morrowfell/ClassName.h>
#include <scenarios/ScenariosDocument.h>
#include <surcharges/UniformSurcharges.h>
#include <vizerive/CircularFooting.h>
#include <vizerive/PadFooting.h>
#include <vizerive/StripFooting.h>
#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <graphics/BoreholeGraphic.h>
#include <soils/Sand.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <time.h>

#include <cstdlib>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Morrowfell;

constexpr int image_width = 1600;
constexpr int image_height = 1000;

// Which items a stage of the bench holds: the drawn kinds one in eight each (a surcharge in eight, far
// more than a real stage), the bench's framed boxes, or a stage as a project holds one: ten uniform
// surcharges spread through the list and the other drawn kinds in turn.
enum class Mix { drawn_kinds, framed_boxes, stage };

std::shared_ptr<Item> MakeItem(int i, Mix mix = Mix::drawn_kinds, int count = 0) {
  const std::string name = "Item " + std::to_string(i);
  int kind = i % 8;
  if (mix == Mix::stage) kind = count >= 10 && i % (count / 10) == 0 ? 5 : std::array{0, 1, 2, 3, 4, 6, 7}[i % 7];
  switch (kind) {
    case 0: return std::make_shared<PadFooting>(name, "");
    case 1: return std::make_shared<StripFooting>(name, "");
    case 2: return std::make_shared<CircularFooting>(name, "");
    case 3: return std::make_shared<ForceAction>(name, "");
    case 4: return std::make_shared<MomentAction>(name, "");
    case 5: return std::make_shared<CustomUniformSurcharge>(name, "");
    case 6: return std::make_shared<ObservationPoint>(name, "");
    default: return std::make_shared<OrdnanceDatum>(name, "");
  }
}

// An item of the bench's own, drawn as a 1 m square with its selection frame and handles: six canvas
// primitives a graphic, whatever the item graphics draw so far.
class BenchPoint : public ObservationPoint {
 public:
  using ObservationPoint::ObservationPoint;
};

class FramedBox : public SpaceItemGraphic {
 public:
  using SpaceItemGraphic::SpaceItemGraphic;
  bool IsAtCrossSection(const Length&, const Length&) const override { return false; }
  bool IsAtPlan(const Length&, const Length&) const override { return false; }
  bool IsAtElevation(const Length&, const Length&) const override { return false; }
  void PrepareCanvas(CanvasAdapter& adapter) override {
    adapter.GetCanvas()->GetPen().colour = Colours::maroon;
    adapter.GetCanvas()->GetBrush().SetColour(Colours::gray);
  }
  void DrawCrossSection(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  void DrawPlan(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  void DrawElevation(CanvasAdapter& adapter) override { adapter.Rectangle(Box()); }
  void DrawCrossSectionHandles(CanvasAdapter& adapter, bool dragging) override {
    PaintSelectionFrame(adapter, Box(), dragging, true);
  }
  void DrawPlanHandles(CanvasAdapter& adapter, bool dragging) override { DrawCrossSectionHandles(adapter, dragging); }
  void DrawElevationHandles(CanvasAdapter& adapter, bool dragging) override {
    DrawCrossSectionHandles(adapter, dragging);
  }

 private:
  LengthRect Box() const {
    const Length x = Placed().GetX(), depth = Placed().GetDepth(), half(0.5);
    return LengthRect(x - half, depth - half, x + half, depth + half);
  }
};

GraphicPtr CreateFramedBox(std::shared_ptr<const Item> item) { return std::make_shared<FramedBox>(item); }

// The board of the program's application, drawing a stage of n items of the mix (the framed boxes all
// selected).
TMfDrawingBoard& BoardWith(int items, Mix mix = Mix::drawn_kinds) {
  const bool framed = mix == Mix::framed_boxes;
  static const auto app = [] {
    auto made = Corvale::App::Instance();
    made->RegisterGraphics();
    GraphicsFactory::Instance().Register(ClassName(typeid(BenchPoint)), &CreateFramedBox);
    made->SetSavePrompt([](const BaseDocument&) { return BaseApplication::SaveAnswer::no; });
    return made;
  }();
  static TMfDrawingBoard board;
  static int current = -1;
  static Mix current_mix = Mix::drawn_kinds;
  if (current != items || current_mix != mix) {
    board.SetApplication(app);
    board.CreateDrawingParts();
    const auto document = app->NewDocument();
    auto stage = std::make_shared<Corvale::Stage>("Stage", false, "");
    document->AddItem(stage);
    std::mt19937 random(items);
    std::uniform_real_distribution<double> x(-20.0, 20.0), depth(0.0, 15.0);
    for (int i = 0; i < items; ++i) {
      auto item = framed ? std::make_shared<BenchPoint>("Box " + std::to_string(i), "") : MakeItem(i, mix, items);
      if (auto* placed = dynamic_cast<SpaceItem*>(item.get())) {
        // Inside the kind's own limits.
        const auto [x_min, x_max] = placed->XLimits();
        const auto [depth_min, depth_max] = placed->DepthLimits();
        placed->SetX(std::clamp(Quantity<0, 1, 0>(x(random)), x_min, x_max));
        placed->SetDepth(std::clamp(Quantity<0, 1, 0>(depth(random)), depth_min, depth_max));
      }
      document->AddItem(item);
      // The product's stage keeps one item of some kinds; the board draws all a stage holds.
      stage->ConstructionStage::InsertElement(item);
    }
    std::dynamic_pointer_cast<ScenariosDocument>(document)->SelectFirstScenario();
    board.Grid().SetGridVisible(true);
    board.SetScale(100);
    for (const auto& graphic : board.Graphics()) graphic->SetSelected(framed);
    current = items;
    current_mix = mix;
  }
  return board;
}

QImage MakeImage() {
  QImage image(image_width, image_height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

void FillImage(benchmark::State& state) {
  QImage image = MakeImage();
  for (auto _ : state) {
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(FillImage)->Unit(benchmark::kMillisecond);

void Paint(benchmark::State& state, Mix mix) {
  TMfDrawingBoard& board = BoardWith(static_cast<int>(state.range(0)), mix);
  QImage image = MakeImage();
  // The middle of the 2220-pixel picture, as the viewport shows it.
  const int left = (2220 - image_width) / 2, top = 300;
  for (auto _ : state) {
    QPainter painter(&image);
    painter.translate(-left, -top);
    QPainterCanvas canvas(painter);
    canvas.SetVisibleRect(PixelRect{left, top, left + image_width, top + image_height});
    CanvasAdapter& adapter = board.Adapter();
    adapter.SetCanvas(&canvas);
    board.PaintPicture(adapter);
    adapter.SetCanvas(nullptr);
  }
  state.counters["graphics"] = static_cast<double>(board.Graphics().size());
}
void PaintBoard(benchmark::State& state) { Paint(state, Mix::drawn_kinds); }
void PaintFramedBoxes(benchmark::State& state) { Paint(state, Mix::framed_boxes); }
BENCHMARK(PaintBoard)->Arg(0)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintFramedBoxes)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Frames of the board as a window shows them: the board shown with its picture's viewport 3840 × 2160
// pixels (a full screen of that size) at 1:50, where the picture is larger than the viewport, and the
// picture repainted through its paint event, a frame after another, as a pan or a change asks for. Of
// each run of 50 frames the median and the slowest are reported, so a frame that now and then takes far
// longer than the others shows.
void PaintFrames(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWith(static_cast<int>(state.range(0)), static_cast<Mix>(state.range(1)));
  QWidget* scroller = board.PictureScroller();
  board.show();
  board.resize(3840 + board.width() - scroller->width(), 2160 + board.height() - scroller->height());
  board.SetScale(50);
  board.CentrePicture();
  QApplication::processEvents();
  // Each frame's time on the clock and on the processor (this thread's), so a slow frame shows whether
  // it worked or waited.
  const auto thread_ms = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  };
  struct Frame {
    double ms, cpu_ms;
    bool operator<(const Frame& other) const { return ms < other.ms; }
  };
  // The first frame after the window shows waits for the window system: under X the picture's shared
  // image may be painted only once the server has taken the previous one, and before the first frame
  // that is the whole window of the show (at 3840 x 2160 on a busy server, a second or more of the
  // server's time, none of ours). It is timed apart, with the server caught up, so that the frames
  // below are the ones a pan or a change repaints.
  const auto first_start = std::chrono::steady_clock::now();
  const double first_cpu = thread_ms();
  board.Picture()->repaint();
  QGuiApplication::sync();
  state.counters["first_frame_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first_start).count();
  state.counters["first_frame_cpu_ms"] = thread_ms() - first_cpu;
  std::vector<Frame> frames;
  for (auto _ : state) {
    frames.clear();
    for (int frame = 0; frame < 50; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      const double start_cpu = thread_ms();
      board.Picture()->repaint();
      frames.push_back({std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                        thread_ms() - start_cpu});
    }
  }
  state.counters["slowest_frame"] =
      static_cast<double>(std::max_element(frames.begin(), frames.end()) - frames.begin());
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2].ms;
  state.counters["slowest_ms"] = frames.back().ms;
  state.counters["slowest_cpu_ms"] = frames.back().cpu_ms;
  state.counters["viewport"] = scroller->width() * 10000.0 + scroller->height();
  // BOARD_BENCH_PICTURE=path writes the whole picture of each mix as a PNG (path-n-mix.png), to compare
  // what a change to the painting draws with what it drew before.
  if (const char* path = std::getenv("BOARD_BENCH_PICTURE"))
    board.Picture()->grab().save(QString("%1-%2-%3.png").arg(path).arg(state.range(0)).arg(state.range(1)));
  board.hide();
  board.SetScale(100);
}
// n items, the mix (0: the drawn kinds, 2: a stage's).
BENCHMARK(PaintFrames)->Args({1000, 2})->Args({1000, 0})->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The item graphics themselves, without the board: n graphics of footings and actions, of which given
// numbers are uniform surcharges (each a band of arrows across the whole section) and boreholes,
// spread over a section 44 m wide and painted in cross-section into the 1600 x 1000 image. A borehole is
// painted in a strip 0.8 m wide at its own x, as the strips paint it, with a soil layer of sand and one
// without a soil.
struct ItemGraphics {
  ItemGraphics(int count, int surcharges, int boreholes) {
    std::mt19937 random(count);
    std::uniform_real_distribution<double> x(-20.0, 20.0), depth(0.0, 15.0);
    for (int i = 0; i < count; ++i) {
      const std::string name = "Item " + std::to_string(i);
      std::shared_ptr<SpaceItem> item;
      // Surcharges and boreholes spread evenly through the list; the others in turn: pad, strip, force,
      // moment.
      const auto every = [&](int n, int offset) { return n > 0 && (i + offset) % (count / n) == 0; };
      switch (every(surcharges, 0) ? 4 : every(boreholes, 1) ? 5 : i % 4) {
        case 0: item = std::make_shared<PadFooting>(name, ""); break;
        case 1: item = std::make_shared<StripFooting>(name, ""); break;
        case 2: {
          auto force = std::make_shared<ForceAction>(name, "");
          force->SetF(Action::Force(1e4), Action::Force(0), Action::Force(1e5));
          item = force;
          break;
        }
        case 3: {
          auto moment = std::make_shared<MomentAction>(name, "");
          moment->SetM(Action::Moment(0), Action::Moment(i % 8 == 3 ? 1e4 : -1e4), Action::Moment(0));
          item = moment;
          break;
        }
        case 4: {
          auto surcharge = std::make_shared<CustomUniformSurcharge>(name, "");
          surcharge->SetMagnitude(Quantity<1, -1, -2>(5e3 + 100.0 * (i % 50)));
          item = surcharge;
          break;
        }
        default: {
          auto borehole = std::make_shared<Borehole>(name, "");
          auto sand = std::make_shared<SoilLayer>("Sand", "");
          sand->SetSoil(std::make_shared<Sand>("Sand"));
          sand->SetThickness(Quantity<0, 1, 0>(3.0));
          auto bare = std::make_shared<SoilLayer>("Fill", "");
          bare->SetThickness(Quantity<0, 1, 0>(2.0));
          Borehole::AppendLayer(*borehole, bare);
          Borehole::AppendLayer(*borehole, sand);
          item = borehole;
        }
      }
      const auto [x_min, x_max] = item->XLimits();
      const auto [depth_min, depth_max] = item->DepthLimits();
      item->SetX(std::clamp(Quantity<0, 1, 0>(x(random)), x_min, x_max));
      item->SetDepth(std::clamp(Quantity<0, 1, 0>(depth(random)), depth_min, depth_max));
      items.push_back(item);
      if (auto borehole = std::dynamic_pointer_cast<Borehole>(item)) {
        auto strip = std::make_shared<BoreholeGraphic>(borehole);
        const Quantity<0, 1, 0> half(0.4);
        strip->SetStripBounds(
            LengthRect(item->GetX() - half, Quantity<0, 1, 0>(-5.0), item->GetX() + half, Quantity<0, 1, 0>(22.0)));
        graphics.push_back(strip);
      } else {
        graphics.push_back(GraphicsFactory::Instance().Create(item));
      }
    }
  }
  std::vector<std::shared_ptr<SpaceItem>> items;
  std::vector<GraphicPtr> graphics;
};

void PaintItemGraphics(benchmark::State& state) {
  BoardWith(0);  // the program's graphics registered
  const ItemGraphics fixture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                             static_cast<int>(state.range(2)));
  QImage image = MakeImage();
  CanvasAdapter adapter;
  adapter.SetScale(100);
  adapter.SetCrossSectionBounds(
      LengthRect(Quantity<0, 1, 0>(-22.0), Quantity<0, 1, 0>(-5.0), Quantity<0, 1, 0>(22.0), Quantity<0, 1, 0>(22.0)));
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    canvas.SetVisibleRect(PixelRect{0, 0, image_width, image_height});
    adapter.SetCanvas(&canvas);
    for (auto graphic = fixture.graphics.rbegin(); graphic != fixture.graphics.rend(); ++graphic)
      (*graphic)->Paint(adapter);
    adapter.SetCanvas(nullptr);
  }
  state.counters["graphics"] = static_cast<double>(fixture.graphics.size());
}
// n graphics, s of them surcharges and b boreholes.
BENCHMARK(PaintItemGraphics)
    ->Args({1000, 0, 0})
    ->Args({1000, 10, 2})
    ->Args({2000, 10, 2})
    ->Args({1000, 50, 10})
    ->Args({1000, 250, 0})
    ->Args({1000, 0, 250})
    ->Unit(benchmark::kMillisecond);

// A borehole strip: the stage's one borehole of n soil layers of 0.5 m each, left of the origin at 1:100.
// A paint of the whole 30-pixel strip, and a click on it (which repaints the picture and both strips
// and announces what it selected) from the layer at 2 m to its soil and back, as the user clicks.
TMfDrawingBoard& BoardWithBorehole(int layers) {
  TMfDrawingBoard& board = BoardWith(0);
  static int current = -1;
  if (current != layers) {
    const auto document = Corvale::App::Instance()->NewDocument();
    auto stage = std::make_shared<Corvale::Stage>("Stage", false, "");
    document->AddItem(stage);
    auto borehole = std::make_shared<Borehole>("BH", "");
    borehole->SetX(Quantity<0, 1, 0>(-2.0));
    auto sand = std::make_shared<Sand>("Sand");
    for (int i = 0; i < layers; ++i) {
      auto layer = std::make_shared<SoilLayer>("Layer " + std::to_string(i), "");
      layer->SetThickness(Quantity<0, 1, 0>(0.5));
      layer->SetSoil(sand);
      Borehole::AppendLayer(*borehole, layer);
      document->AddItem(layer);
    }
    document->AddItem(sand);
    document->AddItem(borehole);
    stage->ConstructionStage::InsertElement(borehole);
    std::dynamic_pointer_cast<ScenariosDocument>(document)->SelectFirstScenario();
    board.resize(800, 600);
    current = layers;
  }
  return board;
}

void PaintStrip(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWithBorehole(static_cast<int>(state.range(0)));
  BoreholePainter& strip = *board.LeftPainter();
  strip.SetSelected(true);
  QImage image(30, image_height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  for (auto _ : state) {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    strip.Paint(canvas);
  }
}
BENCHMARK(PaintStrip)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void ClickStrip(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWithBorehole(static_cast<int>(state.range(0)));
  BoreholePainter& strip = *board.LeftPainter();
  const QPoint layer(5, board.Adapter().VerticalPixel(Quantity<0, 1, 0>(2.2)));
  const QPoint soil(25, layer.y());
  int i = 0;
  for (auto _ : state) {
    board.BoreholeMouseDown(strip, Qt::LeftButton, Qt::NoModifier, ++i % 2 ? layer : soil);
    QApplication::processEvents();
  }
}
BENCHMARK(ClickStrip)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The pointer over the picture of a stage of n items of the drawn kinds: a hover (the hit search, the
// name under the pointer and the position announced to the status bar and the rulers) and a click (the
// hit search, the selection announced to the panes that listen, the repaint asked for), each at one of
// a hundred points spread over the picture in turn.
std::vector<QPoint> PointerPoints() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(0, 2219), y(300, 1000);
  std::vector<QPoint> points(100);
  for (auto& point : points) point = QPoint(x(random), y(random));
  return points;
}

void HoverPicture(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWith(static_cast<int>(state.range(0)));
  const auto points = PointerPoints();
  std::size_t i = 0;
  for (auto _ : state) {
    const QPoint& at = points[i++ % points.size()];
    board.HoverAt(at.x(), at.y());
  }
}
BENCHMARK(HoverPicture)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void ClickPicture(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWith(static_cast<int>(state.range(0)));
  const auto points = PointerPoints();
  std::size_t i = 0;
  for (auto _ : state) {
    const QPoint& at = points[i++ % points.size()];
    board.SelectAt(at.x(), at.y());
    QApplication::processEvents();
  }
}
BENCHMARK(ClickPicture)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The picture the print, save and copy commands make, as SVG, of a stage of n items.
void MakePictureSvg(benchmark::State& state) {
  TMfDrawingBoard& board = BoardWith(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(board.MakeSvg());
}
BENCHMARK(MakePictureSvg)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
