// A pad footing on the drawing board, drawn and hit by its own graphic: a click on its top face selects
// it and shows its frame and handles; a click below its hit band selects the stage. The board is kept
// as a picture beside the test program (bin/pictures/) for a person to look at.

#include "GraphicTestSupport.h"

#include <drawing/GraphicsFactory.h>
#include <drawing/TMfDrawingBoard.h>
#include <graphics/PadFootingGraphic.h>
#include <graphics/PlaneGroundGraphic.h>

#include <corvale/Application.h>
#include <corvale/Stage.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/SignalManager.h>
#include <scenarios/ScenariosDocument.h>
#include <vizerive/PadFooting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace Morrowfell::testing {
namespace {

class TestApp : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

TEST(BoardSelection, AClickOnAPadFootingsTopFaceSelectsItWithItsFrameAndHandles) {
  GraphicsFactory::Instance().Register(ClassName(typeid(PadFooting)), &PadFootingGraphic::Create);
  GraphicsFactory::Instance().Register(ClassName(typeid(PlaneGround)), &PlaneGroundGraphic::Create);
  auto app = std::make_shared<TestApp>();
  auto board = std::make_unique<TMfDrawingBoard>();
  board->resize(800, 600);
  SignalManager::Instance().AppStarted(app);
  board->CreateDrawingParts();
  board->show();
  QApplication::processEvents();

  auto document = app->NewDocument();
  auto stage = std::make_shared<Corvale::Stage>("Stage 1", false, "");
  auto footing = std::make_shared<PadFooting>("Pad footing", "");
  footing->SetBreadth(M(1.5));
  footing->SetLength(M(1.5));
  footing->SetThickness(M(1));
  auto ground = std::make_shared<PlaneGround>("Ground");
  for (const std::shared_ptr<Item>& item : std::vector<std::shared_ptr<Item>>{stage, footing, ground})
    document->AddItem(item);
  stage->ConstructionStage::InsertElement(footing);
  stage->ConstructionStage::InsertElement(ground);
  std::dynamic_pointer_cast<ScenariosDocument>(document)->SelectFirstScenario();
  std::vector<ItemSignalPtr> selected;
  boost::signals2::scoped_connection connection =
      SignalManager::Instance().ConnectToItemSelected([&selected](ItemSignalPtr item) { selected.push_back(item); });

  const CanvasAdapter& adapter = board->Adapter();
  auto pixel = [&adapter](double x, double depth) {
    return QPoint(adapter.HorizontalPixel(M(x)), adapter.VerticalPixel(M(depth)));
  };
  // 1.5 m by 1 m at 37 pixels a metre from the origin at (1110, 370).
  ASSERT_EQ(pixel(0, 0), QPoint(1110, 370));
  const QPoint middle = pixel(0, 0.5);
  board->CentreOn(middle.x(), middle.y());
  QTest::mouseClick(board->Picture(), Qt::LeftButton, Qt::NoModifier, pixel(0, 1.5));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected.back(), stage) << "below the footing's hit band";
  QTest::mouseClick(board->Picture(), Qt::LeftButton, Qt::NoModifier, pixel(0, -0.5));
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected.back(), footing);
  EXPECT_EQ(board->Picture()->toolTip(), "Pad footing");
  ASSERT_TRUE(board->FirstSelectedGraphic());
  EXPECT_EQ(board->FirstSelectedGraphic()->GetItem(), footing);

  const QImage shot = board->grab().toImage();
  const QString folder = QCoreApplication::applicationDirPath() + "/pictures";
  QDir().mkpath(folder);
  ASSERT_TRUE(shot.save(folder + "/board-selected-footing.png"));
  // On the picture: grey inside the footing and a blue handle of 10 by 10 pixels about the frame's
  // top-left corner, 5 pixels outside the footing's (give or take a pixel of the round trip).
  const QImage picture = board->Picture()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(pixel(0, 0.5)), QColor(128, 128, 128));
  const QPoint corner = pixel(-0.75, 0) - QPoint(5, 5);
  int blue = 0;
  for (int x = corner.x() - 8; x <= corner.x() + 8; ++x) {
    for (int y = corner.y() - 8; y <= corner.y() + 8; ++y) blue += picture.pixelColor(x, y) == QColor(0, 0, 255);
  }
  EXPECT_GE(blue, 100);
  EXPECT_LT(blue, 17 * 17 / 2);

  connection.disconnect();
  board.reset();
  document->SetModified(false);
  app->CloseDocument();
}

}  // namespace
}  // namespace Morrowfell::testing
