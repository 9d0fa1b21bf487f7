/*
 * Runs the borehole wizard without a user and checks what it leaves behind. A runner installed on
 * the form types rows of layer values page by page, ticks stages and presses Finish; Run then
 * builds the borehole from what the form holds. The fixture records the messages and selections
 * that are signalled meanwhile, and tells new document items from old ones by position. A result
 * of 1 means the run went through, even with rows reported as refused, while 2 covers both a
 * cancel and a fault that stopped it. The runner and the message clock are shared by all tests, so
 * they are reset after each one.
 */
#include <dialogs/BoreholeWizard.h>

#include <boreholes/Borehole.h>
#include <boreholes/SoilLayer.h>
#include <corvale/Stage.h>
#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/CohesiveSoil.h>
#include <soils/Gravel.h>
#include <soils/Sand.h>

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <chrono>
#include <ctime>

namespace {

using namespace Morrowfell;
using Form = TMfBoreholeWizard;
using Length = Quantity<0, 1, 0>;

// Stands in for the clock so that the notes text is predictable. tm_year counts from 1900 and
// tm_mon from zero, so 110 and 1 mean February 2010.
std::chrono::system_clock::time_point WizardMoment() {
  std::tm t{};
  t.tm_year = 110;
  t.tm_mon = 1;
  t.tm_mday = 25;
  t.tm_hour = 14;
  t.tm_min = 3;
  t.tm_sec = 7;
  // A negative value lets mktime decide whether daylight saving applies. mktime reads the fields
  // as local time, so away from UTC the expected hour of 14 holds only while the notes are written
  // in local time as well.
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

struct Received {
  std::string text;
  int severity;
  bool flag;
};

// The SI value is in pascals, so 50000 comes back as 50.0.
double KPa(const Quantity<1, -1, -2>& q) { return q.SIValue() / 1000.0; }
// The SI value is in newtons per cubic metre, so 19500 comes back as 19.5.
double KNPerM3(const Quantity<1, -2, -2>& q) { return q.SIValue() / 1000.0; }

// A project with two construction stages (each holding an older borehole) and a plain factory:
// the borehole and layer prototypes, Sand (dry 19.5, wet 20 kN/m³), Clay, Gravel, and Clay again
// under a name the form does not count as cohesive.
class BoreholeWizardCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageClock(&WizardMoment);
    factory["Borehole"] = std::make_shared<Borehole>("Borehole", "");
    factory["Soil Layer"] = std::make_shared<SoilLayer>("Soil Layer", "");
    auto sand = std::make_shared<Sand>("Sand", "");
    // The gap between 19.5 and 20 matters to the weight tests: 18 lies below both values and 22
    // above both, so each forces a different order of setting.
    sand->SetWeights(Soil::Weight(19.5, SIUnits::kN_per_m3), Soil::Weight(20.0, SIUnits::kN_per_m3));
    factory["Sand"] = sand;
    factory["Clay"] = std::make_shared<Clay>("Clay", "");
    factory["Gravel"] = std::make_shared<Gravel>("Gravel", "");
    // The object is still a Clay, so a cast of the finished soil to CohesiveSoil succeeds although
    // the form goes by the key.
    factory["London Clay"] = std::make_shared<Clay>("London Clay", "");
    factory["Stage"] = std::make_shared<Corvale::Stage>("Stage", false, "");

    document = std::make_shared<BaseDocument>();
    for (const char* name : {"Stage A", "Stage B", "Stage C"}) {
      auto stage = std::make_shared<Corvale::Stage>(name, false, "");
      // Each stage starts with a borehole of its own, so a test can tell replacing it from adding
      // a second one.
      auto old = std::make_shared<Borehole>(std::string("Old in ") + name, "");
      document->AddItem(old);
      stage->InsertElement(old);
      document->AddItem(stage);
      stages.push_back(stage);
    }
    // Marks where the setup ends. NewItems takes everything from this position on as the wizard's
    // work.
    items_before = document->Items().size();

    // Connected only after the document is filled, so nothing signalled during the setup is
    // recorded.
    messages_ = SignalManager::Instance().ConnectToMessage([this](MessageSignalPtr message, bool flag) {
      received.push_back({message->Text(), message->Severity(), flag});
    });
    selected_ = SignalManager::Instance().ConnectToItemSelected(
        [this](ItemSignalPtr item) { selected.push_back(std::const_pointer_cast<Item>(item)); });
  }

