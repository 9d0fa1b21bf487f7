/*
 * Stores soils as XML and restores them, with one writer and one reader for the whole family of
 * soil classes. Common fields come first; dynamic casts then add those of sands and cohesive
 * soils. Stiffness is nested one level deeper, once per strain level, so both sides move the
 * branch into the nested element and must bring it back. The reader suspends strict validation
 * while it fills the soil, and treats a missing peak strength or stiffness as one the soil does
 * not have.
 */
#include <tavml/SoilXML.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

SoilWriter::SoilWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Materials")); }

Writer* SoilWriter::Create(ObjectModel& model) { return new SoilWriter(model); }

int SoilWriter::WriteSoil(const Soil& soil) {
  BeginItem(soil);
  AddText("Soil.class", soil.Class());
  AddText("Soil.state", soil.State());
  AddValue("Soil.classificationFlag", soil.ClassificationFlag());
  AddQuantity("Soil.dryWeight", soil.DryWeight(), SIUnits::N_per_m3);
  AddQuantity("Soil.wetWeight", soil.WetWeight(), SIUnits::N_per_m3);
  // Peak strength is optional. Leaving both fields out is how its absence is recorded, and the
  // reader clears it in that case.
  if (soil.HasPeakDrainedStrength()) {
    AddAngle("Soil.peakAngleOfShearing", soil.PeakAngleOfShearing());
    AddQuantity("Soil.peakCohesion", soil.PeakCohesion(), SIUnits::Pa);
  }
  const DrainedStrength critical = soil.CriticalDrainedStrength();
  AddAngle("Soil.criticalAngleOfShearing", critical.AngleOfShearing());
  AddQuantity("Soil.criticalCohesion", critical.Cohesion(), SIUnits::Pa);

  // Remembers the soil's element, as the loop below moves the branch.
  const Element item = Branch();
  for (unsigned level = 0; level < Soil::no_of_strain_levels; ++level) {
    // Levels without stiffness are skipped, so the level attribute, and not the position, tells
    // the reader which one an element belongs to.
    if (!soil.HasStiffness(level)) continue;
    const std::shared_ptr<Stiffness> stiffness = soil.GetStiffness(level);
    SetBranch(Branch().AppendElement("Soil.stiffness", {{"level", std::to_string(level)}}));
    AddQuantity("Stiffness.modulusReferenceDepth", stiffness->ModulusReferenceDepth(), SIUnits::m);
    AddQuantity("Stiffness.shearModulus", stiffness->ShearModulus(), SIUnits::Pa);
    AddQuantity("Stiffness.shearModulusIncrease", stiffness->ShearModulusIncrease(), SIUnits::Pa);
    AddQuantity("Stiffness.modulusDepthIncrease", stiffness->ModulusDepthIncrease(), SIUnits::m);
    AddQuantity("Stiffness.poissonsRatio", stiffness->PoissonsRatio());
    AddQuantity("Stiffness.anisotropy", stiffness->Anisotropy());
    // Without this step the next level would be nested inside the present one, and the fields
    // after the loop would land in the stiffness.
    SetBranch(item);
  }

  if (const auto* sand = dynamic_cast<const Sand*>(&soil))
    AddQuantity("Sand.carbonateContent", sand->CarbonateContent());
  if (const auto* cohesive = dynamic_cast<const CohesiveSoil*>(&soil)) {
    AddQuantity("CohesiveSoil.minimumUndrainedStrength", cohesive->MinimumUndrainedStrength(), SIUnits::Pa);
    AddQuantity("CohesiveSoil.undrainedStrengthIncrease", cohesive->UndrainedStrengthIncrease(), SIUnits::Pa);
    // Both the increase and the maximum are written, although one follows from the other. When
    // both are present the reader takes the increase; the same holds for the distance and the
    // depth of the maximum.
    AddQuantity("CohesiveSoil.maximumUndrainedStrength", cohesive->MaximumUndrainedStrength(), SIUnits::Pa);
    AddQuantity("CohesiveSoil.depthOfMinimumUndrainedStrength", cohesive->DepthOfMinimumUndrainedStrength(),
                SIUnits::m);
    AddQuantity("CohesiveSoil.undrainedStrengthIncreaseDistance", cohesive->UndrainedStrengthIncreaseDistance(),
                SIUnits::m);
    AddQuantity("CohesiveSoil.depthOfMaximumUndrainedStrength", cohesive->DepthOfMaximumUndrainedStrength(),
                SIUnits::m);
    AddQuantity("CohesiveSoil.undrainedHalfStrain", cohesive->UndrainedHalfStrain());
  }
  AddValue("Soil.strictValidation", soil.StrictValidation());
  return 1;
}

