#pragma once
// The display units of one physical dimension: each unit's name with the quantity of one such unit,
// and the names of the SI default, the Imperial default and the unit a new display starts in.

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>

#include <map>
#include <string>

namespace Morrowfell {

template <class Q>
class UnitSelector {
 public:
  // Keys in ascending byte-wise order, whatever order the units were added in.
  typedef std::map<std::string, Q> UnitMap;

  // Fills the selector with the dimension's units; one definition per dimension.
  UnitSelector();

  // A copy of the unit stored under that name (exact, case-sensitive), or the zero quantity.
  Q Find(const std::string& name) const {
    auto found = units_.find(name);
    return found == units_.end() ? Q() : found->second;
  }
  std::string GetDefaultUnits() const { return current_default_; }
  std::string SIDefaultUnits() const { return si_default_; }
  std::string ImperialDefaultUnits() const { return imperial_default_; }
  const UnitMap& Units() const { return units_; }

 protected:
  // A name already held keeps its first unit.
  void AddUnit(const Q& unit) { units_.emplace(UnitName(unit), unit); }
  void AddSIDefaultUnit(const Q& unit) {
    AddUnit(unit);
    current_default_ = si_default_ = UnitName(unit);
  }
  void AddImperialDefaultUnit(const Q& unit) {
    AddUnit(unit);
    imperial_default_ = UnitName(unit);
  }

 private:
  static std::string UnitName(const Q& unit) { return unit.GetUnits(); }

  UnitMap units_;
  std::string current_default_;
  std::string si_default_;
  std::string imperial_default_;
};

// The angle's two units are named by the program itself.
template <>
UnitSelector<Angle>::UnitSelector();

typedef UnitSelector<Quantity<0, 0, 0>> ScalarSelector;
typedef UnitSelector<Angle> AngleSelector;
typedef UnitSelector<Quantity<0, 1, 0>> LengthSelector;
typedef UnitSelector<Quantity<0, 2, 0>> AreaSelector;
typedef UnitSelector<Quantity<0, 3, 0>> VolumeSelector;
typedef UnitSelector<Quantity<0, 4, 0>> SecondMomentOfAreaSelector;
typedef UnitSelector<Quantity<1, 1, -2>> ForceSelector;
typedef UnitSelector<Quantity<1, 0, -2>> LineForceSelector;
typedef UnitSelector<Quantity<1, -1, -2>> StressSelector;
typedef UnitSelector<Quantity<1, -2, -2>> WeightSelector;
typedef UnitSelector<Quantity<1, -1, 0>> MassPerLengthSelector;
typedef UnitSelector<Quantity<1, -3, 0>> DensitySelector;
typedef UnitSelector<Quantity<1, 2, -2>> MomentOfForceSelector;
typedef UnitSelector<Quantity<-1, 0, 2>> CompressibilitySelector;

template <>
ScalarSelector::UnitSelector();
template <>
LengthSelector::UnitSelector();
template <>
AreaSelector::UnitSelector();
template <>
VolumeSelector::UnitSelector();
template <>
SecondMomentOfAreaSelector::UnitSelector();
template <>
ForceSelector::UnitSelector();
template <>
LineForceSelector::UnitSelector();
template <>
StressSelector::UnitSelector();
template <>
WeightSelector::UnitSelector();
template <>
MassPerLengthSelector::UnitSelector();
template <>
DensitySelector::UnitSelector();
template <>
MomentOfForceSelector::UnitSelector();
template <>
CompressibilitySelector::UnitSelector();

}  // namespace Morrowfell
