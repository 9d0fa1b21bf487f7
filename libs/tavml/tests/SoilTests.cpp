// Round trips of the thirteen soils.

#include <gtest/gtest.h>

#include <functional>

#include <tavml/SoilXML.h>

#include "Support.h"

using namespace TavMLTest;

namespace {

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Weight = Quantity<1, -2, -2>;
using Ratio = Quantity<0, 0, 0>;

// Values away from every kind's defaults, inside the general limits (strict validation off).
void Fill(Soil& soil) {
  soil.SetStrictValidation(false);
  soil.SetClass(soil.AdmissibleClasses().back());
  soil.SetState(soil.AdmissibleStates().back());
  soil.SetWeights(Weight(15000.5), Weight(19000.25));
  soil.SetPeakDrainedStrength(DrainedStrength(Angle(35.5), Stress(1000.1)));
  soil.SetCriticalDrainedStrength(DrainedStrength(Angle(30.0), Stress(0.1)));
  soil.SetModulusReferenceDepth(Length(-1.5), 0);
  soil.SetShearModulus(Stress(1.25e7), 0);
  soil.SetShearModulusIncrease(Stress(1e6), 0);
  soil.SetModulusDepthIncrease(Length(2.5), 0);
  soil.SetPoissonsRatio(Ratio(0.35), 0);
  soil.SetAnisotropy(Ratio(1.5), 0);
  soil.ClearStiffness(1);
  if (auto* sand = dynamic_cast<Sand*>(&soil)) sand->SetCarbonateContent(Ratio(0.1));
  if (auto* cohesive = dynamic_cast<CohesiveSoil*>(&soil)) {
    cohesive->SetClassificationFlag(true);
    cohesive->SetMinimumUndrainedStrength(Stress(25000.5));
    cohesive->SetUndrainedStrengthIncrease(Stress(5000.1));
    cohesive->SetDepthOfMinimumUndrainedStrength(Length(1.1));
    cohesive->SetUndrainedStrengthIncreaseDistance(Length(3.3));
    cohesive->SetUndrainedHalfStrain(Ratio(0.01));
  }
  soil.SetStrictValidation(true);
}

void ExpectSame(const Soil& a, const Soil& b) {
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.Notes(), b.Notes());
  EXPECT_EQ(a.Class(), b.Class());
  EXPECT_EQ(a.State(), b.State());
  EXPECT_EQ(a.StrictValidation(), b.StrictValidation());
  EXPECT_EQ(a.ClassificationFlag(), b.ClassificationFlag());
  EXPECT_EQ(a.DryWeight(), b.DryWeight());
  EXPECT_EQ(a.WetWeight(), b.WetWeight());
  EXPECT_EQ(a.HasPeakDrainedStrength(), b.HasPeakDrainedStrength());
  EXPECT_EQ(a.PeakAngleOfShearing().Radians(), b.PeakAngleOfShearing().Radians());
  EXPECT_EQ(a.PeakCohesion(), b.PeakCohesion());
  EXPECT_EQ(a.CriticalDrainedStrength().AngleOfShearing().Radians(),
            b.CriticalDrainedStrength().AngleOfShearing().Radians());
  EXPECT_EQ(a.CriticalDrainedStrength().Cohesion(), b.CriticalDrainedStrength().Cohesion());
  for (unsigned level = 0; level < Soil::no_of_strain_levels; ++level) {
    ASSERT_EQ(a.HasStiffness(level), b.HasStiffness(level)) << level;
    if (!a.HasStiffness(level)) continue;
    const auto s = a.GetStiffness(level);
    const auto t = b.GetStiffness(level);
    EXPECT_EQ(s->ModulusReferenceDepth(), t->ModulusReferenceDepth());
    EXPECT_EQ(s->ShearModulus(), t->ShearModulus());
    EXPECT_EQ(s->ShearModulusIncrease(), t->ShearModulusIncrease());
    EXPECT_EQ(s->ModulusDepthIncrease(), t->ModulusDepthIncrease());
    EXPECT_EQ(s->PoissonsRatio(), t->PoissonsRatio());
    EXPECT_EQ(s->Anisotropy(), t->Anisotropy());
  }
  if (const auto* sand = dynamic_cast<const Sand*>(&a)) {
    EXPECT_EQ(sand->CarbonateContent(), dynamic_cast<const Sand&>(b).CarbonateContent());
  }
  if (const auto* c = dynamic_cast<const CohesiveSoil*>(&a)) {
    const auto& d = dynamic_cast<const CohesiveSoil&>(b);
    EXPECT_EQ(c->MinimumUndrainedStrength(), d.MinimumUndrainedStrength());
    EXPECT_EQ(c->UndrainedStrengthIncrease(), d.UndrainedStrengthIncrease());
    EXPECT_EQ(c->MaximumUndrainedStrength(), d.MaximumUndrainedStrength());
    EXPECT_EQ(c->DepthOfMinimumUndrainedStrength(), d.DepthOfMinimumUndrainedStrength());
    EXPECT_EQ(c->UndrainedStrengthIncreaseDistance(), d.UndrainedStrengthIncreaseDistance());
    EXPECT_EQ(c->DepthOfMaximumUndrainedStrength(), d.DepthOfMaximumUndrainedStrength());
    EXPECT_EQ(c->UndrainedHalfStrain(), d.UndrainedHalfStrain());
  }
}

