/*
 * Stores geotechnical design standards under a "DesignStandards" branch and rebuilds them. The
 * EN1997 family shares WriteEN1997 and ReadEN1997, to which the derived standards add their own
 * settings. On reading, CreateItem builds a standard with provisional settings, and Visit then
 * overwrites those for which the XML has a value. The order of the setters matters in the EN1997
 * family, since one setting can change another.
 */
#include <tavml/DesignStandardXML.h>

namespace Morrowfell::XML {

namespace {

using Structure = DesignStandard::StructureType;
using LimitState = EN1997::LimitState;

// The readings the property grid shows for a working-stress standard.
const Situation persistent(Situation::persistent);
// A fixed pile type for the resistance factor queries of BS8004, which take one as an argument.
constexpr PileType editorPile = static_cast<PileType>(1);

}  // namespace

DesignStandardWriter::DesignStandardWriter(ObjectModel& model) : Writer(model) {
  SetBranch(CreateBranch(Root(), "DesignStandards"));
}

Writer* DesignStandardWriter::Create(ObjectModel& model) { return new DesignStandardWriter(model); }

// The resistance factors come from functions of situation and pile type, so they are sampled here
// for one fixed combination and stored as three plain numbers. Visit(BS8004&) hands these back
// through setters that take no such arguments.
int DesignStandardWriter::Visit(const BS8004& item) {
  BeginItem(item);
  AddQuantity("BS8004.factorOnBaseResistance", item.FactorOnBaseResistance(persistent, editorPile, true, std::any()));
  AddQuantity("BS8004.factorOnShaftResistance",
              item.FactorOnShaftResistance(persistent, editorPile, true, false, std::any()));
  AddQuantity("BS8004.factorOnTotalResistance", item.FactorOnTotalResistance(persistent, editorPile, true, std::any()));
  return 1;
}

// Nothing beyond the common item data is written, and the matching reader overload accordingly
// selects nothing.
int DesignStandardWriter::Visit(const CustomWorkingStressDesignStandard& item) {
  BeginItem(item);
  return 1;
}

int DesignStandardWriter::Visit(const ENV1997& item) {
  BeginItem(item);
  // The structure type goes out as a bare number, whereas the design case carries its name as
  // well. The reader asks for an unsigned number in both cases.
  AddValue("ENV1997.structureType", static_cast<long long>(item.GetStructureType()));
  AddOption("ENV1997.designCase", static_cast<long long>(item.GetDesignCase()), item.DesignCaseName());
  return 1;
}

// Common part for EN1997 and the standards derived from it. It begins the item itself, so callers
// do not call BeginItem, and they add their own fields afterwards.
void DesignStandardWriter::WriteEN1997(const EN1997& item) {
  BeginItem(item);
  AddValue("EN1997.structureType", static_cast<long long>(item.GetStructureType()));
  AddOption("EN1997.limitState", static_cast<long long>(item.GetLimitState()), item.LimitStateName());
  AddOption("EN1997.designApproach", item.DesignApproach(), item.DesignApproachName());
  AddOption("EN1997.combination", item.Combination(), item.CombinationName());
  // The factor in force is stored explicitly, so a value that differs from the one set by pile
  // testing survives being saved and read back.
  AddQuantity("EN1997.resistanceModelFactor", item.ResistanceModelFactor());
}

int DesignStandardWriter::Visit(const EN1997& item) {
  WriteEN1997(item);
  return 1;
}

int DesignStandardWriter::Visit(const BSEN1997& item) {
  WriteEN1997(item);
  // This comes after the model factor here but is applied before it on reading. Fields are
  // selected by name, so the reader is free to use its own order.
  AddOption("BSEN1997.pileTesting", static_cast<long long>(item.GetPileTesting()), item.PileTestingName());
  return 1;
}

int DesignStandardWriter::Visit(const ISEN1997& item) {
  WriteEN1997(item);
  return 1;
}

// Seven factors are stored in addition to the shared EN1997 fields. A factor added here needs its
// counterpart in Visit(CustomEN1997&), or it will be saved but not restored.
int DesignStandardWriter::Visit(const CustomEN1997& item) {
  WriteEN1997(item);
  AddQuantity("CustomEN1997.factorOnUnfavourablePermanentAction", item.FactorOnUnfavourablePermanentAction());
  AddQuantity("CustomEN1997.factorOnUnfavourableVariableAction", item.FactorOnUnfavourableVariableAction());
  AddQuantity("CustomEN1997.factorOnShearing", item.FactorOnShearing());
  AddQuantity("CustomEN1997.factorOnCohesion", item.FactorOnCohesion());
  AddQuantity("CustomEN1997.factorOnUndrainedStrength", item.FactorOnUndrainedStrength());
  AddQuantity("CustomEN1997.factorOnBearingResistance", item.FactorOnBearingResistance());
  AddQuantity("CustomEN1997.factorOnSlidingResistance", item.FactorOnSlidingResistance());
  return 1;
}

int DesignStandardWriter::Visit(const BS8002& item) {
  BeginItem(item);
  AddOption("BS8002.designCase", item.DesignCase(), item.DesignCaseName());
  return 1;
}

// Covers standards with no settings of their own to save. The returned 1 still matters, because
// WriterFactory::Call treats 0 as a failed write.
int DesignStandardWriter::Visit(const DesignStandard& item) {
  BeginItem(item);
  return 1;
}

DesignStandardReader::DesignStandardReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                           const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* DesignStandardReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                     const std::filesystem::path& path) {
  return new DesignStandardReader(model, std::move(document), path);
}

