// The drawing board after each wizard that puts items into a stage or draws from one: the board shows
// what the wizard made without any further edit or selection.
#include <dialogs/BoreholeWizard.h>
#include <dialogs/BoreholeWizardForm.h>
#include <dialogs/CalculationWizard.h>
#include <dialogs/ProjectWizard.h>
#include <drawing/BoreholePainter.h>
#include <drawing/GraphicsFactory.h>
#include <drawing/TMfDrawingBoard.h>
#include <graphics/BoreholeGraphic.h>
#include <graphics/PlaneGroundGraphic.h>

#include <boreholes/Borehole.h>
#include <corvale/Application.h>
#include <grounds/GroundsDLL.h>
#include <grounds/PlaneGround.h>
#include <morrowfell/ClassName.h>
#include <morrowfell/SignalManager.h>
#include <scenarios/ConstructionStage.h>
#include <scenarios/ScenarioCommand.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace Morrowfell {
namespace {

// Leaves inspectors and graphics out, so that the fixture itself decides which graphics the board
// can make.
class TestApp : public Corvale::Application {
 public:
  void RegisterInspectors() override {}
  void RegisterGraphics() override {}
};

// The product's items and the board with the ground and borehole graphics; the project tree's part is
// played by a slot that selects each item as soon as it is made, as the tree does.
struct BoardAfterWizardsTest : ::testing::Test {
  // Graphics are registered before the board exists, and the board exists before AppStarted is
  // sent, so that it can take part in the start of the application. Events are processed once at
  // the end to let the shown window settle before a test begins.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    app = std::make_shared<TestApp>();
    app->RegisterItems();
    app->RegisterXML();
    GraphicsFactory::Instance().Register(ClassName(typeid(PlaneGround)), &PlaneGroundGraphic::Create);
    GraphicsFactory::Instance().RegisterStripGraphic(&BoreholeGraphic::Create);
    board = std::make_unique<TMfDrawingBoard>();
    board->resize(800, 600);
    SignalManager::Instance().AppStarted(app);
    board->CreateDrawingParts();
    board->show();
    QApplication::processEvents();
    // Held as a scoped connection, so the slot cannot outlive the fixture even if a test ends
    // early.
    tree = SignalManager::Instance().ConnectToItemCreated(
        [](ItemSignalPtr item) { SignalManager::Instance().ItemSelected(item); });
    // Answers yes to every question, as nobody is there to close a dialog.
    ProjectWizard::SetQuestion([](const std::string&, const std::string&) { return true; });
  }
  // The runners and the question are static and would otherwise last into the next test; the
  // project runner also captures this fixture. The slot goes first, so that nothing is selected
  // while the document closes. Clearing the modified flag lets the document close without unsaved
  // changes, and the board is destroyed last, after it has seen the document go.
  void TearDown() override {
    tree.disconnect();
    ProjectWizard::SetRunner({});
    ProjectWizard::SetQuestion({});
    TMfBoreholeWizard::SetRunner({});
    CalculationWizard::SetRunner({});
    if (app->GetDocument()) {
      app->GetDocument()->SetModified(false);
      app->CloseDocument();
    }
    board.reset();
  }

  // A project of one stage, made as the project wizard makes it, and that stage.
  std::shared_ptr<ConstructionStage> NewProject() {
    // The runner works the form in place of a user: it fills in the boxes, steps forward until
    // Finish is enabled and hands back the form's result. The project goes into the temporary
    // folder, which is removed with the fixture.
    ProjectWizard::SetRunner([this](TMfProjectWizard& form) {
      form.ProjectPathBox()->setText(folder.path());
      form.ProjectNameBox()->setText("Quay");
      while (!form.FinishButton()->isEnabled()) form.NextButton()->click();
      form.FinishButton()->click();
      return form.result();
    });
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failed run
    // shows up again in the tests, which assert that the stage is not null.
    EXPECT_EQ(ProjectWizard().Run(app, {GroundsDLL::Instance().LoadString(7002)}, "cvx"), 1);
    return Stage();
  }
  // Null without a document, and also when the item of that name is not a construction stage.
  std::shared_ptr<ConstructionStage> Stage() const {
    return app->GetDocument()
               ? std::dynamic_pointer_cast<ConstructionStage>(app->GetDocument()->FindItem("Construction Stage 1"))
               : nullptr;
  }
  template <class T>
  std::shared_ptr<T> Only() const {
    // Null when the document holds no item of type T. A second match fails the test but does not
    // stop the search, and the last one found is returned.
    std::shared_ptr<T> found;
    for (const auto& item : app->GetDocument()->Items()) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) {
        EXPECT_FALSE(found) << "more than one";
        found = typed;
      }
    }
    return found;
  }
  // Compares pointers, so a graphic of an equal but different item does not count.
  bool Draws(const std::shared_ptr<Item>& item) const {
    for (const auto& graphic : board->Graphics()) {
      if (graphic->GetItem() == item) return true;
    }
    return false;
  }
  std::string StageShown() const { return board->StatusPanel(3)->text().toStdString(); }

  QTemporaryDir folder;
  std::shared_ptr<TestApp> app;
  std::unique_ptr<TMfDrawingBoard> board;
  boost::signals2::scoped_connection tree;
};

