#include <tavml/AlgorithmXML.h>

#include "OptionFields.h"

#include <quorvane/APIRP2ABearingCapacityFactors.h>
#include <quorvane/BerezantzevBearingCapacityFactors.h>
#include <quorvane/BrinchHansenBearingCapacityFactors.h>
#include <quorvane/Eurocode7BearingCapacityFactors.h>
#include <quorvane/MeyerhofBearingCapacityFactors.h>
#include <quorvane/TerzaghiBearingCapacityFactors.h>

#include <morrowfell/Units.h>

namespace Morrowfell::XML {

AlgorithmWriter::AlgorithmWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Algorithms")); }

Writer* AlgorithmWriter::Create(ObjectModel& model) { return new AlgorithmWriter(model); }

int AlgorithmWriter::Visit(const AlphaAlgorithm& item) {
  BeginItem(item);
  AddQuantity("AlphaAlgorithm.customAlpha", item.CustomAlpha());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const BetaAlgorithm& item) {
  BeginItem(item);
  AddQuantity("BetaAlgorithm.customBeta", item.CustomBeta());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const LateralEarthPressureCoefficient& item) {
  BeginItem(item);
  AddQuantity("LateralEarthPressureCoefficient.customKc", item.CustomKc());
  AddQuantity("LateralEarthPressureCoefficient.customKt", item.CustomKt());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const WallFriction& item) {
  BeginItem(item);
  AddAngle("WallFriction.customAngleOfFriction", item.CustomAngleOfFriction());
  AddValue("WallFriction.limitedToAngleOfShearing", item.IsLimitedToAngleOfShearing());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const BearingCapacityAlgorithm& item) {
  BeginItem(item);
  AddQuantity("BearingCapacityAlgorithm.customNq", item.CustomNq());
  AddQuantity("BearingCapacityAlgorithm.customNy", item.CustomNy());
  AddQuantity("BearingCapacityAlgorithm.customNc", item.CustomNc());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const Shrinkage& item) {
  BeginItem(item);
  AddQuantity("Shrinkage.customDepth", item.CustomDepth(), SIUnits::m);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const SkinFrictionLimit& item) {
  BeginItem(item);
  AddQuantity("SkinFrictionLimit.customSkinFriction", item.CustomSkinFriction(), SIUnits::Pa);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const BearingPressureLimit& item) {
  BeginItem(item);
  AddQuantity("BearingPressureLimit.customBearingPressure", item.CustomBearingPressure(), SIUnits::Pa);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const BearingCoefficient& item) {
  BeginItem(item);
  AddQuantity("BearingCoefficient.customNc", item.CustomNc());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const MinimumActivePressure& item) {
  BeginItem(item);
  AddQuantity("MinimumActivePressure.customGradient", item.CustomGradient(), SIUnits::N_per_m3);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const ResidualAdhesionRatio& item) {
  BeginItem(item);
  AddQuantity("ResidualAdhesionRatio.ratio", item.Ratio());
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const Scour& item) {
  BeginItem(item);
  AddQuantity("Scour.width", item.Width(), SIUnits::m);
  AddQuantity("Scour.customGlobalDepth", item.CustomGlobalDepth(), SIUnits::m);
  AddQuantity("Scour.customLocalDepth", item.CustomLocalDepth(), SIUnits::m);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const WallAdhesion& item) {
  BeginItem(item);
  AddQuantity("WallAdhesion.customAdhesion", item.CustomAdhesion(), SIUnits::Pa);
  WriteOption(*this, item);
  return 1;
}

int AlgorithmWriter::Visit(const CustomBearingCapacityFactors& item) {
  BeginItem(item);
  // The user's factors do not depend on the angle.
  const Angle any;
  AddQuantity("CustomBearingCapacityFactors.nq", item.Nq(any));
  AddQuantity("CustomBearingCapacityFactors.nc", item.Nc(any));
  AddQuantity("CustomBearingCapacityFactors.ny", item.Ny(any));
  return 1;
}

int AlgorithmWriter::Visit(const VesicBearingCapacityFactors& item) {
  BeginItem(item);
  AddQuantity("VesicBearingCapacityFactors.k0", item.K0());
  AddQuantity("VesicBearingCapacityFactors.rigidityIndex", item.RigidityIndex());
  return 1;
}

int AlgorithmWriter::Visit(const Algorithm& item) {
  BeginItem(item);
  return 1;
}

AlgorithmReader::AlgorithmReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                 const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* AlgorithmReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                const std::filesystem::path& path) {
  return new AlgorithmReader(model, std::move(document), path);
}