const std::vector<std::function<std::shared_ptr<Soil>(const std::string&)>> makers = {
    [](const std::string& n) { return std::make_shared<Gravel>(n, "g"); },
    [](const std::string& n) { return std::make_shared<Sand>(n, ""); },
    [](const std::string& n) { return std::make_shared<Silt>(n, ""); },
    [](const std::string& n) { return std::make_shared<CoarseSilt>(n, ""); },
    [](const std::string& n) { return std::make_shared<Clay>(n, "c"); },
    [](const std::string& n) { return std::make_shared<CustomGranularSoil>(n, ""); },
    [](const std::string& n) { return std::make_shared<CustomCohesiveSoil>(n, ""); },
    [](const std::string& n) { return std::make_shared<MadeGround>(n, ""); },
    [](const std::string& n) { return std::make_shared<CohesiveMadeGround>(n, ""); },
    [](const std::string& n) { return std::make_shared<OrganicSoil>(n, ""); },
    [](const std::string& n) { return std::make_shared<RiverSoil>(n, ""); },
    [](const std::string& n) { return std::make_shared<Rock>(n, ""); },
    [](const std::string& n) { return std::make_shared<Chalk>(n, ""); },
};

}  // namespace

TEST(Soils, EveryKindRoundTripsWithEveryProperty) {
  std::vector<std::shared_ptr<Item>> items;
  std::vector<std::shared_ptr<Soil>> soils;
  for (std::size_t i = 0; i < makers.size(); ++i) {
    auto soil = makers[i]("Soil " + std::to_string(i));
    Fill(*soil);
    soils.push_back(soil);
    items.push_back(soil);
  }
  const auto document = ReadItems(WriteItems(items));
  ASSERT_EQ(document->Items().size(), soils.size());
  for (std::size_t i = 0; i < soils.size(); ++i) {
    SCOPED_TRACE(soils[i]->Name());
    const auto read = std::dynamic_pointer_cast<Soil>(document->Items()[i]);
    ASSERT_TRUE(read);
    EXPECT_EQ(ClassName(*read), ClassName(*soils[i]));
    ExpectSame(*soils[i], *read);
  }
}

TEST(Soils, DefaultsRoundTripToo) {
  // A new soil: no peak strength where the kind has none, its own stiffness levels.
  std::vector<std::shared_ptr<Item>> items;
  for (std::size_t i = 0; i < makers.size(); ++i) items.push_back(makers[i]("Soil " + std::to_string(i)));
  const auto document = ReadItems(WriteItems(items));
  ASSERT_EQ(document->Items().size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i]->Name());
    ExpectSame(dynamic_cast<const Soil&>(*items[i]), dynamic_cast<const Soil&>(*document->Items()[i]));
  }
}

TEST(Soils, AStressInKilopascalsAndARefusedWeight) {
  const auto document = ReadItems(
      Project("<Materials><Sand name=\"S\"><Soil.dryWeight value=\"16\" units=\"kN/m³\"/>"
              "<Soil.wetWeight value=\"18\" units=\"kN/m³\"/><Soil.criticalCohesion value=\"2\" units=\"kPa\"/>"
              "</Sand></Materials>"));
  const auto sand = std::dynamic_pointer_cast<Sand>(document->Items().at(0));
  EXPECT_DOUBLE_EQ(sand->DryWeight().SIValue(), 16000.0);
  EXPECT_DOUBLE_EQ(sand->WetWeight().SIValue(), 18000.0);
  EXPECT_DOUBLE_EQ(sand->CriticalDrainedStrength().Cohesion().SIValue(), 2000.0);
  EXPECT_FALSE(sand->HasPeakDrainedStrength());

  // Dry heavier than wet: the soil's own refusal stops the reading.
  EXPECT_THROW(ReadItems(Project("<Materials><Sand name=\"S\"><Soil.dryWeight value=\"20000\"/>"
                                 "<Soil.wetWeight value=\"18000\"/></Sand></Materials>")),
               Morrowfell::Error);
}