TEST_F(BoardAfterWizardsTest, TheProjectWizardLeavesTheStageDrawnWithItsGround) {
  const auto stage = NewProject();
  ASSERT_TRUE(stage);
  const auto ground = Only<PlaneGround>();
  ASSERT_TRUE(ground);
  // The ground must belong to the stage as well as to the document, since the board draws what the
  // stage holds.
  ASSERT_TRUE(stage->FindElement(ground));
  EXPECT_EQ(board->CurrentStage().get(), stage.get());
  EXPECT_TRUE(Draws(ground)) << "the stage's ground is drawn";
  EXPECT_EQ(StageShown(), "Construction Stage 1");
  EXPECT_FALSE(app->GetDocument()->IsModified()) << "the project was saved after all it holds was announced";
}

TEST_F(BoardAfterWizardsTest, TheBoreholeWizardFillsTheStripsOfTheStageDrawn) {
  const auto stage = NewProject();
  ASSERT_TRUE(stage);
  TMfBoreholeWizard::SetRunner([](TMfBoreholeWizard& form) {
    // Page order matters: the layer count is set on the first page, four steps lead to the list of
    // scenarios, and the stage is ticked there before the fifth step. The new project has one
    // stage, so it is item 0.
    form.NoOfLayersEdit->setValue(2);
    for (int page = 0; page < 4; ++page) form.NextActionExecute();
    form.ScenariosBox->item(0)->setCheckState(Qt::Checked);
    form.NextActionExecute();
    form.FinishButton->click();
    return form.result();
  });
  ASSERT_EQ(BoreholeWizard().Run(app->GetDocument(), BaseApplication::factory), 1);
  const auto borehole = Only<Borehole>();
  ASSERT_TRUE(borehole);
  // Confirms that the number typed into the wizard reached the borehole.
  ASSERT_EQ(borehole->Layers().size(), 2u);
  ASSERT_TRUE(stage->FindElement(borehole));

  // A borehole at x = 0 stands in both strips.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "after the wizard" : "after selecting the stage");
    EXPECT_EQ(board->CurrentStage().get(), stage.get());
    EXPECT_EQ(board->LeftBorehole().get(), borehole.get());
    EXPECT_EQ(board->RightBorehole().get(), borehole.get());
    EXPECT_EQ(board->LeftPainter()->GetBorehole().get(), borehole.get());
    EXPECT_EQ(board->RightPainter()->GetBorehole().get(), borehole.get());
    EXPECT_TRUE(Draws(Only<PlaneGround>())) << "the ground stays drawn";
    // Selecting the stage after the first pass sets up the second. The first pass has to succeed
    // without this selection, and the second shows that selecting changes nothing.
    SignalManager::Instance().ItemSelected(stage);
  }
}

TEST_F(BoardAfterWizardsTest, TheCalculationWizardLeavesItsStageDrawn) {
  const auto stage = NewProject();
  ASSERT_TRUE(stage);
  CalculationWizard::SetRunner([](TMfCalculationWizard& form) {
    // One loop serves both lists, ticking the calculation in one and the stage in the other by
    // their texts, so it does not depend on the order of the entries.
    for (QListWidget* box : {form.CalculationsBox(), form.ScenariosBox()}) {
      for (int i = 0; i < box->count(); ++i) {
        if (box->item(i)->text() == "Validation" || box->item(i)->text() == "Construction Stage 1")
          box->item(i)->setCheckState(Qt::Checked);
      }
    }
    while (!form.FinishButton()->isEnabled()) form.NextButton()->click();
    form.FinishButton()->click();
    return form.result();
  });
  ASSERT_EQ(CalculationWizard().Run(app->GetDocument(), BaseApplication::factory), 1);
  const auto calculation = Only<ScenarioCommand>();
  ASSERT_TRUE(calculation);
  // The calculation refers to its stage weakly, so the pointer is locked before it is compared.
  ASSERT_EQ(calculation->GetStage().lock().get(), stage.get());

  // The new calculation becomes current without pushing out its stage: both are set, and the
  // ground is still drawn.
  EXPECT_EQ(board->CurrentCalculation().get(), calculation.get());
  EXPECT_EQ(board->CurrentStage().get(), stage.get());
  EXPECT_EQ(StageShown(), "Construction Stage 1") << "not the text for no stage";
  EXPECT_TRUE(Draws(Only<PlaneGround>()));
}

}  // namespace
}  // namespace Morrowfell
