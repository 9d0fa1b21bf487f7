#include <project/ConstructionSite.h>

#include <project/ProjectDLL.h>
#include <platform/Error.h>

#include "ProjectTexts.h"

namespace Morrowfell {

using namespace ProjectTexts;

ConstructionSite::ConstructionSite(const std::string& name, const std::string& notes) : ProjectInfo(name, notes) {}

ConstructionSite::ConstructionSite(const ConstructionSite& other)
    : ProjectInfo(other), project_id_(other.project_id_), address_(other.address_) {}

ConstructionSite& ConstructionSite::operator=(const ConstructionSite& other) {
  ConstructionSite copy(other);
  Swap(copy);
  return *this;
}

ConstructionSite::~ConstructionSite() = default;

void ConstructionSite::Swap(ConstructionSite& other) {
  ProjectInfo::Swap(other);
  project_id_.swap(other.project_id_);
  std::swap(address_, other.address_);
}

std::string ConstructionSite::ProjectID() const { return project_id_; }

bool ConstructionSite::IsValidProjectID(const std::string& id) const { return IsOneShortLine(id); }

void ConstructionSite::SetProjectID(const std::string& id) {
  if (!IsValidProjectID(id)) {
    throw Error(ProjectDLL::Instance().LoadString(project_id_refused)).Replace("<Name/>", Name());
  }
  project_id_ = id;
}

Address ConstructionSite::GetAddress() const { return address_; }
void ConstructionSite::SetAddress(const Address& address) { address_ = address; }

std::string ConstructionSite::DefaultName() const { return ProjectDLL::Instance().LoadString(site); }
std::string ConstructionSite::Type() const { return ProjectDLL::Instance().LoadString(construction_site); }

BitmapResource ConstructionSite::TypeImage(bool large) const {
  return BitmapResource(construction_site_bitmap, ProjectDLL::Instance(), large);
}

Item* ConstructionSite::Clone() const { return new ConstructionSite(*this); }

void ConstructionSite::Copy(const Item& other) { *this = dynamic_cast<const ConstructionSite&>(other); }

int ConstructionSite::Accept(BaseVisitor& visitor) {
  return DispatchAccept<ConstructionSite, ProjectInfo>(visitor, *this);
}

int ConstructionSite::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ConstructionSite, const ProjectInfo>(visitor, *this);
}

bool ConstructionSite::IsValid() const { return IsValidProjectID(project_id_); }

}  // namespace Morrowfell
