#include <scenarios/ConstructionSequence.h>

#include "Texts.h"

namespace Morrowfell {

ConstructionSequence::ConstructionSequence(const std::string& name, const std::string& notes) : Scenario(name, notes) {}

ConstructionSequence::ConstructionSequence(const ConstructionSequence& other) : Scenario(other) {}

ConstructionSequence& ConstructionSequence::operator=(const ConstructionSequence& other) {
  ConstructionSequence copy(other);
  Swap(copy);
  return *this;
}

ConstructionSequence::~ConstructionSequence() = default;

void ConstructionSequence::Swap(ConstructionSequence& other) {
  if (this != &other) {
    Scenario::Swap(other);
  }
}

Item* ConstructionSequence::Clone() const { return new ConstructionSequence(*this); }

void ConstructionSequence::Copy(const Item& item) { *this = dynamic_cast<const ConstructionSequence&>(item); }

int ConstructionSequence::Accept(BaseVisitor& visitor) { return DispatchAccept<ConstructionSequence>(visitor, *this); }

int ConstructionSequence::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ConstructionSequence>(visitor, *this);
}

std::string ConstructionSequence::DefaultName() const { return ScenariosString(ScenariosText::sequence); }

std::string ConstructionSequence::Type() const { return ScenariosString(ScenariosText::construction_sequence); }

std::string ConstructionSequence::Category() const { return ScenariosString(ScenariosText::construction_sequence); }

BitmapResource ConstructionSequence::TypeImage(bool large) const {
  return BitmapResource(ScenariosPicture::construction_sequence, ScenariosDLL::Instance(), large);
}

BitmapResource ConstructionSequence::CategoryImage(bool large) const {
  return BitmapResource(ScenariosPicture::construction_sequence, ScenariosDLL::Instance(), large);
}

}  // namespace Morrowfell
