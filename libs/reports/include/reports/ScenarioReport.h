#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class ConstructionStage;
class ConstructionSequence;

// Scenarios: a stage's design situation and elements; a sequence its common fields.
class ScenarioReport : public virtual Report,
                       public Visitor<const ConstructionStage, int>,
                       public Visitor<const ConstructionSequence, int> {
 public:
  using Report::Visit;
  int Visit(const ConstructionStage& stage) override;
  int Visit(const ConstructionSequence& sequence) override;

  int VisitConstructionStage(const ConstructionStage& stage);
  int VisitConstructionSequence(const ConstructionSequence& sequence);
};

}  // namespace Morrowfell