  // Both settings outlive the fixture. A runner left in place would also keep references to locals
  // of a call that has returned.
  void TearDown() override {
    Form::SetRunner({});
    SetMessageClock(nullptr);
  }

  // The user: the layers' values, the ticked stages, then Finish.
  struct Row {
    // Rows are written as positional lists, so the order of these members is part of every test
    // below. The last three describe the undrained profile: strength at the top of the layer, the
    // increase, and the distance over which it is reached. Their defaults give a constant 50 kPa.
    double thickness;
    std::string type;
    double weight = 20.0;
    double angle = 25.0;
    double cohesion = 0.0;
    double strength = 50.0;
    double increase = 0.0;
    double distance = 1.0;
  };
  // Fills the form from one row per layer and returns what Run returns. The numbers in ticked are
  // positions in the scenarios list, which match the positions in stages.
  int RunWizard(const std::vector<Row>& rows, const std::vector<int>& ticked = {}) {
    Form::SetRunner([&](Form& form) {
      // Taken before anything is typed, so it holds what the wizard put into the form.
      offered = form.FormData();
      form.NoOfLayersEdit->setValue(static_cast<int>(rows.size()));
      // The layer count has to be set before leaving the first page, because the loops below
      // expect a grid row for each layer.
      form.NextActionExecute();
      for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        form.LayersGrid->item(i, Form::ThicknessColumn)->setData(Qt::EditRole, rows[i].thickness);
        form.LayersGrid->item(i, Form::SoilTypeColumn)->setData(Qt::EditRole, QString::fromStdString(rows[i].type));
      }
      form.NextActionExecute();
      for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        form.DrainedPropertiesGrid->item(i, Form::WeightDensityColumn)->setData(Qt::EditRole, rows[i].weight);
        form.DrainedPropertiesGrid->item(i, Form::AngleOfShearingColumn)->setData(Qt::EditRole, rows[i].angle);
        form.DrainedPropertiesGrid->item(i, Form::CohesionColumn)->setData(Qt::EditRole, rows[i].cohesion);
      }
      form.NextActionExecute();
      // This grid can have fewer rows than there are layers, so its row number is no index into
      // rows. The soil column starts with the layer's number counted from 1: a text of 2 selects
      // rows[1].
      for (int r = 0; r < form.UndrainedPropertiesGrid->rowCount(); ++r) {
        const int i = form.UndrainedPropertiesGrid->item(r, Form::UndrainedSoilColumn)->text().toInt() - 1;
        form.UndrainedPropertiesGrid->item(r, Form::StrengthColumn)->setData(Qt::EditRole, rows[i].strength);
        form.UndrainedPropertiesGrid->item(r, Form::IncreaseColumn)->setData(Qt::EditRole, rows[i].increase);
        form.UndrainedPropertiesGrid->item(r, Form::DistanceColumn)->setData(Qt::EditRole, rows[i].distance);
      }
      form.NextActionExecute();
      for (int s : ticked) form.ScenariosBox->item(s)->setCheckState(Qt::Checked);
      form.NextActionExecute();
      form.FinishButton->click();
      return form.result();
    });
    // The runner must be installed by now, since Run hands the form to it.
    BoreholeWizard wizard;
    return wizard.Run(document, factory);
  }

  // Relies on new items being appended and on the older ones staying in place. Removing an older
  // item would shift the positions and hide one new item, so a test that removes a stage should
  // not count with this.
  std::vector<std::shared_ptr<Item>> NewItems() const {
    return {document->Items().begin() + static_cast<std::ptrdiff_t>(items_before), document->Items().end()};
  }
  // The old boreholes lie before items_before and are not searched. Gives null if the run made no
  // borehole.
  std::shared_ptr<Borehole> NewBorehole() const {
    for (const auto& item : NewItems()) {
      if (auto borehole = std::dynamic_pointer_cast<Borehole>(item)) return borehole;
    }
    return nullptr;
  }
  // Expects every layer to be a SoilLayer. The result is null for a layer whose soil was never
  // linked, which the failure tests use.
  static std::shared_ptr<const Soil> SoilOf(const std::shared_ptr<Layer>& layer) {
    return std::dynamic_pointer_cast<SoilLayer>(layer)->GetSoil();
  }

  BaseApplication::Factory factory;
  std::shared_ptr<BaseDocument> document;
  std::vector<std::shared_ptr<Corvale::Stage>> stages;
  std::size_t items_before = 0;
  Form::Data offered;
  std::vector<Received> received;
  std::vector<std::shared_ptr<Item>> selected;

 private:
  // Declared after the vectors on purpose worth keeping: members are destroyed in reverse order,
  // so both connections are cut before received and selected, which their handlers write to, are
  // gone.
  boost::signals2::scoped_connection messages_;
  boost::signals2::scoped_connection selected_;
};

