/*
 * Fills the grid for a design standard: descriptions, the design situation, partial factors on
 * actions and materials, and the choices or factors that a particular standard adds. Every Visit
 * overload goes through InspectDesignStandard before adding rows of its own, and hands back the
 * result of InspectItem unchanged. The rows hold closures, not values, and those that need a
 * situation read the shared SelectedSituation when they run, so picking another situation changes
 * what they return. The standard must outlive its rows, because the closures keep a plain pointer
 * to it.
 */
#include <inspectors/DesignStandardInspector.h>

#include <actions/ActionsDLL.h>
#include <actions/Variability.h>
#include <engineering/EngineeringDLL.h>
#include <standards/EN1997.h>
#include <standards/ENV1997.h>
#include <standards/OtherStandards.h>
#include <standards/StandardsDLL.h>
#include <standards/WorkingStressStandards.h>

#include <any>
#include <sstream>
#include <vector>

namespace Morrowfell {

namespace {

// Each module has its own text numbers, so an id must go to the right helper: 6017 belongs to
// ActionsText and 9140 to StandardsText.
std::string StandardsText(int id) { return StandardsDLL::Instance().LoadString(id); }
std::string ActionsText(int id) { return ActionsDLL::Instance().LoadString(id); }

// Consecutive standards texts, first to last.
std::vector<std::string> Texts(int first, int last) {
  std::vector<std::string> texts;
  // Both ends are included, so Texts(9085, 9088) gives four entries; a first id above the last
  // gives an empty list.
  for (int id = first; id <= last; ++id) texts.push_back(StandardsText(id));
  return texts;
}

// The piles whose factors the working-stress standard shows.
constexpr PileType shown_pile = PileType(1);

using Scalar = Quantity<0, 0, 0>;

}  // namespace

// The texts must be numbered in the order of the persistence values, starting at 2605: a
// persistence of 2 loads text 2607.
std::string GetSituationName(const Situation& situation) {
  return EngineeringDLL::Instance().LoadString(2605 + situation.GetPersistence());
}

// Finds the situation by comparing displayed texts, so the name must match exactly what
// GetSituationName returns. The first match wins, and the argument is left untouched when nothing
// matches and the error is thrown.
void SetSituationByName(Situation& situation, const std::string& name) {
  // The end value is only a stop mark and is never compared, as in the loop that builds the choice
  // list.
  for (Situation s(Situation::persistent); s != Situation(Situation::end); ++s) {
    if (GetSituationName(s) == name) {
      situation = s;
      return;
    }
  }
  throw Situation::UnknownSituationError(name);
}

std::string DescriptiveNumberText(const DesignStandard* standard) {
  std::ostringstream text;
  text << standard->DescriptiveNumber();
  return text.str();
}

// The situation is a function-local static, created as persistent on first use and shared by every
// inspector in the process. A choice made while showing one standard therefore still holds when
// the next one is shown.
Situation& DesignStandardInspector::SelectedSituation() {
  static Situation selected(Situation::persistent);
  return selected;
}

DesignStandardInspector::DesignStandardInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  // The captions stand in the order in which the categories are added, not in numeric order: 9169
  // comes before 9130.
  const int captions[7] = {9037, 9064, 9117, 9139, 9169, 9130, 9148};
  GridRow* after = GeneralCategory();
  // Each new category becomes the anchor for the next one, starting from the general category, and
  // is also stored for later use.
  for (int i = 0; i < 7; ++i) after = categories_[i] = AddCategoryRow(after, StandardsText(captions[i]), 37);
  // Index 1 is missing from the list, so the second category is the one not collapsed.
  for (int i : {0, 2, 3, 4, 5, 6}) Grid().CollapseRow(categories_[i]);
}

DesignStandardInspector::~DesignStandardInspector() = default;

int DesignStandardInspector::InspectDesignStandard(DesignStandard& standard) {
  const int result = InspectItem(standard);
  // The closures capture this pointer because capturing the reference by value would copy the
  // whole standard, and the rows would then show the copy instead of the live object.
  DesignStandard* s = &standard;
  AddReadOnlyTextRow(Category(1), StandardsText(9024), [s] { return s->DescriptiveText1(); });
  AddReadOnlyTextRow(Category(1), StandardsText(9040), [s] { return s->DescriptiveText2(); });
  AddReadOnlyTextRow(Category(1), StandardsText(9041), [s] { return DescriptiveNumberText(s); });
  std::vector<std::string> situations;
  for (Situation it(Situation::persistent); it != Situation(Situation::end); ++it) {
    situations.push_back(GetSituationName(it));
  }
  // Neither closure captures anything: the row reads and writes the shared situation, not a
  // property of this standard.
  AddChoiceRow(
      Category(2), EngineeringDLL::Instance().LoadString(2604), situations,
      [] { return GetSituationName(SelectedSituation()); },
      [](const std::string& name) { SetSituationByName(SelectedSituation(), name); });
  AddActionFactorRows(standard);
  AddMaterialFactorRows(standard);
  return result;
}

