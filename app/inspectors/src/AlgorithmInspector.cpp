/*
 * Builds the rows for the design algorithms, from pressure limits and wall friction to bearing
 * capacity factors. Many of these algorithms are functions of inputs such as an angle or a stress,
 * so their result rows call them with values from one AlgorithmSamples object shared by the whole
 * process. Each Visit adds the common rows, then the option choice where there is one, then the
 * results and the sample rows. Editing a result calls a setter of the algorithm, while editing a
 * sample changes only the shared input.
 */
#include <inspectors/AlgorithmInspector.h>

#include <algorithms/AlgorithmsDLL.h>
#include <algorithms/AlphaAlgorithm.h>
#include <algorithms/BetaAlgorithm.h>
#include <algorithms/LateralEarthPressureCoefficient.h>
#include <algorithms/MinimumActivePressure.h>
#include <algorithms/MinimumSurcharge.h>
#include <algorithms/PassivePressureMethod.h>
#include <algorithms/Scour.h>
#include <algorithms/Shrinkage.h>
#include <algorithms/SoftenedFormation.h>
#include <algorithms/StressLimit.h>
#include <algorithms/TensionCrack.h>
#include <algorithms/UnplannedExcavation.h>
#include <algorithms/WallAdhesion.h>
#include <algorithms/WallFriction.h>
#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>
#include <quorvane/BearingCapacityAlgorithm.h>
#include <quorvane/QuorvaneDLL.h>
#include <soils/Sand.h>
#include <soils/SoilsDLL.h>
#include <tavui/TavUIDLL.h>

#include <memory>

namespace Morrowfell {

namespace {

std::string AlgorithmsText(int id) { return AlgorithmsDLL::Instance().LoadString(id); }
std::string QuorvaneText(int id) { return QuorvaneDLL::Instance().LoadString(id); }
std::string SoilsText(int id) { return SoilsDLL::Instance().LoadString(id); }
std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }

using Scalar = Quantity<0, 0, 0>;
using Length = Quantity<0, 1, 0>;
using Stress = Quantity<1, -1, -2>;
using Weight = Quantity<1, -2, -2>;

}  // namespace

// Stresses are written in kPa and multiplied by the SI value of that unit, so 50 kPa is held as
// 50000 Pa. The other samples go in as bare numbers.
AlgorithmSamples::AlgorithmSamples()
    : shrinkage_input(0.2),
      stress1(50.0 * SIUnits::kPa.SIValue()),
      angle(30),
      stress2(10.0 * SIUnits::kPa.SIValue()),
      stress3(100.0 * SIUnits::kPa.SIValue()),
      alpha_input(50.0),
      breadth(1.0),
      length(100.0),
      depth(1.0),
      beta_input(0.4) {}

// The object is created on the first call and lives until the program ends. Closures may therefore
// keep references to it after Visit has returned, and a sample edited for one algorithm keeps its
// value when the next one is shown.
AlgorithmSamples& AlgorithmSamples::Shared() {
  static AlgorithmSamples samples;
  return samples;
}

AlgorithmInspector::AlgorithmInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  algorithm_ = AddCategoryRow(GeneralCategory(), AlgorithmsText(4000), 28);
  // The sample category is anchored on algorithm_, so algorithm_ has to be set first. Both exist
  // for every algorithm, and the sample category stays empty where a Visit adds no sample row.
  sample_ = AddCategoryRow(algorithm_, TavUIDLL::Instance().LoadString(10032), 4);
}

AlgorithmInspector::~AlgorithmInspector() = default;

int AlgorithmInspector::InspectAlgorithm(Algorithm& algorithm) {
  const int result = InspectItem(algorithm);
  Algorithm* a = &algorithm;
  // The closure asks for the description at each read and does not keep a copy of the text.
  AddReadOnlyMemoRow(GeneralCategory(), AlgorithmsText(4002), [a] { return a->Description(); });
  return result;
}

OptionAlgorithmInspector::OptionAlgorithmInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : AlgorithmInspector(grid, document) {}

OptionAlgorithmInspector::~OptionAlgorithmInspector() = default;

int OptionAlgorithmInspector::InspectOptionAlgorithm(OptionAlgorithm& algorithm) {
  const int result = InspectAlgorithm(algorithm);
  OptionAlgorithm* a = &algorithm;
  // The list of names is taken once, when the row is built, but the current name is read afresh.
  // Both directions go by name, so no option number is stored here.
  AddChoiceRow(
      AlgorithmCategory(), AlgorithmsText(4004), algorithm.OptionNames(), [a] { return a->OptionName(); },
      [a](const std::string& name) { a->SetOptionByName(name); });
  return result;
}

