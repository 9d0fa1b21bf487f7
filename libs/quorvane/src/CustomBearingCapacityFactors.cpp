#include <quorvane/CustomBearingCapacityFactors.h>

#include "Texts.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell {

CustomBearingCapacityFactors::CustomBearingCapacityFactors(const std::string& name, const std::string& notes)
    : BearingCapacityFactors(name, notes), nq_(18.40), nc_(30.14), ny_(20.09) {}

CustomBearingCapacityFactors::CustomBearingCapacityFactors(const CustomBearingCapacityFactors& other)
    : BearingCapacityFactors(other), nq_(other.nq_), nc_(other.nc_), ny_(other.ny_) {}

void CustomBearingCapacityFactors::Swap(CustomBearingCapacityFactors& other) {
    BearingCapacityFactors::Swap(other);
    std::swap(nq_, other.nq_);
    std::swap(nc_, other.nc_);
    std::swap(ny_, other.ny_);
}

CustomBearingCapacityFactors& CustomBearingCapacityFactors::operator=(const CustomBearingCapacityFactors& other) {
    if (this != &other) {
        CustomBearingCapacityFactors copy(other);
        Swap(copy);
    }
    return *this;
}

CustomBearingCapacityFactors::~CustomBearingCapacityFactors() = default;

CustomBearingCapacityFactors* CustomBearingCapacityFactors::Clone() const {
    return new CustomBearingCapacityFactors(*this);
}

void CustomBearingCapacityFactors::Copy(const Item& other) {
    *this = dynamic_cast<const CustomBearingCapacityFactors&>(other);
}

int CustomBearingCapacityFactors::Accept(BaseVisitor& visitor) {
    return DispatchAccept<CustomBearingCapacityFactors, BearingCapacityFactors, Algorithm>(visitor, *this);
}

int CustomBearingCapacityFactors::Accept(BaseVisitor& visitor) const {
    return DispatchAccept<const CustomBearingCapacityFactors, const BearingCapacityFactors, const Algorithm>(visitor,
                                                                                                             *this);
}

std::string CustomBearingCapacityFactors::Type() const { return QuorvaneDLL::Instance().LoadString(11509); }

BitmapResource CustomBearingCapacityFactors::TypeImage(bool large) const {
    return BitmapResource(11509, QuorvaneDLL::Instance(), large);
}

std::string CustomBearingCapacityFactors::Description() const { return QuorvaneDLL::Instance().LoadString(11587); }

// The same constants for every angle.
Algorithm::Scalar CustomBearingCapacityFactors::Nq(const Angle& /*phi*/) const { return nq_; }

Algorithm::Scalar CustomBearingCapacityFactors::Nc(const Angle& /*phi*/) const { return nc_; }

Algorithm::Scalar CustomBearingCapacityFactors::Ny(const Angle& /*phi*/) const { return ny_; }

bool CustomBearingCapacityFactors::IsValidNq(const Scalar& nq) const {
    return nq >= Scalar(1.0) && nq <= Scalar(1000.0);
}

bool CustomBearingCapacityFactors::IsValidNc(const Scalar& nc) const {
    return nc > Scalar(0.0) && nc <= Scalar(1000.0);
}

bool CustomBearingCapacityFactors::IsValidNy(const Scalar& ny) const {
    return ny >= Scalar(0.0) && ny <= Scalar(2000.0);
}

void CustomBearingCapacityFactors::SetNq(const Scalar& nq) {
    if (!IsValidNq(nq)) {
        const QuorvaneDLL& texts = QuorvaneDLL::Instance();
        ThrowOutOfRange(texts.LoadString(QuorvaneTexts::range), texts.LoadString(QuorvaneTexts::nq_caption),
                        nq.InBaseUnits(), Scalar(1.0), Scalar(1000.0));
    }
    nq_ = nq.InBaseUnits();
}

void CustomBearingCapacityFactors::SetNc(const Scalar& nc) {
    if (!IsValidNc(nc)) {
        const QuorvaneDLL& texts = QuorvaneDLL::Instance();
        ThrowOutOfRange(texts.LoadString(QuorvaneTexts::exclusive_range), texts.LoadString(QuorvaneTexts::nc_caption),
                        nc.InBaseUnits(), Scalar(0.0), Scalar(1000.0));
    }
    nc_ = nc.InBaseUnits();
}

void CustomBearingCapacityFactors::SetNy(const Scalar& ny) {
    if (!IsValidNy(ny)) {
        const QuorvaneDLL& texts = QuorvaneDLL::Instance();
        ThrowOutOfRange(texts.LoadString(QuorvaneTexts::range), texts.LoadString(QuorvaneTexts::ny_caption),
                        ny.InBaseUnits(), Scalar(0.0), Scalar(2000.0));
    }
    ny_ = ny.InBaseUnits();
}

} // namespace Morrowfell
