#pragma once

#include <project/ProjectInfo.h>

#include <morrowfell/Address.h>

#include <string>

namespace Morrowfell {

// The site of the project: its description, project identifier and address.
class ConstructionSite : public ItemOf<ConstructionSite, ProjectInfo, ProjectInfo> {
 public:
  ConstructionSite(const std::string& name, const std::string& notes);

  std::string ProjectID() const;
  // One line of at most 40 characters; otherwise an Error naming the site, unchanged.
  void SetProjectID(const std::string& id);
  bool IsValidProjectID(const std::string& id) const;

  Address GetAddress() const;
  void SetAddress(const Address& address);

  std::string DefaultName() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  bool IsValid() const override;

 private:
  std::string project_id_;
  Address address_;
};

}  // namespace Morrowfell