// The comparison is exact and case-sensitive, so "en1997" would match nothing here and go on to
// the base class.
std::shared_ptr<Item> DesignStandardReader::CreateItem(const std::string& elementName) {
  // Starting value for the constructors that demand a structure type; ReadEN1997 or
  // Visit(ENV1997&) replaces it when one is stored.
  const auto spread = Structure::SpreadFoundations;
  if (elementName == "BS8004") return std::make_shared<BS8004>("", "");
  if (elementName == "CustomWorkingStressDesignStandard")
    return std::make_shared<CustomWorkingStressDesignStandard>("", "");
  if (elementName == "ENV1997") return std::make_shared<ENV1997>("", spread, ENV1997::DesignCase::C, "");
  if (elementName == "EN1997") return std::make_shared<EN1997>("", spread, LimitState::GEO, 1u, 2u, "");
  // EN1997 is built with two numbers after the limit state, but the three standards derived from
  // it here take only one.
  if (elementName == "BSEN1997")
    return std::make_shared<BSEN1997>("", spread, LimitState::GEO, 2u, BSEN1997::PileTesting::None, "");
  if (elementName == "ISEN1997") return std::make_shared<ISEN1997>("", spread, LimitState::GEO, 2u, "");
  if (elementName == "CustomEN1997") return std::make_shared<CustomEN1997>("", spread, LimitState::GEO, 2u, "");
  if (elementName == "BS8002") return std::make_shared<BS8002>("", "");
  // For CP2 and the names after it, creating the object is the main step: this reader selects no
  // settings specific to them.
  if (elementName == "CP2") return std::make_shared<CP2>("", "");
  if (elementName == "PilingHandbook") return std::make_shared<PilingHandbook>("", "");
  if (elementName == "CIRIA104") return std::make_shared<CIRIA104>("", "");
  if (elementName == "Geoguide1") return std::make_shared<Geoguide1>("", "");
  if (elementName == "CIRIAC580") return std::make_shared<CIRIAC580>("", "");
  if (elementName == "APIRP2A") return std::make_shared<APIRP2A>("", "");
  return Reader::CreateItem(elementName);
}

// One variable serves all three factors, because each setter runs only after its own successful
// select. A factor that is absent is left as constructed.
int DesignStandardReader::Visit(BS8004& item) {
  Quantity<0, 0, 0> factor;
  if (TrySelectQuantity("BS8004.factorOnBaseResistance", factor)) item.SetFactorOnBaseResistance(factor);
  if (TrySelectQuantity("BS8004.factorOnShaftResistance", factor)) item.SetFactorOnShaftResistance(factor);
  if (TrySelectQuantity("BS8004.factorOnTotalResistance", factor)) item.SetFactorOnTotalResistance(factor);
  return 1;
}

