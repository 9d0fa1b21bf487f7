/*
 * Fills a property grid with the rows of soils and rocks: classification, weight, drained strength
 * and stiffness at two levels. The visits go either through AddSoilRows or, for cohesive soils,
 * through AddCohesiveSoilRows, which calls the former and then adds undrained strength and
 * stiffness. StiffnessSection builds the stiffness rows for both the drained and the undrained
 * case. Values are read from the soil whenever a row asks, so an edit in one row shows in those
 * derived from it. The constructor's categories must exist before a visit adds rows to them.
 */
#include <inspectors/SoilInspector.h>

#include <engineering/EngineeringDLL.h>
#include <engineering/Stiffness.h>
#include <materials/MaterialsDLL.h>
#include <morrowfell/Units.h>
#include <soils/Chalk.h>
#include <soils/Clay.h>
#include <soils/CoarseSilt.h>
#include <soils/CohesiveMadeGround.h>
#include <soils/CustomCohesiveSoil.h>
#include <soils/CustomGranularSoil.h>
#include <soils/Gravel.h>
#include <soils/MadeGround.h>
#include <soils/OrganicSoil.h>
#include <soils/RiverSoil.h>
#include <soils/Rock.h>
#include <soils/Sand.h>
#include <soils/Silt.h>
#include <soils/SoilsDLL.h>

#include <platform/Error.h>