// The row keeps a pointer to the sample, so pass a member of the shared samples and never a local
// variable. The quantity type of the row is deduced from the sample. As the template is defined in
// this source file, a call from another one would need an explicit instantiation.
template <class Q>
void OptionAlgorithmInspector::AddSampleRow(const std::string& caption, Q& sample) {
  Q* s = &sample;
  AddQuantityRow(
      SampleCategory(), caption, [s] { return *s; }, [s](const Q& value) { *s = value; });
}

int OptionAlgorithmInspector::Visit(MinimumActivePressure& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  MinimumActivePressure* a = &algorithm;
  // The gradient depends on no sample, so it is read and set on the algorithm directly.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4013), [a] { return a->Gradient(); },
      [a](const Weight& gradient) { a->SetGradient(gradient); });
  return result;
}

// These five call InspectAlgorithm and not InspectOptionAlgorithm, so they show the common rows
// and the description but no option choice.
int OptionAlgorithmInspector::Visit(MinimumSurcharge& algorithm) { return InspectAlgorithm(algorithm); }
int OptionAlgorithmInspector::Visit(UnplannedExcavation& algorithm) { return InspectAlgorithm(algorithm); }
int OptionAlgorithmInspector::Visit(SoftenedFormation& algorithm) { return InspectAlgorithm(algorithm); }
int OptionAlgorithmInspector::Visit(TensionCrack& algorithm) { return InspectAlgorithm(algorithm); }
int OptionAlgorithmInspector::Visit(PassivePressureMethod& algorithm) { return InspectAlgorithm(algorithm); }

int OptionAlgorithmInspector::Visit(Scour& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  Scour* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // Both depths are worked out from the same sample depth, 1.0 at the start. A typed value goes to
  // the algorithm as its custom depth and leaves the sample as it was. The captured reference
  // leads to the static object, so it stays valid after this method returns.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4069), [a, &samples] { return a->GlobalDepth(samples.depth); },
      [a](const Length& depth) { a->SetCustomGlobalDepth(depth); });
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4070), [a, &samples] { return a->LocalDepth(samples.depth); },
      [a](const Length& depth) { a->SetCustomLocalDepth(depth); });
  AddSampleRow(EngineeringText(2573), samples.depth);
  return result;
}

int OptionAlgorithmInspector::Visit(Shrinkage& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  Shrinkage* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // The getter calls the algorithm as a function of the sample, which starts at 0.2, so a changed
  // sample gives a new result at the next read.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4163), [a, &samples] { return (*a)(samples.shrinkage_input); },
      [a](const Length& depth) { a->SetCustomDepth(depth); });
  AddSampleRow(SoilsText(5031), samples.shrinkage_input);
  return result;
}

int OptionAlgorithmInspector::Visit(LateralEarthPressureCoefficient& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  LateralEarthPressureCoefficient* a = &algorithm;
  // Kc and Kt take no argument, so this algorithm needs no sample rows.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4108), [a] { return a->Kc(); }, [a](const Scalar& k) { a->SetCustomKc(k); });
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4109), [a] { return a->Kt(); }, [a](const Scalar& k) { a->SetCustomKt(k); });
  return result;
}

int OptionAlgorithmInspector::Visit(WallFriction& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  WallFriction* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // The result is shown for the sample angle, 30 at the start. The same sample feeds the bearing
  // capacity factors, so changing it here changes them too.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4082), [a, &samples] { return (*a)(samples.angle); },
      [a](const Angle& delta) { a->SetCustomAngleOfFriction(delta); });
  AddSampleRow(SoilsText(5046), samples.angle);
  return result;
}

int OptionAlgorithmInspector::Visit(WallAdhesion& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  WallAdhesion* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // The order of the arguments matters: stress2, 10 kPa at the start, goes first and stress3, 100
  // kPa, second. The sample rows below follow the same order.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4097), [a, &samples] { return (*a)(samples.stress2, samples.stress3); },
      [a](const Stress& adhesion) { a->SetCustomAdhesion(adhesion); });
  AddSampleRow(SoilsText(5048), samples.stress2);
  AddSampleRow(EngineeringText(2624), samples.stress3);
  return result;
}

int OptionAlgorithmInspector::Visit(SkinFrictionLimit& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  SkinFrictionLimit* a = &algorithm;
  // The limit is shown for a sand of the rows' own, never added to the project.
  std::shared_ptr<const Soil> sand = std::make_shared<Sand>("");
  // The closure holds the shared pointer by value, which keeps the sand alive for as long as the
  // row can be read.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4061), [a, sand] { return (*a)(sand); },
      [a](const Stress& limit) { a->SetCustomSkinFriction(limit); });
  return result;
}

