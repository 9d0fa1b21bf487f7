#pragma once

#include <morrowfell/Visitor.h>
#include <tavml/ObjectModel.h>

namespace Morrowfell::XML {

// What readers and writers share: the object model and the current branch element.
class XMLBase : public virtual BaseVisitor {
 public:
  explicit XMLBase(ObjectModel& model);
  virtual ~XMLBase();

  void SetBranch(Element element);
  Element Branch() const;
  ObjectModel& Model() const;

 private:
  ObjectModel& model_;
  Element branch_;
};

}  // namespace Morrowfell::XML
