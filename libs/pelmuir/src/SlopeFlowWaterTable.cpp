/*
 * Keeps a flow type as a number below no_of_flows and translates between that number and its text.
 * Both setters either store a valid flow or throw with the old one kept. The texts lie in sequence
 * from first_flow, so the number doubles as an offset.
 */
#include <pelmuir/SlopeFlowWaterTable.h>

#include "Texts.h"

#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace PelmuirText;

SlopeFlowWaterTable::SlopeFlowWaterTable(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

SlopeFlowWaterTable::SlopeFlowWaterTable(const std::string& name, const Length& p1, const Length& p2, const Length& p3,
                                         const std::string& notes)
    : ItemOf(name, p1, p2, p3, notes) {}

unsigned SlopeFlowWaterTable::Flow() const { return flow_; }

bool SlopeFlowWaterTable::IsValidFlow(unsigned flow) const { return flow < no_of_flows; }

void SlopeFlowWaterTable::SetFlow(unsigned flow) {
  // The parameter hides the enumerator of the same name, hence the qualified PelmuirText::flow for
  // the caption.
  if (!IsValidFlow(flow)) throw OutOfRangeError(RangeText(PelmuirText::flow), Name(), flow, 0u, no_of_flows - 1);
  flow_ = flow;
}

std::string SlopeFlowWaterTable::FlowName() const { return Load(first_flow + static_cast<int>(flow_)); }

void SlopeFlowWaterTable::SetFlowByName(const std::string& name) {
  // "Horizontal" matches the text at first_flow + 2 and stores 2. The comparison is
  // case-sensitive.
  for (unsigned flow = 0; flow < no_of_flows; ++flow)
    if (Load(first_flow + static_cast<int>(flow)) == name) {
      flow_ = flow;
      return;
    }
  Error error(Load(not_a_flow));
  error.Replace("<Value/>", name);
  error.Replace("<Name/>", Name());
  throw error;
}

std::string SlopeFlowWaterTable::Type() const { return Load(slope_flow_water_table); }

BitmapResource SlopeFlowWaterTable::TypeImage(bool large) const {
  return BitmapResource(slope_flow_water_table_bitmap, PelmuirDLL::Instance(), large);
}

}  // namespace Morrowfell
