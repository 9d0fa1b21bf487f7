#include <standards/DesignStandard.h>

#include <standards/StandardsDLL.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

namespace Morrowfell {

namespace {
constexpr int category_text = 9000;
constexpr int kind_text = 9001;
constexpr int family_bitmap = 9000;
constexpr int dropping_cursor = 9000;
constexpr int copying_cursor = 9001;
constexpr int range_text = 9172;
}  // namespace

std::string DesignStandard::OutOfRangeError::Text(const std::string& property) {
  return ModulePropertyText<StandardsDLL>(range_text, property);
}

DesignStandard::DesignStandard(const std::string& name, const std::string& notes) : Item(name, notes) {}

unsigned DesignStandard::SituationIndex(const Situation& situation) {
  const int persistence = static_cast<int>(situation.GetPersistence());
  if (persistence < Situation::persistent || persistence > Situation::seismic)
    throw InvalidArgument("DesignStandard: the design situation must be persistent, transient, accidental or seismic");
  return static_cast<unsigned>(persistence);
}

unsigned DesignStandard::VariabilityIndex(const Variability& variability) {
  const int option = static_cast<int>(variability.Option());
  if (option < Variability::Permanent || option > Variability::Seismic)
    throw InvalidArgument("DesignStandard: the variability must be permanent, variable, accidental or seismic");
  return static_cast<unsigned>(option);
}

bool DesignStandard::AsksForTension(const std::any& extra) {
  const bool* tension = std::any_cast<bool>(&extra);
  return tension != nullptr && *tension;
}

double DesignStandard::ActionFactor(unsigned variability, bool favourable, double permanentUnfav, double permanentFav,
                                    double variableUnfav, double variableFav) {
  switch (variability) {
    case Variability::Permanent: return favourable ? permanentFav : permanentUnfav;
    case Variability::Variable: return favourable ? variableFav : variableUnfav;
    default:  // accidental and seismic actions are taken at their design values, never as relief
      return favourable ? 0.0 : 1.0;
  }
}

void DesignStandard::TestRange(const Scalar& value, double minimum, double maximum, const std::string& caption) const {
  if (!InRange(value.SIValue(), {minimum, maximum}))
    throw OutOfRangeError(caption, Name(), value.InBaseUnits(), Scalar(minimum), Scalar(maximum));
}

DesignStandard::Scalar DesignStandard::FactorOnStructuralAction(const Situation& situation,
                                                                const Variability& variability, bool favourable,
                                                                const std::any&) const {
  SituationIndex(situation);
  return Scalar(ActionFactor(VariabilityIndex(variability), favourable, 1.0, 1.0, 1.0, 0.0));
}

DesignStandard::Scalar DesignStandard::FactorOnGeotechnicalAction(const Situation& situation,
                                                                  const Variability& variability, bool favourable,
                                                                  const std::any& extra) const {
  return FactorOnStructuralAction(situation, variability, favourable, extra);
}

DesignStandard::Scalar DesignStandard::FactorOnShearing(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnCohesion(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnUndrainedStrength(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FourthMaterialFactor(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::ResistanceModelFactor() const { return Scalar(1.0); }

DesignStandard::Scalar DesignStandard::FactorOnBaseResistance(const Situation& situation, PileType, bool,
                                                              const std::any&) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnShaftResistance(const Situation& situation, PileType, bool, bool,
                                                               const std::any&) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnTotalResistance(const Situation& situation, PileType, bool,
                                                               const std::any&) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnBearingResistance(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

DesignStandard::Scalar DesignStandard::FactorOnSlidingResistance(const Situation& situation) const {
  SituationIndex(situation);
  return Scalar(1.0);
}

// The factor applies to tan phi', not to the angle.
Angle DesignStandard::DesignAngleOfShearing(const Angle& phiK, const Situation& situation) const {
  const double gamma = FactorOnShearing(situation).SIValue();
  return Angle::FromRadians(std::atan(std::tan(phiK.Radians()) / gamma));
}

DesignStandard::Stress DesignStandard::DesignCohesion(const Stress& cK, const Situation& situation) const {
  return Stress(cK.SIValue() / FactorOnCohesion(situation).SIValue());
}

DesignStandard::Stress DesignStandard::DesignUndrainedStrength(const Stress& cuK, const Situation& situation) const {
  return Stress(cuK.SIValue() / FactorOnUndrainedStrength(situation).SIValue());
}

std::string DesignStandard::Kind() const { return StandardsDLL::Instance().LoadString(kind_text); }

std::string DesignStandard::Category() const { return StandardsDLL::Instance().LoadString(category_text); }

BitmapResource DesignStandard::KindImage(bool large) const {
  return BitmapResource(family_bitmap, StandardsDLL::Instance(), large);
}

BitmapResource DesignStandard::CategoryImage(bool large) const {
  return BitmapResource(family_bitmap, StandardsDLL::Instance(), large);
}

CursorResource DesignStandard::DroppingCursor() const {
  return CursorResource(dropping_cursor, StandardsDLL::Instance());
}

CursorResource DesignStandard::CopyingCursor() const {
  return CursorResource(copying_cursor, StandardsDLL::Instance());
}

// Stages and standards are made outside the libraries too (by the program, by tests): those that
// do not derive through ItemOf are visited as the library class.
int DesignStandard::Accept(BaseVisitor& visitor) { return DispatchAccept<DesignStandard>(visitor, *this); }

int DesignStandard::Accept(BaseVisitor& visitor) const { return DispatchAccept<const DesignStandard>(visitor, *this); }

}  // namespace Morrowfell