int OptionAlgorithmInspector::Visit(BearingPressureLimit& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  BearingPressureLimit* a = &algorithm;
  // This limit too is a function of a soil and not of a number, so it gets a sand of its own and
  // no sample row.
  std::shared_ptr<const Soil> sand = std::make_shared<Sand>("");
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4062), [a, sand] { return (*a)(sand); },
      [a](const Stress& limit) { a->SetCustomBearingPressure(limit); });
  return result;
}

int OptionAlgorithmInspector::Visit(AlphaAlgorithm& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  AlphaAlgorithm* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // With the starting samples the algorithm is called with 50 kPa, 100 kPa and 50. The second
  // value, stress3, is also an input of the wall adhesion, so an edit made in either place shows
  // in both.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4140),
      [a, &samples] { return (*a)(samples.stress1, samples.stress3, samples.alpha_input); },
      [a](const Scalar& alpha) { a->SetCustomAlpha(alpha); });
  AddSampleRow(SoilsText(5054), samples.stress1);
  AddSampleRow(EngineeringText(2624), samples.stress3);
  AddSampleRow(EngineeringText(2590), samples.alpha_input);
  return result;
}

int OptionAlgorithmInspector::Visit(BetaAlgorithm& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  BetaAlgorithm* a = &algorithm;
  AlgorithmSamples& samples = AlgorithmSamples::Shared();
  // The depth is the same sample that the scour rows use; beta_input is read by this algorithm
  // alone.
  AddQuantityRow(
      AlgorithmCategory(), AlgorithmsText(4152), [a, &samples] { return (*a)(samples.beta_input, samples.depth); },
      [a](const Scalar& beta) { a->SetCustomBeta(beta); });
  AddSampleRow(SoilsText(5032), samples.beta_input);
  AddSampleRow(EngineeringText(2573), samples.depth);
  return result;
}

int OptionAlgorithmInspector::Visit(BearingCapacityAlgorithm& algorithm) {
  const int result = InspectOptionAlgorithm(algorithm);
  BearingCapacityAlgorithm* a = &algorithm;
  AlgorithmSamples& s = AlgorithmSamples::Shared();
  // Each category is anchored on the one made before it, so these three calls must keep their
  // order: factors, shape, depth.
  CategoryRow* factors = AddCategoryRow(GeneralCategory(), QuorvaneText(11516), 28);
  CategoryRow* shape = AddCategoryRow(factors, QuorvaneText(11540), 28);
  CategoryRow* depth = AddCategoryRow(shape, QuorvaneText(11544), 28);
  // The three factors in this category depend on the sample angle alone and can be replaced by
  // custom values. The shape and depth factors below have no setter.
  AddQuantityRow(
      factors, QuorvaneText(11528), [a, &s] { return a->Nq(s.angle); }, [a](const Scalar& n) { a->SetCustomNq(n); });
  AddQuantityRow(
      factors, QuorvaneText(11529), [a, &s] { return a->Ny(s.angle); }, [a](const Scalar& n) { a->SetCustomNy(n); });
  AddQuantityRow(
      factors, QuorvaneText(11527), [a, &s] { return a->Nc(s.angle); }, [a](const Scalar& n) { a->SetCustomNc(n); });
  // The shape factors take breadth before length, which start at 1 and 100, a ratio of 0.01.
  AddReadOnlyQuantityRow(shape, QuorvaneText(11541), [a, &s] { return a->Sc(s.angle, s.breadth, s.length); });
  AddReadOnlyQuantityRow(shape, QuorvaneText(11542), [a, &s] { return a->Sq(s.angle, s.breadth, s.length); });
  AddReadOnlyQuantityRow(shape, QuorvaneText(11543), [a, &s] { return a->Sy(s.angle, s.breadth, s.length); });
  // Here depth comes before breadth, unlike the shape factors, where breadth is the first of the
  // two dimensions.
  AddReadOnlyQuantityRow(depth, QuorvaneText(11545), [a, &s] { return a->Dc(s.angle, s.depth, s.breadth); });
  AddReadOnlyQuantityRow(depth, QuorvaneText(11546), [a, &s] { return a->Dq(s.angle, s.depth, s.breadth); });
  AddReadOnlyQuantityRow(depth, QuorvaneText(11547), [a, &s] { return a->Dy(s.angle, s.depth, s.breadth); });
  AddSampleRow(SoilsText(5046), s.angle);
  AddSampleRow(EngineeringText(2556), s.breadth);
  AddSampleRow(EngineeringText(2554), s.length);
  return result;
}

}  // namespace Morrowfell
