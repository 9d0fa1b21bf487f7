/*
 * Stores construction sites, parties and amendments as XML and restores them. The three writers
 * share a base that opens the item and writes its description before they add their own fields. A
 * single reader serves the three kinds: CreateItem picks the class by element name, and the Visit
 * overload for that class reads the shared description first. A field that is absent leaves the
 * new object's own value in place.
 */
#include <tavml/ProjectInfoXML.h>

#include <cstdio>

#include <platform/Error.h>
#include <tavml/Errors.h>

namespace Morrowfell::XML {

ProjectInfoWriter::ProjectInfoWriter(ObjectModel& model) : Writer(model) {
  SetBranch(CreateBranch(Root(), "ProjectInformation"));
}

void ProjectInfoWriter::BeginProjectInfo(const ProjectInfo& item) {
  // The item must be begun before a field is added, because fields go to the current branch. The
  // Visit methods therefore call this first.
  BeginItem(item);
  AddText("ProjectInfo.description", item.Description());
}

Writer* ConstructionSiteWriter::Create(ObjectModel& model) { return new ConstructionSiteWriter(model); }

int ConstructionSiteWriter::Visit(const ConstructionSite& item) {
  BeginProjectInfo(item);
  AddText("ConstructionSite.projectID", item.ProjectID());
  AddText("ConstructionSite.address", item.GetAddress().str());
  return 1;
}

Writer* PartyWriter::Create(ObjectModel& model) { return new PartyWriter(model); }

int PartyWriter::Visit(const Party& item) {
  BeginProjectInfo(item);
  AddOption("Party.role", item.Role(), item.RoleName());
  AddText("Party.address", item.GetAddress().str());
  return 1;
}

Writer* AmendmentWriter::Create(ObjectModel& model) { return new AmendmentWriter(model); }

int AmendmentWriter::Visit(const Amendment& item) {
  BeginProjectInfo(item);
  // The revision is a single character, and the string constructor with count 1 turns it into
  // text. The reader insists on exactly one character in return.
  AddValue("Amendment.revision", std::string(1, item.Revision()));
  AddText("Amendment.madeBy", item.MadeBy());
  const Amendment::Date_t date = item.Date();
  char text[32];
  // Zero padding keeps the fields at a fixed width for ordinary years: month 3 is written as 03
  // and year 987 as 0987.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  AddValue("Amendment.date", std::string(text));
  return 1;
}

ProjectInfoReader::ProjectInfoReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                     const std::filesystem::path& path)
    : Reader(model, std::move(document), path) {}

Reader* ProjectInfoReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                                  const std::filesystem::path& path) {
  return new ProjectInfoReader(model, std::move(document), path);
}

std::shared_ptr<Item> ProjectInfoReader::CreateItem(const std::string& elementName) {
  if (elementName == "ConstructionSite") return std::make_shared<ConstructionSite>("", "");
  if (elementName == "Party") return std::make_shared<Party>("", "");
  if (elementName == "Amendment") return std::make_shared<Amendment>("", "");
  return Reader::CreateItem(elementName);
}

void ProjectInfoReader::ReadProjectInfo(ProjectInfo& item) {
  std::string text;
  if (TrySelectText("ProjectInfo.description", text)) item.SetDescription(text);
}

int ProjectInfoReader::Visit(ConstructionSite& item) {
  ReadProjectInfo(item);
  std::string text;
  if (TrySelectText("ConstructionSite.projectID", text)) item.SetProjectID(text);
  if (TrySelectText("ConstructionSite.address", text)) item.SetAddress(Address(text));
  return 1;
}

int ProjectInfoReader::Visit(Party& item) {
  ReadProjectInfo(item);
  long long role = 0;
  if (TrySelectInteger("Party.role", role)) {
    // The range is checked on the wide integer, before the cast to one byte. Otherwise 256 would
    // become role 0 and pass unnoticed. NotAnOption throws, so the cast is not reached with a bad
    // number.
    if (role < 0 || role > 255) NotAnOption("Party.role", std::to_string(role));
    item.SetRole(static_cast<std::uint8_t>(role));
  }
  std::string text;
  if (TrySelectText("Party.address", text)) item.SetAddress(Address(text));
  return 1;
}

int ProjectInfoReader::Visit(Amendment& item) {
  ReadProjectInfo(item);
  std::string text;
  if (TrySelectValue("Amendment.revision", text)) {
    // Both an empty value and one such as "AB" are refused, which also makes text[0] a real
    // character below.
    if (text.size() != 1) NotAnOption("Amendment.revision", text);
    item.SetRevision(text[0]);
  }
  if (TrySelectText("Amendment.madeBy", text)) item.SetMadeBy(text);
  if (TrySelectValue("Amendment.date", text)) {
    int year = 0;
    unsigned month = 0, day = 0;
    char tail = 0;
    // The trailing %c catches leftovers. A year, month and day alone give 3 conversions; one more
    // character after the day gives 4, and a missing day gives 2, so both of those are refused.
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &tail) != 3)
      BadValue(11018, "Amendment.date", text);
    item.SetDate(
        std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)));
  }
  return 1;
}

}  // namespace Morrowfell::XML