int DesignStandardReader::Visit(CustomWorkingStressDesignStandard&) { return 1; }

int DesignStandardReader::Visit(ENV1997& item) {
  unsigned value = 0;
  if (TrySelectUnsigned("ENV1997.structureType", value)) {
    // The range is checked on the plain number, before it is cast to the enumeration: 1 to 5 pass,
    // while 0 or 6 goes to NotAnOption with the field name and the value as text.
    if (value < 1 || value > 5) NotAnOption("ENV1997.structureType", std::to_string(value));
    item.SetStructureType(static_cast<Structure>(value));
  }
  if (TrySelectUnsigned("ENV1997.designCase", value)) item.SetDesignCase(static_cast<ENV1997::DesignCase>(value));
  return 1;
}

// Set pileTesting to true only when the item really is a BSEN1997. The static_cast below is not
// checked at run time, and using it on another type would be undefined behaviour. Visit(BSEN1997&)
// is the one caller here that passes true.
void DesignStandardReader::ReadEN1997(EN1997& item, bool pileTesting) {
  unsigned value = 0;
  if (TrySelectUnsigned("EN1997.structureType", value)) {
    if (value < 1 || value > 5) NotAnOption("EN1997.structureType", std::to_string(value));
    item.SetStructureType(static_cast<Structure>(value));
  }
  if (TrySelectUnsigned("EN1997.limitState", value)) item.SetLimitState(static_cast<LimitState>(value));
  if (TrySelectUnsigned("EN1997.designApproach", value)) item.SetDesignApproach(value);
  if (TrySelectUnsigned("EN1997.combination", value)) item.SetCombination(value);
  // Pile testing sets the model factor too, so it comes first and the stored factor wins.
  if (pileTesting && TrySelectUnsigned("BSEN1997.pileTesting", value))
    static_cast<BSEN1997&>(item).SetPileTesting(static_cast<BSEN1997::PileTesting>(value));
  Quantity<0, 0, 0> factor;
  // Keep this last. Suppose pile testing sets the factor to 1.2 and the XML holds 1.4: the
  // standard ends with 1.4, whereas in the reverse order the stored value would be lost.
  if (TrySelectQuantity("EN1997.resistanceModelFactor", factor)) item.SetResistanceModelFactor(factor);
}

int DesignStandardReader::Visit(EN1997& item) {
  ReadEN1997(item, false);
  return 1;
}

int DesignStandardReader::Visit(BSEN1997& item) {
  ReadEN1997(item, true);
  return 1;
}

int DesignStandardReader::Visit(ISEN1997& item) {
  ReadEN1997(item, false);
  return 1;
}

int DesignStandardReader::Visit(CustomEN1997& item) {
  // The shared settings go in before the custom factors, so nothing set by ReadEN1997 can displace
  // a stored custom factor.
  ReadEN1997(item, false);
  Quantity<0, 0, 0> factor;
  if (TrySelectQuantity("CustomEN1997.factorOnUnfavourablePermanentAction", factor))
    item.SetFactorOnUnfavourablePermanentAction(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnUnfavourableVariableAction", factor))
    item.SetFactorOnUnfavourableVariableAction(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnShearing", factor)) item.SetFactorOnShearing(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnCohesion", factor)) item.SetFactorOnCohesion(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnUndrainedStrength", factor)) item.SetFactorOnUndrainedStrength(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnBearingResistance", factor)) item.SetFactorOnBearingResistance(factor);
  if (TrySelectQuantity("CustomEN1997.factorOnSlidingResistance", factor)) item.SetFactorOnSlidingResistance(factor);
  return 1;
}

int DesignStandardReader::Visit(BS8002& item) {
  unsigned value = 0;
  // The writer adds the design case as an option with a name, but only the number is needed to
  // restore it.
  if (TrySelectUnsigned("BS8002.designCase", value)) item.SetDesignCase(value);
  return 1;
}

// There are no settings to select, and 1 is returned as in the other overloads.
int DesignStandardReader::Visit(DesignStandard&) { return 1; }

}  // namespace Morrowfell::XML
