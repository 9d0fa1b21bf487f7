#include <soils/MadeGround.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace SoilsText;

MadeGround::MadeGround(const std::string& name, const std::string& notes)
    : Soil(name, notes, Soil::Defaults{5140, 5182, 16.0, 19.0, 30.0, 0.0, 30.0, 4.0, 0.3}) {}

MadeGround::MadeGround(const MadeGround& other) : Soil(other) {}

MadeGround& MadeGround::operator=(const MadeGround& other) {
  MadeGround copy(other);
  Swap(copy);
  return *this;
}

MadeGround::~MadeGround() = default;

void MadeGround::Swap(MadeGround& other) { Soil::Swap(other); }

std::vector<std::string> MadeGround::AdmissibleClasses() const { return Texts(5140, 5142); }

std::vector<std::string> MadeGround::AdmissibleStates() const { return Texts(5180, 5184); }

std::optional<Soil::TypicalRanges> MadeGround::TypicalRange() const {
  return TypicalRanges{{Weight(10.0, SIUnits::kN_per_m3), Weight(22.0, SIUnits::kN_per_m3)},
                       {Weight(14.0, SIUnits::kN_per_m3), Weight(23.0, SIUnits::kN_per_m3)},
                       {Angle(20), Angle(45)}};
}

BitmapResource MadeGround::PatternBitmap() const { return BitmapResource(5037, SoilsDLL::Instance()); }

std::string MadeGround::Type() const { return Load(5006); }

BitmapResource MadeGround::TypeImage(bool large) const { return BitmapResource(5006, SoilsDLL::Instance(), large); }

Item* MadeGround::Clone() const { return new MadeGround(*this); }

void MadeGround::Copy(const Item& other) { *this = dynamic_cast<const MadeGround&>(other); }

int MadeGround::Accept(BaseVisitor& visitor) { return DispatchAccept<MadeGround, Soil, Material>(visitor, *this); }

int MadeGround::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const MadeGround, const Soil, const Material>(visitor, *this);
}

}  // namespace Morrowfell