std::shared_ptr<Item> AlgorithmReader::CreateItem(const std::string& elementName) {
  if (elementName == "AlphaAlgorithm") return std::make_shared<AlphaAlgorithm>("", 1, "");
  if (elementName == "BetaAlgorithm") return std::make_shared<BetaAlgorithm>("", 1, "");
  if (elementName == "LateralEarthPressureCoefficient")
    return std::make_shared<LateralEarthPressureCoefficient>("", 1, "");
  if (elementName == "WallFriction") return std::make_shared<WallFriction>("", 1, true, "");
  if (elementName == "BearingCapacityAlgorithm") return std::make_shared<BearingCapacityAlgorithm>("", 8, "");
  if (elementName == "Shrinkage") return std::make_shared<Shrinkage>("", 1, "");
  if (elementName == "BearingCoefficient") return std::make_shared<BearingCoefficient>("", "");
  if (elementName == "MinimumActivePressure") return std::make_shared<MinimumActivePressure>("", "");
  if (elementName == "ResidualAdhesionRatio") return std::make_shared<ResidualAdhesionRatio>("", "");
  if (elementName == "Scour") return std::make_shared<Scour>("", "");
  if (elementName == "WallAdhesion") return std::make_shared<WallAdhesion>("", "");
  if (elementName == "MinimumSurcharge") return std::make_shared<MinimumSurcharge>("", "");
  if (elementName == "PassivePressureMethod") return std::make_shared<PassivePressureMethod>("", "");
  if (elementName == "ReesePYCurve") return std::make_shared<ReesePYCurve>("", "");
  if (elementName == "SoftenedFormation") return std::make_shared<SoftenedFormation>("", "");
  if (elementName == "TensionCrack") return std::make_shared<TensionCrack>("", "");
  if (elementName == "UnplannedExcavation") return std::make_shared<UnplannedExcavation>("", "");
  if (elementName == "WesselinkPYCurve") return std::make_shared<WesselinkPYCurve>("", "");
  if (elementName == "APIRP2ABearingCapacityFactors") return std::make_shared<APIRP2ABearingCapacityFactors>("", "");
  if (elementName == "BerezantzevBearingCapacityFactors")
    return std::make_shared<BerezantzevBearingCapacityFactors>("", "");
  if (elementName == "BrinchHansenBearingCapacityFactors")
    return std::make_shared<BrinchHansenBearingCapacityFactors>("", "");
  if (elementName == "CustomBearingCapacityFactors") return std::make_shared<CustomBearingCapacityFactors>("", "");
  if (elementName == "Eurocode7BearingCapacityFactors")
    return std::make_shared<Eurocode7BearingCapacityFactors>("", "");
  if (elementName == "MeyerhofBearingCapacityFactors") return std::make_shared<MeyerhofBearingCapacityFactors>("", "");
  if (elementName == "TerzaghiBearingCapacityFactors") return std::make_shared<TerzaghiBearingCapacityFactors>("", "");
  if (elementName == "VesicBearingCapacityFactors") return std::make_shared<VesicBearingCapacityFactors>("", "");
  if (elementName == "SkinFrictionLimit") return std::make_shared<SkinFrictionLimit>("", "");
  if (elementName == "BearingPressureLimit") return std::make_shared<BearingPressureLimit>("", "");
  return Reader::CreateItem(elementName);
}

