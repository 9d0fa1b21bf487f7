#pragma once
// The inspector of the project information: the construction site (description, project identifier,
// address), a party (role, address) and an amendment (revision letter, description, author, date),
// all in one category of their own.

#include <inspector/ItemInspector.h>

#include <morrowfell/Visitor.h>

#include <string>
#include <vector>

namespace Morrowfell {

class ConstructionSite;
class Party;
class Amendment;

// The site's project identifier, read each time the row is shown.
struct ConstructionSiteTextAccessor {
  const ConstructionSite* site;
  std::string operator()() const;
};

// The amendment's author, read each time the row is shown.
struct AmendmentTextAccessor {
  const Amendment* amendment;
  std::string operator()() const;
};

class ProjectInspector : public ItemInspector,
                         public Visitor<ConstructionSite, int>,
                         public Visitor<Party, int>,
                         public Visitor<Amendment, int> {
 public:
  // A blank and the capital letters: every revision an amendment can carry.
  static const std::string revision_letters;

  ProjectInspector(TMfVerticalGrid& grid, const BaseDocument& document);
  ~ProjectInspector() override;

  int Visit(ConstructionSite& site) override;
  int Visit(Party& party) override;
  int Visit(Amendment& amendment) override;

  // The address of several lines built from the edited text.
  void SetSiteAddress(ConstructionSite* site, const std::string& text);
  void SetPartyAddress(Party* party, const std::string& text);
  // The first character of the chosen option; an empty text is no revision and is refused.
  void SetRevision(Amendment* amendment, const std::string& text);

  CategoryRow* ProjectCategory() const { return project_; }

 private:
  CategoryRow* project_ = nullptr;
};

}  // namespace Morrowfell
