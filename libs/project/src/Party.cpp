/*
 * Stores the role of a party as a code and turns it into text and back through the string table.
 * Both directions use the same numbering, first_role plus the code, so a name read by RoleName is
 * accepted by SetRoleName.
 */
#include <project/Party.h>

#include <project/ProjectDLL.h>
#include <platform/Error.h>

#include "ProjectTexts.h"

namespace Morrowfell {

using namespace ProjectTexts;

Party::Party(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::uint8_t Party::Role() const { return role_; }

bool Party::IsValidRole(std::uint8_t role) const { return role <= last_role; }

void Party::SetRole(std::uint8_t role) {
  if (!IsValidRole(role)) {
    // As numbers, not as characters.
    throw OutOfRangeError(ProjectDLL::Instance().LoadString(role_code_refused), Name(), static_cast<int>(role), 0,
                          static_cast<int>(last_role));
  }
  role_ = role;
}

// An engineer has code 2 and so text 2010 + 2 = 2012; the role texts must stay consecutive and in
// the order of RoleCode.
std::string Party::RoleName() const { return ProjectDLL::Instance().LoadString(first_role + role_); }

void Party::SetRoleName(const std::string& name) {
  for (int role = 0; role <= last_role; ++role) {
    // Nothing is assigned before a match, so an unknown name leaves the role as it was.
    if (ProjectDLL::Instance().LoadString(first_role + role) == name) {
      role_ = static_cast<std::uint8_t>(role);
      return;
    }
  }
  throw Error(ProjectDLL::Instance().LoadString(role_name_refused)).Replace("<Value/>", name);
}

Address Party::GetAddress() const { return address_; }
void Party::SetAddress(const Address& address) { address_ = address; }

std::string Party::DefaultName() const { return ProjectDLL::Instance().LoadString(party); }
std::string Party::Type() const { return ProjectDLL::Instance().LoadString(party); }

BitmapResource Party::TypeImage(bool large) const {
  return BitmapResource(party_bitmap, ProjectDLL::Instance(), large);
}

bool Party::IsValid() const { return IsValidRole(role_); }

}  // namespace Morrowfell