namespace Morrowfell {

namespace {

std::string SoilsText(int id) { return SoilsDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Gradient = Quantity<1, -2, -2>;
using Scalar = Quantity<0, 0, 0>;

// One half is the Poisson's ratio of an elastic material that keeps its volume, the usual
// assumption for undrained loading.
const Scalar undrained_ratio(0.5);

// X / dz; refused when dz is zero, so the cell shows "not available" rather than infinity.
Gradient Over(const Stress& x, const Stiffness& stiffness) {
  // Both operands are taken in SI units: an increase of 2 MPa over 4 m is 2,000,000 / 4 = 500,000
  // N/m3, shown as 0.5 MN/m3.
  const double dz = stiffness.ModulusDepthIncrease().SIValue();
  if (dz == 0.0) throw Error(EngineeringText(2648));
  return Gradient(x.SIValue() / dz);
}

// The factor has no dimension, so the product keeps the type of x; this serves moduli and their
// gradients alike.
template <class Q>
Q Times(const Q& x, const Scalar& n) {
  return Q(x.SIValue() * n.SIValue());
}

}  // namespace

SoilInspector::SoilInspector(TMfVerticalGrid& grid, const BaseDocument& document) : ItemInspector(grid, document) {
  // Each category is handed the one before it, which makes the order of these assignments matter.
  classification_ = AddCategoryRow(GeneralCategory(), SoilsText(5020), 24);
  weight_ = AddCategoryRow(classification_, MaterialsDLL::Instance().LoadString(3031), 19);
  strength_ = AddCategoryRow(weight_, SoilsText(5045), 33);
  stiffness_ = AddCategoryRow(strength_, SoilsText(5052), 34);
}

SoilInspector::~SoilInspector() = default;

int SoilInspector::Visit(Gravel& soil) { return AddSoilRows(soil); }
int SoilInspector::Visit(Sand& soil) {
  // The common rows come first; the carbonate content then joins the classification category
  // although the later categories are already filled.
  const int result = AddSoilRows(soil);
  Sand* s = &soil;
  AddQuantityRow(
      classification_, SoilsText(5030), [s] { return s->CarbonateContent(); },
      [s](const Scalar& fraction) { s->SetCarbonateContent(fraction); });
  return result;
}
int SoilInspector::Visit(Silt& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(CoarseSilt& soil) { return AddSoilRows(soil); }
int SoilInspector::Visit(Clay& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(MadeGround& soil) { return AddSoilRows(soil); }
int SoilInspector::Visit(CohesiveMadeGround& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(OrganicSoil& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(RiverSoil& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(CustomGranularSoil& soil) { return AddSoilRows(soil); }
int SoilInspector::Visit(CustomCohesiveSoil& soil) { return AddCohesiveSoilRows(soil); }
int SoilInspector::Visit(Chalk& soil) { return AddSoilRows(soil); }
int SoilInspector::Visit(Rock& soil) { return AddSoilRows(soil); }

// Adds the rows that every soil type here shares, in the order of the categories. Level 0 is added
// before level 1, each with its own caption, and the same level number reaches the soil's getters
// and setters.
int SoilInspector::AddSoilRows(Soil& soil) {
  const int result = InspectItem(soil);
  AddClassificationRows(soil);
  AddWeightRows(soil);
  AddDrainedStrengthRows(soil);
  AddStiffnessRows(soil, SoilsText(5051), 0);
  AddStiffnessRows(soil, SoilsText(5050), 1);
  return result;
}

void SoilInspector::AddClassificationRows(Soil& soil) {
  Soil* s = &soil;
  // The admissible classes and states are fetched once, when the rows are built, while the current
  // choice is read anew each time.
  AddChoiceRow(
      classification_, SoilsText(5021), soil.AdmissibleClasses(), [s] { return s->Class(); },
      [s](const std::string& text) { s->SetClass(text); });
  AddChoiceRow(
      classification_, SoilsText(5022), soil.AdmissibleStates(), [s] { return s->State(); },
      [s](const std::string& text) { s->SetState(text); });
  AddCheckRow(
      classification_, SoilsText(5024), [s] { return s->StrictValidation(); },
      [s](bool strict) { s->SetStrictValidation(strict); });
}

void SoilInspector::AddWeightRows(Soil& soil) {
  Soil* s = &soil;
  using Density = Soil::Density;
  using Weight = Soil::Weight;
  // The density rows have no value of their own: they convert the soil's weight, so editing a
  // weight also changes the density shown. Setting a density goes through the soil's density
  // setter.
  AddQuantityRow(
      weight_, SoilsText(5039), [s] { return WeightToDensity(s->DryWeight()); },
      [s](const Density& rho) { s->SetDryDensity(rho); });
  AddQuantityRow(
      weight_, SoilsText(5040), [s] { return WeightToDensity(s->WetWeight()); },
      [s](const Density& rho) { s->SetWetDensity(rho); });
  AddQuantityRow(
      weight_, SoilsText(5036), [s] { return s->DryWeight(); }, [s](const Weight& w) { s->SetDryWeight(w); });
  AddQuantityRow(
      weight_, SoilsText(5037), [s] { return s->WetWeight(); }, [s](const Weight& w) { s->SetWetWeight(w); });
}

// Angle and cohesion are two parts of one DrainedStrength value, which the soil takes as a whole.
// Each row therefore edits through a helper that combines the new part with the other, existing
// one.
void SoilInspector::AddDrainedStrengthRows(Soil& soil) {
  Soil* s = &soil;
  AddQuantityRow(
      strength_, SoilsText(5046), [s] { return s->PeakDrainedStrength().AngleOfShearing(); },
      [this, s](const Angle& phi) { SetPeakStrengthAngle(s, phi); });
  AddQuantityRow(
      strength_, SoilsText(5048), [s] { return s->PeakDrainedStrength().Cohesion(); },
      [this, s](const Stress& c) { SetPeakStrengthCohesion(s, c); });
  CategoryRow* critical = AddSubCategoryRow(strength_, SoilsText(5025), 34);
  AddQuantityRow(
      critical, SoilsText(5046), [s] { return s->CriticalDrainedStrength().AngleOfShearing(); },
      [this, s](const Angle& phi) { SetCriticalStrengthAngle(s, phi); });
  AddQuantityRow(
      critical, SoilsText(5048), [s] { return s->CriticalDrainedStrength().Cohesion(); },
      [this, s](const Stress& c) { SetCriticalStrengthCohesion(s, c); });
  // The critical state rows start folded away under the peak ones; they are filled all the same
  // and can be edited once opened.
  Grid().CollapseRow(critical);
}

namespace {

// The fifteen stiffness rows of one strain level. The undrained section shows the same stiffness as
// the drained one, with Poisson's ratio fixed at one half and Young's moduli derived from it.
class StiffnessSection {
 public:
  StiffnessSection(Inspector& inspector, Soil* soil, unsigned level)
      : inspector_(inspector), soil_(soil), level_(level) {}

  // Builds the section under parent. A null undrained gives the drained rows; otherwise it must be
  // the same soil as soil_, seen as a CohesiveSoil, because only that type has the undrained
  // setters.
  void Add(GridRow* parent, const std::string& caption, CohesiveSoil* undrained) {
    // Local copies for the callbacks to capture. The StiffnessSection is a temporary that is gone
    // once Add returns, so a callback that captured this would later read a dead object.
    Soil* s = soil_;
    const unsigned L = level_;
    // Asks the soil for its stiffness at every call and keeps no result, so the rows see the
    // current stiffness even after a setter has replaced it.
    auto stiffness = [s, L] { return s->GetStiffness(L); };
    CategoryRow* section = inspector_.AddSubCategoryRow(parent, caption, 34);
    inspector_.AddQuantityRow(
        section, EngineeringText(2632), [stiffness] { return stiffness()->ModulusReferenceDepth(); },
        [s, L](const Length& z0) { s->SetModulusReferenceDepth(z0, L); });
    inspector_.AddQuantityRow(
        section, EngineeringText(2629), [stiffness] { return stiffness()->ShearModulus(); },
        [s, L](const Stress& G) { s->SetShearModulus(G, L); }, SIUnits::MPa);
    // The gradient is derived from the increase and the depth over which it occurs. It is
    // read-only, as one value could not tell which of those two to change.
    inspector_.AddReadOnlyQuantityRow(
        section, EngineeringText(2631), [stiffness] { return Over(stiffness()->ShearModulusIncrease(), *stiffness()); },
        SIUnits::MN_per_m3);
    inspector_.AddQuantityRow(
        section, EngineeringText(2633), [stiffness] { return stiffness()->ModulusDepthIncrease(); },
        [s, L](const Length& dz) { s->SetModulusDepthIncrease(dz, L); });
    inspector_.AddQuantityRow(
        section, EngineeringText(2630), [stiffness] { return stiffness()->ShearModulusIncrease(); },
        [s, L](const Stress& dG) { s->SetShearModulusIncrease(dG, L); }, SIUnits::MPa);

    // The ratio that turns shear moduli into Young's moduli: the soil's own, or one half undrained.
    std::function<Scalar()> nu = [stiffness] { return stiffness()->PoissonsRatio(); };
    // Declared ahead of the branches because the anisotropy rows below use them too. Both branches
    // must assign them: calling an empty std::function throws std::bad_function_call.
    std::function<Stress()> E, dE;
    if (undrained) {
      nu = [] { return undrained_ratio; };
      inspector_.AddReadOnlyQuantityRow(section, EngineeringText(2637), nu);
      // By the elastic relation E = 2G(1 + nu), a shear modulus of 20 MPa gives an undrained
      // Young's modulus of 60 MPa.
      E = [stiffness] { return Stiffness::GtoE(stiffness()->ShearModulus(), undrained_ratio); };
      dE = [stiffness] { return Stiffness::GtoE(stiffness()->ShearModulusIncrease(), undrained_ratio); };
      inspector_.AddQuantityRow(
          section, EngineeringText(2634), E,
          [undrained, L](const Stress& Eu) { undrained->SetUndrainedYoungsModulus(Eu, L); }, SIUnits::MPa);
      // dE is copied into this callback, so it must have been assigned by now; a later assignment
      // would not reach the copy.
      inspector_.AddReadOnlyQuantityRow(
          section, EngineeringText(2636), [stiffness, dE] { return Over(dE(), *stiffness()); }, SIUnits::MN_per_m3);
      inspector_.AddQuantityRow(
          section, EngineeringText(2635), dE,
          [undrained, L](const Stress& dEu) { undrained->SetUndrainedYoungsModulusIncrease(dEu, L); }, SIUnits::MPa);
    } else {
      inspector_.AddQuantityRow(section, EngineeringText(2637), nu,
                                [s, L](const Scalar& ratio) { s->SetPoissonsRatio(ratio, L); });
      // The ratio is read at each call, so a changed Poisson's ratio shows at once in the Young's
      // moduli. With G = 20 MPa and a ratio of 0.25, E is 50 MPa.
      E = [stiffness] { return Stiffness::GtoE(stiffness()->ShearModulus(), stiffness()->PoissonsRatio()); };
      dE = [stiffness] { return Stiffness::GtoE(stiffness()->ShearModulusIncrease(), stiffness()->PoissonsRatio()); };
      inspector_.AddQuantityRow(
          section, EngineeringText(2634), E, [s, L](const Stress& value) { s->SetYoungsModulus(value, L); },
          SIUnits::MPa);
      inspector_.AddReadOnlyQuantityRow(
          section, EngineeringText(2636), [stiffness, dE] { return Over(dE(), *stiffness()); }, SIUnits::MN_per_m3);
      inspector_.AddQuantityRow(
          section, EngineeringText(2635), dE, [s, L](const Stress& value) { s->SetYoungsModulusIncrease(value, L); },
          SIUnits::MPa);
    }
    // A level for which the soil has no stiffness yet starts folded; its rows still exist so that
    // values can be entered.
    if (!s->HasStiffness(L)) inspector_.Grid().CollapseRow(section);

    CategoryRow* anisotropy = inspector_.AddSubCategoryRow(section, EngineeringText(2578), 34);
    // The anisotropy rows multiply the moduli and gradients above by this one factor: G = 20 MPa
    // with a factor of 1.5 shows 30 MPa. Only the factor itself can be edited.
    auto n = [stiffness] { return stiffness()->Anisotropy(); };
    inspector_.AddQuantityRow(anisotropy, EngineeringText(2638), n,
                              [s, L](const Scalar& value) { s->SetAnisotropy(value, L); });
    inspector_.AddReadOnlyQuantityRow(
        anisotropy, EngineeringText(2653), [stiffness, n] { return Times(stiffness()->ShearModulus(), n()); },
        SIUnits::MPa);
    // Over refuses a zero depth before the multiplication takes place, so this row is unavailable
    // under the same condition as the plain gradient.
    inspector_.AddReadOnlyQuantityRow(
        anisotropy, EngineeringText(2654),
        [stiffness, n] { return Times(Over(stiffness()->ShearModulusIncrease(), *stiffness()), n()); },
        SIUnits::MN_per_m3);
    inspector_.AddReadOnlyQuantityRow(
        anisotropy, EngineeringText(2655), [E, n] { return Times(E(), n()); }, SIUnits::MPa);
    inspector_.AddReadOnlyQuantityRow(
        anisotropy, EngineeringText(2656), [stiffness, dE, n] { return Times(Over(dE(), *stiffness()), n()); },
        SIUnits::MN_per_m3);
    // HasStiffness is tested first, so the stiffness is dereferenced only where there is one. A
    // factor that changes nothing is folded away.
    if (s->HasStiffness(L) && s->GetStiffness(L)->IsIsotropic()) inspector_.Grid().CollapseRow(anisotropy);
  }

 private:
  Inspector& inspector_;
  Soil* soil_;
  unsigned level_;
};

}  // namespace

void SoilInspector::AddStiffnessRows(Soil& soil, const std::string& caption, unsigned level) {
  // The null pointer selects the drained rows, with an editable Poisson's ratio.
  StiffnessSection(*this, &soil, level).Add(stiffness_, caption, nullptr);
}

// Extends the common soil rows for cohesive soils. The two undrained categories are made here and
// not in the constructor, so granular soils and rocks do not show them; they must be made before
// the three calls at the end that fill them.
int SoilInspector::AddCohesiveSoilRows(CohesiveSoil& soil) {
  const int result = AddSoilRows(soil);
  undrained_strength_ = AddCategoryRow(stiffness_, SoilsText(5054), 33);
  undrained_stiffness_ = AddCategoryRow(undrained_strength_, SoilsText(5053), 34);
  Soil* s = &soil;
  AddCheckRow(
      classification_, SoilsText(5027), [s] { return s->ClassificationFlag(); },
      [s](bool on) { s->SetClassificationFlag(on); });
  AddUndrainedStrengthRows(soil);
  AddUndrainedStiffnessRows(soil, SoilsText(5051), 0);
  AddUndrainedStiffnessRows(soil, SoilsText(5050), 1);
  return result;
}

// Describes the undrained strength by a minimum, a maximum, the increase between depths and the
// depths themselves. Each row has its own setter, and keeping the values consistent with one
// another is left to the soil.
void SoilInspector::AddUndrainedStrengthRows(CohesiveSoil& soil) {
  CohesiveSoil* s = &soil;
  GridRow* parent = undrained_strength_;
  AddQuantityRow(
      parent, SoilsText(5063), [s] { return s->MinimumUndrainedStrength(); },
      [s](const Stress& cu) { s->SetMinimumUndrainedStrength(cu); });
  AddQuantityRow(
      parent, SoilsText(5065), [s] { return s->UndrainedStrengthIncrease(); },
      [s](const Stress& dcu) { s->SetUndrainedStrengthIncrease(dcu); });
  AddQuantityRow(
      parent, SoilsText(5064), [s] { return s->MaximumUndrainedStrength(); },
      [s](const Stress& cu) { s->SetMaximumUndrainedStrength(cu); });
  AddQuantityRow(
      parent, SoilsText(5066), [s] { return s->DepthOfMinimumUndrainedStrength(); },
      [s](const Length& z) { s->SetDepthOfMinimumUndrainedStrength(z); });
  AddQuantityRow(
      parent, SoilsText(5068), [s] { return s->UndrainedStrengthIncreaseDistance(); },
      [s](const Length& dz) { s->SetUndrainedStrengthIncreaseDistance(dz); });
  AddQuantityRow(
      parent, SoilsText(5067), [s] { return s->DepthOfMaximumUndrainedStrength(); },
      [s](const Length& z) { s->SetDepthOfMaximumUndrainedStrength(z); });
  AddQuantityRow(
      parent, SoilsText(5070), [s] { return s->UndrainedHalfStrain(); },
      [s](const Scalar& e50) { s->SetUndrainedHalfStrain(e50); });
}

void SoilInspector::AddUndrainedStiffnessRows(CohesiveSoil& soil, const std::string& caption, unsigned level) {
  // The soil is passed twice: as the Soil whose shear stiffness is shown, and as the CohesiveSoil
  // that receives edits of the undrained Young's moduli.
  StiffnessSection(*this, &soil, level).Add(undrained_stiffness_, caption, &soil);
}

// Replaces the angle and keeps the cohesion. A soil without a peak strength starts from zero
// cohesion, so entering 30 degrees gives the pair (30 degrees, 0), and 5 kPa entered afterwards
// gives (30 degrees, 5 kPa).
void SoilInspector::SetPeakStrengthAngle(Soil* soil, const Angle& angle) {
  Stress cohesion(0.0);
  if (soil->HasPeakDrainedStrength()) cohesion = soil->PeakDrainedStrength().Cohesion();
  soil->SetPeakDrainedStrength(DrainedStrength(angle, cohesion));
}

// The angle is taken from the soil's present peak strength. There is no default for it, as there
// is for the cohesion, so the angle is the part to enter first.
void SoilInspector::SetPeakStrengthCohesion(Soil* soil, const Stress& cohesion) {
  soil->SetPeakDrainedStrength(DrainedStrength(soil->PeakDrainedStrength().AngleOfShearing(), cohesion));
}

// Works as for the peak strength but on the critical state pair, leaving the peak values alone;
// the cohesion is again zero until one has been set.
void SoilInspector::SetCriticalStrengthAngle(Soil* soil, const Angle& angle) {
  Stress cohesion(0.0);
  if (soil->HasCriticalDrainedStrength()) cohesion = soil->CriticalDrainedStrength().Cohesion();
  soil->SetCriticalDrainedStrength(DrainedStrength(angle, cohesion));
}

// Takes the angle from the critical state strength, never from the peak one, so the two pairs stay
// independent.
void SoilInspector::SetCriticalStrengthCohesion(Soil* soil, const Stress& cohesion) {
  soil->SetCriticalDrainedStrength(DrainedStrength(soil->CriticalDrainedStrength().AngleOfShearing(), cohesion));
}

}  // namespace Morrowfell