// Both groups come from one builder; the pointer to member selects which factor function its rows
// will call, so the two functions must share the ActionFactor signature.
void DesignStandardInspector::AddActionFactorRows(DesignStandard& standard) {
  AddPartialFactorRows(standard, &DesignStandard::FactorOnStructuralAction, ActionsText(6003));
  AddPartialFactorRows(standard, &DesignStandard::FactorOnGeotechnicalAction, ActionsText(6004));
}

void DesignStandardInspector::AddPartialFactorRows(DesignStandard& standard, ActionFactor factor,
                                                   const std::string& caption) {
  const DesignStandard* s = &standard;
  // An empty value for the last argument of the factor function; each closure carries its own
  // copy, so nothing refers to this local after the method returns.
  const std::any none;
  // The situation is read at each showing; the variability, the side and the extra are fixed.
  auto row = [s, factor, none](Variability::OptionType option, bool favourable) {
    // The outer lambda only fixes the option and the side, and returns the closure that the row
    // keeps. For example, row(OptionType(1), false) computes nothing yet; the factor is fetched
    // when the returned closure is called.
    return [s, factor, none, option, favourable] {
      return (s->*factor)(SelectedSituation(), Variability(option), favourable, none);
    };
  };
  CategoryRow* group = AddSubCategoryRow(Category(3), caption, 37);
  CategoryRow* unfavourable = AddSubCategoryRow(group, ActionsText(6024), 37);
  AddReadOnlyQuantityRow(unfavourable, ActionsText(6017), row(Variability::OptionType(0), false));
  AddReadOnlyQuantityRow(unfavourable, ActionsText(6018), row(Variability::OptionType(1), false));
  CategoryRow* favourable = AddSubCategoryRow(group, ActionsText(6025), 37);
  // The favourable side has a row for option 0 only, so each caption yields three factor rows: two
  // unfavourable and one favourable.
  AddReadOnlyQuantityRow(favourable, ActionsText(6017), row(Variability::OptionType(0), true));
}

// These factors depend only on the situation, so plain closures are enough and no argument has to
// be bound in advance, unlike the action factors.
void DesignStandardInspector::AddMaterialFactorRows(DesignStandard& standard) {
  const DesignStandard* s = &standard;
  AddReadOnlyQuantityRow(Category(4), StandardsText(9140), [s] { return s->FactorOnShearing(SelectedSituation()); });
  AddReadOnlyQuantityRow(Category(4), StandardsText(9141), [s] { return s->FactorOnCohesion(SelectedSituation()); });
  AddReadOnlyQuantityRow(Category(4), StandardsText(9142),
                         [s] { return s->FactorOnUndrainedStrength(SelectedSituation()); });
  AddReadOnlyQuantityRow(Category(4), StandardsText(9143),
                         [s] { return s->FourthMaterialFactor(SelectedSituation()); });
}

