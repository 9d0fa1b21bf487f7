#pragma once

#include <scenarios/Scenario.h>

#include <string>

namespace Morrowfell {

// A scenario that only carries the common item values.
class ConstructionSequence : public Scenario {
 public:
  ConstructionSequence(const std::string& name, const std::string& notes);
  ConstructionSequence(const ConstructionSequence& other);
  ConstructionSequence& operator=(const ConstructionSequence& other);
  ~ConstructionSequence() override;

  void Swap(ConstructionSequence& other);
  Item* Clone() const override;
  void Copy(const Item& item) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

  std::string DefaultName() const override;
  std::string Type() const override;
  std::string Category() const override;
  BitmapResource TypeImage(bool large) const override;
  BitmapResource CategoryImage(bool large) const override;
};

}  // namespace Morrowfell