// The borehole, layer and stage prototypes share the factory with the soils but must not be
// offered as soil types.
TEST_F(BoreholeWizardCreation, OffersTheFactorysSoilsInKeyOrderAndTheDocumentsStagesInItemOrder) {
  ASSERT_EQ(RunWizard({{2.0, "Sand"}}), 1);
  EXPECT_EQ(offered.soilTypes, (std::vector<std::string>{"Clay", "Gravel", "London Clay", "Sand"}));
  EXPECT_EQ(offered.stageNames, (std::vector<std::string>{"Stage A", "Stage B", "Stage C"}));
}

// The top of a layer is the sum of the thicknesses above it: 0, then 2, then 2 + 3 = 5. The second
// point of each profile lies 2 m lower, at 2, 4 and 7, with a strength of 50 + 30 = 80 kPa.
TEST_F(BoreholeWizardCreation, CohesiveLayersGetAProfileFromTheTopOfEachLayer) {
  ASSERT_EQ(RunWizard({{2.0, "Clay", 20.0, 25.0, 0.0, 50.0, 30.0, 2.0},
                       {3.0, "Clay", 20.0, 25.0, 0.0, 50.0, 30.0, 2.0},
                       {4.0, "Clay", 20.0, 25.0, 0.0, 50.0, 30.0, 2.0}}),
            1);
  EXPECT_TRUE(received.empty());
  const auto borehole = NewBorehole();
  ASSERT_TRUE(borehole);
  ASSERT_EQ(borehole->Layers().size(), 3u);
  const double min_depths[] = {0.0, 2.0, 5.0};
  const double max_depths[] = {2.0, 4.0, 7.0};
  const double thicknesses[] = {2.0, 3.0, 4.0};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& layer = borehole->Layers()[i];
    EXPECT_DOUBLE_EQ(layer->Thickness().SIValue(), thicknesses[i]);
    const auto soil = std::dynamic_pointer_cast<const CohesiveSoil>(SoilOf(layer));
    ASSERT_TRUE(soil) << i;
    EXPECT_DOUBLE_EQ(KPa(soil->MinimumUndrainedStrength()), 50.0);
    EXPECT_DOUBLE_EQ(KPa(soil->MaximumUndrainedStrength()), 80.0);
    EXPECT_DOUBLE_EQ(soil->DepthOfMinimumUndrainedStrength().SIValue(), min_depths[i]);
    EXPECT_DOUBLE_EQ(soil->DepthOfMaximumUndrainedStrength().SIValue(), max_depths[i]);
  }
  // A borehole, three layers and three soils, all new.
  EXPECT_EQ(NewItems().size(), 7u);
}

// The 99s and the 9 are never typed, because the undrained grid has no row for this layer. The
// soil gets the defaults instead: 50 kPa at its top, 1.5 m, and still 50 kPa one metre lower at
// 2.5 m.
TEST_F(BoreholeWizardCreation, ASoilTheFormDoesNotCountAsCohesiveStillGetsTheRowsDefaultProfile) {
  ASSERT_EQ(RunWizard({{1.5, "Sand"}, {2.5, "London Clay", 20.0, 25.0, 0.0, 99.0, 99.0, 9.0}}), 1);
  const auto soil = std::dynamic_pointer_cast<const CohesiveSoil>(SoilOf(NewBorehole()->Layers()[1]));
  ASSERT_TRUE(soil);
  EXPECT_DOUBLE_EQ(KPa(soil->MinimumUndrainedStrength()), 50.0);
  EXPECT_DOUBLE_EQ(KPa(soil->MaximumUndrainedStrength()), 50.0);
  EXPECT_DOUBLE_EQ(soil->DepthOfMinimumUndrainedStrength().SIValue(), 1.5);
  EXPECT_DOUBLE_EQ(soil->DepthOfMaximumUndrainedStrength().SIValue(), 2.5);
}