int AlgorithmReader::Visit(AlphaAlgorithm& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("AlphaAlgorithm.customAlpha", value)) item.SetCustomAlpha(value);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(BetaAlgorithm& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("BetaAlgorithm.customBeta", value)) item.SetCustomBeta(value);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(LateralEarthPressureCoefficient& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("LateralEarthPressureCoefficient.customKc", value)) item.SetCustomKc(value);
  if (TrySelectQuantity("LateralEarthPressureCoefficient.customKt", value)) item.SetCustomKt(value);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(WallFriction& item) {
  Angle angle;
  if (TrySelectAngle("WallFriction.customAngleOfFriction", angle)) item.SetCustomAngleOfFriction(angle);
  bool limited = false;
  if (TrySelectBool("WallFriction.limitedToAngleOfShearing", limited)) item.SetLimitedToAngleOfShearing(limited);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(BearingCapacityAlgorithm& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("BearingCapacityAlgorithm.customNq", value)) item.SetCustomNq(value);
  if (TrySelectQuantity("BearingCapacityAlgorithm.customNy", value)) item.SetCustomNy(value);
  if (TrySelectQuantity("BearingCapacityAlgorithm.customNc", value)) item.SetCustomNc(value);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(Shrinkage& item) {
  Quantity<0, 1, 0> depth;
  if (TrySelectQuantity("Shrinkage.customDepth", depth)) item.SetCustomDepth(depth);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(SkinFrictionLimit& item) {
  Quantity<1, -1, -2> limit;
  if (TrySelectQuantity("SkinFrictionLimit.customSkinFriction", limit)) item.SetCustomSkinFriction(limit);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(BearingPressureLimit& item) {
  Quantity<1, -1, -2> limit;
  if (TrySelectQuantity("BearingPressureLimit.customBearingPressure", limit)) item.SetCustomBearingPressure(limit);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(BearingCoefficient& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("BearingCoefficient.customNc", value)) item.SetCustomNc(value);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(MinimumActivePressure& item) {
  Quantity<1, -2, -2> gradient;
  if (TrySelectQuantity("MinimumActivePressure.customGradient", gradient)) item.SetGradient(gradient);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(ResidualAdhesionRatio& item) {
  Quantity<0, 0, 0> ratio;
  if (TrySelectQuantity("ResidualAdhesionRatio.ratio", ratio)) item.SetCustomRatio(ratio);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(Scour& item) {
  Quantity<0, 1, 0> length;
  if (TrySelectQuantity("Scour.width", length)) item.SetWidth(length);
  if (TrySelectQuantity("Scour.customGlobalDepth", length)) item.SetCustomGlobalDepth(length);
  if (TrySelectQuantity("Scour.customLocalDepth", length)) item.SetCustomLocalDepth(length);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(WallAdhesion& item) {
  Quantity<1, -1, -2> adhesion;
  if (TrySelectQuantity("WallAdhesion.customAdhesion", adhesion)) item.SetCustomAdhesion(adhesion);
  ReadOption(*this, item);
  return 1;
}

int AlgorithmReader::Visit(CustomBearingCapacityFactors& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("CustomBearingCapacityFactors.nq", value)) item.SetNq(value);
  if (TrySelectQuantity("CustomBearingCapacityFactors.nc", value)) item.SetNc(value);
  if (TrySelectQuantity("CustomBearingCapacityFactors.ny", value)) item.SetNy(value);
  return 1;
}

int AlgorithmReader::Visit(VesicBearingCapacityFactors& item) {
  Quantity<0, 0, 0> value;
  if (TrySelectQuantity("VesicBearingCapacityFactors.k0", value)) item.SetK0(value);
  if (TrySelectQuantity("VesicBearingCapacityFactors.rigidityIndex", value)) item.SetRigidityIndex(value);
  return 1;
}

int AlgorithmReader::Visit(Algorithm&) { return 1; }

}  // namespace Morrowfell::XML
