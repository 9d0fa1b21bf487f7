#include <tavml/ActionXML.h>

#include <morrowfell/Units.h>

#include "DirectActionFields.h"

namespace Morrowfell::XML {

DirectActionWriter::DirectActionWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "Actions"));
}

Writer* DirectActionWriter::Create(ObjectModel& model) { return new DirectActionWriter(model); }

int DirectActionWriter::Visit(const ForceAction& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("ForceAction.f_x", item.F_x(), SIUnits::N);
  AddQuantity("ForceAction.f_y", item.F_y(), SIUnits::N);
  AddQuantity("ForceAction.f_z", item.F_z(), SIUnits::N);
  return 1;
}

int DirectActionWriter::Visit(const MomentAction& item) {
  VisitSpaceItem(item);
  WriteVariability(*this, item);
  AddQuantity("MomentAction.m_x", item.M_x(), SIUnits::Nm);
  AddQuantity("MomentAction.m_y", item.M_y(), SIUnits::Nm);
  AddQuantity("MomentAction.m_z", item.M_z(), SIUnits::Nm);
  return 1;
}

CombinationOfActionsWriter::CombinationOfActionsWriter(ObjectModel& model) : SpaceItemWriter(model) {
  SetBranch(CreateBranch(Root(), "Actions"));
}

Writer* CombinationOfActionsWriter::Create(ObjectModel& model) { return new CombinationOfActionsWriter(model); }

int CombinationOfActionsWriter::Visit(const CombinationOfActions& item) {
  VisitSpaceItem(item);
  for (const auto& action : item.Actions())
    if (action) AddReference("CombinationOfActions.action", action->Name());
  return 1;
}

ActionReader::ActionReader(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                           const std::filesystem::path& path)
    : SpaceItemReader(model, std::move(document), path) {}

Reader* ActionReader::Create(ObjectModel& model, std::shared_ptr<BaseDocument> document,
                             const std::filesystem::path& path) {
  return new ActionReader(model, std::move(document), path);
}

std::shared_ptr<Item> ActionReader::CreateItem(const std::string& elementName) {
  if (elementName == "ForceAction") return std::make_shared<ForceAction>("", "");
  if (elementName == "MomentAction") return std::make_shared<MomentAction>("", "");
  if (elementName == "CombinationOfActions") return std::make_shared<CombinationOfActions>("", "");
  return Reader::CreateItem(elementName);
}

int ActionReader::Visit(ForceAction& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, 1, -2> force;
  if (TrySelectQuantity("ForceAction.f_x", force)) item.SetF_x(force);
  if (TrySelectQuantity("ForceAction.f_y", force)) item.SetF_y(force);
  if (TrySelectQuantity("ForceAction.f_z", force)) item.SetF_z(force);
  return 1;
}

int ActionReader::Visit(MomentAction& item) {
  VisitSpaceItem(item);
  ReadVariability(*this, item);
  Quantity<1, 2, -2> moment;
  if (TrySelectQuantity("MomentAction.m_x", moment)) item.SetM_x(moment);
  if (TrySelectQuantity("MomentAction.m_y", moment)) item.SetM_y(moment);
  if (TrySelectQuantity("MomentAction.m_z", moment)) item.SetM_z(moment);
  return 1;
}

int ActionReader::Visit(CombinationOfActions& item) {
  VisitSpaceItem(item);
  for (const auto& action : FindAllReferenced<DirectAction>("CombinationOfActions.action")) item.AddAction(action);
  return 1;
}

}  // namespace Morrowfell::XML
