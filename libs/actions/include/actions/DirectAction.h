#pragma once

#include <actions/Action.h>
#include <actions/Variability.h>

namespace Morrowfell {

// An action with its own variability: forces, moments and surcharges. A combination is not one.
class DirectAction : public Action {
 public:
  // Variability Variable.
  DirectAction(const std::string& name, const std::string& notes);
  DirectAction(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const Variability& v,
               const std::string& notes);

  const Variability& GetVariability() const { return variability_; }
  // The property grid sets the option by name on this one.
  Variability& GetVariability() { return variability_; }
  void SetVariability(const Variability& v) { variability_ = v; }

  // F_z when v is this action's variability, else 0.
  Force VerticalForce(const Variability& v) const override;

 private:
  Variability variability_;
};

}  // namespace Morrowfell