// No fixed order would serve all three rows. Going down to 18, the wet weight set first would fall
// below the dry 19.5; going up to 22, the dry weight set first would rise above the wet 20. An
// empty message list shows that neither was refused on the way.
TEST_F(BoreholeWizardCreation, WeightsAreSetInTheOrderThatKeepsDryBelowWet) {
  // Sand comes at dry 19.5 and wet 20 kN/m³; 12 lies outside its typical range, which the wizard
  // does not hold the user to.
  ASSERT_EQ(RunWizard({{1.0, "Sand", 18.0}, {1.0, "Sand", 22.0}, {1.0, "Sand", 12.0}}), 1);
  EXPECT_TRUE(received.empty()) << received.front().text;
  const double expected[] = {18.0, 22.0, 12.0};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto soil = SoilOf(NewBorehole()->Layers()[i]);
    ASSERT_TRUE(soil);
    EXPECT_DOUBLE_EQ(KNPerM3(soil->DryWeight()), expected[i]);
    EXPECT_DOUBLE_EQ(KNPerM3(soil->WetWeight()), expected[i]);
    EXPECT_FALSE(soil->StrictValidation());
  }
}

// The loop over the new items covers the borehole, its layer and its soil, so all of them must
// carry the same notes.
TEST_F(BoreholeWizardCreation, DrainedStrengthAndNotesComeFromTheRowAndTheMomentOfCreation) {
  ASSERT_EQ(RunWizard({{1.0, "Gravel", 20.0, 38.5, 4.0}}), 1);
  const auto borehole = NewBorehole();
  const auto soil = SoilOf(borehole->Layers()[0]);
  ASSERT_TRUE(soil);
  EXPECT_NEAR(soil->PeakDrainedStrength().AngleOfShearing().Degrees(), 38.5, 1e-12);
  EXPECT_DOUBLE_EQ(KPa(soil->PeakDrainedStrength().Cohesion()), 4.0);
  const std::string notes = "Created by the Borehole Wizard on 2010-Feb-25 14:03:07";
  for (const auto& item : NewItems()) EXPECT_EQ(item->Notes(), notes) << item->Name();
}

// A refused weight leaves the prototype's wet 20 in place, and the angle is still set and the soil
// linked afterwards. This differs from a refused angle, which ends its row.
TEST_F(BoreholeWizardCreation, ARefusedWeightIsReportedAndTheRowGoesOn) {
  ASSERT_EQ(RunWizard({{1.0, "Sand", 35.0, 30.0}}), 1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].severity, 2);
  EXPECT_TRUE(received[0].flag);
  const auto soil = SoilOf(NewBorehole()->Layers()[0]);
  ASSERT_TRUE(soil);  // still linked
  EXPECT_DOUBLE_EQ(KNPerM3(soil->WetWeight()), 20.0);
  EXPECT_NEAR(soil->PeakDrainedStrength().AngleOfShearing().Degrees(), 30.0, 1e-12);
}

TEST_F(BoreholeWizardCreation, AFailedRowIsReportedKeepsWhatItMadeAndStillDeepensTheNextRow) {
  // Row 1's angle is refused after its layer was attached; row 2's thickness is refused before its
  // layer could be attached; row 3 starts below both.
  ASSERT_EQ(RunWizard({{2.0, "Clay", 20.0, 60.0}, {0.0, "Clay"}, {1.0, "Clay"}}), 1);
  ASSERT_EQ(received.size(), 2u);
  for (const auto& message : received) {
    EXPECT_EQ(message.severity, 2);
    EXPECT_TRUE(message.flag);
  }
  const auto borehole = NewBorehole();
  ASSERT_EQ(borehole->Layers().size(), 2u);
  // The first layer stays in the borehole but has no soil, because the refused angle ended the row
  // before the soil was linked.
  EXPECT_FALSE(SoilOf(borehole->Layers()[0]));
  const auto soil = std::dynamic_pointer_cast<const CohesiveSoil>(SoilOf(borehole->Layers()[1]));
  ASSERT_TRUE(soil);
  // Row 3 starts at 2.0 + 0.0 = 2.0 m: failed rows count towards the depth with the thickness the
  // user entered.
  EXPECT_DOUBLE_EQ(soil->DepthOfMinimumUndrainedStrength().SIValue(), 2.0);
  EXPECT_EQ(selected.size(), 1u);
}

