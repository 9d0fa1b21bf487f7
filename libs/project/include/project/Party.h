#pragma once

#include <project/ProjectInfo.h>

#include <morrowfell/Address.h>

#include <cstdint>
#include <string>

namespace Morrowfell {

// A party to the project; its role is a one-byte code.
class Party : public ItemOf<Party, ProjectInfo, ProjectInfo> {
 public:
  enum RoleCode : std::uint8_t { client = 0, consultant = 1, engineer = 2, contractor = 3, other_party = 4 };
  static constexpr std::uint8_t last_role = other_party;

  Party(const std::string& name, const std::string& notes);

  std::uint8_t Role() const;
  // A code above 4: OutOfRangeError, unchanged.
  void SetRole(std::uint8_t role);
  bool IsValidRole(std::uint8_t role) const;

  // "Client", "Consultant", "Engineer", "Contractor", "Other".
  std::string RoleName() const;
  // The code whose text equals the name exactly; none: Error, unchanged.
  void SetRoleName(const std::string& name);

  Address GetAddress() const;
  void SetAddress(const Address& address);

  std::string DefaultName() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  bool IsValid() const override;

 private:
  std::uint8_t role_ = client;
  Address address_;
};

}  // namespace Morrowfell
