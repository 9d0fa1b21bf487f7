#include <scenarios/ConstructionSequence.h>

#include "Texts.h"

namespace Morrowfell {

ConstructionSequence::ConstructionSequence(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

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
