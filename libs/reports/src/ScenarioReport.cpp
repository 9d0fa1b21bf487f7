#include <reports/ScenarioReport.h>

#include <scenarios/ConstructionSequence.h>
#include <scenarios/ConstructionStage.h>

namespace Morrowfell {

int ScenarioReport::Visit(const ConstructionStage& stage) { return VisitConstructionStage(stage); }

int ScenarioReport::Visit(const ConstructionSequence& sequence) { return VisitConstructionSequence(sequence); }

int ScenarioReport::VisitConstructionStage(const ConstructionStage& stage) {
  BeginItem(stage);
  RecordGuarded(stage, "design_situation", [&] { return stage.DesignSituation().str(); });
  // Elements are weak references: an element deleted since is no longer part of the stage.
  std::string names;
  std::size_t count = 0;
  for (const auto& element : stage.Elements()) {
    const auto item = element.lock();
    if (!item) continue;
    if (count++ > 0) names += ", ";
    names += item->Name();
  }
  Record(stage, "no_of_elements", Count(count));
  Record(stage, "elements", names);
  return 1;
}

int ScenarioReport::VisitConstructionSequence(const ConstructionSequence& sequence) {
  BeginItem(sequence);
  return 1;
}

}  // namespace Morrowfell
