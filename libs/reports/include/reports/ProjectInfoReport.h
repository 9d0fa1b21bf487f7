#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class ProjectInfo;
class ConstructionSite;
class Party;
class Amendment;

// Project information: the site, the parties and the amendments, as the title block and the report
// list them.
class ProjectInfoReport : public virtual Report,
                          public Visitor<const ConstructionSite, int>,
                          public Visitor<const Party, int>,
                          public Visitor<const Amendment, int> {
 public:
  using Report::Visit;
  int Visit(const ConstructionSite& site) override;
  int Visit(const Party& party) override;
  int Visit(const Amendment& amendment) override;

 private:
  void RecordInfo(const ProjectInfo& info);
};

}  // namespace Morrowfell
