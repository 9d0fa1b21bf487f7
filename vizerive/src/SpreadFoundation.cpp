#include <vizerive/SpreadFoundation.h>

#include <vizerive/RudivovaDOD.h>

#include <engineering/Stiffness.h>
#include <interfaces/SoilStructureInterface.h>
#include <materials/Concrete.h>
#include <materials/ManMadeMaterial.h>
#include <morrowfell/MorrowfellDLL.h>

namespace Morrowfell {

namespace {

constexpr int text_spread_foundation = 14000;
constexpr int text_no_material = 14011;
constexpr int text_thickness = 14012;
constexpr int text_absent_item = 1679;  // core text for an absent item
constexpr int bitmap_spread_foundation = 14000;
constexpr int cursor_dropping = 14000;
constexpr int cursor_copying = 14001;

const Quantity<0, 1, 0> min_depth{-3.0};
const Quantity<0, 1, 0> max_depth{10.0};

}  // namespace

const SpreadFoundation::Length SpreadFoundation::def_thickness{1.0};
const SpreadFoundation::Length SpreadFoundation::min_thickness{0.25};
const SpreadFoundation::Length SpreadFoundation::max_thickness{3.0};

SpreadFoundation::DimensionOutOfRangeError::DimensionOutOfRangeError(const std::string& name, int textId,
                                                                     const Length& value, const Length& minimum,
                                                                     const Length& maximum)
    : OutOfRangeError(RudivovaDOD::Instance().LoadString(textId), name, value, minimum, maximum) {}

SpreadFoundation::NoMaterialError::NoMaterialError(const std::string& name)
    : Error(RudivovaDOD::Instance().LoadString(text_no_material)) {
  Replace("<Name/>", name);
}

SpreadFoundation::SpreadFoundation(const std::string& name, const std::string& notes)
    : SpaceItem(name, notes), thickness_(def_thickness) {}

SpreadFoundation::SpreadFoundation(const std::string& name, const Length& thickness, const Length& p1, const Length& p2,
                                   const Length& p3, std::shared_ptr<Concrete> material,
                                   std::shared_ptr<SoilStructureInterface> interface, const std::string& notes)
    : SpaceItem(name, p1, p2, p3, notes),
      thickness_(thickness.InBaseUnits()),
      material_(std::move(material)),
      interface_(std::move(interface)) {
  if (!IsValidThickness(thickness_)) {
    throw DimensionOutOfRangeError(name, text_thickness, thickness, min_thickness, max_thickness);
  }
}

std::string SpreadFoundation::DefaultName() const { return RudivovaDOD::Instance().LoadString(text_spread_foundation); }

SpaceItem::Limits SpreadFoundation::DepthLimits() const { return {min_depth, max_depth}; }

std::string SpreadFoundation::Category() const { return RudivovaDOD::Instance().LoadString(text_spread_foundation); }

BitmapResource SpreadFoundation::CategoryImage(bool large) const {
  return BitmapResource(bitmap_spread_foundation, RudivovaDOD::Instance(), large);
}

CursorResource SpreadFoundation::DroppingCursor() const {
  return CursorResource(cursor_dropping, RudivovaDOD::Instance());
}

CursorResource SpreadFoundation::CopyingCursor() const {
  return CursorResource(cursor_copying, RudivovaDOD::Instance());
}

void SpreadFoundation::SetThickness(const Length& thickness) {
  if (!IsValidThickness(thickness)) {
    throw DimensionOutOfRangeError(Name(), text_thickness, thickness, min_thickness, max_thickness);
  }
  thickness_ = thickness.InBaseUnits();
}

bool SpreadFoundation::IsValidThickness(const Length& thickness) const {
  return thickness >= min_thickness && thickness <= max_thickness;
}

std::string SpreadFoundation::MaterialName() const {
  return material_ ? material_->Name() : MorrowfellDLL::Instance().LoadString(text_absent_item);
}

std::string SpreadFoundation::InterfaceType() const {
  if (!interface_) return MorrowfellDLL::Instance().LoadString(text_absent_item);
  return static_cast<const TypeInterface&>(*interface_).Type();
}

Quantity<1, -3, 0> SpreadFoundation::Density() const {
  if (!material_) throw NoMaterialError(Name());
  const auto manMade = std::dynamic_pointer_cast<ManMadeMaterial>(material_);
  return manMade ? manMade->MassDensity() : Quantity<1, -3, 0>(0.0);
}

Quantity<1, -1, -2> SpreadFoundation::YoungsModulus() const {
  if (!material_) throw NoMaterialError(Name());
  const auto stiffness = material_->GetStiffness();
  // Every concrete owns a stiffness; a missing one is a programming error, reported rather than followed.
  if (!stiffness) throw InternalError("SpreadFoundation::YoungsModulus");
  return Stiffness::GtoE(stiffness->ShearModulus(), stiffness->PoissonsRatio());
}

void SpreadFoundation::DropReferencesTo(const Item& gone) {
  if (material_ && static_cast<const Item*>(material_.get()) == &gone) {
    ClearMaterial();
  } else if (interface_ && static_cast<const Item*>(interface_.get()) == &gone) {
    ClearInterface();
  }
}

void SpreadFoundation::OnItemDestroyed(std::shared_ptr<const Item> item) {
  if (item) DropReferencesTo(*item);
}

}  // namespace Morrowfell
