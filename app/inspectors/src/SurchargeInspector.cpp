/*
 * Fills a property grid with the rows of surcharges, from uniform loads to lines, strips, points
 * and areas. Each surcharge visit starts with the rows common to actions, through AddSurchargeRows
 * or a helper built on it, and then adds magnitude, widths and type-specific choices. Magnitudes
 * and loadings go under the actions category, and widths and offsets under the location category.
 * Visits to plain forces, moments and combinations add nothing and return 0.
 */
#include <inspectors/SurchargeInspector.h>

#include <actions/ActionsDLL.h>
#include <corvale/CorvaleDLL.h>
#include <engineering/EngineeringDLL.h>
#include <surcharges/AreaSurcharge.h>
#include <surcharges/LineSurcharge.h>
#include <surcharges/PointSurcharge.h>
#include <surcharges/StripSurcharge.h>
#include <surcharges/SurchargesDLL.h>
#include <surcharges/UniformSurcharges.h>

#include <charconv>

namespace Morrowfell {

namespace {

std::string EngineeringText(int id) { return EngineeringDLL::Instance().LoadString(id); }
std::string SurchargesText(int id) { return SurchargesDLL::Instance().LoadString(id); }

// Loads a run of consecutive texts with both ends included: 6540 to 6543 gives four. A first
// number above the last gives an empty list.
std::vector<std::string> SurchargesTexts(int first, int last) {
  std::vector<std::string> texts;
  for (int id = first; id <= last; ++id) texts.push_back(SurchargesText(id));
  return texts;
}

using Length = Quantity<0, 1, 0>;
using Stress = Surcharge::Stress;

std::string NoOfStoriesText(const BuildingSurcharge* surcharge) { return std::to_string(surcharge->NoOfStories()); }

}  // namespace

const std::string SurchargeInspector::type_of_loading = "Type of loading";
const std::string SurchargeInspector::no_of_stories = "No of stories";

SurchargeInspector::SurchargeInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ActionInspector(grid, document) {}

SurchargeInspector::~SurchargeInspector() = default;

int SurchargeInspector::Visit(ForceAction&) { return 0; }
int SurchargeInspector::Visit(MomentAction&) { return 0; }
int SurchargeInspector::Visit(CombinationOfActions&) { return 0; }

int SurchargeInspector::AddSurchargeRows(Surcharge& surcharge) { return AddActionRows(surcharge); }

// The magnitude is read-only because these surcharges take it from their loading, storeys or type;
// the getter is called again for each reading, so it follows a changed choice.
int SurchargeInspector::AddUniformSurchargeRows(UniformSurcharge& surcharge) {
  const int result = AddSurchargeRows(surcharge);
  UniformSurcharge* s = &surcharge;
  AddReadOnlyQuantityRow(ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); });
  return result;
}

// Shared by the perpendicular and parallel line surcharges. The magnitude is a force per length
// here, not a stress, hence the different setter type.
int SurchargeInspector::AddLineSurchargeRows(LineSurcharge& surcharge) {
  const int result = AddSurchargeRows(surcharge);
  LineSurcharge* s = &surcharge;
  AddQuantityRow(
      ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); },
      [s](const Surcharge::LineForce& q) { s->SetMagnitude(q); });
  return result;
}

int SurchargeInspector::AddStripSurchargeRows(StripSurcharge& surcharge) {
  const int result = AddSurchargeRows(surcharge);
  StripSurcharge* s = &surcharge;
  AddQuantityRow(
      ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); },
      [s](const Stress& q) { s->SetMagnitude(q); });
  AddQuantityRow(
      LocationCategory(), EngineeringText(2555), [s] { return s->Width(); }, [s](const Length& w) { s->SetWidth(w); });
  return result;
}

// Turns the chosen text into a number of storeys, and throws before the surcharge is touched if
// the text is not wholly a number.
void SurchargeInspector::SetNoOfStoriesByName(BuildingSurcharge* surcharge, const std::string& text) {
  unsigned storeys = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no sign for an unsigned value. It stops at the first
  // character that does not fit, so "3" is accepted, while "3a" leaves stop short of end and is
  // refused. A number too large for unsigned sets the error.
  const auto [stop, error] = std::from_chars(text.data(), end, storeys);
  if (text.empty() || error != std::errc() || stop != end) {
    throw Error(Corvale::CorvaleDLL::Instance().LoadString(22762)).Replace("<Value/>", text);
  }
  surcharge->SetNoOfStories(storeys);
}

