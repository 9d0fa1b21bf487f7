#include <reports/QuorvaneReport.h>

#include <morrowfell/Units.h>
#include <quorvane/Quorvane.h>

namespace Morrowfell {

int QuorvaneReport::Visit(const TerzaghiBearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const MeyerhofBearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const BrinchHansenBearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const VesicBearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const BerezantzevBearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const APIRP2ABearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const Eurocode7BearingCapacityFactors& factors) { return RecordFactors(factors); }
int QuorvaneReport::Visit(const CustomBearingCapacityFactors& factors) { return RecordFactors(factors); }

int QuorvaneReport::RecordFactors(const BearingCapacityFactors& factors) {
  const Angle phi(30.0);
  BeginItem(factors);
  RecordGuarded(factors, "description", [&] { return factors.Description(); });
  RecordGuarded(factors, "nc_30", [&] { return Text(factors.Nc(phi), FundamentalUnits::unity); });
  RecordGuarded(factors, "nq_30", [&] { return Text(factors.Nq(phi), FundamentalUnits::unity); });
  RecordGuarded(factors, "ny_30", [&] { return Text(factors.Ny(phi), FundamentalUnits::unity); });
  return 1;
}

}  // namespace Morrowfell
