/*
 * Keeps the project identifier and address of a site. Only the identifier is restricted:
 * SetProjectID and IsValid share one test, which rests on IsOneShortLine of the base class, while
 * the address is stored as given.
 */
#include <project/ConstructionSite.h>

#include <project/ProjectDLL.h>
#include <platform/Error.h>

#include "ProjectTexts.h"

namespace Morrowfell {

using namespace ProjectTexts;

ConstructionSite::ConstructionSite(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string ConstructionSite::ProjectID() const { return project_id_; }

// An empty identifier passes, so a newly made site is already valid.
bool ConstructionSite::IsValidProjectID(const std::string& id) const { return IsOneShortLine(id); }

void ConstructionSite::SetProjectID(const std::string& id) {
  if (!IsValidProjectID(id)) {
    throw Error(ProjectDLL::Instance().LoadString(project_id_refused)).Replace("<Name/>", Name());
  }
  project_id_ = id;
}

Address ConstructionSite::GetAddress() const { return address_; }
void ConstructionSite::SetAddress(const Address& address) { address_ = address; }

// The default name is a text of its own, "Site", shorter than the type, "Construction Site".
std::string ConstructionSite::DefaultName() const { return ProjectDLL::Instance().LoadString(site); }
std::string ConstructionSite::Type() const { return ProjectDLL::Instance().LoadString(construction_site); }

BitmapResource ConstructionSite::TypeImage(bool large) const {
  return BitmapResource(construction_site_bitmap, ProjectDLL::Instance(), large);
}

bool ConstructionSite::IsValid() const { return IsValidProjectID(project_id_); }

}  // namespace Morrowfell