int SurchargeInspector::Visit(CustomUniformSurcharge& surcharge) {
  // Starts from AddSurchargeRows and not AddUniformSurchargeRows, which would add a read-only
  // magnitude beside the editable one below.
  const int result = AddSurchargeRows(surcharge);
  CustomUniformSurcharge* s = &surcharge;
  AddQuantityRow(
      ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); },
      [s](const Stress& q) { s->SetMagnitude(q); });
  return result;
}

int SurchargeInspector::Visit(HighwaySurcharge& surcharge) {
  const int result = AddUniformSurchargeRows(surcharge);
  HighwaySurcharge* s = &surcharge;
  // The choice travels as text in both directions, so the names listed must be those that
  // LoadingName and SetLoadingByName use.
  AddChoiceRow(
      ActionsCategory(), type_of_loading, SurchargesTexts(6540, 6543), [s] { return s->LoadingName(); },
      [s](const std::string& name) { s->SetLoadingByName(name); });
  return result;
}

int SurchargeInspector::Visit(RailwaySurcharge& surcharge) {
  const int result = AddUniformSurchargeRows(surcharge);
  RailwaySurcharge* s = &surcharge;
  AddOptionRow(
      ActionsCategory(), type_of_loading, SurchargesTexts(6544, 6545), [s] { return s->LoadingName(); },
      [s](const std::string& name) { s->SetLoadingByName(name); });
  return result;
}

int SurchargeInspector::Visit(FootpathSurcharge& surcharge) { return AddUniformSurchargeRows(surcharge); }

int SurchargeInspector::Visit(BuildingSurcharge& surcharge) {
  const int result = AddUniformSurchargeRows(surcharge);
  BuildingSurcharge* s = &surcharge;
  // The options are texts while the surcharge holds a number: the getter formats it with
  // to_string, so 2 matches "2", and the setter parses it back.
  AddOptionRow(
      ActionsCategory(), no_of_stories, {"1", "2", "3", "4"}, [s] { return NoOfStoriesText(s); },
      [this, s](const std::string& text) { SetNoOfStoriesByName(s, text); });
  return result;
}

int SurchargeInspector::Visit(PerpLineSurcharge& surcharge) { return AddLineSurchargeRows(surcharge); }

int SurchargeInspector::Visit(ParaLineSurcharge& surcharge) { return AddLineSurchargeRows(surcharge); }

int SurchargeInspector::Visit(PointSurcharge& surcharge) {
  const int result = AddSurchargeRows(surcharge);
  PointSurcharge* s = &surcharge;
  AddQuantityRow(
      ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); },
      [s](const Action::Force& q) { s->SetMagnitude(q); });
  return result;
}

int SurchargeInspector::Visit(PerpStripSurcharge& surcharge) { return AddStripSurchargeRows(surcharge); }

int SurchargeInspector::Visit(ParaStripSurcharge& surcharge) { return AddStripSurchargeRows(surcharge); }

// An area has a width in each of two directions, so it has its own rows in place of the strip's
// single width.
int SurchargeInspector::Visit(AreaSurcharge& surcharge) {
  const int result = AddSurchargeRows(surcharge);
  AreaSurcharge* s = &surcharge;
  AddQuantityRow(
      ActionsCategory(), EngineeringText(2560), [s] { return s->Magnitude(); },
      [s](const Stress& q) { s->SetMagnitude(q); });
  AddQuantityRow(
      LocationCategory(), EngineeringText(2555), [s] { return s->XWidth(); },
      [s](const Length& w) { s->SetXWidth(w); });
  AddQuantityRow(
      LocationCategory(), SurchargesText(6534), [s] { return s->YWidth(); }, [s](const Length& w) { s->SetYWidth(w); });
  return result;
}

// Ramps and triangles are parallel strips: they show the strip's rows through this inspector's own visit.
int SurchargeInspector::Visit(RampSurcharge& surcharge) {
  // The cast picks the parallel strip's overload. A plain Visit(surcharge) would choose the exact
  // match, this very method, and recurse without end.
  return static_cast<Visitor<ParaStripSurcharge, int>&>(*this).Visit(surcharge);
}

int SurchargeInspector::Visit(TriangularSurcharge& surcharge) {
  // Goes to the strip's visit as the ramp does; the offset of the peak, which only the triangle
  // has, follows the strip's rows.
  const int result = static_cast<Visitor<ParaStripSurcharge, int>&>(*this).Visit(surcharge);
  TriangularSurcharge* s = &surcharge;
  AddQuantityRow(
      LocationCategory(), SurchargesText(6535), [s] { return s->PeakOffset(); },
      [s](const Length& offset) { s->SetPeakOffset(offset); });
  return result;
}

}  // namespace Morrowfell
