#pragma once

#include <morrowfell/Command.h>
#include <morrowfell/Item.h>
#include <platform/Resource.h>

#include <memory>
#include <string>
#include <vector>

namespace Morrowfell {

class ConstructionStage;
class DesignStandard;

// A calculation command attached to a construction stage and a design standard, both held weakly: the
// command never keeps them alive, and a deleted stage or standard reads as gone.
class ScenarioCommand : public Item, public Command {
 public:
  typedef std::vector<std::shared_ptr<Item>> ComponentList;

  ScenarioCommand(const std::string& name, std::weak_ptr<ConstructionStage> stage,
                  std::weak_ptr<DesignStandard> standard, const std::string& notes);

  void SetStage(std::weak_ptr<ConstructionStage> stage);
  void SetStandard(std::weak_ptr<DesignStandard> standard);
  std::weak_ptr<ConstructionStage> GetStage() const;
  std::weak_ptr<DesignStandard> GetStandard() const;
  // The names of the stage and the standard; "" when gone or never set.
  std::string StageName() const;
  std::string StandardName() const;

  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

  // The title of the root log: the command's description.
  std::string LogTitle() const override;
  void Reset() override;
  // Refuses to go on without a live stage: the run then ends failed with that error in its log.
  void PreExecute() override;
  void PostExecute() override;
  void Stop() override;

  // A plain list of shared items; the command stays a leaf for the composite tests.
  const ComponentList& Components() const;
  void InsertComponent(std::shared_ptr<Item> component) override;
  bool RemoveComponent(std::shared_ptr<Item> component) override;
  bool FindComponent(std::shared_ptr<Item> component) const override;
  void ClearComponents() override;

 private:
  std::weak_ptr<ConstructionStage> stage_;
  std::weak_ptr<DesignStandard> standard_;
  ComponentList components_;
};

}  // namespace Morrowfell
