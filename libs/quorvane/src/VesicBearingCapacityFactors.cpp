/*
 * Gives pile-base factors by cavity expansion, governed by two stored parameters, K0 and the
 * rigidity index. Nq reads both of them, Nc only the rigidity index, and Nγ is 0. The setters
 * validate before storing, and the constructor goes through them too, so the formulas work with
 * values inside the limits.
 */
#include <quorvane/VesicBearingCapacityFactors.h>

#include "BearingFormulas.h"
#include "Texts.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

using namespace BearingFormulas;

VesicBearingCapacityFactors::VesicBearingCapacityFactors(const std::string& name, const std::string& notes, double k0,
                                                         double irr)
    : ItemOf(name, notes), k0_(default_k0), irr_(default_irr) {
  // A refused argument throws here, so no object with that value comes into being.
  SetK0(Scalar(k0));
  SetRigidityIndex(Scalar(irr));
}

std::string VesicBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11505); }

BitmapResource VesicBearingCapacityFactors::TypeImage(bool large) const {
  return BitmapResource(11505, QuorvaneDLL::Instance(), large);
}

std::string VesicBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11583); }

Algorithm::Scalar VesicBearingCapacityFactors::Nq(const Angle& phi) const {
  // K0 scales Nq by (1 + 2·K0)/3: at 30° and Irr = 100, K0 = 0.5 gives 51.02·2/3 = 34.02.
  return Scalar(Vesic77Nq(CheckedAngle(phi), k0_.SIValue(), irr_.SIValue()));
}

Algorithm::Scalar VesicBearingCapacityFactors::Nc(const Angle& phi) const {
  return Scalar(Vesic77Nc(CheckedAngle(phi), irr_.SIValue()));
}

Algorithm::Scalar VesicBearingCapacityFactors::Ny(const Angle& phi) const {
  CheckedAngle(phi);
  return Scalar(0.0);
}

Algorithm::Scalar VesicBearingCapacityFactors::K0() const { return k0_; }

bool VesicBearingCapacityFactors::IsValidK0(const Scalar& k0) const { return k0 > Scalar(0.0) && k0 <= Scalar(3.0); }

void VesicBearingCapacityFactors::SetK0(const Scalar& k0) {
  if (!IsValidK0(k0)) {
    const QuorvaneDLL& texts = QuorvaneDLL::Instance();
    // The limits 0 and 3 are repeated from IsValidK0 for the message, so both places must change
    // together.
    ThrowOutOfRange(texts.LoadString(QuorvaneTexts::exclusive_range), texts.LoadString(QuorvaneTexts::k0_caption),
                    k0.InBaseUnits(), Scalar(0.0), Scalar(3.0));
  }
  k0_ = k0.InBaseUnits();
}

Algorithm::Scalar VesicBearingCapacityFactors::RigidityIndex() const { return irr_; }

bool VesicBearingCapacityFactors::IsValidRigidityIndex(const Scalar& irr) const {
  // Both limits are accepted, unlike the lower one of K0.
  return irr >= Scalar(1.0) && irr <= Scalar(1000.0);
}

void VesicBearingCapacityFactors::SetRigidityIndex(const Scalar& irr) {
  if (!IsValidRigidityIndex(irr)) {
    const QuorvaneDLL& texts = QuorvaneDLL::Instance();
    ThrowOutOfRange(texts.LoadString(QuorvaneTexts::range), texts.LoadString(QuorvaneTexts::irr_caption),
                    irr.InBaseUnits(), Scalar(1.0), Scalar(1000.0));
  }
  irr_ = irr.InBaseUnits();
}

}  // namespace Morrowfell
