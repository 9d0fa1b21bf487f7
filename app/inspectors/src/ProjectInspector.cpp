/*
 * Fills a property grid with the rows of a project's construction site, parties and amendments.
 * Each visit adds the common item rows first and then its own rows under one project category made
 * in the constructor. Edits go back to the visited object through its setters; addresses and
 * revisions are first converted from text by small helper methods.
 */
#include <inspectors/ProjectInspector.h>

#include <morrowfell/Address.h>
#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <project/ProjectDLL.h>

#include <platform/Error.h>

namespace Morrowfell {

namespace {

std::string ProjectText(int id) { return ProjectDLL::Instance().LoadString(id); }

}  // namespace

// Reads the ID through the stored pointer at each call, so the row follows later changes; the site
// must outlive the accessor.
std::string ConstructionSiteTextAccessor::operator()() const { return site->ProjectID(); }

std::string AmendmentTextAccessor::operator()() const { return amendment->MadeBy(); }

// The leading space is a choice of its own, so the list built from this string has 27 entries: the
// blank and then A to Z.
const std::string ProjectInspector::revision_letters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";

ProjectInspector::ProjectInspector(TMfVerticalGrid& grid, const BaseDocument& document)
    : ItemInspector(grid, document) {
  project_ = AddCategoryRow(GeneralCategory(), ProjectText(2000), 36);
}

ProjectInspector::~ProjectInspector() = default;

int ProjectInspector::Visit(ConstructionSite& site) {
  const int result = InspectItem(site);
  // The row callbacks capture this pointer by value; capturing the reference parameter by
  // reference would leave them dangling once the visit returns.
  ConstructionSite* s = &site;
  AddMemoRow(
      project_, ProjectText(2008), [s] { return s->Description(); },
      [s](const std::string& text) { s->SetDescription(text); });
  AddTextRow(project_, ProjectText(2015), ConstructionSiteTextAccessor{s},
             [s](const std::string& id) { s->SetProjectID(id); });
  AddMemoRow(
      project_, ProjectText(2016), [s] { return s->GetAddress().str(); },
      [this, s](const std::string& text) { SetSiteAddress(s, text); });
  return result;
}

int ProjectInspector::Visit(Party& party) {
  const int result = InspectItem(party);
  Party* p = &party;
  std::vector<std::string> roles;
  // Loads the five role names from consecutive text numbers, 2010 to 2014, so those texts must
  // stay together.
  for (int k = 0; k <= 4; ++k) roles.push_back(ProjectText(2010 + k));
  AddChoiceRow(
      project_, ProjectText(2009), roles, [p] { return p->RoleName(); },
      [p](const std::string& name) { p->SetRoleName(name); });
  AddMemoRow(
      project_, ProjectText(2016), [p] { return p->GetAddress().str(); },
      [this, p](const std::string& text) { SetPartyAddress(p, text); });
  return result;
}

int ProjectInspector::Visit(Amendment& amendment) {
  const int result = InspectItem(amendment);
  Amendment* a = &amendment;
  std::vector<std::string> revisions;
  // Makes a one-character string of each letter, matching the form in which the getter below
  // returns the current revision.
  for (char letter : revision_letters) revisions.emplace_back(1, letter);
  AddChoiceRow(
      project_, ProjectText(2017), revisions, [a] { return std::string(1, a->Revision()); },
      [this, a](const std::string& text) { SetRevision(a, text); });
  AddMemoRow(
      project_, ProjectText(2008), [a] { return a->Description(); },
      [a](const std::string& text) { a->SetDescription(text); });
  AddTextRow(project_, ProjectText(2018), AmendmentTextAccessor{a},
             [a](const std::string& author) { a->SetMadeBy(author); });
  AddDateRow(
      project_, ProjectText(2019), [a] { return a->Date(); }, [a](const Amendment::Date_t& date) { a->SetDate(date); });
  return result;
}

// The Address is built from the whole text before the setter is called, so if building it throws,
// the site keeps its old address.
void ProjectInspector::SetSiteAddress(ConstructionSite* site, const std::string& text) {
  site->SetAddress(Address(text));
}

void ProjectInspector::SetPartyAddress(Party* party, const std::string& text) { party->SetAddress(Address(text)); }

void ProjectInspector::SetRevision(Amendment* amendment, const std::string& text) {
  // An empty text would have no first character; the amendment's own check names what it takes.
  amendment->SetRevision(text.empty() ? '\0' : text.front());
}

}  // namespace Morrowfell
