#include <tavml/XMLBase.h>

namespace Morrowfell::XML {

XMLBase::XMLBase(ObjectModel& model) : model_(model), branch_(model.DocumentElement()) {}

XMLBase::~XMLBase() = default;

void XMLBase::SetBranch(Element element) { branch_ = element; }

Element XMLBase::Branch() const { return branch_; }

ObjectModel& XMLBase::Model() const { return model_; }

}  // namespace Morrowfell::XML