SoilReader::SoilReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* SoilReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                           const std::filesystem::path& path) {
  return new SoilReader(model, std::move(document), path);
}

// The soils are made with empty texts and named later by ReadItem. A soil class not listed here
// can still be read if the application has a prototype of it.
std::shared_ptr<Item> SoilReader::CreateItem(const std::string& elementName) {
  if (elementName == "Gravel") return std::make_shared<Gravel>("", "");
  if (elementName == "Sand") return std::make_shared<Sand>("", "");
  if (elementName == "Silt") return std::make_shared<Silt>("", "");
  if (elementName == "CoarseSilt") return std::make_shared<CoarseSilt>("", "");
  if (elementName == "Clay") return std::make_shared<Clay>("", "");
  if (elementName == "CustomGranularSoil") return std::make_shared<CustomGranularSoil>("", "");
  if (elementName == "CustomCohesiveSoil") return std::make_shared<CustomCohesiveSoil>("", "");
  if (elementName == "MadeGround") return std::make_shared<MadeGround>("", "");
  if (elementName == "CohesiveMadeGround") return std::make_shared<CohesiveMadeGround>("", "");
  if (elementName == "OrganicSoil") return std::make_shared<OrganicSoil>("", "");
  if (elementName == "RiverSoil") return std::make_shared<RiverSoil>("", "");
  if (elementName == "Rock") return std::make_shared<Rock>("", "");
  if (elementName == "Chalk") return std::make_shared<Chalk>("", "");
  return Reader::CreateItem(elementName);
}

int SoilReader::ReadSoil(Soil& soil) {
  // The typical ranges would refuse values a user accepted with strict validation off; the stored
  // flag is set last.
  soil.SetStrictValidation(false);
  std::string text;
  if (TrySelectText("Soil.class", text)) soil.SetClass(text);
  if (TrySelectText("Soil.state", text)) soil.SetState(text);
  bool flag = false;
  // The setter is called only when the stored flag differs from what the soil reports at this
  // point, after its class and state have been set.
  if (TrySelectBool("Soil.classificationFlag", flag) && flag != soil.ClassificationFlag())
    soil.SetClassificationFlag(flag);

  // The weights are set as a pair, so both start from the soil's present values. If the file gives
  // only a dry weight of 18000 N/m3, it is passed together with the wet weight the soil already
  // had.
  Quantity<1, -2, -2> dry = soil.DryWeight();
  Quantity<1, -2, -2> wet = soil.WetWeight();
  const bool hasDry = TrySelectQuantity("Soil.dryWeight", dry);
  const bool hasWet = TrySelectQuantity("Soil.wetWeight", wet);
  if (hasDry || hasWet) soil.SetWeights(dry, wet);

  Angle phi;
  Quantity<1, -1, -2> c;
  const bool hasPeakAngle = TrySelectAngle("Soil.peakAngleOfShearing", phi);
  const bool hasPeakCohesion = TrySelectQuantity("Soil.peakCohesion", c);
  // One of the two fields is enough to give the soil a peak strength; the other half is then taken
  // from the soil.
  if (hasPeakAngle || hasPeakCohesion) {
    if (!hasPeakAngle) phi = soil.PeakAngleOfShearing();
    if (!hasPeakCohesion) c = soil.PeakCohesion();
    soil.SetPeakDrainedStrength(DrainedStrength(phi, c));
  } else {
    soil.ClearPeakDrainedStrength();
  }
  // The variables still hold the peak values, so they are loaded afresh. Otherwise a file with
  // only a critical angle would combine it with the peak cohesion.
  phi = soil.CriticalDrainedStrength().AngleOfShearing();
  c = soil.CriticalDrainedStrength().Cohesion();
  const bool hasCriticalAngle = TrySelectAngle("Soil.criticalAngleOfShearing", phi);
  const bool hasCriticalCohesion = TrySelectQuantity("Soil.criticalCohesion", c);
  // Unlike the peak strength, the critical strength is not cleared when absent; the soil keeps its
  // own.
  if (hasCriticalAngle || hasCriticalCohesion) soil.SetCriticalDrainedStrength(DrainedStrength(phi, c));

  for (unsigned level = 0; level < Soil::no_of_strain_levels; ++level) ReadStiffness(soil, level);

  if (auto* sand = dynamic_cast<Sand*>(&soil)) {
    Quantity<0, 0, 0> fraction;
    if (TrySelectQuantity("Sand.carbonateContent", fraction)) sand->SetCarbonateContent(fraction);
  }
  if (auto* cohesive = dynamic_cast<CohesiveSoil*>(&soil)) ReadCohesive(*cohesive);

  // This must stay behind the setters above, or strict validation would be back on while values
  // are still being set. Without the field it remains off.
  if (TrySelectBool("Soil.strictValidation", flag)) soil.SetStrictValidation(flag);
  return 1;
}