// Stages A and C are ticked. The count of one borehole in stage A shows that the old one was taken
// out, and stage B must keep its own.
TEST_F(BoreholeWizardCreation, TickedStagesTakeTheNewBoreholeInPlaceOfTheirOldOneAndItIsSelected) {
  ASSERT_EQ(RunWizard({{1.0, "Sand"}}, {0, 2}), 1);
  const auto borehole = NewBorehole();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], borehole);
  EXPECT_EQ(stages[0]->FindBorehole(), borehole);
  EXPECT_EQ(stages[0]->NoOfBoreholes(), 1u);
  EXPECT_EQ(stages[2]->FindBorehole(), borehole);
  EXPECT_EQ(stages[1]->FindBorehole()->Name(), "Old in Stage B");
}

TEST_F(BoreholeWizardCreation, WithNoStageTickedTheBoreholeIsInNoStageButSelected) {
  ASSERT_EQ(RunWizard({{1.0, "Sand"}}), 1);
  const auto borehole = NewBorehole();
  for (const auto& stage : stages) EXPECT_NE(stage->FindBorehole(), borehole);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], borehole);
}

// A soil type missing from the factory ends the whole run, unlike a refused value, which ends at
// most its row. The third row is never reached, and neither the ticked stage nor the selection is
// touched, since both come after the rows.
TEST_F(BoreholeWizardCreation, AnUnknownSoilTypeStopsTheRunWithOneMessageAndKeepsWhatWasMade) {
  ASSERT_EQ(RunWizard({{1.0, "Sand"}, {1.0, "Peat"}, {1.0, "Sand"}}, {0}), 2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "Peat");
  EXPECT_EQ(received[0].severity, 2);
  EXPECT_TRUE(received[0].flag);
  const auto borehole = NewBorehole();
  ASSERT_TRUE(borehole);
  EXPECT_EQ(borehole->Layers().size(), 2u);  // row 2's layer was attached before its soil failed
  EXPECT_NE(stages[0]->FindBorehole(), borehole);
  EXPECT_TRUE(selected.empty());
}

// The message text is the key that was not found. With no borehole to hold them, no layers or
// soils are made either.
TEST_F(BoreholeWizardCreation, AMissingBoreholePrototypeFailsBeforeAnyRow) {
  factory.erase("Borehole");
  ASSERT_EQ(RunWizard({{1.0, "Sand"}}), 2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "Borehole");
  EXPECT_TRUE(NewItems().empty());
}

// Uses its own runner because the stage has to vanish between ticking and Finish.
TEST_F(BoreholeWizardCreation, ATickedStageThatIsGoneIsReportedAsAFault) {
  Form::SetRunner([&](Form& form) {
    form.NoOfLayersEdit->setValue(1);
    while (form.ActivePage() != Form::FinishPage) form.NextActionExecute();
    form.ScenariosBox->item(1)->setCheckState(Qt::Checked);
    // The list was filled while stage B still existed, so its ticked entry now refers to a stage
    // the document no longer holds.
    document->RemoveItem(stages[1]);
    form.FinishButton->click();
    return form.result();
  });
  BoreholeWizard wizard;
  ASSERT_EQ(wizard.Run(document, factory), 2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "BoreholeWizard::CreateBorehole");
  EXPECT_TRUE(selected.empty());
}

// The result is 2, as for a fault. Only the empty message list tells the two apart.
TEST_F(BoreholeWizardCreation, CancelCreatesNothing) {
  Form::SetRunner([](Form& form) {
    form.NoOfLayersEdit->setValue(2);
    form.NextActionExecute();
    form.CancelButton->click();
    return form.result();
  });
  BoreholeWizard wizard;
  EXPECT_EQ(wizard.Run(document, factory), 2);
  EXPECT_TRUE(NewItems().empty());
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(selected.empty());
}

// The layers page is left untouched, so the row keeps the form's own default, Sand, although the
// factory no longer has it. The run then fails on that key as it would on any unknown soil.
TEST_F(BoreholeWizardCreation, TheFormsDefaultSoilTypeFailsWhenTheFactoryHasNoSand) {
  factory.erase("Sand");
  Form::SetRunner([](Form& form) {
    form.NoOfLayersEdit->setValue(1);
    while (form.ActivePage() != Form::FinishPage) form.NextActionExecute();
    form.FinishButton->click();
    return form.result();
  });
  BoreholeWizard wizard;
  EXPECT_EQ(wizard.Run(document, factory), 2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "Sand");
}

}  // namespace
