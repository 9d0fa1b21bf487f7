#include <tavml/LayerXML.h>

#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BearingPressureLimit.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/SkinFrictionLimit.h>
#include <algorithms/WallFriction.h>
#include <morrowfell/Units.h>
#include <soils/Soil.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

namespace Morrowfell::XML {

LayerWriter::LayerWriter(ObjectModel& model) : Writer(model) { SetBranch(CreateBranch(Root(), "Layers")); }

Writer* LayerWriter::Create(ObjectModel& model) { return new LayerWriter(model); }

void LayerWriter::WriteReference(const std::string& name, const std::shared_ptr<const Item>& item) {
  if (item) AddReference(name, item->Name());
}

void LayerWriter::WriteLayer(const Layer& item) {
  BeginItem(item);
  AddQuantity("Layer.thickness", item.Thickness(), SIUnits::m);
  AddAngle("Layer.dip", item.Dip());
  WriteReference("Layer.activeCoefficients", item.GetActiveCoefficients());
  WriteReference("Layer.passiveCoefficients", item.GetPassiveCoefficients());
  WriteReference("Layer.atRestCoefficients", item.GetAtRestCoefficients());
  WriteReference("Layer.skinFrictionLimit", item.GetSkinFrictionLimit());
  WriteReference("Layer.bearingPressureLimit", item.GetBearingPressureLimit());
}

int LayerWriter::Visit(const SoilLayer& item) {
  WriteLayer(item);
  WriteReference("SoilLayer.soil", item.GetSoil());
  AddValue("SoilLayer.flagged", item.IsFlagged());
  AddValue("SoilLayer.drained", item.IsDrained());
  WriteReference("SoilLayer.alphaAlgorithm", item.GetAlphaAlgorithm());
  WriteReference("SoilLayer.wallFriction", item.GetWallFriction());
  WriteReference("SoilLayer.lateralEarthPressureCoefficient", item.GetLateralEarthPressureCoefficient());
  return 1;
}

int LayerWriter::Visit(const RigidLayer& item) {
  WriteLayer(item);
  AddQuantity("RigidLayer.unitWeight", item.UnitWeight(), SIUnits::N_per_m3);
  return 1;
}

LayerReader::LayerReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* LayerReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                            const std::filesystem::path& path) {
  return new LayerReader(model, std::move(document), path);
}

std::shared_ptr<Item> LayerReader::CreateItem(const std::string& elementName) {
  if (elementName == "SoilLayer") return std::make_shared<SoilLayer>("", "");
  if (elementName == "RigidLayer") return std::make_shared<RigidLayer>("", "");
  return Reader::CreateItem(elementName);
}

void LayerReader::ReadLayer(Layer& item) {
  Quantity<0, 1, 0> thickness;
  if (TrySelectQuantity("Layer.thickness", thickness)) item.SetThickness(thickness);
  Angle dip;
  if (TrySelectAngle("Layer.dip", dip)) item.SetDip(dip);
  if (auto found = FindReferenced<ActiveCoefficients>("Layer.activeCoefficients")) item.SetActiveCoefficients(found);
  if (auto found = FindReferenced<PassiveCoefficients>("Layer.passiveCoefficients")) item.SetPassiveCoefficients(found);
  if (auto found = FindReferenced<AtRestCoefficients>("Layer.atRestCoefficients")) item.SetAtRestCoefficients(found);
  if (auto found = FindReferenced<SkinFrictionLimit>("Layer.skinFrictionLimit")) item.SetSkinFrictionLimit(found);
  if (auto found = FindReferenced<BearingPressureLimit>("Layer.bearingPressureLimit"))
    item.SetBearingPressureLimit(found);
}

int LayerReader::Visit(SoilLayer& item) {
  ReadLayer(item);
  if (auto soil = FindReferenced<Soil>("SoilLayer.soil")) item.SetSoil(soil);
  bool flag = false;
  if (TrySelectBool("SoilLayer.flagged", flag)) item.SetFlagged(flag);
  if (TrySelectBool("SoilLayer.drained", flag)) item.SetDrained(flag);
  if (auto found = FindReferenced<AlphaAlgorithm>("SoilLayer.alphaAlgorithm")) item.SetAlphaAlgorithm(found);
  if (auto found = FindReferenced<WallFriction>("SoilLayer.wallFriction")) item.SetWallFriction(found);
  if (auto found = FindReferenced<LateralEarthPressureCoefficient>("SoilLayer.lateralEarthPressureCoefficient"))
    item.SetLateralEarthPressureCoefficient(found);
  return 1;
}

int LayerReader::Visit(RigidLayer& item) {
  ReadLayer(item);
  Quantity<1, -2, -2> weight;
  if (TrySelectQuantity("RigidLayer.unitWeight", weight)) item.SetUnitWeight(weight);
  return 1;
}

}  // namespace Morrowfell::XML
