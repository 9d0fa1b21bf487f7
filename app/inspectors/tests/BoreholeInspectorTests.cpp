// The borehole inspector: a borehole's layer entries and the "Next" row that appends a layer, the
// layer rows with their references chosen by name, rigid layers and penetration tests.

#include "InspectorFixture.h"

#include <algorithms/AlphaAlgorithm.h>
#include <boreholes/Borehole.h>
#include <boreholes/RigidLayer.h>
#include <boreholes/SoilLayer.h>
#include <boreholes/StandardPenetrationTest.h>
#include <morrowfell/Units.h>
#include <soils/Clay.h>
#include <soils/Gravel.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

namespace Morrowfell::Testing {
namespace {

using Strings = std::vector<std::string>;

class BoreholeInspectorTest : public InspectorFixture {
 protected:
  std::shared_ptr<SoilLayer> AddLayer(const std::string& name) { return Add(std::make_shared<SoilLayer>(name, "")); }

  std::shared_ptr<Borehole> AddBorehole(const std::string& name, const std::vector<std::shared_ptr<Layer>>& layers) {
    auto borehole = Add(std::make_shared<Borehole>(name, ""));
    for (const auto& layer : layers) Borehole::AppendLayer(*borehole, layer);
    return borehole;
  }

  GridRow* Next() const { return Row("Layers", "Next"); }
};

TEST_F(BoreholeInspectorTest, BoreholeListsItsLayersThenOffersTheOthers) {
  auto l1 = AddLayer("Topsoil");
  auto l2 = AddLayer("Clay");
  auto l3 = AddLayer("Sand");
  auto other = AddLayer("Gravel");
  auto elsewhere = AddLayer("Chalk");
  AddBorehole("BH2", {elsewhere});
  auto borehole = AddBorehole("BH1", {l1, l2, l3});
  Select(borehole);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Location", "Layers", "Design Properties", "Units", "More Information"}));
  EXPECT_EQ(Captions("Location"), (Strings{"X", "Y", "Depth", "Level", "Length"}));
  EXPECT_TRUE(Row("Location", "X")->Visible());
  EXPECT_EQ(Shown(Row("Location", "Length")), "3 m");
  EXPECT_EQ(Captions("Layers"), (Strings{"Layer 1 of 3", "Layer 2 of 3", "Layer 3 of 3", "Next"}));
  GridRow* second = Row("Layers", "Layer 2 of 3");
  EXPECT_FALSE(second->Expanded());
  EXPECT_EQ(Captions(second), (Strings{"Name"}));
  EXPECT_EQ(Shown(second->Child(0)), "Clay");
  EXPECT_EQ(Shown(Next()), "<Select>");
  // A layer of another borehole is offered as well; this borehole's own are not.
  EXPECT_EQ(Options(Next()), (QStringList{"", "Gravel", "Chalk"}));
  (void)other;
}

TEST_F(BoreholeInspectorTest, ChoosingALayerAppendsItAndRebuildsTheRowsAfterTheEdit) {
  auto l1 = AddLayer("Topsoil");
  auto l2 = AddLayer("Clay");
  auto borehole = AddBorehole("BH1", {l1});
  Select(borehole);
  changed.clear();
  Write(Next(), "Clay");
  EXPECT_EQ(borehole->Layers(), (Borehole::LayerList{l1, l2}));
  // The rows stay until the edit has returned.
  EXPECT_EQ(Captions("Layers"), (Strings{"Layer 1 of 1", "Next"}));
  Settle();
  EXPECT_EQ(Captions("Layers"), (Strings{"Layer 1 of 2", "Layer 2 of 2", "Next"}));
  EXPECT_EQ(Options(Next()), (QStringList{""}));
  EXPECT_GE(changed.size(), 1u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(BoreholeInspectorTest, EmptyChoiceChangesNothingAndKeepsTheRows) {
  auto borehole = AddBorehole("BH1", {AddLayer("Topsoil")});
  Select(borehole);
  const Inspector* before = grid->CurrentInspector().get();
  EXPECT_EQ(Options(Next()), (QStringList{""}));
  Write(Next(), "");
  Settle();
  EXPECT_EQ(grid->CurrentInspector().get(), before);
  EXPECT_EQ(borehole->Layers().size(), 1u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(BoreholeInspectorTest, LayerGoneSinceTheListWasMadeIsRefusedAndTheListRenewed) {
  auto borehole = AddBorehole("BH1", {});
  auto layer = AddLayer("Clay");
  Select(borehole);
  EXPECT_EQ(Captions("Layers"), (Strings{"Next"}));
  layer->Rename("Stiff clay");
  Write(Next(), "Clay");
  EXPECT_TRUE(borehole->Layers().empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The project holds no item named 'Clay' that can be chosen as Next");
  EXPECT_EQ(messages[0].severity, Message::error);
  Settle();
  EXPECT_EQ(Options(Next()), (QStringList{"", "Stiff clay"}));
}

TEST_F(BoreholeInspectorTest, SoilLayerRowsAndTheirCategories) {
  auto layer = AddLayer("Clay layer");
  Select(layer);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Location", "Material", "Engineering", "Design Properties", "Units",
                                 "More Information"}));
  EXPECT_EQ(Captions("Location"), (Strings{"Thickness", "Dip"}));
  EXPECT_EQ(Captions("Material"), (Strings{"Soil", "Type", "Saturated", "Drained"}));
  EXPECT_TRUE(Captions("Engineering").empty());
  EXPECT_EQ(Captions("Design Properties"),
            (Strings{"Active earth pressure coefficients", "Passive earth pressure coefficients",
                     "Earth pressure coefficients at rest", "Skin friction limit", "Bearing pressure limit",
                     "Adhesion factor, α", "Wall friction", "Lateral earth pressure coefficient"}));
  Write(Row("Material", "Saturated"), true);
  EXPECT_TRUE(layer->IsFlagged());
  Write(Row("Material", "Drained"), false);
  EXPECT_FALSE(layer->IsDrained());
  Write(Row("Location", "Thickness"), 0.0);
  EXPECT_DOUBLE_EQ(layer->Thickness().SIValue(), 1.0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, Message::error);
  Write(Row("Location", "Thickness"), 2.5);
  EXPECT_DOUBLE_EQ(layer->Thickness().SIValue(), 2.5);
}

TEST_F(BoreholeInspectorTest, ReferencesAreChosenByNameClearedByTheEmptyTextAndRefusedWhenMissing) {
  auto active = Add(std::make_shared<ActiveCoefficients>("Ka", ""));
  Add(std::make_shared<PassiveCoefficients>("Kp", ""));
  auto alpha = Add(std::make_shared<AlphaAlgorithm>("Alpha", 1, ""));
  auto layer = AddLayer("Clay layer");
  Select(layer);
  struct Case {
    std::string caption;
    QStringList options;
    std::function<std::string()> name;
  };
  const std::vector<Case> cases{
      {"Active earth pressure coefficients", {"", "Ka"}, [&] { return layer->ActiveCoefficientsName(); }},
      {"Adhesion factor, α", {"", "Alpha"}, [&] { return layer->AlphaAlgorithmName(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    messages.clear();
    GridRow* row = Row("Design Properties", c.caption);
    EXPECT_EQ(Options(row), c.options);
    Write(row, c.options[1]);
    EXPECT_EQ(c.name(), c.options[1].toStdString());
    EXPECT_EQ(Shown(row), c.options[1]);
    // Only an item of the row's own class is taken, whatever bears the name.
    Write(row, "Kp");
    EXPECT_EQ(c.name(), c.options[1].toStdString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The project holds no item named 'Kp' that can be chosen as " + c.caption);
    EXPECT_EQ(messages[0].severity, Message::error);
    Write(row, "");
    EXPECT_EQ(c.name(), "");
  }
  EXPECT_EQ(layer->GetAlphaAlgorithm(), nullptr);
  EXPECT_EQ(document->Items().size(), 4u);
  (void)active;
  (void)alpha;
}

TEST_F(BoreholeInspectorTest, SoilIsChosenAmongTheSoilsAndCannotBeCleared) {
  auto clay = Add(std::make_shared<Clay>("London clay"));
  Add(std::make_shared<ActiveCoefficients>("Ka", ""));
  auto gravel = Add(std::make_shared<Gravel>("Terrace gravel"));
  auto layer = AddLayer("Layer");
  Select(layer);
  GridRow* soil = Row("Material", "Soil");
  EXPECT_EQ(Options(soil), (QStringList{"London clay", "Terrace gravel"}));
  Write(soil, "Terrace gravel");
  EXPECT_EQ(layer->GetSoil(), gravel);
  EXPECT_EQ(Shown(Row("Material", "Type")), QString::fromStdString(gravel->Type()));
  for (const char* name : {"", "Ka", "Boulder clay"}) {
    messages.clear();
    Write(soil, name);
    EXPECT_EQ(layer->GetSoil(), gravel) << name;
    EXPECT_EQ(messages.size(), 1u) << name;
  }
  (void)clay;
}

TEST_F(BoreholeInspectorTest, RigidLayerHasItsOwnCategoryAndTwoEmptyOnes) {
  auto layer = Add(std::make_shared<RigidLayer>("Rock", ""));
  Select(layer);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Rigid Layer", "Location", "Material", "Engineering", "Design Properties",
                                 "Units", "More Information"}));
  EXPECT_TRUE(Captions("Material").empty());
  EXPECT_TRUE(Captions("Engineering").empty());
  EXPECT_EQ(Captions("Rigid Layer"), (Strings{"Unit weight"}));
  GridRow* weight = Row("Rigid Layer", "Unit weight");
  EXPECT_EQ(Shown(weight), "24 kN/m³");
  Write(weight, 40.0);
  EXPECT_EQ(Shown(weight), "24 kN/m³");
  EXPECT_EQ(messages.size(), 1u);
  Write(weight, 22.0);
  EXPECT_DOUBLE_EQ(layer->UnitWeight().SIValue(), 22000.0);
}

TEST_F(BoreholeInspectorTest, PenetrationTestShowsItsDepthAndAWholeNumberBlowCount) {
  auto test = Add(std::make_shared<StandardPenetrationTest>("SPT 1", ""));
  Select(test);
  EXPECT_EQ(TopLevel(), (Strings{"General", "Location", "Standard penetration test", "Design Properties", "Units",
                                 "More Information"}));
  EXPECT_EQ(Captions("Location"), (Strings{"Depth"}));
  auto* blows = static_cast<EditorRow*>(Row("Standard penetration test", "Blow count, N"));
  EXPECT_EQ(blows->Kind(), EditorKind::Spin);
  Write(blows, 35u);
  EXPECT_EQ(test->BlowCount(), 35u);
  Write(blows, 400u);
  EXPECT_EQ(test->BlowCount(), 35u);
  EXPECT_EQ(messages.size(), 1u);
  Write(Row("Location", "Depth"), 4.5);
  EXPECT_DOUBLE_EQ(test->Depth().SIValue(), 4.5);
}

TEST_F(BoreholeInspectorTest, EveryLayerAndTestRowWritesThroughItsOwnSetter) {
  auto layer = AddLayer("Layer");
  Select(layer);
  ExpectWritesThrough({
      {"Location", "Thickness", 3.5, 3.5, [&] { return layer->Thickness().SIValue(); }, 600.0},
      {"Location", "Dip", 10.0, 10.0 * M_PI / 180.0, [&] { return layer->Dip().Radians(); }, 90.0},
  });
  auto test = Add(std::make_shared<StandardPenetrationTest>("SPT", ""));
  Select(test);
  ExpectWritesThrough({
      {"Location", "Depth", 12.0, 12.0, [&] { return test->Depth().SIValue(); }, 250.0},
      {"Standard penetration test", "Blow count, N", 50u, 50.0, [&] { return double(test->BlowCount()); }, 301u},
  });
}

}  // namespace
}  // namespace Morrowfell::Testing
