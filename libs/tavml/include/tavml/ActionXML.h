#pragma once

#include <actions/CombinationOfActions.h>
#include <actions/ForceAction.h>
#include <actions/MomentAction.h>
#include <tavml/SpaceItemXML.h>

namespace Morrowfell::XML {

class DirectActionWriter : public SpaceItemWriter,
                           public Visitor<const ForceAction, int>,
                           public Visitor<const MomentAction, int> {
 public:
  explicit DirectActionWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const ForceAction& item) override;
  int Visit(const MomentAction& item) override;
};

class CombinationOfActionsWriter : public SpaceItemWriter, public Visitor<const CombinationOfActions, int> {
 public:
  explicit CombinationOfActionsWriter(ObjectModel& model);
  static Writer* Create(ObjectModel& model);
  int Visit(const CombinationOfActions& item) override;
};

class ActionReader : public SpaceItemReader,
                     public Visitor<ForceAction, int>,
                     public Visitor<MomentAction, int>,
                     public Visitor<CombinationOfActions, int> {
 public:
  ActionReader(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  static Reader* Create(ObjectModel& model, std::shared_ptr<BaseDocument> document, const std::filesystem::path& path);
  std::shared_ptr<Item> CreateItem(const std::string& elementName) override;
  int Visit(ForceAction& item) override;
  int Visit(MomentAction& item) override;
  int Visit(CombinationOfActions& item) override;
};

}  // namespace Morrowfell::XML
