#include <reports/ProjectInfoReport.h>

#include <project/Amendment.h>
#include <project/ConstructionSite.h>
#include <project/Party.h>
#include <project/ProjectInfo.h>

#include <iomanip>
#include <sstream>

namespace Morrowfell {

int ProjectInfoReport::Visit(const ConstructionSite& site) {
  RecordInfo(site);
  RecordGuarded(site, "project_id", [&] { return site.ProjectID(); });
  RecordGuarded(site, "address", [&] { return site.GetAddress().str(); });
  return 1;
}

int ProjectInfoReport::Visit(const Party& party) {
  RecordInfo(party);
  RecordGuarded(party, "role", [&] { return party.RoleName(); });
  RecordGuarded(party, "role_code", [&] { return std::to_string(static_cast<unsigned>(party.Role())); });
  RecordGuarded(party, "address", [&] { return party.GetAddress().str(); });
  return 1;
}

int ProjectInfoReport::Visit(const Amendment& amendment) {
  RecordInfo(amendment);
  RecordGuarded(amendment, "revision", [&] { return std::string(1, amendment.Revision()); });
  RecordGuarded(amendment, "made_by", [&] { return amendment.MadeBy(); });
  RecordGuarded(amendment, "date", [&] {
    const auto date = amendment.Date();
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << static_cast<int>(date.year()) << '-' << std::setw(2)
         << static_cast<unsigned>(date.month()) << '-' << std::setw(2) << static_cast<unsigned>(date.day());
    return text.str();
  });
  return 1;
}

void ProjectInfoReport::RecordInfo(const ProjectInfo& info) {
  BeginItem(info);
  RecordGuarded(info, "description", [&] { return info.Description(); });
}

}  // namespace Morrowfell