// Reads the stiffness of one strain level from its nested element, with the branch moved there for
// the time of the lookups.
void SoilReader::ReadStiffness(Soil& soil, unsigned level) {
  Element found;
  // The first of a level is taken, as the first of any field is.
  for (const Element& element : Branch().Children("Soil.stiffness")) {
    // The level is compared as text, so "1" matches level 1 but "01" does not. An element without
    // the attribute matches no level.
    if (element.Attribute("level") == std::to_string(level)) {
      found = element;
      break;
    }
  }
  // A level the file gives no stiffness has none.
  if (found.IsNull()) {
    soil.ClearStiffness(level);
    return;
  }
  const Element item = Branch();
  SetBranch(found);
  // A malformed number or unknown unit throws from the lookups. The branch is put back before the
  // exception goes on, so the reader is not left pointing into the stiffness.
  try {
    // The variables are shared by fields of the same dimension. That works because a setter runs
    // only when its own lookup has just succeeded.
    Quantity<0, 1, 0> length;
    Quantity<1, -1, -2> modulus;
    Quantity<0, 0, 0> ratio;
    if (TrySelectQuantity("Stiffness.modulusReferenceDepth", length)) soil.SetModulusReferenceDepth(length, level);
    if (TrySelectQuantity("Stiffness.shearModulus", modulus)) soil.SetShearModulus(modulus, level);
    if (TrySelectQuantity("Stiffness.shearModulusIncrease", modulus)) soil.SetShearModulusIncrease(modulus, level);
    if (TrySelectQuantity("Stiffness.modulusDepthIncrease", length)) soil.SetModulusDepthIncrease(length, level);
    if (TrySelectQuantity("Stiffness.poissonsRatio", ratio)) soil.SetPoissonsRatio(ratio, level);
    if (TrySelectQuantity("Stiffness.anisotropy", ratio)) soil.SetAnisotropy(ratio, level);
  } catch (...) {
    SetBranch(item);
    throw;
  }
  SetBranch(item);
}

void SoilReader::ReadCohesive(CohesiveSoil& soil) {
  Quantity<1, -1, -2> strength;
  // The minimum goes first because the increase builds on it: 20000 Pa with an increase of 5000 Pa
  // means a maximum of 25000 Pa.
  if (TrySelectQuantity("CohesiveSoil.minimumUndrainedStrength", strength)) soil.SetMinimumUndrainedStrength(strength);
  // The maximum is the minimum plus the increase; it is set only when the increase is not given.
  if (TrySelectQuantity("CohesiveSoil.undrainedStrengthIncrease", strength))
    soil.SetUndrainedStrengthIncrease(strength);
  else if (TrySelectQuantity("CohesiveSoil.maximumUndrainedStrength", strength))
    soil.SetMaximumUndrainedStrength(strength);
  Quantity<0, 1, 0> length;
  // The depth of the minimum is likewise set before the distance measured from it: 2 m and a
  // distance of 3 m put the maximum at 5 m.
  if (TrySelectQuantity("CohesiveSoil.depthOfMinimumUndrainedStrength", length))
    soil.SetDepthOfMinimumUndrainedStrength(length);
  // Likewise the depth of the maximum is the depth of the minimum plus the distance.
  if (TrySelectQuantity("CohesiveSoil.undrainedStrengthIncreaseDistance", length))
    soil.SetUndrainedStrengthIncreaseDistance(length);
  else if (TrySelectQuantity("CohesiveSoil.depthOfMaximumUndrainedStrength", length))
    soil.SetDepthOfMaximumUndrainedStrength(length);
  Quantity<0, 0, 0> strain;
  if (TrySelectQuantity("CohesiveSoil.undrainedHalfStrain", strain)) soil.SetUndrainedHalfStrain(strain);
}

}  // namespace Morrowfell::XML
