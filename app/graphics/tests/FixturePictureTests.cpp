// The fixture project painted through the QPainter canvas in each view, as the board and its strips
// paint it: a pad footing with a force and a moment on it, a uniform surcharge, a plane ground, a ground
// water table and two boreholes of three layers in strips at the picture's sides. The pictures are kept
// beside the test program (bin/pictures/ of the build tree) for a person to look at; the test checks the
// colours that matter.

#include "GraphicTestSupport.h"

#include <graphics/BoreholeGraphic.h>
#include <graphics/ForceActionGraphic.h>
#include <graphics/MomentActionGraphic.h>
#include <graphics/PadFootingGraphic.h>
#include <graphics/PlaneGroundGraphic.h>
#include <graphics/UniformSurchargeGraphic.h>
#include <graphics/WaterTableGraphic.h>

#include <drawing/QPainterCanvas.h>

#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <soils/Clay.h>
#include <soils/Gravel.h>
#include <soils/Sand.h>
#include <surcharges/UniformSurcharges.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace Morrowfell::testing {
namespace {

struct Fixture {
  Fixture() {
    pad->SetBreadth(M(2));
    pad->SetLength(M(3));
    pad->SetThickness(M(1));
    pad->SetDepth(M(1));
    pad->SetX(M(1));
    force->SetX(M(1));
    force->SetDepth(M(1));
    force->SetF(Action::Force(20e3), Action::Force(0), Action::Force(100e3));
    moment->SetX(M(1));
    moment->SetDepth(M(1));
    moment->SetM(Action::Moment(10e3), Action::Moment(30e3), Action::Moment(0));
    surcharge->SetMagnitude(Quantity<1, -1, -2>(10e3));
    water->SetX(M(-5));
    water->SetY(M(4));
    water->SetDepth(M(3));
    for (auto& borehole : {left_borehole, right_borehole}) {
      auto top = std::make_shared<SoilLayer>("Made ground", "");
      top->SetThickness(M(1.5));
      auto middle = std::make_shared<SoilLayer>("Sand", "");
      middle->SetSoil(std::make_shared<Sand>("Sand"));
      middle->SetThickness(M(3));
      auto bottom = std::make_shared<SoilLayer>("Clay", "");
      bottom->SetSoil(borehole == left_borehole ? std::shared_ptr<Soil>(std::make_shared<Clay>("Clay"))
                                                : std::make_shared<Gravel>("Gravel"));
      bottom->SetThickness(M(4));
      for (const auto& layer : std::vector<std::shared_ptr<Layer>>{top, middle, bottom})
        Borehole::AppendLayer(*borehole, layer);
    }
    left_borehole->SetX(M(-6));
    right_borehole->SetX(M(7));
  }

  std::vector<GraphicPtr> Graphics() const {
    // Front first, as the board keeps them; painted from the back.
    return {ForceActionGraphic::Create(force),
            MomentActionGraphic::Create(moment),
            PadFootingGraphic::Create(pad),
            std::make_shared<WaterTableGraphic<GroundWaterTable>>(water),
            UniformSurchargeGraphic::Create(surcharge),
            PlaneGroundGraphic::Create(ground)};
  }

  std::shared_ptr<PadFooting> pad = std::make_shared<PadFooting>("Pad", "");
  std::shared_ptr<ForceAction> force = std::make_shared<ForceAction>("Force", "");
  std::shared_ptr<MomentAction> moment = std::make_shared<MomentAction>("Moment", "");
  std::shared_ptr<CustomUniformSurcharge> surcharge = std::make_shared<CustomUniformSurcharge>("Surcharge", "");
  std::shared_ptr<PlaneGround> ground = std::make_shared<PlaneGround>("Ground");
  std::shared_ptr<GroundWaterTable> water = std::make_shared<GroundWaterTable>("Water");
  std::shared_ptr<Borehole> left_borehole = std::make_shared<Borehole>("BH1", "");
  std::shared_ptr<Borehole> right_borehole = std::make_shared<Borehole>("BH2", "");
};

// The view at 1:100 and 96 dpi with the adapter's default extents, and a strip 1 m wide at each side.
QImage Picture(const Fixture& fixture, DrawingView view, bool selectPad) {
  CanvasAdapter adapter;
  adapter.SetView(view);
  adapter.SetScale(100);
  const PixelRect size = adapter.ToPixelRect(adapter.ViewRect());
  QImage image(size.right + 1, size.bottom + 1, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  adapter.SetCanvas(&canvas);
  adapter.FillView(Colours::white);
  adapter.DrawOrigin();
  auto graphics = fixture.Graphics();
  for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) (*graphic)->Paint(adapter);
  if (selectPad) graphics[2]->PaintHandles(adapter, false);
  const LengthRect whole = adapter.ViewRect().Normalized();
  const std::vector<std::pair<std::shared_ptr<Borehole>, LengthRect>> strips = {
      {fixture.left_borehole, LengthRect(whole.Left(), whole.Top(), whole.Left() + M(1), whole.Bottom())},
      {fixture.right_borehole, LengthRect(whole.Right() - M(1), whole.Top(), whole.Right(), whole.Bottom())}};
  for (const auto& [borehole, bounds] : strips) {
    BoreholeGraphic strip(borehole);
    strip.SetStripBounds(bounds);
    strip.Paint(adapter);
  }
  adapter.SetCanvas(nullptr);
  return image;
}

QColor At(const QImage& image, const CanvasAdapter& adapter, double h, double v) {
  return image.pixelColor(adapter.HorizontalPixel(M(h)), adapter.VerticalPixel(M(v)));
}

TEST(FixturePicture, EachViewShowsItsItemsInTheirColours) {
  Fixture fixture;
  const QString folder = QCoreApplication::applicationDirPath() + "/pictures";
  QDir().mkpath(folder);
  const std::vector<std::pair<DrawingView, const char*>> views = {
      {DrawingView::CrossSection, "cross-section"}, {DrawingView::Plan, "plan"}, {DrawingView::Elevation, "elevation"}};
  for (const auto& [view, name] : views) {
    const QImage image = Picture(fixture, view, true);
    ASSERT_TRUE(image.save(QString("%1/fixture-%2.png").arg(folder, name))) << name;
    CanvasAdapter adapter;
    adapter.SetView(view);
    adapter.SetScale(100);
    switch (view) {
      case DrawingView::CrossSection:
        EXPECT_EQ(At(image, adapter, 0.5, 1.9), QColor(128, 128, 128));  // the pad, under the actions
        EXPECT_EQ(At(image, adapter, -5, 2.7), QColor(0, 0, 255));       // the water table's triangle
        EXPECT_EQ(At(image, adapter, 3.1, 0), QColor(255, 0, 0));        // the surcharge's surface over the ground
        EXPECT_NE(At(image, adapter, -9.6, 4), QColor(255, 255, 255));   // the left borehole's sand
        break;
      case DrawingView::Plan: EXPECT_EQ(At(image, adapter, 0.5, 1.2), QColor(128, 128, 128)); break;
      case DrawingView::Elevation:
        EXPECT_EQ(At(image, adapter, -1, 1.9), QColor(128, 128, 128));
        EXPECT_EQ(At(image, adapter, 4, 2.7), QColor(0, 0, 255));
        EXPECT_EQ(At(image, adapter, -9.6, 4), QColor(255, 255, 255));  // no borehole in elevation
        break;
    }
  }
}

}  // namespace
}  // namespace Morrowfell::testing