// This standard and the six after it add nothing to the shared rows; a separate overload is still
// needed for each type that can be visited.
int DesignStandardInspector::Visit(CP2& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(PilingHandbook& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(CIRIA104& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(Geoguide1& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(CIRIAC580& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(APIRP2A& standard) { return InspectDesignStandard(standard); }
int DesignStandardInspector::Visit(CustomWorkingStressDesignStandard& standard) {
  return InspectDesignStandard(standard);
}

int DesignStandardInspector::Visit(ENV1997& standard) {
  const int result = InspectDesignStandard(standard);
  ENV1997* s = &standard;
  AddChoiceRow(
      GeneralCategory(), StandardsText(9068), Texts(9085, 9088), [s] { return s->DesignCaseName(); },
      [s](const std::string& name) { s->SetDesignCaseByName(name); });
  // Read-only here, while the row with the same text for EN1997 can be edited.
  AddReadOnlyQuantityRow(Category(7), StandardsText(9159), [s] { return s->ResistanceModelFactor(); });
  return result;
}

int DesignStandardInspector::Visit(BS8002& standard) {
  const int result = InspectDesignStandard(standard);
  BS8002* s = &standard;
  AddChoiceRow(
      GeneralCategory(), StandardsText(9080), Texts(9080, 9082), [s] { return s->DesignCaseName(); },
      [s](const std::string& name) { s->SetDesignCaseByName(name); });
  return result;
}

// Adds three editable resistance factors. The getters ask for the factor under the selected
// situation and for shown_pile, whereas the setters pass on the factor alone.
int DesignStandardInspector::Visit(BS8004& standard) {
  const int result = InspectDesignStandard(standard);
  BS8004* s = &standard;
  const std::any none;
  AddQuantityRow(
      Category(7), StandardsText(9152),
      [s, none] { return s->FactorOnBaseResistance(SelectedSituation(), shown_pile, true, none); },
      [s](const Scalar& factor) { s->SetFactorOnBaseResistance(factor); });
  AddQuantityRow(
      Category(7), StandardsText(9153),
      [s, none] { return s->FactorOnShaftResistance(SelectedSituation(), shown_pile, false, true, none); },
      [s](const Scalar& factor) { s->SetFactorOnShaftResistance(factor); });
  AddQuantityRow(
      Category(7), StandardsText(9155),
      [s, none] { return s->FactorOnTotalResistance(SelectedSituation(), shown_pile, true, none); },
      [s](const Scalar& factor) { s->SetFactorOnTotalResistance(factor); });
  return result;
}

// The limit state, design approach and combination rows go into the category that already holds
// the situation row, offering six, four and three texts in turn. BSEN1997 and ISEN1997 reuse this
// method, so a row added here appears for them too.
int DesignStandardInspector::Visit(EN1997& standard) {
  const int result = InspectDesignStandard(standard);
  EN1997* s = &standard;
  AddChoiceRow(
      Category(2), StandardsText(9064), Texts(9092, 9097), [s] { return s->LimitStateName(); },
      [s](const std::string& name) { s->SetLimitStateByName(name); });
  AddChoiceRow(
      Category(2), StandardsText(9100), Texts(9101, 9104), [s] { return s->DesignApproachName(); },
      [s](const std::string& name) { s->SetDesignApproachByName(name); });
  AddChoiceRow(
      Category(2), StandardsText(9108), Texts(9109, 9111), [s] { return s->CombinationName(); },
      [s](const std::string& name) { s->SetCombinationByName(name); });
  AddQuantityRow(
      Category(7), StandardsText(9159), [s] { return s->ResistanceModelFactor(); },
      [s](const Scalar& factor) { s->SetResistanceModelFactor(factor); });
  return result;
}

int DesignStandardInspector::Visit(BSEN1997& standard) {
  // Calling Visit(standard) directly would pick this same overload and recurse without end.
  // Through the base reference only the EN1997 overload is visible, so the call builds the EN1997
  // rows first.
  Visitor<EN1997, int>& en = *this;
  const int result = en.Visit(standard);
  BSEN1997* s = &standard;
  AddChoiceRow(
      Category(7), StandardsText(9112), Texts(9113, 9115), [s] { return s->PileTestingName(); },
      [s](const std::string& name) { s->SetPileTestingByName(name); });
  return result;
}

int DesignStandardInspector::Visit(ISEN1997& standard) {
  // The base reference is needed for the same reason as in the BSEN1997 overload, although no rows
  // are added afterwards.
  Visitor<EN1997, int>& en = *this;
  return en.Visit(standard);
}

int DesignStandardInspector::Visit(CustomEN1997& standard) {
  // Starts from the shared rows rather than the EN1997 overload, so there are no limit state,
  // design approach or combination choices here. The editable factors below are read without a
  // situation, unlike the read-only ones added by this call.
  const int result = InspectDesignStandard(standard);
  CustomEN1997* s = &standard;
  AddQuantityRow(
      Category(3), ActionsText(6017), [s] { return s->FactorOnUnfavourablePermanentAction(); },
      [s](const Scalar& f) { s->SetFactorOnUnfavourablePermanentAction(f); });
  AddQuantityRow(
      Category(3), ActionsText(6018), [s] { return s->FactorOnUnfavourableVariableAction(); },
      [s](const Scalar& f) { s->SetFactorOnUnfavourableVariableAction(f); });
  AddQuantityRow(
      Category(4), StandardsText(9140), [s] { return s->FactorOnShearing(); },
      [s](const Scalar& f) { s->SetFactorOnShearing(f); });
  AddQuantityRow(
      Category(4), StandardsText(9141), [s] { return s->FactorOnCohesion(); },
      [s](const Scalar& f) { s->SetFactorOnCohesion(f); });
  AddQuantityRow(
      Category(4), StandardsText(9142), [s] { return s->FactorOnUndrainedStrength(); },
      [s](const Scalar& f) { s->SetFactorOnUndrainedStrength(f); });
  AddQuantityRow(
      Category(7), StandardsText(9149), [s] { return s->FactorOnBearingResistance(); },
      [s](const Scalar& f) { s->SetFactorOnBearingResistance(f); });
  AddQuantityRow(
      Category(7), StandardsText(9150), [s] { return s->FactorOnSlidingResistance(); },
      [s](const Scalar& f) { s->SetFactorOnSlidingResistance(f); });
  return result;
}

}  // namespace Morrowfell
